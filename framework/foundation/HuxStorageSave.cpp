// Saving a storage. The new file is written whole under a fresh name, the
// document is kept under a second name, and the new file is put in the
// document's place in one step; then the backups move up. Until the last
// step has succeeded every name the save changed can be put back, and a
// failure anywhere puts them back: a failed save leaves the document and
// its backups as they were, and nothing of its own behind.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"

namespace {
constexpr size_t nameSize = HUX_STORAGE_NAME_SIZE;

// Backup k of the data file: its extension becomes ".bk<k>".
bool BackupName(const char* fileName, int k, char* buffer) {
  char extension[] = ".bk?";
  extension[3] = static_cast<char>('0' + k);
  return CopyStringChecked(buffer, nameSize, fileName) &&
         ChangeExtension(buffer, nameSize, extension);
}

// The first free temporary name in the directory, reserved as an empty file.
bool ReserveTempName(const char* directory, char* buffer) {
  if (CopyStringChecked(buffer, nameSize, directory) && MakeTempFileName(buffer, nameSize))
    return true;
  buffer[0] = 0;
  return false;
}

HuxDiskFile* OpenDiskFile(HuxDiskFileSystem& disk, const char* name, uint16_t mode) {
  return static_cast<HuxDiskFile*>(disk.OpenObject(name, mode, nullptr, 0));
}

// Flushes the file to the disk and closes its stream, checking both.
bool FinishDiskFile(HuxDiskFile* file) {
  if (file->stream == nullptr) return false;
  bool flushed = FlushFileToDisk(file->stream) == 0;
  bool closed = HuxCloseStdioFile(file->stream) == 0;
  file->stream = nullptr;
  return flushed && closed && file->error == 0;
}

// A checked copy of the file's bytes into the other name, which is emptied.
bool CopyDiskFile(HuxDiskFileSystem& disk, const char* from, const char* to) {
  HuxDiskFile* source = OpenDiskFile(disk, from, HuxStorage::readMode);
  HuxDiskFile* copy = OpenDiskFile(disk, to, HuxStorage::newFileMode);
  bool copied = source->error == 0 && copy->error == 0;
  std::vector<uint8_t> block(64 * 1024);
  while (copied) {
    int32_t part = source->ReadData(block.data(), static_cast<int32_t>(block.size()));
    if (source->error != 0) copied = false;
    if (part <= 0) break;
    if (copy->WriteData(block.data(), part) != part) copied = false;
  }
  copied = FinishDiskFile(copy) && copied;
  disk.CloseObject(source);
  disk.CloseObject(copy);
  return copied;
}

// The names one save changes beside the document, and how to put each back.
class SaveNames {
 public:
  char kept[nameSize] = "";     // the old document under a second name
  char dropped[nameSize] = "";  // the oldest backup, set aside until the end

  SaveNames(HuxDiskFileSystem& disk, const char* fileName, const char* directory)
      : disk(disk), fileName(fileName), directory(directory) {}

  // Gives the document a second name before it is replaced: a hard link
  // where the file system has them, else a checked copy. Nothing when there
  // is no document yet.
  bool KeepDocument() {
    if (!HuxNameExists(fileName)) return true;
    if (!ReserveTempName(directory, kept)) return false;
    // The reserved name is given up for the link, which never replaces; when
    // it cannot be given up, the copy goes into it.
    if (disk.RemoveObject(kept) == 0) {
      if (LinkFile(fileName, kept) == 0) return true;
      // Taken again exclusively, so that the copy overwrites nothing.
      if (CreateNewFile(kept) != 0) {
        kept[0] = 0;
        return false;
      }
    }
    if (CopyDiskFile(disk, fileName, kept)) return true;
    disk.RemoveObject(kept);
    kept[0] = 0;
    return false;
  }

  // Backup n is set aside, then for i = n down to 2 backup i - 1 becomes
  // backup i, and the kept document becomes backup 1. Every move goes to a
  // free name and is recorded.
  bool RotateBackups(int backupCount) {
    char older[nameSize];
    char newer[nameSize];
    BackupName(fileName, backupCount, newer);
    if (HuxNameExists(newer)) {
      // Onto its own reserved name, the one move that replaces.
      if (!ReserveTempName(directory, dropped)) return false;
      if (HuxReplaceFile(newer, dropped) != 0) {
        disk.RemoveObject(dropped);
        dropped[0] = 0;
        return false;
      }
      moves.emplace_back(newer, dropped);
    }
    for (int i = backupCount; i >= 2; --i) {
      BackupName(fileName, i - 1, older);
      BackupName(fileName, i, newer);
      if (HuxNameExists(older) && !Move(older, newer)) return false;
    }
    BackupName(fileName, 1, newer);
    return kept[0] == 0 || Move(kept, newer);
  }

  // The last step: the oldest backup goes, or without backups the kept
  // document. Once it is done, nothing can be put back.
  bool RemoveObsolete(int backupCount) {
    const char* obsolete = backupCount > 0 ? dropped : kept;
    return obsolete[0] == 0 || disk.RemoveObject(obsolete) == 0;
  }

  // The moves undone, newest first, and the kept document put back in its
  // place (where there was none, the new file goes).
  void PutBack() {
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
      disk.RenameObject(move->second.c_str(), move->first.c_str(), nullptr, 0);
    moves.clear();
    if (kept[0] != 0)
      HuxReplaceFile(kept, fileName);
    else
      disk.RemoveObject(fileName);
  }

 private:
  HuxDiskFileSystem& disk;
  const char* fileName;
  const char* directory;
  std::vector<std::pair<std::string, std::string>> moves;  // from, to

  bool Move(const char* from, const char* to) {
    if (disk.RenameObject(from, to, nullptr, 0) != 0) return false;
    moves.emplace_back(from, to);
    return true;
  }
};
}  // namespace

int32_t HuxStorage::SaveFile(int backupCount) {
  char directory[nameSize];
  if (!SplitPath(fileName, directory, sizeof directory, nullptr, 0, nullptr, 0, nullptr, 0))
    return HUX_FILE_ERROR_OPEN;
  // No backup name may be the document's own, or the rotation would move it.
  for (int k = 1; k <= backupCount; ++k) {
    char backup[nameSize];
    if (!BackupName(fileName, k, backup) || CompareStringsNoCase(backup, fileName) == 0)
      return HUX_FILE_ERROR_OPEN;
  }
  // The streams written after the save need a temporary file; it is made
  // before anything changes.
  if (tempFile == nullptr && !MakeTempFile(directory)) return HUX_FILE_ERROR_OPEN;

  char newName[nameSize];
  std::vector<HuxDirectoryElement*> order;
  std::vector<int32_t> offsets;
  int32_t savedLength = 0;
  int32_t failure = WriteNewFile(directory, newName, order, offsets, savedLength);
  if (failure != 0) return failure;

  // Windows renames no file that is open, so the data file is closed for the
  // replacement and opened again should the save fail.
  char oldPath[nameSize] = "";
  if (dataFile != nullptr) {
    CopyStringChecked(oldPath, sizeof oldPath, dataFile->pathName);
    if (dataFile->stream != nullptr) std::fclose(dataFile->stream);
    dataFile->stream = nullptr;
  }
  SaveNames names(diskFileSystem, fileName, directory);
  if (!names.KeepDocument() || HuxReplaceFile(newName, fileName) != 0) {
    diskFileSystem.RemoveObject(newName);
    if (names.kept[0] != 0) diskFileSystem.RemoveObject(names.kept);
    if (dataFile != nullptr) ReopenDataFile(oldPath);
    return HUX_FILE_ERROR_OPEN;
  }

  // The document's name holds the new file; the old one is put back should
  // any later step fail.
  HuxDiskFile* saved = OpenDiskFile(diskFileSystem, fileName, updateMode);
  bool done = saved->error == 0 && (backupCount == 0 || names.RotateBackups(backupCount)) &&
              names.RemoveObsolete(backupCount);
  if (!done) {
    diskFileSystem.CloseObject(saved);
    names.PutBack();
    if (dataFile != nullptr) ReopenDataFile(oldPath);
    return HUX_FILE_ERROR_OPEN;
  }

  // Every entry now lives in the saved file.
  for (size_t i = 0; i < order.size(); ++i) {
    HuxDirectoryElement* entry = order[i];
    if (entry->length > 0) entry->offset = offsets[i];
    if (entry->length > 0 || entry->file != nullptr) entry->file = saved;
  }
  if (dataFile != nullptr) diskFileSystem.CloseObject(dataFile);
  dataFile = saved;
  dataFileLength = savedLength;
  version = HUX_STORAGE_VERSION;
  RestartTempFile();
  return 0;
}

// Writes the whole file under a fresh name in the directory (newName
// receives it), flushed to the disk and closed; on failure nothing of it is
// left.
int32_t HuxStorage::WriteNewFile(const char* directory, char* newName,
                                 std::vector<HuxDirectoryElement*>& order,
                                 std::vector<int32_t>& offsets, int32_t& savedLength) {
  if (!ReserveTempName(directory, newName)) return HUX_FILE_ERROR_OPEN;
  HuxDiskFile* file = OpenDiskFile(diskFileSystem, newName, newFileMode);
  int32_t failure =
      file->error != 0 ? HUX_FILE_ERROR_OPEN : WriteFile(file, order, offsets, savedLength);
  if (failure == 0 && !FinishDiskFile(file)) failure = HUX_FILE_ERROR_WRITE;
  diskFileSystem.CloseObject(file);
  if (failure != 0) diskFileSystem.RemoveObject(newName);
  return failure;
}

bool HuxStorage::ReopenDataFile(const char* path) {
  HuxDiskFile* again = OpenDiskFile(diskFileSystem, path, updateMode);
  PointEntriesAt(root, dataFile, again);
  diskFileSystem.CloseObject(dataFile);
  dataFile = again;
  return again->error == 0;
}

void HuxStorage::PointEntriesAt(HuxDirectoryElement* entry, HuxFile* from, HuxFile* to) {
  if (entry->file == from) entry->file = to;
  for (HuxElement* e = entry->children.first; e != nullptr; e = e->next)
    PointEntriesAt(static_cast<HuxDirectoryElement*>(e), from, to);
}

// Nothing refers to the temporary file's bytes any more, so it starts again
// empty. When it cannot be opened anew, the old one stays in use.
void HuxStorage::RestartTempFile() {
  std::fflush(tempFile->stream);  // nothing of it may follow into the new one
  HuxDiskFile* fresh = OpenDiskFile(diskFileSystem, tempName, newFileMode);
  if (fresh->error != 0) {
    diskFileSystem.CloseObject(fresh);
    return;
  }
  diskFileSystem.CloseObject(tempFile);
  tempFile = fresh;
  tempFileLength = 0;
}
