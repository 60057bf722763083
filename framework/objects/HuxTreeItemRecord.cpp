// The stored tree item: the window's record (the sub-items are its
// children), then its flags and the names of its text and bitmaps, each of
// which then writes itself beside the record.
#include <string>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxTreeItem.hpp"

namespace {
// An item lives inside its parent's directory.
constexpr int32_t kLevelType = 2;
constexpr uint16_t kExpandableBit = 0x1;
constexpr uint16_t kExpandedBit = 0x2;
constexpr uint16_t kAutoSortBit = 0x4;

const char* NameOf(const HuxData* data) {
  return data != nullptr && data->stringID != nullptr ? data->stringID : "";
}
}  // namespace

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxTreeItem, HuxWindow, 27, "HuxTreeItem", kLevelType)

void HuxTreeItem::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  if (error != 0 || persistence.error != 0) return;
  uint16_t flags = 0;
  if (expandable) flags |= kExpandableBit;
  if (expanded) flags |= kExpandedBit;
  if (autoSort) flags |= kAutoSortBit;
  stream.Write(flags);
  stream.Write(NameOf(stringData));
  stream.Write(NameOf(normalBitmap));
  stream.Write(NameOf(selectedBitmap));
  if (stream.error != 0) return;
  if (stringData != nullptr) stringData->Write(&persistence);
  if (normalBitmap != nullptr && persistence.error == 0) normalBitmap->Write(&persistence);
  if (selectedBitmap != nullptr && persistence.error == 0) selectedBitmap->Write(&persistence);
}

// The names are read whole, whatever their length; a record cut short
// leaves the item's defaults.
void HuxTreeItem::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  if (error != 0) return;
  uint16_t flags = 0;
  std::string textName;
  std::string normalName;
  std::string selectedName;
  if (!HuxRecordReader(stream).Read(flags).Text(textName).Text(normalName).Text(selectedName).Finish(*this)) return;
  expandable = (flags & kExpandableBit) != 0;
  expanded = (flags & kExpandedBit) != 0;
  autoSort = (flags & kAutoSortBit) != 0;
  if (!textName.empty()) SetStringData(new HuxStringData(textName.c_str(), &persistence));
  if (!normalName.empty()) SetNormalBitmap(new HuxBitmapData(normalName.c_str(), &persistence));
  if (!selectedName.empty()) SetSelectedBitmap(new HuxBitmapData(selectedName.c_str(), &persistence));
  if (autoSort) SetCompareFunction(&HuxWindow::CompareByText);
}

// A read item draws the class glyphs like a made one; its boxes are its
// region until it is laid out.
void HuxTreeItem::FinishReading(HuxObjectPersistence*) {
  EnsureGlyphs();
  AdoptSubItems();
  ResetBoxes();
}
