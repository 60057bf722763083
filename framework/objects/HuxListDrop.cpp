#include "objects/HuxListDrop.hpp"

#include "foundation/HuxStringData.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr int32_t kRefused = -1;

// The selected items, in order; the next item is taken before one leaves.
void TakeItems(HuxWindow& target, HuxWindow& source, HuxWindow& items, int32_t code) {
  for (HuxElement* e = items.first; e != nullptr;) {
    auto* item = static_cast<HuxWindowObject*>(e);
    e = e->next;
    if (!item->selected) continue;
    if (code == S_DROP_COPY) {
      target.Add(item->Duplicate());
    } else {
      source.Subtract(item);
      target.Add(item);
    }
  }
}
}  // namespace

int32_t HuxDropOnList(HuxWindow& target, HuxEventStruct& event, HuxWindow* draggedItems, int32_t refusal) {
  HuxWindowObject* dragged = huxPointerObjects.dragObject;
  int32_t code = event.type;
  if (code == S_DROP_DEFAULT) {
    if (dragged == nullptr) return kRefused;
    if (dragged->IsMoveDraggable()) code = S_DROP_MOVE;
    else if (dragged->IsCopyDraggable()) code = S_DROP_COPY;
    else return kRefused;
  }
  if (code != S_DROP_MOVE && code != S_DROP_COPY) return target.HuxWindowObject::HandleDragDrop(event);
  if (HuxWindowObject::IsDisabled(&target, 1) || dragged == nullptr) return kRefused;
  if (!target.acceptDrop || dragged == &target) return refusal;
  if (draggedItems != nullptr) {
    TakeItems(target, *static_cast<HuxWindow*>(dragged), *draggedItems, code);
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
