// The stored spin control: the object and window records with its field as
// a child, then its own: the flags, the class and name of its delta and the
// delta itself, which is read back only from the entry of exactly its name.
#include <string>

#include "foundation/HuxData.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxSpinControl.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxSpinControl, HuxWindow, 1017, "HuxSpinControl", 2)

namespace {
constexpr uint16_t kViewOnlyBit = 0x1;
constexpr uint16_t kWrappedBit = 0x2;
}  // namespace

void HuxSpinControl::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = static_cast<uint16_t>((viewOnly ? kViewOnlyBit : 0) | (wrappedData ? kWrappedBit : 0));
  const char* name = deltaData != nullptr && deltaData->stringID != nullptr ? deltaData->stringID : "";
  stream.Write(flags);
  stream.Write(static_cast<int16_t>(deltaData != nullptr ? deltaData->GetClassID() : 0));
  stream.Write(name);
  if (stream.error == 0 && deltaData != nullptr) deltaData->Write(&persistence);
}

// The record is read whole before any field takes it. A delta name longer
// than a stored spin control may give is refused with the rest of the
// record.
void HuxSpinControl::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = 0;
  int16_t deltaClass = 0;  // read and not used: the entry's tag names the class
  std::string name;
  HuxRecordReader record(stream);
  record.Read(flags).Read(deltaClass).Text(name);
  if (!record.Check(name.size() <= maximumDataName).Finish(*this)) return;
  viewOnly = (flags & kViewOnlyBit) != 0;
  wrappedData = (flags & kWrappedBit) != 0;
  if (!name.empty()) SetDeltaData(ReadDelta(name, persistence));
}

// The entries are compared by name, never searched by it: a name holding
// "*" or "?" is no pattern that could pick another entry.
HuxData* HuxSpinControl::ReadDelta(const std::string& name, HuxObjectPersistence& persistence) {
  HuxFileSystem* fileSystem = persistence.levels[persistence.level].fileSystem;
  if (fileSystem == nullptr) return nullptr;
  for (const HuxTaggedEntry& entry : HuxTaggedEntries(*fileSystem, false)) {
    if (entry.name != name) continue;
    HuxDataReadFunction read = persistence.GetDataReadFunction(0, entry.className.c_str());
    return read != nullptr ? read(name.c_str(), &persistence) : nullptr;
  }
  return nullptr;
}

// The window read the field as its child with its own Add, which knows
// nothing of a spin control: the field takes the spin control's ways here.
void HuxSpinControl::FinishReading(HuxObjectPersistence*) {
  PinSpin();
  if (HuxWindowObject* field = Field()) Adopt(*field);
}
