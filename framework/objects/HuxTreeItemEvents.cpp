// A tree item's events: its size, its share of the list's native window,
// focus (the list's current item), selection, and expansion with the rows
// laid out again. An item has no window of its own: what it shows is a row
// of its tree list, which lays the rows out and draws them.
#include <algorithm>

#include "foundation/HuxBitmapData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
constexpr uint16_t kTextType = 8;
constexpr uint16_t kFocusBit = 2;
constexpr uint16_t kNoFocusBit = 128;
constexpr int32_t kMinimumHeight = 12;
}  // namespace

int32_t HuxTreeItem::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case S_COMPUTE_SIZE: {
      // A size of its own until the layout gives it its row.
      HuxTreeList* list = GetTreeList();
      int32_t height = kMinimumHeight;
      if (HuxDisplay* display = globalDisplay; display != nullptr && GetText() != nullptr) {
        const HuxPaletteStruct saved = display->SetPalette(ResolvePalette(kTextType, GetPaletteState()));
        height = std::max(height, display->GetTextSize(GetText(), -1).bottom - 1);
        display->SetPalette(saved);
      }
      if (normalBitmap != nullptr) height = std::max(height, normalBitmap->image.height - 1);
      const int32_t width = list != nullptr ? list->ClientWidth() : 1;
      region = HuxPixelRegion(0, 0, width - 1, height);
      return code;
    }
    case S_REDISPLAY:
    case S_REDISPLAY_REGION:
      // The item's row, when it has one: an item scrolled out of the rows or
      // inside a collapsed one has nothing on the screen.
      if (HuxTreeList* list = GetTreeList()) list->RedisplayRow(*this);
      return code;
    case S_SIZED:
    case S_MOVED:
      // The boxes come with the row the layout gives; sub-items keep theirs.
      return code;
    case S_REDISPLAY_DATA: {
      // A changed text or bitmap shows at once in the item's own row; an
      // item scrolled out of the rows has nothing on the screen.
      HuxTreeList* list = GetTreeList();
      if (list != nullptr && list->osHandle != nullptr && IsAutomaticUpdate(this, 1) && list->IsItemLaidOut(this))
        Draw(event, code);
      return code;
    }
    case S_FOCUS_GAINED:
    case S_FOCUS_LOST: {
      const int32_t answer = HuxWindow::HandleEvent(event);
      if (HuxTreeList* list = GetTreeList()) list->RedisplayRow(*this);
      return answer;
    }
    case S_RELEASE_NATIVE_WINDOW:
      if (osHandle == nullptr) return code;
      if (focus) {
        SendSelf(S_OBJECT_LEAVING);
        SendSelf(S_FOCUS_LOST);
      }
      for (HuxWindowObject* item : Children()) item->HandleEvent(event);
      SendSelf(S_NATIVE_WINDOW_GONE);
      return code;
    default:
      return HuxWindow::HandleEvent(event);
  }
}

HuxRegionStruct HuxTreeItem::GetClientRegion(HuxWindowObject* asking, int32_t mode) {
  return parent != nullptr ? parent->GetClientRegion(asking, mode) : HuxWindow::GetClientRegion(asking, mode);
}

// ---------------------------------------------------------------- focus

uint8_t HuxTreeItem::SetFocus(uint8_t flag) {
  HuxTreeList* list = GetTreeList();
  if (list == nullptr) return focus;
  if (!flag) {
    list->SetFocus(0);
    return focus;
  }
  if (list->osHandle != nullptr && !list->focus) list->HuxWindowObject::SetFocus(1);
  HuxTreeItem* before = list->GetCurrentItem();
  if (before == this) return focus;
  if (osHandle == nullptr) {
    list->current = this;
    return focus;
  }
  if (before != nullptr && before->focus) {
    before->SendSelf(S_OBJECT_LEAVING);
    before->SendSelf(S_FOCUS_LOST);
  }
  list->current = this;
  if (list->focus) {
    SendSelf(S_FOCUS_GAINED);
    SendSelf(S_OBJECT_ENTERED);
  }
  return focus;
}

uint16_t HuxTreeItem::GetPaletteState() {
  uint16_t state = HuxWindowObject::GetPaletteState();
  HuxTreeList* list = GetTreeList();
  if ((state & kFocusBit) != 0 && (list == nullptr || list->GetCurrentItem() != this)) {
    state = static_cast<uint16_t>((state & ~kFocusBit) | kNoFocusBit);
  }
  return state;
}

// ---------------------------------------------------------------- selection

HuxWindowObject* HuxTreeItem::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  return parent != nullptr ? parent->NotifySelection(object, flag) : nullptr;
}

int32_t HuxTreeItem::HandleDragDrop(HuxEventStruct& event) { return event.type; }

// ---------------------------------------------------------------- the shared window

HuxNativeHandle HuxTreeItem::GetOSHandle(int32_t) { return osHandle; }

HuxNativeHandle HuxTreeItem::CreateOSWindow() {
  osHandle = parent != nullptr ? parent->osHandle : nullptr;
  return osHandle;
}

int32_t HuxTreeItem::ApplyRegion() { return HuxWindowObject::ApplyRegion(); }
