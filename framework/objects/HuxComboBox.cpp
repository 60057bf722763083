// The combo box: construction, the list it embeds, and the settings it
// passes on to that list and to its first child.
#include "objects/HuxComboBox.hpp"

#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"

namespace {
constexpr char kListName[] = "list";
}  // namespace

const HuxPaletteMapStruct* const HuxComboBox::paletteMap = HuxVtList::paletteMap;

HuxComboBox::HuxComboBox(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxListWindow(left, top, width, 1) {
  SetBordered(1);
  PinListSettings();
  SetTemporary(0);
  EmbedList(NewList(width, height));
}

HuxComboBox::HuxComboBox(const HuxComboBox& source) : HuxListWindow(source), viewOnly(source.viewOnly) {
  EmbedList(new HuxVtList(*source.list));
  // The qualified call empties the combo box's own child list, filled by the base copy. The plain
  // DeleteAll is overridden to empty the embedded list and would throw away the items just copied.
  HuxList::DeleteAll();
}

HuxComboBox::~HuxComboBox() { delete list; }

HuxWindowObject* HuxComboBox::Duplicate() const { return new HuxComboBox(*this); }

HuxVtList* HuxComboBox::NewList(int32_t width, int32_t height) {
  auto* fresh = new HuxVtList(0, 0, width, height);
  fresh->SetStringID(kListName);
  return fresh;
}

// The parent is set by hand because the list is not added to the combo box's children; first
// therefore remains the combo box's own child, which the setters below rely on. The member must be
// assigned before SetSelectionType runs, as that passes the type on only to a list it can see.
void HuxComboBox::EmbedList(HuxVtList* embedded) {
  list = embedded;
  list->parent = this;
  list->SetDestroyable(0);
  list->SetTemporary(1);
  list->SetParentPalette(1);
  SetSelectionType(0);
}

HuxList& HuxComboBox::Items() { return *list; }

// ---------------------------------------------------------------- the items

uint8_t HuxComboBox::SetAutoSort(uint8_t flag) {
  // Read before the setter changes it, so that only a switch from off to on rebuilds the
  // drop-down; setting the flag again leaves the native list alone.
  const uint8_t before = list->autoSort;
  const uint8_t answer = list->SetAutoSort(flag);
  // The list sorted its items; the drop-down shows them in the new order.
  if (answer && !before) RebuildNativeList();
  return answer;
}

HuxCompareFunction HuxComboBox::GetCompareFunction() const { return list->GetCompareFunction(); }

HuxCompareFunction HuxComboBox::SetCompareFunction(HuxCompareFunction compare) {
  return list->SetCompareFunction(compare);
}

void HuxComboBox::DeleteAll() {
  // The native windows are released while the items still exist, as the next call removes them.
  ReleaseChildOSWindows();
  list->DeleteAll();
}

const HuxPaletteStruct* HuxComboBox::MapPalette(uint16_t type, uint16_t state) {
  return MapListPalette(paletteMap, type, state);
}

// ---------------------------------------------------------------- settings

uint8_t HuxComboBox::SetViewOnly(uint8_t flag) {
  if (flag == viewOnly || osHandle != nullptr) return viewOnly;
  auto* child = static_cast<HuxWindowObject*>(first);
  // The class is checked before the cast, since the first child may be some other window object. A
  // string field may refuse the flag, and its answer is what viewOnly then holds.
  if (child != nullptr && child->IsA(HuxString::classID))
    viewOnly = static_cast<HuxString*>(child)->SetViewOnly(flag);
  else
    viewOnly = flag;
  return viewOnly;
}

const char* HuxComboBox::SetHelpObjectTip(const char* text) {
  const char* own = HuxWindowObject::SetHelpObjectTip(text);
  if (first != nullptr) static_cast<HuxWindowObject*>(first)->SetHelpObjectTip(text);
  return own;
}

const char* HuxComboBox::SetHelpContext(const char* text) {
  const char* own = HuxWindowObject::SetHelpContext(text);
  if (first != nullptr) static_cast<HuxWindowObject*>(first)->SetHelpContext(text);
  return own;
}

const char* HuxComboBox::SetQuickTip(const char* text) {
  const char* own = HuxWindowObject::SetQuickTip(text);
  if (first != nullptr) static_cast<HuxWindowObject*>(first)->SetQuickTip(text);
  return own;
}

uint8_t HuxComboBox::IsChanged() {
  if (changed) return 1;
  // The combo box's own flag comes first, then the changed field of each item, then whatever the
  // list itself reports; the first hit ends the search.
  for (HuxWindowObject* item : list->Children())
    if (item->changed) return 1;
  return list->IsChanged();
}

uint8_t HuxComboBox::SetChanged(uint8_t flag) {
  HuxWindow::SetChanged(flag);
  // The list takes the field as the base setter left it, not the raw flag, so both agree even if
  // the base did not accept the value.
  list->SetChanged(changed);
  return changed;
}

uint8_t HuxComboBox::SetAutomaticUpdate(uint8_t flag) {
  HuxWindowObject::SetAutomaticUpdate(flag);
  list->SetAutomaticUpdate(automaticUpdate);
  return automaticUpdate;
}

// Without a first child the flag is stored, as the window object does.
template <typename Setter>
uint8_t HuxComboBox::PassDragFlag(uint8_t HuxWindowObject::*field, Setter setter, uint8_t flag) {
  // The setters are virtual, so calling through the member pointer reaches the override of the
  // child or the list. If flag is 1 and the child answers 0, the combo box stores 0 and the list
  // is given 0 as well.
  auto* child = static_cast<HuxWindowObject*>(first);
  this->*field = child != nullptr ? (child->*setter)(flag) : flag;
  (list->*setter)(this->*field);
  return this->*field;
}

uint8_t HuxComboBox::SetCopyDraggable(uint8_t flag) {
  return PassDragFlag(&HuxWindowObject::copyDraggable, &HuxWindowObject::SetCopyDraggable, flag);
}

uint8_t HuxComboBox::SetLinkDraggable(uint8_t flag) {
  return PassDragFlag(&HuxWindowObject::linkDraggable, &HuxWindowObject::SetLinkDraggable, flag);
}

uint8_t HuxComboBox::SetMoveDraggable(uint8_t flag) {
  return PassDragFlag(&HuxWindowObject::moveDraggable, &HuxWindowObject::SetMoveDraggable, flag);
}

uint8_t HuxComboBox::SetNoncurrent(uint8_t flag) {
  // The child is given the answer of the base setter, not the flag asked for, so it follows what
  // the combo box really took.
  const uint8_t own = HuxWindowObject::SetNoncurrent(flag);
  if (first != nullptr) static_cast<HuxWindowObject*>(first)->SetNoncurrent(own);
  return own;
}

uint8_t HuxComboBox::SetOSDraw(uint8_t flag) {
  // The list decides: if it answers with its old value, osDraw takes that value and not the flag.
  // Once a native window exists the setting is fixed.
  if (flag != osDraw && osHandle == nullptr) osDraw = list->SetOSDraw(flag);
  return osDraw;
}

int32_t HuxComboBox::Scroll(HuxEventStruct& event) { return list->Scroll(event); }

// The requested type is ignored. The list is still null until EmbedList has run, and a call before
// then sets only the combo box's field.
int32_t HuxComboBox::SetSelectionType(int32_t) {
  selectionType = 0;
  if (list != nullptr) list->SetSelectionType(0);
  return 0;
}
