// The headless dialog window has one fake window as any window.
#include "objects/HuxDialogWindow.hpp"

HuxNativeHandle HuxDialogWindow::CreateOSWindow() { return HuxWindow::CreateOSWindow(); }
