// The tab-order command: the selection's window opened in the hierarchy
// editor's tab-order mode.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerPending.hpp"

int32_t DesignerControl::TabOrder(HuxEventStruct& event) {
  DesignerPending::Record("command " + std::to_string(event.type));
  return event.type;
}
