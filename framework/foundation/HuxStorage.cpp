// Opening, closing and saving a storage; the directory operations are in
// HuxStorageDirectory.cpp, the file's structure in HuxStorageTree.cpp.
#include "foundation/HuxStorage.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxStorageFile.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"

namespace {
constexpr uint16_t readMode = HUX_FILE_READ | HUX_FILE_BINARY;
constexpr uint16_t updateMode = HUX_FILE_READ_WRITE | HUX_FILE_BINARY;
constexpr uint16_t newFileMode = HUX_FILE_READ_WRITE | HUX_FILE_CREATE | HUX_FILE_BINARY;

char* NewNameBuffer() { return static_cast<char*>(std::calloc(HUX_STORAGE_NAME_SIZE, 1)); }

// The name as a data file's name: ".vrn" appended when it holds no ".".
bool MakeDataFileName(const char* name, char* buffer) {
  if (name == nullptr || name[0] == 0 ||
      !CopyStringChecked(buffer, HUX_STORAGE_NAME_SIZE, name))
    return false;
  if (std::strchr(name, '.') != nullptr) return true;
  if (std::strlen(buffer) + 4 < HUX_STORAGE_NAME_SIZE) {
    std::strcat(buffer, ".vrn");
    return true;
  }
  buffer[0] = 0;
  return false;
}

bool Exists(const char* name) {
  std::FILE* stream = OpenStdioFile(name, "rb");
  if (stream == nullptr) return false;
  std::fclose(stream);
  return true;
}

// Flushes the file to the disk and closes its stream, checking both.
bool Finish(HuxDiskFile* file) {
  if (file->stream == nullptr) return false;
  bool flushed = FlushFileToDisk(file->stream) == 0;
  bool closed = HuxCloseStdioFile(file->stream) == 0;
  file->stream = nullptr;
  return flushed && closed && file->error == 0;
}

// Backup k of the data file: its extension becomes ".bk<k>".
bool BackupName(const char* fileName, int k, char* buffer) {
  char extension[] = ".bk?";
  extension[3] = static_cast<char>('0' + k);
  return CopyStringChecked(buffer, HUX_STORAGE_NAME_SIZE, fileName) &&
         ChangeExtension(buffer, HUX_STORAGE_NAME_SIZE, extension);
}
}  // namespace

HuxStorage::HuxStorage(const char* name, int16_t flags) { Open(name, flags); }

HuxStorage::HuxStorage() {
  openFlags = HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE;
  tempName = NewNameBuffer();
  ResetTree();
  if (!MakeTempFile("")) error = HUX_FILE_ERROR_OPEN;
}

HuxStorage::~HuxStorage() {
  for (HuxStorageFile* stream : openStreams) {
    stream->storage = nullptr;
    stream->entry = nullptr;
  }
  openStreams.clear();
  if (dataFile != nullptr) diskFileSystem.CloseObject(dataFile);
  CloseTempFile();
  liveEntries.clear();
  delete root;
  std::free(fileName);
  std::free(tempName);
}

void HuxStorage::Open(const char* name, int16_t flags) {
  openFlags = flags;
  if ((flags & (HUX_STORAGE_CREATE | HUX_STORAGE_OPEN_OR_CREATE)) != 0)
    openFlags |= HUX_STORAGE_WRITABLE;
  bool writable = (openFlags & HUX_STORAGE_WRITABLE) != 0;
  tempName = NewNameBuffer();
  ResetTree();

  char directory[HUX_STORAGE_NAME_SIZE] = "";
  if (name != nullptr) {
    fileName = NewNameBuffer();
    char file[HUX_STORAGE_NAME_SIZE];
    // A name that does not fit is refused whole: a cut name could be another file.
    if (fileName == nullptr || !MakeDataFileName(name, fileName) ||
        !SplitPath(fileName, directory, sizeof directory, file, sizeof file, nullptr, 0,
                   nullptr, 0)) {
      std::free(fileName);
      fileName = nullptr;
      error = HUX_FILE_ERROR_OPEN;
      openFailed = true;
      return;
    }
    SetStringID(file);
  } else if ((openFlags & HUX_STORAGE_CREATE) == 0) {
    error = HUX_FILE_ERROR_OPEN;
    openFailed = true;
    return;
  }

  if ((openFlags & HUX_STORAGE_CREATE) == 0) {
    HuxFile* opened =
        diskFileSystem.OpenObject(fileName, writable ? updateMode : readMode, nullptr, 0);
    dataFile = static_cast<HuxDiskFile*>(opened);
    int32_t failure = 0;
    if (dataFile->error != 0) {
      diskFileSystem.CloseObject(dataFile);
      dataFile = nullptr;
      failure = HUX_FILE_ERROR_OPEN;
      // Only a name that nothing holds yet starts empty; a file that merely
      // would not open keeps its bytes.
      if ((openFlags & HUX_STORAGE_OPEN_OR_CREATE) != 0 && CreateNewFile(fileName) == 0) {
        diskFileSystem.RemoveObject(fileName);
        failure = 0;
      }
    } else {
      failure = ReadFile();
    }
    if (failure != 0) {
      if (dataFile != nullptr) diskFileSystem.CloseObject(dataFile);
      dataFile = nullptr;
      dataFileLength = 0;
      ResetTree();
      error = failure;
      openFailed = true;
      return;
    }
  }
  if (writable && !MakeTempFile(directory)) error = HUX_FILE_ERROR_OPEN;
  current = root;
}

bool HuxStorage::MakeTempFile(const char* directory) {
  tempFileLength = 0;
  if (tempName == nullptr || !CopyStringChecked(tempName, HUX_STORAGE_NAME_SIZE, directory) ||
      !MakeTempFileName(tempName, HUX_STORAGE_NAME_SIZE))
    return false;
  tempFile = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(tempName, newFileMode, nullptr, 0));
  if (tempFile->error == 0) return true;
  CloseTempFile();
  return false;
}

void HuxStorage::CloseTempFile() {
  if (tempFile != nullptr) diskFileSystem.CloseObject(tempFile);
  tempFile = nullptr;
  if (tempName != nullptr && tempName[0] != 0) diskFileSystem.RemoveObject(tempName);
  if (tempName != nullptr) tempName[0] = 0;
  tempFileLength = 0;
}

int32_t HuxStorage::Save(int backupCount) {
  if ((openFlags & HUX_STORAGE_WRITABLE) == 0) return HUX_FILE_ERROR_NOT_WRITABLE;
  if (openFailed) return -1;  // error still tells why the open failed
  if (fileName == nullptr) {
    error = HUX_FILE_ERROR_OPEN;
    return -1;
  }
  if (backupCount < 0) backupCount = 0;
  if (backupCount > HUX_STORAGE_MAXIMUM_BACKUPS) backupCount = HUX_STORAGE_MAXIMUM_BACKUPS;
  int32_t failure = SaveFile(backupCount);
  if (failure == 0) return 0;
  error = failure;
  return -1;
}

int32_t HuxStorage::SaveAs(const char* name, int backupCount) {
  if ((openFlags & HUX_STORAGE_WRITABLE) == 0) return HUX_FILE_ERROR_NOT_WRITABLE;
  char newName[HUX_STORAGE_NAME_SIZE];
  char* buffer = fileName != nullptr ? nullptr : NewNameBuffer();
  if (!MakeDataFileName(name, newName) || (fileName == nullptr && buffer == nullptr)) {
    std::free(buffer);
    error = HUX_FILE_ERROR_OPEN;
    return -1;
  }
  char oldName[HUX_STORAGE_NAME_SIZE] = "";
  bool titled = fileName != nullptr;
  if (titled) std::strcpy(oldName, fileName);
  else fileName = buffer;
  std::strcpy(fileName, newName);
  int32_t answer = Save(backupCount);
  if (answer != 0) {
    if (titled) {
      std::strcpy(fileName, oldName);
    } else {
      std::free(fileName);
      fileName = nullptr;
    }
  }
  return answer;
}

// Writes the new file completely under a fresh name, then replaces the data
// file with it in one rename. Until that rename nothing of the old state has
// changed; any failure before it removes only the new file.
int32_t HuxStorage::SaveFile(int backupCount) {
  char directory[HUX_STORAGE_NAME_SIZE];
  char newName[HUX_STORAGE_NAME_SIZE];
  if (!SplitPath(fileName, directory, sizeof directory, nullptr, 0, nullptr, 0, nullptr, 0) ||
      !CopyStringChecked(newName, sizeof newName, directory) ||
      !MakeTempFileName(newName, sizeof newName))
    return HUX_FILE_ERROR_OPEN;
  auto* file = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(newName, newFileMode, nullptr, 0));
  std::vector<HuxDirectoryElement*> order;
  std::vector<int32_t> offsets;
  int32_t savedLength = 0;
  int32_t failure = file->error != 0 ? HUX_FILE_ERROR_OPEN : WriteFile(file, order, offsets, savedLength);
  if (failure == 0 && !Finish(file)) failure = HUX_FILE_ERROR_WRITE;
  diskFileSystem.CloseObject(file);
  if (failure != 0) {
    diskFileSystem.RemoveObject(newName);
    return failure;
  }

  // Windows renames no file that is open, so the old one is closed for the
  // replacement and opened again should it fail.
  char oldPath[HUX_STORAGE_NAME_SIZE] = "";
  if (dataFile != nullptr) {
    CopyStringChecked(oldPath, sizeof oldPath, dataFile->pathName);
    if (dataFile->stream != nullptr) std::fclose(dataFile->stream);
    dataFile->stream = nullptr;
  }
  char keptName[HUX_STORAGE_NAME_SIZE] = "";  // the old file's bytes under a fresh name
  if (backupCount > 0) failure = KeepOldFile(directory, backupCount, keptName);
  if (failure == 0 && HuxReplaceFile(newName, fileName) != 0) failure = HUX_FILE_ERROR_OPEN;
  if (failure != 0) {
    diskFileSystem.RemoveObject(newName);
    if (keptName[0] != 0) diskFileSystem.RemoveObject(keptName);
    if (dataFile != nullptr) ReopenDataFile(oldPath);
    return failure;
  }

  // The new file is in place: the backups move one step, the kept old file
  // becomes backup 1.
  int32_t outcome = backupCount > 0 ? RotateBackups(backupCount, keptName) : 0;

  auto* saved = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(fileName, updateMode, nullptr, 0));
  for (size_t i = 0; i < order.size(); ++i) {
    HuxDirectoryElement* entry = order[i];
    if (entry->length > 0) entry->offset = offsets[i];
    if (entry->length > 0 || entry->file != nullptr) entry->file = saved;
  }
  if (dataFile != nullptr) diskFileSystem.CloseObject(dataFile);
  dataFile = saved;
  dataFileLength = savedLength;
  version = HUX_STORAGE_VERSION;
  // A data file that cannot be opened again leaves the entries on a file
  // object without a stream: reading them fails, nothing dangles.
  if (saved->error != 0) outcome = HUX_FILE_ERROR_OPEN;

  // Every entry now lives in the data file: the temporary file starts again.
  if (tempFile != nullptr) diskFileSystem.CloseObject(tempFile);
  tempFile = nullptr;
  tempFileLength = 0;
  if (tempName != nullptr && tempName[0] != 0) {
    tempFile = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(tempName, newFileMode, nullptr, 0));
    if (tempFile->error != 0) CloseTempFile();
  } else {
    MakeTempFile(directory);
  }
  if (tempFile == nullptr) outcome = HUX_FILE_ERROR_OPEN;
  return outcome;
}

// Gives the file that is about to be replaced a second name beside it: a
// hard link where the file system has them, else a checked copy. Nothing
// happens when there is no old file. The backup names are checked first, so
// that no rotation can move the document itself.
int32_t HuxStorage::KeepOldFile(const char* directory, int backupCount, char* keptName) {
  for (int k = 1; k <= backupCount; ++k) {
    char backup[HUX_STORAGE_NAME_SIZE];
    if (!BackupName(fileName, k, backup) || CompareStringsNoCase(backup, fileName) == 0)
      return HUX_FILE_ERROR_OPEN;
  }
  if (!Exists(fileName)) return 0;
  if (!CopyStringChecked(keptName, HUX_STORAGE_NAME_SIZE, directory) ||
      !MakeTempFileName(keptName, HUX_STORAGE_NAME_SIZE)) {
    keptName[0] = 0;
    return HUX_FILE_ERROR_OPEN;
  }
  diskFileSystem.RemoveObject(keptName);
  if (LinkFile(fileName, keptName) == 0) return 0;
  // The name is taken again exclusively, so the copy overwrites nothing.
  if (CreateNewFile(keptName) != 0) {
    keptName[0] = 0;
    return HUX_FILE_ERROR_OPEN;
  }
  auto* from = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(fileName, readMode, nullptr, 0));
  auto* to = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(keptName, newFileMode, nullptr, 0));
  bool copied = from->error == 0 && to->error == 0;
  std::vector<uint8_t> block(64 * 1024);
  while (copied) {
    int32_t part = from->ReadData(block.data(), static_cast<int32_t>(block.size()));
    if (from->error != 0) copied = false;
    if (part <= 0) break;
    if (to->WriteData(block.data(), part) != part) copied = false;
  }
  copied = Finish(to) && copied;
  diskFileSystem.CloseObject(from);
  diskFileSystem.CloseObject(to);
  if (copied) return 0;
  diskFileSystem.RemoveObject(keptName);
  keptName[0] = 0;
  return HUX_FILE_ERROR_OPEN;
}

// Backup i - 1 becomes backup i, from the oldest down; the kept old file
// becomes backup 1. Each rename replaces its target at once, so only the
// oldest backup is ever dropped. When a rename fails the rotation stops and
// the kept file stays under its own name rather than replace a backup.
int32_t HuxStorage::RotateBackups(int backupCount, const char* keptName) {
  char older[HUX_STORAGE_NAME_SIZE];
  char newer[HUX_STORAGE_NAME_SIZE];
  for (int k = backupCount; k >= 2; --k) {
    BackupName(fileName, k - 1, older);
    BackupName(fileName, k, newer);
    if (Exists(older) && HuxReplaceFile(older, newer) != 0)
      return HUX_FILE_ERROR_OPEN;
  }
  if (keptName[0] == 0) return 0;
  BackupName(fileName, 1, newer);
  return HuxReplaceFile(keptName, newer) == 0 ? 0 : HUX_FILE_ERROR_OPEN;
}

bool HuxStorage::ReopenDataFile(const char* path) {
  auto* again = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(path, updateMode, nullptr, 0));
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

bool HuxStorage::KnownSpan(const HuxFile* file, int32_t offset, int32_t length) const {
  int32_t limit = file == nullptr         ? -1
                  : file == dataFile      ? dataFileLength
                  : file == tempFile      ? tempFileLength
                                          : -1;
  return offset >= 0 && length >= 0 && limit >= 0 && offset <= limit - length;
}
