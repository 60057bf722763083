// A framework window with all its decorations, whose caption buttons the
// system draws with the glyphs of its symbol font, Marlett. Once painted it
// writes to the result file whether the system's font list holds Marlett
// ("marlett yes") and where the face of the close button lies on the screen
// ("close LEFT TOP WIDTH HEIGHT"), then waits for the test to ask it to stop
// (the result's ".stop" file).
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

int CALLBACK NoteFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM found) {
  if (std::strcmp(font->lfFaceName, "Marlett") == 0) *reinterpret_cast<bool*>(found) = true;
  return 1;
}

bool HasMarlett() {
  LOGFONTA all = {};
  all.lfCharSet = DEFAULT_CHARSET;
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &all, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  const char title[] = "Vorn caption buttons";
  HuxWindow window(100, 100, 360, 140);
  window.SetCoordinateType(2);
  window.AddDecorations(new HuxStringData(title));
  if (!screentest::Show(window, title)) return 3;
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));

  // The close button stands at the right end of the title bar, two pixels
  // clear of its right end, top and bottom, as wide and high as the
  // caption's button size less those; its face lies inside its raised edge.
  TITLEBARINFO bar = {};
  bar.cbSize = sizeof bar;
  if (!GetTitleBarInfo(frame, &bar)) return 4;
  RECT face = {bar.rcTitleBar.right - GetSystemMetrics(SM_CXSIZE), bar.rcTitleBar.top + 2, bar.rcTitleBar.right - 2,
               bar.rcTitleBar.top + GetSystemMetrics(SM_CYSIZE) - 2};
  InflateRect(&face, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 5;
  std::fprintf(result, "marlett %s\nclose %ld %ld %ld %ld\n", HasMarlett() ? "yes" : "no", face.left, face.top,
               face.right - face.left, face.bottom - face.top);
  std::fclose(result);
  return screentest::WaitForStop(window, resultPath);
}
