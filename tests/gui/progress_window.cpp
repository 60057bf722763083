// A framework window holding a progress bar at 25 percent, which the
// framework draws through the display. Once painted it writes to the result
// file where the bar's inside lies on the screen (left, top, width, height,
// inside its two-pixel sunken edge) and the colours of its filled and empty
// parts (RRGGBB); it ends when the test asks (the result's ".stop" file).
#include <cstdio>
#include <string>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxProgressBar.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;
constexpr int kEdge = 2;

unsigned Hex(int32_t index) {
  COLORREF c = HuxDisplay::colorTable.ColorOf(index, 0);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  HuxWindow window(100, 100, 460, 160);
  window.SetCoordinateType(kPixel);
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE}) {
    auto* decoration = new HuxWindowObject(0, 0, 1, 1);
    decoration->supportObject = 1;
    decoration->ownOSWindow = 0;
    decoration->numberID = number;
    window.Add(decoration);
  }
  // 404 pixels wide: an inside of 400, of which a quarter is filled.
  auto* bar = new HuxProgressBar(20, 40, 404, 44, new HuxScrollData(0, 200, 50, 1, 1));
  bar->SetCoordinateType(kPixel);
  bar->SetTextStyle(2);
  window.Add(bar);
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));
  if (frame == nullptr || bar->osHandle == nullptr) return 3;
  SetWindowTextA(frame, "Vorn progress bar");
  UpdateWindow(frame);
  screentest::Pump(1000);

  RECT place;
  GetWindowRect(static_cast<HWND>(bar->osHandle), &place);
  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  std::fprintf(result, "%ld %ld %ld %ld %06X %06X\n", place.left + kEdge, place.top + kEdge,
               place.right - place.left - 2 * kEdge, place.bottom - place.top - 2 * kEdge, Hex(1), Hex(15));
  std::fclose(result);

  screentest::Pump(120000, resultPath + ".stop");
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  return 0;
}
