// Test mode: the designer's own windows step aside and copies of the
// document's windows run as plain framework windows.
#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerPending.hpp"

void DesignerControl::RunTestMode() { DesignerPending::Record("RunTestMode"); }
