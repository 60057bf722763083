// The empty entry of a decoration that stores no record.
#include "foundation/HuxFile.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "objects/HuxDecoration.hpp"

namespace {
// A decoration lives inside its window's directory.
constexpr int32_t kLevelType = 2;
}  // namespace

int32_t HuxWriteEmptyDecorationEntry(HuxWindowObject& object, HuxObjectPersistence* persistence) {
  if (persistence != nullptr)
    persistence->AddObjectClass(object.GetClassName(), object.GetClassID(), object.GetReadFunction());
  HuxPersistenceLevel level(persistence, object.GetClassName(), object.GetClassID(), kLevelType);
  level.PassErrorTo(object.error);
  if (persistence != nullptr) persistence->OpenObjectStream(object.stringID, HUX_FILE_READ_WRITE | HUX_FILE_CREATE);
  return level.Leave();
}
