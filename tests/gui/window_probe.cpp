// Tells a screen test what another program shows on the desktop it runs
// in: the visible top-level window of the title given and every window
// inside it, one line each, in screen coordinates (right and bottom
// exclusive), each child's text asked of the child itself, so that an edit
// control answers what was typed into it:
//   window LEFT TOP RIGHT BOTTOM
//   client LEFT TOP RIGHT BOTTOM the window's client area, inside its frame
//   child CLASS LEFT TOP RIGHT BOTTOM TEXT
//   masked CHARACTER             after an edit control that shows each
//                                character as that one (a password's)
// Exits 1 when no such window is shown.
#include <cstdio>

#include "platform/HuxWindows.hpp"

namespace {

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  char className[64] = "";
  char text[256] = "";
  GetClassNameA(child, className, sizeof className);
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                           &copied))
    text[0] = '\0';
  text[sizeof text - 1] = '\0';
  RECT place;
  GetWindowRect(child, &place);
  std::printf("child %s %ld %ld %ld %ld %s\n", className, place.left, place.top, place.right, place.bottom, text);
  DWORD_PTR shown = 0;
  if (lstrcmpiA(className, "Edit") == 0 &&
      SendMessageTimeoutA(child, EM_GETPASSWORDCHAR, 0, 0, SMTO_ABORTIFHUNG, 2000, &shown) && shown != 0)
    std::printf("masked %c\n", static_cast<char>(shown));
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe TITLE\n");
    return 2;
  }
  HWND window = FindWindowA(nullptr, argv[1]);
  if (window == nullptr || !IsWindowVisible(window)) return 1;
  RECT place;
  GetWindowRect(window, &place);
  std::printf("window %ld %ld %ld %ld\n", place.left, place.top, place.right, place.bottom);
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  std::printf("client %ld %ld %ld %ld\n", origin.x, origin.y, origin.x + client.right, origin.y + client.bottom);
  EnumChildWindows(window, PrintChild, 0);
  return 0;
}
