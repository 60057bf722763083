// Making and placing new objects: the palette's type or a copy of the
// clipboard's object placed in the selection, and new designed top-level
// windows.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerPending.hpp"

HuxWindowObject* DesignerControl::MakeNewObject(int32_t) { return nullptr; }

void DesignerControl::CreateNewWindow(int32_t code) {
  DesignerPending::Record("CreateNewWindow " + std::to_string(code));
}
