// A framework window with its decorations, whose title is given its text
// before the window exists. Once painted it writes to the result file the
// frame's place on the screen, the client area's top, the caption the frame
// shows; it ends when the test asks (the result's ".stop" file).
#include <cstdio>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  HuxWindow window(100, 100, 360, 140);
  window.SetCoordinateType(2);
  window.AddDecorations(new HuxStringData("Not yet"));
  window.SetText("Vorn decorations");
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));
  HWND client = static_cast<HWND>(window.osHandle);
  if (frame == nullptr || frame == client) return 3;
  UpdateWindow(frame);
  screentest::Pump(1000);

  char caption[128] = {};
  GetWindowTextA(frame, caption, sizeof caption);
  RECT place;
  GetWindowRect(frame, &place);
  POINT origin = {0, 0};
  ClientToScreen(client, &origin);
  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  std::fprintf(result, "frame %ld %ld %ld %ld\nclient %ld %ld\ncaption %s\n", place.left, place.top, place.right,
               place.bottom, origin.x, origin.y, caption);
  std::fclose(result);

  screentest::Pump(120000, resultPath + ".stop");
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  return 0;
}
