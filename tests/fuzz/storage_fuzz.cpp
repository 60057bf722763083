// Arbitrary bytes as a storage data file: opened read-only and writable, the
// whole tree walked, every stream opened and read, one written back. Whatever
// the bytes, nothing may read or write outside its buffers or leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStorageFile.hpp"

namespace {
// A private directory for the input file and the storage's temporary file,
// removed at exit. Plain buffers: they must outlive the static destructors.
char workDirectory[HUX_STORAGE_NAME_SIZE];
char inputPath[HUX_STORAGE_NAME_SIZE];

void RemoveWorkDirectory() {
  unlink(inputPath);
  rmdir(workDirectory);
}

const char* InputPath() {
  if (inputPath[0] != 0) return inputPath;
  const char* base = std::getenv("TMPDIR");
  std::snprintf(workDirectory, sizeof workDirectory, "%s/storage_fuzz_XXXXXX",
                base != nullptr && *base != 0 ? base : "/tmp");
  if (mkdtemp(workDirectory) == nullptr) std::abort();
  std::snprintf(inputPath, sizeof inputPath, "%s/input.vrn", workDirectory);
  std::atexit(RemoveWorkDirectory);
  return inputPath;
}

void ReadStream(HuxStorage& storage, const char* name, bool writeBack) {
  HuxFile* file = storage.OpenObject(name, HUX_FILE_READ, nullptr, 0);
  if (file == nullptr) return;
  uint8_t block[256];
  while (file->ReadData(block, sizeof block) > 0) {
  }
  // The typed reads a persistent object would make.
  file->Seek(0, 0);
  char* text = nullptr;
  file->Read(&text);
  std::free(text);
  char small[16];
  file->Read(small, sizeof small);
  double real;
  file->Read(real);
  if (writeBack) {
    file->Seek(0, 2);
    file->Write(static_cast<uint16_t>(0xBEEF));
  }
  storage.CloseObject(file);
}

// Visits every entry and goes below each (a stream from a file may hold
// children too). A name that repeats in a directory leads to its first
// entry, so it is walked only once.
void Walk(HuxStorage& storage, int depth, bool& wrote) {
  std::set<std::string> directories;
  HuxFindStruct record;
  for (int32_t found = storage.FindFirstEntry(&record, "*", nullptr, 0); found == 0;
       found = storage.FindNextEntry(&record, "*", nullptr, 0)) {
    std::string name = record.name;
    directories.insert(name);
    bool writeBack = !wrote && (storage.openFlags & HUX_STORAGE_WRITABLE) != 0;
    ReadStream(storage, name.c_str(), writeBack);
    wrote = wrote || writeBack;
  }
  storage.EndFind(&record);
  if (depth >= HUX_STORAGE_MAXIMUM_DEPTH) return;
  for (const std::string& name : directories) {
    // Names that are no single name (from a damaged file) are not followed.
    if (name.empty() || name.find('~') != std::string::npos || name == "." || name == "..")
      continue;
    if (storage.ChangeDirectory(name.c_str(), nullptr, 0) != 0) continue;
    Walk(storage, depth + 1, wrote);
    storage.ChangeDirectory("..", nullptr, 0);
  }
}

void Exercise(const char* path, int16_t flags) {
  HuxStorage storage(path, flags);
  bool wrote = false;
  Walk(storage, 0, wrote);
  char current[HUX_STORAGE_NAME_SIZE];
  storage.GetCurrentDirectoryPath(current, sizeof current);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = InputPath();
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  Exercise(path, HUX_STORAGE_READ);
  Exercise(path, HUX_STORAGE_WRITABLE);
  return 0;
}
