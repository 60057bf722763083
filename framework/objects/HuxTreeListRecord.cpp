// The stored tree list: the window's record (the top items are its
// children), then its flags.
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
constexpr int32_t kLevelType = 2;
constexpr uint16_t kAutoSortBit = 0x1;
constexpr uint16_t kDrawLinesBit = 0x2;
}  // namespace

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxTreeList, HuxTreeListBase, 1024, "HuxTreeList", kLevelType)

void HuxTreeList::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  if (error != 0 || persistence.error != 0) return;
  uint16_t flags = 0;
  if (autoSort) flags |= kAutoSortBit;
  if (drawLines) flags |= kDrawLinesBit;
  stream.Write(flags);
}

void HuxTreeList::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  if (error != 0) return;
  uint16_t flags = 0;
  if (!HuxRecordReader(stream).Read(flags).Finish(*this)) return;
  autoSort = (flags & kAutoSortBit) != 0;
  drawLines = (flags & kDrawLinesBit) != 0;
  if (autoSort) SetCompareFunction(&HuxWindow::CompareByText);
}

// The items read as children share the list's native window and palette,
// and are counted once; nothing is laid out.
void HuxTreeList::FinishReading(HuxObjectPersistence*) {
  for (HuxWindowObject* object : Children()) {
    if (!object->IsA(HuxTreeItem::classID)) continue;
    object->SetOwnOSWindow(0);
    object->SetParentPalette(1);
  }
  RecountVisibleItems();
}
