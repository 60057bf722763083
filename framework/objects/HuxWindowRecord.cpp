// The stored window: the object record, the window record after it in the
// same stream, the "compareFunction" entry beside it, and one directory for
// each object the window holds (support objects written first).
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxWindow.hpp"

// A top-level window lives in its class directory; inside another window it
// is an object of that window's directory (the level pushed for it there).
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxWindow, HuxWindowObject, 1007, "HuxWindow", 0)

namespace {
constexpr int32_t kObjectLevelType = 2;
constexpr int16_t kCompareFunctionTag = 3200;
constexpr char kCompareFunctionEntry[] = "compareFunction";

struct FlagBit {
  uint8_t HuxWindow::*flag;
  int bit;
};
constexpr FlagBit kFlagBits[] = {
    {&HuxWindow::destroyable, 0}, {&HuxWindow::locked, 1},  {&HuxWindow::maximized, 2},
    {&HuxWindow::minimized, 3},   {&HuxWindow::moveable, 4}, {&HuxWindow::sizeable, 5},
    {&HuxWindow::temporary, 6},   {&HuxWindow::modal, 7},    {&HuxWindow::plainHotKeys, 8},
};

}  // namespace

const char* HuxWindow::GetCompareFunctionName(HuxCompareFunction function, HuxObjectPersistence* persistence) {
  return persistence != nullptr ? persistence->GetCompareFunctionName(function) : nullptr;
}

void HuxWindow::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  HuxRegionStruct stored = clientRegion;
  ConvertRegion(stored, coordinateType);
  uint16_t flags = 0;
  for (const FlagBit& f : kFlagBits)
    if (this->*f.flag) flags |= static_cast<uint16_t>(1u << f.bit);
  const char* declaredName = "";
  if (declaredDefaultButton != nullptr && declaredDefaultButton->stringID != nullptr)
    declaredName = declaredDefaultButton->stringID;
  const char* compareName = GetCompareFunctionName(compareFunction, &persistence);
  if (compareName == nullptr) compareName = "";

  stream.Write(stored.right - stored.left + 1);
  stream.Write(stored.bottom - stored.top + 1);
  stream.Write(flags);
  stream.Write(static_cast<uint16_t>(selectionType & 0xF));
  stream.Write(declaredName);
  stream.Write(compareName);
  if (stream.error != 0) return;

  HuxWriteNameEntry(persistence, kCompareFunctionEntry, compareName, kCompareFunctionTag);
  if (persistence.error == 0) WriteSupportObjects(&persistence);
  if (persistence.error == 0) WriteChildren(&persistence);
}

namespace {
int32_t WriteObjects(const HuxList& list, HuxObjectPersistence* persistence) {
  for (HuxWindowObject* object : HuxObjectRange<>(list)) {
    if (persistence->error != 0) break;
    HuxPersistenceLevel level(persistence, object->GetClassName(), object->GetClassID(), kObjectLevelType);
    object->Write(persistence);
  }
  return persistence->error;
}
}  // namespace

int32_t HuxWindow::WriteChildren(HuxObjectPersistence* persistence) {
  return persistence != nullptr ? WriteObjects(*this, persistence) : HUX_FILE_ERROR_OPEN;
}

int32_t HuxWindow::WriteSupportObjects(HuxObjectPersistence* persistence) {
  return persistence != nullptr ? WriteObjects(supportObjects, persistence) : HUX_FILE_ERROR_OPEN;
}

// The record is read whole before any field takes it, so a window whose
// record is cut short keeps the plain defaults and reads no objects. So does
// one whose size no region holds (only a damaged file has one).
void HuxWindow::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t flags = 0;
  uint16_t selection = 0;
  std::string defaultButtonName;
  std::string compareName;
  HuxRecordReader record(stream);
  record.Read(width).Read(height).Read(flags).Read(selection).Text(defaultButtonName).Text(compareName);
  const int64_t right = int64_t{width} - 1;
  const int64_t bottom = int64_t{height} - 1;
  record.Check(right >= INT32_MIN && bottom >= INT32_MIN);
  if (!record.Finish(*this)) return;

  clientRegion = HuxRegionStruct();
  clientRegion.coordinateType = coordinateType;
  clientRegion.right = static_cast<int32_t>(right);
  clientRegion.bottom = static_cast<int32_t>(bottom);
  for (const FlagBit& f : kFlagBits) this->*f.flag = (flags >> f.bit) & 1;
  selectionType = selection & 0xF;
  // The entry names the function; the copy in the record is not used. The
  // children keep the order they are read in.
  std::string entryName = HuxReadNameEntry(persistence, kCompareFunctionEntry);
  if (!entryName.empty()) compareFunction = persistence.GetCompareFunction(entryName.c_str());

  ReadObjects(persistence);
  if (!defaultButtonName.empty()) DeclareDefaultButton(defaultButtonName.c_str());
}

void HuxWindow::ReadObjects(HuxObjectPersistence& persistence) {
  HuxFileSystem* fileSystem = persistence.levels[persistence.level].fileSystem;
  if (fileSystem == nullptr) return;
  for (const HuxTaggedEntry& entry : HuxTaggedEntries(*fileSystem, true)) {
    HuxObjectReadFunction read = persistence.GetObjectReadFunction(0, entry.className.c_str());
    if (read == nullptr) continue;
    HuxElement* element = nullptr;
    {
      HuxPersistenceLevel level(&persistence, entry.className.c_str(), entry.classID, kObjectLevelType);
      element = read(entry.name.c_str(), &persistence);
    }
    // Only a window object can be held; a read function that gives anything
    // else is not trusted with the window.
    auto* object = element != nullptr && element->IsA(HuxWindowObject::classID)
                       ? static_cast<HuxWindowObject*>(element)
                       : nullptr;
    if (object == nullptr || Add(object) != object || object->parent != this) delete element;
  }
}
