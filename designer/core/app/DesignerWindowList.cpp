// The operations of the Window menu's list and of placing objects, in the
// form the documents and the browser need of them so far: each answers as
// it will and notes the call, since the list and placing come with the
// editing commands.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerPending.hpp"

namespace {
std::string Named(const HuxWindowObject* window) {
  return window != nullptr && window->stringID != nullptr ? window->stringID : "(null)";
}
}  // namespace

void DesignerControl::AddWindowListEntry(HuxWindowObject* window) {
  DesignerPending::Record("AddWindowListEntry " + Named(window));
}

void DesignerControl::RemoveWindowListEntry(HuxWindowObject* window) {
  DesignerPending::Record("RemoveWindowListEntry " + Named(window));
}

void DesignerControl::RenameWindowListEntry(HuxWindowObject* old, HuxWindowObject* replacement) {
  DesignerPending::Record("RenameWindowListEntry " + Named(old) + " " + Named(replacement));
}

void DesignerControl::PlaceObject(const HuxPositionStruct&, int32_t code) {
  DesignerPending::Record("PlaceObject " + std::to_string(code));
}

int32_t DesignerControl::ActivateWindow(HuxEventStruct& event) {
  DesignerPending::Record("command " + std::to_string(event.type));
  return event.type;
}
