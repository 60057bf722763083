// Arbitrary bytes as a storage data file of windows: every top-level object
// of every class directory the class table knows is read through its class's
// read function, written into a fresh storage and read back from there.
// Whatever the bytes, a reader refuses what it cannot read and nothing may
// read or write outside its buffers, mistype an object, free one twice or
// leak.
//
// The seeds are whole windows (the demonstration's file and small windows of
// the other classes). Most mutations open the input as a storage and change
// one entry of it, which is saved whole again: the bytes of one stream (an
// object's record) or the class an entry is tagged with, as a damaged or
// hand-edited document would. The rest change the file's bytes as they are.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxFramework.hpp"
#include "objects/HuxFrameworkTables.hpp"

// libFuzzer's own mutation of a buffer of maxSize bytes.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// Every class a document can name: the framework's ready tables and the
// two classes a program adds itself.
std::vector<HuxReadFunctionStruct> ObjectRows() {
  std::vector<HuxReadFunctionStruct> rows;
  for (const HuxReadFunctionStruct* row = frameworkObjectTable; row->className != nullptr; ++row)
    rows.push_back(*row);
  rows.push_back({HuxChart::classID, HuxChart::className, HuxChart::Read});
  rows.push_back({HuxWindowObject::classID, HuxWindowObject::className, HuxWindowObject::Read});
  rows.push_back({});
  return rows;
}
const std::vector<HuxReadFunctionStruct> objectRows = ObjectRows();
const HuxReadFunctionStruct* const objectClasses = objectRows.data();
const HuxReadFunctionStruct* const dataClasses = frameworkDataTable;

// A private directory for the input file and the written copy; plain
// buffers, so that they outlive every handler that runs at exit.
char workDirectory[HUX_STORAGE_NAME_SIZE];
char inputPath[HUX_STORAGE_NAME_SIZE];
char copyPath[HUX_STORAGE_NAME_SIZE];
char mutatedPath[HUX_STORAGE_NAME_SIZE];

// At exit, as at the end of an application: the files and the language
// services' objects go.
void Finish() {
  unlink(inputPath);
  unlink(copyPath);
  unlink(mutatedPath);
  rmdir(workDirectory);
  RunI18nHandlers(1);
  ReleaseCodeSet(1);
  ReleaseLanguage(1);
  ReleaseLocale(1);
}

struct TopLevelObject {
  std::string className;
  std::string name;
};

// The objects of every class directory at the top of the storage, taken
// before any is read (reading moves through the directories).
std::vector<TopLevelObject> TopLevelObjects(HuxStorage& storage) {
  std::vector<std::string> classes;
  HuxFindStruct record;
  for (int32_t found = storage.FindFirstEntry(&record, "*", nullptr, 0); found == 0;
       found = storage.FindNextEntry(&record, "*", nullptr, 0))
    if ((record.flags & HuxFindStruct::directoryFlag) != 0 && record.name != nullptr) classes.push_back(record.name);
  storage.EndFind(&record);
  std::vector<TopLevelObject> objects;
  for (const std::string& className : classes) {
    if (storage.ChangeDirectory(("~" + className).c_str(), nullptr, 0) != 0) continue;
    for (int32_t found = storage.FindFirstEntry(&record, "*", nullptr, 0); found == 0;
         found = storage.FindNextEntry(&record, "*", nullptr, 0))
      if ((record.flags & HuxFindStruct::directoryFlag) != 0 && record.name != nullptr)
        objects.push_back({className, record.name});
    storage.EndFind(&record);
    storage.ChangeDirectory("~", nullptr, 0);
  }
  return objects;
}

std::unique_ptr<HuxElement> ReadObject(HuxObjectReadFunction read, const std::string& name,
                                       HuxObjectPersistence& persistence) {
  std::unique_ptr<HuxElement> object(read(name.c_str(), &persistence));
  // Every read, whatever it met, leaves the levels as it found them.
  if (persistence.level != 0) std::abort();
  persistence.error = 0;
  return object;
}

// Writes the object into a fresh storage and reads it back from there.
void WriteAndReadBack(HuxElement& element, HuxObjectReadFunction read) {
  if (!element.IsA(HuxWindowObject::classID)) return;
  auto& object = static_cast<HuxWindowObject&>(element);
  unlink(copyPath);
  HuxStorage storage(copyPath, HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  if (storage.error != 0) std::abort();
  HuxObjectPersistence persistence(&storage, dataClasses, objectClasses);
  object.Write(&persistence);
  if (persistence.level != 0) std::abort();
  persistence.error = 0;
  if (object.stringID != nullptr) ReadObject(read, object.stringID, persistence);
}

bool WriteFile(const char* path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

// Every entry below the directory with its path, those whose names make no
// path left out.
void CollectEntries(HuxDirectoryElement& directory, const std::string& path,
                    std::vector<std::pair<HuxDirectoryElement*, std::string>>& entries) {
  for (HuxElement* e = directory.children.first; e != nullptr; e = e->next) {
    auto* entry = static_cast<HuxDirectoryElement*>(e);
    const std::string name = entry->name != nullptr ? entry->name : "";
    if (name.empty() || name.find('~') != std::string::npos) continue;
    entries.emplace_back(entry, path + "~" + name);
    if (entry->IsDirectory()) CollectEntries(*entry, path + "~" + name, entries);
  }
}

// The stream's bytes through libFuzzer's own mutations, written back in
// their place.
bool MutateStream(HuxStorage& storage, const std::string& path, size_t room) {
  HuxFile* file = storage.OpenObject(path.c_str(), HUX_FILE_READ, nullptr, 0);
  if (file == nullptr) return false;
  const int32_t length = file->GetLength();
  std::vector<uint8_t> bytes(std::max<size_t>(room, static_cast<size_t>(std::max(length, 0))) + 1);
  const int32_t read = length > 0 ? file->ReadData(bytes.data(), length) : 0;
  storage.CloseObject(file);
  if (read != std::max(length, 0)) return false;
  const size_t size = LLVMFuzzerMutate(bytes.data(), static_cast<size_t>(read), room);
  file = storage.OpenObject(path.c_str(), HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  if (file == nullptr) return false;
  file->WriteData(bytes.data(), static_cast<int32_t>(size));
  return storage.CloseObject(file) == 0;
}

// The entry tagged with another class of the tables: an object's directory
// or a data object's stream read as a class it was not written as.
void Retag(HuxDirectoryElement& entry, std::minstd_rand& random) {
  const HuxReadFunctionStruct* table = entry.IsDirectory() || random() % 2 == 0 ? objectClasses : dataClasses;
  size_t rows = 0;
  while (table[rows].className != nullptr) ++rows;
  const HuxReadFunctionStruct& row = table[random() % rows];
  entry.SetStringID(row.className);
  entry.numberID = row.classID;
}

// One entry of the input storage changed and the storage saved whole; false
// when the input is no storage that can be changed so.
bool MutateEntry(const uint8_t* data, size_t size, std::minstd_rand& random) {
  if (!WriteFile(mutatedPath, data, size)) return false;
  HuxStorage storage(mutatedPath, HUX_STORAGE_WRITABLE);
  if (storage.error != 0) return false;
  HuxDirectoryElement* root = storage.ResolvePath("~");
  if (root == nullptr) return false;
  std::vector<std::pair<HuxDirectoryElement*, std::string>> entries;
  CollectEntries(*root, "", entries);
  if (entries.empty()) return false;
  auto& [entry, path] = entries[random() % entries.size()];
  const bool tagged = entry->stringID != nullptr && entry->stringID[0] != 0;
  if (entry->IsDirectory() || (tagged && random() % 4 == 0))
    Retag(*entry, random);
  else if (!MutateStream(storage, path, static_cast<size_t>(entry->length) + 64))
    return false;
  return storage.Save(0) == 0;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  if (random() % 8 != 0 && MutateEntry(data, size, random)) {
    std::FILE* file = std::fopen(mutatedPath, "rb");
    if (file == nullptr) std::abort();
    std::vector<uint8_t> mutated(maxSize + 1);
    const size_t length = std::fread(mutated.data(), 1, mutated.size(), file);
    std::fclose(file);
    if (length <= maxSize) {
      std::copy(mutated.begin(), mutated.begin() + static_cast<std::ptrdiff_t>(length), data);
      return length;
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = std::getenv("TMPDIR");
  std::snprintf(workDirectory, sizeof workDirectory, "%s/window_fuzz_XXXXXX",
                base != nullptr && *base != 0 ? base : "/tmp");
  if (mkdtemp(workDirectory) == nullptr) std::abort();
  std::snprintf(inputPath, sizeof inputPath, "%s/input.vrn", workDirectory);
  std::snprintf(copyPath, sizeof copyPath, "%s/copy.vrn", workDirectory);
  std::snprintf(mutatedPath, sizeof mutatedPath, "%s/mutated.vrn", workDirectory);
  InitializeI18n("en_US");
  std::atexit(Finish);
  // Cells of a real display, so that conversions between units take place.
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 16;
  HuxDisplay::pixelsPerInchX = HuxDisplay::pixelsPerInchY = 96;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!WriteFile(inputPath, data, size)) std::abort();

  HuxStorage storage(inputPath, HUX_STORAGE_READ);
  if (storage.error != 0) return 0;
  HuxObjectPersistence persistence(&storage, dataClasses, objectClasses);
  for (const TopLevelObject& found : TopLevelObjects(storage)) {
    HuxObjectReadFunction read = persistence.GetObjectReadFunction(0, found.className.c_str());
    if (read == nullptr) continue;
    std::unique_ptr<HuxElement> object = ReadObject(read, found.name, persistence);
    if (object != nullptr) WriteAndReadBack(*object, read);
  }
  return 0;
}
