// The stored scroll bar: the object and window records (no support objects,
// no children), then its own: the flags, the type, the name of its scroll
// data and the scroll data itself.
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxScrollBar, HuxWindow, 1005, "HuxScrollBar", 2)

namespace {
constexpr uint16_t kAutoSizeBit = 0x1;
}  // namespace

void HuxScrollBar::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  stream.Write(static_cast<uint16_t>(autoSize ? kAutoSizeBit : 0));
  stream.Write(static_cast<uint16_t>(scrollType & 0xF));
  const char* name = scrollData->stringID != nullptr ? scrollData->stringID : "";
  stream.Write(name);
  if (stream.error == 0) scrollData->Write(&persistence);
}

// The record is read whole before any field takes it. A scroll-data name
// longer than a stored bar may give is refused with the rest of the record.
void HuxScrollBar::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = 0;
  uint16_t type = 0;
  std::string name;
  HuxRecordReader record(stream);
  record.Read(flags).Read(type).Text(name);
  if (!record.Check(name.size() <= maximumDataName).Finish(*this)) return;
  autoSize = (flags & kAutoSizeBit) != 0;
  SetScrollType(type & 0xF);
  SetScrollData(name.empty() ? nullptr : new HuxScrollData(name.c_str(), &persistence));
}

void HuxScrollBar::FinishReading(HuxObjectPersistence*) {
  if (scrollData == nullptr) SetScrollData(nullptr);
  PinBar();
  ownOSWindow = !supportObject;
}
