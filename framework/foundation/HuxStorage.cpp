// Opening and closing a storage, and Save and SaveAs; the save's steps are in
// HuxStorageSave.cpp, the directory operations in HuxStorageDirectory.cpp, the
// file's structure in HuxStorageTree.cpp.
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
// The zeroed memory makes the new name an empty string. It comes from calloc, so it must go back
// through std::free, and callers have to expect null.
char* NewNameBuffer() { return static_cast<char*>(std::calloc(HUX_STORAGE_NAME_SIZE, 1)); }

// The name as a data file's name: ".vrn" appended when it holds no ".".
bool MakeDataFileName(const char* name, char* buffer) {
  if (name == nullptr || name[0] == 0 ||
      !CopyStringChecked(buffer, HUX_STORAGE_NAME_SIZE, name))
    return false;
  if (std::strchr(name, '.') != nullptr) return true;
  // The strict comparison leaves a byte for the closing zero: 251 characters plus 4 make 255 and
  // fit, while 252 are refused.
  if (std::strlen(buffer) + 4 < HUX_STORAGE_NAME_SIZE) {
    std::strcat(buffer, ".vrn");
    return true;
  }
  buffer[0] = 0;
  return false;
}
}  // namespace

HuxStorage::HuxStorage(const char* name, int16_t flags) { Open(name, flags); }

// fileName stays null here, so Save fails until SaveAs has given the storage a name.
HuxStorage::HuxStorage() {
  openFlags = HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE;
  tempName = NewNameBuffer();
  ResetTree();
  if (!MakeTempFile("")) error = HUX_FILE_ERROR_OPEN;
}

HuxStorage::~HuxStorage() {
  // Streams still open are not deleted here; they lose their links so that none points at a
  // storage or an entry that is gone.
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
  // Both creating flags need a temporary file, so they switch writing on: flag 8 alone becomes 10.
  if ((flags & (HUX_STORAGE_CREATE | HUX_STORAGE_OPEN_OR_CREATE)) != 0)
    openFlags |= HUX_STORAGE_WRITABLE;
  bool writable = (openFlags & HUX_STORAGE_WRITABLE) != 0;
  tempName = NewNameBuffer();
  // The empty root is made before anything can fail, so each early return below still leaves a
  // usable tree.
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
        // The file just made only proved that the name was free. It is removed at once, so the
        // disk holds nothing under the name until a save.
        diskFileSystem.RemoveObject(fileName);
        failure = 0;
      }
    } else {
      failure = ReadFile();
    }
    if (failure != 0) {
      // dataFile is still open here when ReadFile failed, but already null when the opening itself
      // did. ResetTree then drops whatever part of the tree had been read.
      if (dataFile != nullptr) diskFileSystem.CloseObject(dataFile);
      dataFile = nullptr;
      dataFileLength = 0;
      ResetTree();
      error = failure;
      openFailed = true;
      return;
    }
  }
  // A failure here sets error but not openFailed: entries can still be read, while closing a
  // modified stream fails because tempFile is null.
  if (writable && !MakeTempFile(directory)) error = HUX_FILE_ERROR_OPEN;
  current = root;
}

bool HuxStorage::MakeTempFile(const char* directory) {
  tempFileLength = 0;
  // tempName starts as the directory alone, and MakeTempFileName then works on it in place.
  if (tempName == nullptr || !CopyStringChecked(tempName, HUX_STORAGE_NAME_SIZE, directory) ||
      !MakeTempFileName(tempName, HUX_STORAGE_NAME_SIZE))
    return false;
  tempFile = static_cast<HuxDiskFile*>(diskFileSystem.OpenObject(tempName, newFileMode, nullptr, 0));
  if (tempFile->error == 0) return true;
  CloseTempFile();
  return false;
}

void HuxStorage::CloseTempFile() {
  // The file is closed before it is removed, since some systems refuse to delete an open file.
  // Emptying the name afterwards keeps a second call from removing anything.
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
  // Counts out of range are moved to the nearest limit, not refused: -3 becomes 0 and 12 becomes
  // 9.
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
  // Only an untitled storage needs a buffer, and it is obtained before any member changes, so a
  // failure here leaves the storage as it was.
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
  // Save takes its target from fileName, so the new name has to be in place before the call. The
  // copy fits because MakeDataFileName has held newName to the same buffer size.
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

bool HuxStorage::KnownSpan(const HuxFile* file, int32_t offset, int32_t length) const {
  // Null is tested first because dataFile and tempFile may be null themselves and would otherwise
  // match it. The limit of -1 refuses a file that is neither of the two.
  int32_t limit = file == nullptr         ? -1
                  : file == dataFile      ? dataFileLength
                  : file == tempFile      ? tempFileLength
                                          : -1;
  // Subtracting the length avoids the overflow that offset + length could cause. With a limit of
  // 100 and a length of 40, the last offset accepted is 60.
  return offset >= 0 && length >= 0 && limit >= 0 && offset <= limit - length;
}
