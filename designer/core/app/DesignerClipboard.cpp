// Copy, cut, paste and delete of the selected object through the designer's
// own clipboard (the system's is not used).
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerPending.hpp"

int32_t DesignerControl::Paste(HuxEventStruct& event) {
  DesignerPending::Record("command " + std::to_string(event.type));
  return event.type;
}

int32_t DesignerControl::CopyOrCut(HuxEventStruct& event) {
  DesignerPending::Record("command " + std::to_string(event.type));
  return event.type;
}

int32_t DesignerControl::Delete(HuxEventStruct& event) {
  DesignerPending::Record("command " + std::to_string(event.type));
  return event.type;
}
