// The Windows half of the scrolled window: the system moves what its
// native window shows, the children's windows with it, and draws what
// came into view at once.
#include "objects/HuxScrolledWindow.hpp"
#include "platform/HuxWindows.hpp"

void HuxScrolledWindow::ScrollOSWindow(int32_t dx, int32_t dy) {
  HWND window = static_cast<HWND>(osHandle);
  ScrollWindow(window, dx, dy, nullptr, nullptr);
  UpdateWindow(window);
}
