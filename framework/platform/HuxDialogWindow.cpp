// The Windows half of the dialog window: a frame of the system's dialog
// class, whose messages go to the frames' dispatcher as any window frame's,
// with the framework's client window inside it.
#include "objects/HuxDialogWindow.hpp"

#include "objects/HuxFrameStyles.hpp"
#include "platform/HuxWindows.hpp"

static_assert(HUX_WS_DLGFRAME == WS_DLGFRAME, "the dialog frame style is the system's");

HuxNativeHandle HuxDialogWindow::CreateOSWindow() {
  // The system's dialog class, named by its atom.
  return CreateFramedOSWindow(MAKEINTATOM(32770), HuxComputeDialogStyles(*this));
}
