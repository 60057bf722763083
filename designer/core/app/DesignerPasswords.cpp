// The document's password: the question when a protected document is
// opened, and the command that changes it. Stand-in until the password
// lands: every document opens, the command does nothing.
#include "core/app/DesignerControl.hpp"

bool DesignerControl::CheckPassword(HuxStorage*) { return true; }

int32_t DesignerControl::ChangePassword(HuxEventStruct& event) { return event.type; }
