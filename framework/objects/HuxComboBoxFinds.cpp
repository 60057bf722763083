// The combo box's finds, focus object and broadcasts, which reach the items
// of its embedded list.
#include <cstring>
#include <string>

#include "foundation/HuxStrings.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxVtList.hpp"

HuxWindowObject* HuxComboBox::FindByNumberID(int16_t id) {
  if (HuxWindowObject* found = HuxWindow::FindByNumberID(id)) return found;
  return list != nullptr ? list->FindByNumberID(id) : nullptr;
}

// The first part of a path is read whole, however long: it is compared,
// never cut.
HuxWindowObject* HuxComboBox::FindByStringID(const char* name) {
  if (HuxWindowObject* found = HuxWindowObject::FindByStringID(name)) return found;
  if (list == nullptr || name == nullptr) return nullptr;
  const char* tilde = std::strchr(name, '~');
  if (tilde == nullptr) return nullptr;
  const std::string head(name, tilde);
  const char* rest = tilde + 1;
  if (CompareStrings(head.c_str(), list->stringID) == 0) return list->FindByStringID(rest);
  for (HuxWindowObject* item : list->Children()) {
    if (CompareStrings(head.c_str(), item->stringID) != 0) continue;
    if (rest[0] == 0) return item;
    if (HuxWindowObject* found = item->FindByStringID(rest)) return found;
  }
  return nullptr;
}

HuxWindowObject* HuxComboBox::GetFocusObject() {
  if (list != nullptr && list->focus)
    return list->current != nullptr ? static_cast<HuxWindowObject*>(list->current) : list;
  return focus ? this : nullptr;
}

void HuxComboBox::Broadcast(HuxEventStruct& event, int32_t depth) {
  for (HuxWindowObject* item : list->Children()) item->HandleEvent(event);
  HuxWindow::Broadcast(event, depth);
}
