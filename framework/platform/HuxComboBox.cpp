// The Windows half of the combo box: one "COMBOBOX" control whose drop-down
// shows the items of the embedded list (HuxNativeList.hpp, the code the
// list boxes use too). The items share the control; the embedded list has
// no window of its own. The edit part is subclassed so that its keys reach
// the combo box, which keeps Return and Escape while the list is dropped
// and lets the keys it types with go no further.
#include "objects/HuxComboBox.hpp"

#include "foundation/HuxStringData.hpp"
#include "objects/HuxComboBoxDraw.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxListDrop.hpp"
#include "objects/HuxListSelection.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxVtList.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxNativeList.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

HuxNativeHandle openComboBox = nullptr;

namespace {
constexpr int32_t kNotTaken = -2;

HuxDisplay* ComboDisplay() { return windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay; }

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// The keys the edit part types or moves with: once it has them they go no
// further.
bool TypingKey(WPARAM key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 0x60 && key <= 0x6F) ||
         (key >= VK_SPACE && key <= VK_DOWN) || key == VK_BACK;
}

// The pixel height of a region of the object.
int32_t PixelHeight(HuxWindowObject& object) {
  HuxRegionStruct pixels = object.region;
  object.ConvertRegion(pixels, 2);
  return pixels.bottom - pixels.top + 1;
}

HuxRegionStruct ItemSize(HuxWindowObject& item) {
  item.SendSelf(S_COMPUTE_SIZE);
  HuxRegionStruct size = item.region;
  item.ConvertRegion(size, 2);
  return size;
}

// The messages of the subclassed edit part, on behalf of the combo box.
LRESULT CALLBACK ComboChildWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* combo = HuxObjectOfWindow(GetParent(window));
  if (combo == nullptr) return HuxCallClassProcedure(window, message, wParam, lParam);
  HuxNativeMessage native = {window, message, wParam, static_cast<int32_t>(lParam), 0, 0, 0};
  HuxEventStruct event(1, &native);
  if (combo->editMode && (IsKeyMessage(message) || IsMouseMessage(message)))
    return combo->HuxWindowObject::HandleEvent(event);
  if (IsKeyMessage(message)) {
    event.targetWindow = reinterpret_cast<HuxWindow*>(combo);
    return combo->GetRootWindow()->HandleEvent(event);
  }
  return combo->HandleEvent(event);
}

// The edit part, when the control has one.
HWND EditPart(HWND control) {
  HWND child = GetWindow(control, GW_CHILD);
  char name[8] = {};
  if (child == nullptr || GetClassNameA(child, name, sizeof name) == 0) return nullptr;
  return lstrcmpiA(name, "Edit") == 0 ? child : nullptr;
}
}  // namespace

HuxNativeHandle HuxComboBox::CreateOSWindow() {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD extendedStyle = 0;
  if (visible) style |= WS_VISIBLE;
  if (HuxGetPlatformState().systemDraws3D) extendedStyle |= WS_EX_CLIENTEDGE;
  else style |= WS_BORDER;
  if (IsDisabled(this, 1) && !editMode) style |= WS_DISABLED;
  if (!osDraw) style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE;
  else if (viewOnly) style |= CBS_DROPDOWNLIST;
  else style |= CBS_DROPDOWN | CBS_AUTOHSCROLL;
  if (list->FindVerticalScrollBar() != nullptr) style |= WS_VSCROLL;
  osHandle = CreateOSHandle("COMBOBOX", style, nullptr, nullptr, extendedStyle, nullptr, nullptr);
  if (osHandle == nullptr) return nullptr;
  HWND control = AsWindow(osHandle);
  // The new font sizes the control; the region stays the combo box's own.
  const HuxRegionStruct kept = region;
  HuxSetListFont(*this);
  region = kept;
  if (HWND edit = EditPart(control)) {
    SetWindowLongA(edit, GWL_WNDPROC, reinterpret_cast<LONG>(ComboChildWindowProc));
    // A text given before the control existed is its first edit text.
    if (osDraw && !viewOnly && editText.text != nullptr && *editText.text != '\0')
      HuxSetEditText(control, editText.text);
  }
  return osHandle;
}

int32_t HuxComboBox::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case 1:
      return HandleOSEvent(event);
    case S_ADD_CHILD:
    case S_REMOVE_CHILD:
      return HuxWindow::HandleEvent(event);
    case S_ATTACH_NATIVE_WINDOW: {
      HuxWindowObject::HandleEvent(event);
      if (osHandle == nullptr) return S_ATTACH_NATIVE_WINDOW;
      // The list shows its items in this control, at its own origin.
      list->SetOwnOSWindow(0);
      list->osHandle = osHandle;
      HuxRegionStruct& place = list->region;
      place.right -= place.left;
      place.bottom -= place.top;
      place.left = place.top = 0;
      for (HuxWindowObject* item : list->Children()) item->HandleEvent(event);
      HuxNativeList(osHandle, *list, true, !osDraw).Fill(false);
      return S_ATTACH_NATIVE_WINDOW;
    }
    case S_PREPARE_OBJECT:
    case S_NATIVE_WINDOW_GONE: {
      const int32_t answer = HuxWindowObject::HandleEvent(event);
      list->HandleEvent(event);
      return answer;
    }
    default:
      return HuxWindowObject::HandleEvent(event);
  }
}

// ---------------------------------------------------------------- items

HuxWindowObject* HuxComboBox::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (object == nullptr || !HuxAddListItem(*list, *object, position)) return object;
  if (object->supportObject) {
    if (osHandle != nullptr) {
      SendSelf(S_RELEASE_NATIVE_WINDOW);
      SendSelf(S_MAKE_NATIVE_WINDOW);
    }
    return object;
  }
  HuxNativeList control(osHandle, *list, true, !osDraw);
  if (control) control.Insert(*object, object->GetListIndex());
  if (object->selected) NotifySelection(object, 1);
  else if (list->current == object) object->SetSelected(1);
  return object;
}

HuxWindowObject* HuxComboBox::Subtract(HuxWindowObject* object) {
  if (object == nullptr || object->parent != list) return object;
  HuxNativeList control(osHandle, *list, true, !osDraw);
  const bool support = object->supportObject != 0;
  if (control && !support) control.Delete(object->GetListIndex());
  list->HuxWindow::Subtract(object);
  HuxListSelectionWalk::ItemRemoved(*list, object);
  if (control && list->first == nullptr) control.Reset();
  if (support && osHandle != nullptr) {
    SendSelf(S_RELEASE_NATIVE_WINDOW);
    SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  return object;
}

int32_t HuxComboBox::RebuildNativeList() {
  if (osHandle != nullptr) HuxNativeList(osHandle, *list, true, !osDraw).Fill(true);
  return 0;
}

void HuxComboBox::ReleaseChildOSWindows() {
  if (osHandle == nullptr) return;
  HuxNativeList(osHandle, *list, true, !osDraw).Reset();
  HuxEventStruct gone(S_NATIVE_WINDOW_GONE, 0);
  for (HuxWindowObject* item : list->Children()) item->HandleEvent(gone);
  HuxListSelectionWalk::ItemsGone(*list);
}

int32_t HuxComboBox::UpdateListItem() { return 0; }

// ---------------------------------------------------------------- focus and selection

HuxWindowObject* HuxComboBox::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  if (object == this || object == nullptr) return HuxWindowObject::NotifyFocus(object, gaining);
  auto* current = AsObject(list->current);
  if (!gaining) {
    if (current != nullptr) current->NotifyFocus(current, 0);
    return HuxWindowObject::NotifyFocus(object, 0);
  }
  HuxWindowObject* answer = nullptr;
  if (focus) {
    if (current != nullptr && current != object) current->NotifyFocus(current, 0);
    list->current = object;
  } else {
    answer = HuxWindowObject::NotifyFocus(object, 1);
    if (answer == nullptr) list->current = object;
  }
  if (answer == nullptr && object->parent == list)
    HuxNativeList(osHandle, *list, true, !osDraw).SetCurrent(object->GetListIndex());
  return answer;
}

HuxWindowObject* HuxComboBox::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  if (!flag || object == nullptr || object->parent != list) return object;
  list->current = object;
  if (osHandle != nullptr && HuxListItemHasEntry(*object)) {
    HuxNativeList(osHandle, *list, true, !osDraw).SetCurrent(object->GetListIndex());
    SetChanged(1);
  }
  return object;
}

// ---------------------------------------------------------------- text

const char* HuxComboBox::GetText() {
  if (!viewOnly && osDraw) {
    ReadNativeText();
    return editText.text;
  }
  auto* item = AsObject(list->current);
  return item != nullptr ? item->GetText() : nullptr;
}

int32_t HuxComboBox::SetText(const char* text) {
  if (viewOnly || !osDraw) return 1;
  // Kept until the control exists, which then shows it.
  editText.SetText(text != nullptr ? text : "");
  if (osHandle != nullptr) HuxSetEditText(AsWindow(osHandle), text);
  return 0;
}

int32_t HuxComboBox::ReadNativeText() {
  if (osHandle == nullptr || !ownOSWindow || !osDraw) return 0;
  editText.SetText(HuxReadEditText(AsWindow(osHandle)).c_str());
  return 0;
}

// ---------------------------------------------------------------- settings the window object keeps

uint8_t HuxComboBox::SetAcceptDrop(uint8_t flag) { return HuxWindowObject::SetAcceptDrop(flag); }
uint8_t HuxComboBox::SetFocus(uint8_t flag) { return HuxWindowObject::SetFocus(flag); }
uint8_t HuxComboBox::SetVisible(uint8_t flag) { return HuxWindowObject::SetVisible(flag); }
int32_t HuxComboBox::DrawBorder(HuxRegionStruct& area, int32_t code) { return HuxWindowObject::DrawBorder(area, code); }
int32_t HuxComboBox::DrawFocus(HuxRegionStruct& area, int32_t code) { return HuxWindowObject::DrawFocus(area, code); }
int32_t HuxComboBox::EndDraw() { return 0; }
HuxRegionStruct HuxComboBox::GetDrawRegion(const HuxRegionStruct* given) {
  return HuxWindowObject::GetDrawRegion(given);
}
HuxNativeHandle HuxComboBox::GetOSHandle(int32_t) { return osHandle; }
int32_t HuxComboBox::UpdatePalette(uint16_t, uint16_t) { return HuxUpdateListFont(*this); }

void HuxComboBox::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (!HuxFillListColors(palette, type, state)) HuxWindow::MapSystemColors(palette, type, state);
}

int32_t HuxComboBox::HandleDragDrop(HuxEventStruct& event) { return HuxDropOnList(*this, event, true); }

// The control is as tall as the box and its dropped list; the region keeps
// the closed height.
int32_t HuxComboBox::ApplyRegion() {
  if (osHandle == nullptr) return 0;
  if (!ownOSWindow) return HuxWindow::ApplyRegion();
  HuxRegionStruct pixels = region;
  ConvertRegion(pixels, 2);
  if (pixels == previousRegion) return 0;
  HuxRegionStruct native = ToOSRegion(this, &pixels);
  native.bottom += PixelHeight(*list);
  const HuxRegionStruct closed = region;
  MoveOSWindow(native);
  region = closed;
  previousRegion = pixels;
  return 0;
}

// ---------------------------------------------------------------- drawing

int32_t HuxComboBox::Draw(HuxEventStruct&, int32_t code) { return HuxDrawComboBox(*this, code); }

// ---------------------------------------------------------------- messages

namespace {
// The control's notifications, which the parent window sends back to it.
int32_t Notified(HuxComboBox& combo, HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  const int32_t answer = message.window == combo.osHandle ? HuxCallListClass(message) : event.type;
  HuxNativeList control(combo.osHandle, *combo.list, true, !combo.osDraw);
  switch (HuxClassifyListNotice(true, HIWORD(message.wParam))) {
    case HuxListNotice::kSelectionChange:
      HuxListSelectionWalk(*combo.list, event).FollowCurrent(control.Current());
      break;
    case HuxListNotice::kDropDown:
      openComboBox = combo.osHandle;
      break;
    case HuxListNotice::kCloseUp:
      if (openComboBox == combo.osHandle) openComboBox = nullptr;
      break;
    default:
      break;
  }
  return answer;
}

// An owner-drawn entry, or the selection field (item -1): the item draws
// itself in the entry's rectangle; a change of focus only is the combo
// box's focus drawn there.
int32_t DrawEntry(HuxComboBox& combo, HuxEventStruct& event) {
  auto* entry = reinterpret_cast<DRAWITEMSTRUCT*>(event.message.lParam);
  if (entry == nullptr) return 0;
  const RECT& box = entry->rcItem;
  HuxRegionStruct pixels = HuxPixelRegion(box.left, box.top, box.right - 1, box.bottom - 1);
  const int32_t focusCode = (entry->itemState & ODS_FOCUS) ? S_FOCUS_GAINED : S_FOCUS_LOST;
  HuxDisplay* display = ComboDisplay();
  if (display != nullptr) display->BeginDraw(entry->hDC, nullptr, &combo.region, nullptr);
  HuxNativeList control(combo.osHandle, *combo.list, true, !combo.osDraw);
  HuxWindowObject* item = entry->itemID == static_cast<UINT>(-1) ? nullptr : control.ItemOfData(entry->itemData);
  if (item == nullptr) {
    combo.DrawFocus(pixels, focusCode);
  } else {
    item->region = pixels;
    if (entry->itemAction & ODA_SELECT) entry->itemAction |= ODA_DRAWENTIRE;
    if (entry->itemAction == ODA_FOCUS) combo.DrawFocus(item->region, focusCode);
    else item->HandleOSEvent(event);
  }
  if (display != nullptr) display->EndDraw();
  return 1;
}

// The selection field is as large as the largest item; without items one
// line of text high.
int32_t MeasureEntry(HuxComboBox& combo, HuxEventStruct& event) {
  auto* entry = reinterpret_cast<MEASUREITEMSTRUCT*>(event.message.lParam);
  if (entry == nullptr) return 1;
  int32_t width = 0;
  int32_t height = 0;
  if (entry->itemID == static_cast<UINT>(-1)) {
    for (HuxWindowObject* item : combo.list->Children()) {
      const HuxRegionStruct size = ItemSize(*item);
      if (size.right - size.left + 1 > width) width = size.right - size.left + 1;
      if (size.bottom - size.top + 1 > height) height = size.bottom - size.top + 1;
    }
    HuxDisplay* display = ComboDisplay();
    if (height <= 0 && display != nullptr)
      height = HuxDisplay::cellHeight - display->preSpace - display->postSpace;
  } else {
    HuxNativeList control(combo.osHandle, *combo.list, true, true);
    HuxWindowObject* item = control.ItemOfData(entry->itemData);
    if (item == nullptr) return 1;
    const HuxRegionStruct size = ItemSize(*item);
    width = size.right - size.left + 1;
    height = size.bottom - size.top + 1;
  }
  entry->itemWidth = static_cast<UINT>(width > 0 ? width : 0);
  entry->itemHeight = static_cast<UINT>(height > 0 ? height : 0);
  return 1;
}
}  // namespace

int32_t HuxComboBox::HandleOSEvent(HuxEventStruct& event) {
  HuxNativeMessage& message = event.message;
  if (editMode && HuxIsMouseEvent(event)) return HuxWindowObject::HandleEvent(event);
  const bool own = message.window == osHandle;
  switch (message.message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
      return HuxCallListClass(message);
    case WM_COMMAND:
      return Notified(*this, event);
    case WM_DRAWITEM:
      return DrawEntry(*this, event);
    case WM_MEASUREITEM:
      return osDraw ? HuxWindowObject::HandleOSEvent(event) : MeasureEntry(*this, event);
    case WM_KEYDOWN:
    case WM_KEYUP: {
      const WPARAM key = message.wParam;
      if (key == VK_RETURN || key == VK_ESCAPE) {
        HuxNativeList control(osHandle, *list, true, !osDraw);
        // Closing the open list takes the key, and no default button is
        // pressed with it (the window presses one for an answer of 0 or
        // -2); with the list closed the key goes on to the window.
        if (control.IsDropped()) {
          if (message.message == WM_KEYDOWN) control.CloseDropDown();
          return static_cast<int32_t>(message.message);
        }
        HuxCallListClass(message);
        return kNotTaken;
      }
      if (key == VK_TAB) return kNotTaken;
      const int32_t answer = HuxWindowObject::HandleOSEvent(event);
      if (key == VK_F1 || own) return answer;
      return answer == kNotTaken && TypingKey(key) ? 0 : answer;
    }
    case WM_CHAR:
      if (message.wParam == '\t' || message.wParam == 27) return 0;
      return HuxWindowObject::HandleOSEvent(event);
    default:
      return HuxWindowObject::HandleOSEvent(event);
  }
}

// The system leaves a dropped list open when a press lands on a window of
// the program outside the combo box; the main loop's dispatch step closes
// it then. A press on the combo box itself, or on the window at the top of
// the z-order (the dropped list), is the control's own.
void HuxCloseOpenComboList(const HuxNativeMessage& message) {
  if (openComboBox == nullptr) return;
  if (message.message != WM_LBUTTONDOWN && message.message != WM_NCLBUTTONDOWN) return;
  const LPARAM at = static_cast<LPARAM>(message.lParam);
  POINT point = {static_cast<int16_t>(LOWORD(at)), static_cast<int16_t>(HIWORD(at))};
  if (message.message == WM_LBUTTONDOWN) ClientToScreen(AsWindow(message.window), &point);
  HWND under = WindowFromPoint(point);
  HWND combo = AsWindow(openComboBox);
  if (under == combo || under == GetTopWindow(nullptr)) return;
  SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
}
