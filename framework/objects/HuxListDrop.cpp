/*
 * Turns a drop into items of the target list. HuxDropOnList settles the code first, then refuses
 * or passes on what it does not take, and finally either hands a dragged list's selected items to
 * TakeItems or builds a string item from the object's text. The dragged object is read from the
 * shared huxPointerObjects, so it must still be set there when the drop is handled.
 */
#include "objects/HuxListDrop.hpp"

#include "foundation/HuxStringData.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxDragRules.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"

namespace {
constexpr int32_t kRefused = -1;

// The selected items, in order; the next item is taken before one leaves.
void TakeItems(HuxWindow& target, HuxWindow& source, HuxWindow& items, int32_t code) {
  for (HuxWindowObject* item : items.Children()) {
    if (!item->selected) continue;
    if (code == S_DROP_COPY) {
      target.Add(item->Duplicate());
    } else {
      // Called on the dragged window, not on its embedded list, so a combo box's own Subtract
      // handles the removal.
      source.Subtract(item);
      target.Add(item);
    }
  }
}

// The window whose children are the dragged list's items; null for an
// object that is no list.
HuxWindow* ItemsOf(HuxWindowObject& dragged) {
  // Tested before listID, which a combo box answers too: its items lie in the embedded list, not
  // among its own children.
  if (dragged.IsA(HuxComboBox::classID)) return static_cast<HuxComboBox&>(dragged).list;
  if (dragged.IsA(HuxListWindow::listID)) return static_cast<HuxWindow*>(&dragged);
  return nullptr;
}
}  // namespace

int32_t HuxDropOnList(HuxWindow& target, HuxEventStruct& event, bool codeWhenRefused) {
  HuxWindowObject* dragged = huxPointerObjects.dragObject;
  int32_t code = event.type;
  if (code == S_DROP_DEFAULT) code = dragged != nullptr ? HuxResolveDragCode(code, *dragged) : kRefused;
  if (code == kRefused) return kRefused;
  if (code != S_DROP_MOVE && code != S_DROP_COPY) return target.HuxWindowObject::HandleDragDrop(event);
  if (HuxWindowObject::IsDisabled(&target, 1) || dragged == nullptr) return kRefused;
  if (!target.acceptDrop || dragged == &target) return codeWhenRefused ? code : kRefused;
  if (HuxWindow* items = ItemsOf(*dragged)) {
    TakeItems(target, *static_cast<HuxWindow*>(dragged), *items, code);
    // Also the answer when no item was selected and nothing was added.
    return code;
  }
  const char* text = dragged->HidesText() ? nullptr : dragged->GetText();
  if (text == nullptr || *text == '\0') return kRefused;
  auto* item = new HuxString(0, 0, 0, new HuxStringData(text));
  item->SetBordered(0);
  target.Add(item);
  if (code == S_DROP_MOVE) dragged->SetText("");
  return code;
}
