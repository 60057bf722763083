// The list boxes' automatic sorting, their items, their keyboard map and
// the flags record both of them begin with.
#include "objects/HuxListBox.hpp"

#include <vector>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxRecordReader.hpp"

namespace {
constexpr uint16_t kAutoSortBit = 0x1;
}  // namespace

// Home, Page Down and Page Up appear twice, one row after the other.
const HuxEventMapStruct HuxListBox::eventMap[] = {
    {1056, HUX_KEYBOARD_DEVICE, 0x24, HUX_KEY_PRESSED}, {1056, HUX_KEYBOARD_DEVICE, 0x24, HUX_KEY_PRESSED},
    {1059, HUX_KEYBOARD_DEVICE, 0x22, HUX_KEY_PRESSED}, {1059, HUX_KEYBOARD_DEVICE, 0x22, HUX_KEY_PRESSED},
    {1058, HUX_KEYBOARD_DEVICE, 0x21, HUX_KEY_PRESSED}, {1058, HUX_KEYBOARD_DEVICE, 0x21, HUX_KEY_PRESSED},
    {1002, HUX_KEYBOARD_DEVICE, 0x20, HUX_KEY_PRESSED}, {9999, 0, 0, 0},
};

int32_t HuxListBox::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  int32_t logical = object->SearchEventMap(eventMap, event);
  // 9999, the type of the map's closing row, stands for no match, and only then is the window's
  // own mapping asked.
  return logical != 9999 ? logical : HuxWindow::MapClassEvent(object, event);
}

HuxListBox::HuxListBox(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxListWindow(left, top, width, height) {
  SetBordered(1);
  PinListSettings();
}

HuxListBox::HuxListBox(const HuxListBox& source) : HuxListWindow(source), autoSort(source.autoSort) {
  AdoptItems();
}

// This constructor sets neither the border nor the pinned settings, and autoSort stays 0 until a
// record is read.
HuxListBox::HuxListBox(const char* name, HuxObjectPersistence* persistence) : HuxListWindow(name, persistence) {}

void HuxListBox::AdoptItems() {
  for (HuxWindowObject* item : Children()) {
    item->SetOwnOSWindow(0);
    item->SetParentPalette(1);
  }
}

uint8_t HuxListBox::SetAutoSort(uint8_t flag) {
  if (flag == autoSort) return autoSort;
  autoSort = flag;
  if (autoSort) {
    // Installed before Sort, which orders the items by the compare function in force.
    SetCompareFunction(HuxWindow::CompareByText);
    Sort();
  } else if (GetCompareFunction() == HuxWindow::CompareByText) {
    // The items keep the order they have; nothing is sorted back.
    SetCompareFunction(nullptr);
  }
  return autoSort;
}

void HuxListBox::WriteListRecord(HuxFile& stream, std::initializer_list<int32_t> values) {
  stream.Write(static_cast<uint16_t>(autoSort ? kAutoSortBit : 0));
  // No count is stored, so ReadListRecord has to be given as many targets, in the same order.
  for (int32_t value : values) stream.Write(value);
}

void HuxListBox::ReadListRecord(HuxFile& stream, std::initializer_list<int32_t*> values) {
  uint16_t flags = 0;
  // The values land here first, so the early return below leaves the caller's targets, autoSort
  // and the compare function untouched.
  std::vector<int32_t> read(values.size());
  HuxRecordReader record(stream);
  record.Read(flags);
  for (int32_t& value : read) record.Read(value);
  if (!record.Finish(*this)) return;
  autoSort = (flags & kAutoSortBit) != 0;
  // Not through SetAutoSort, which would sort and refill the native list. A clear bit leaves the
  // installed compare function alone.
  if (autoSort) SetCompareFunction(HuxWindow::CompareByText);
  size_t i = 0;
  for (int32_t* target : values) *target = read[i++];
}
