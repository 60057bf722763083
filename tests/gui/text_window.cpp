// A framework window holding two texts: one the system draws, holding twelve
// lines with a vertical scroll-bar support object, and one the framework
// draws (OS draw off), holding a sentence it breaks at words.
// Once painted it writes to the result file, for each text, where its client
// area lies on the screen (left, top, width, height), the colours its
// background and text should show (RRGGBB) and the width of the vertical
// scroll bar right of its client area (0 for none); it ends when the test
// asks (the result's ".stop" file).
#include <cstdio>
#include <string>

#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"
#include "../windows/window_test_support.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;

unsigned Hex(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

HuxText* Text(int top, const char* text) {
  auto* shown = new HuxText(0, 0, 1, 1, text);
  shown->SetCoordinateType(kPixel);
  shown->SetRegion(HuxPixelRegion(20, top, 239, top + 99));
  return shown;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  HuxWindow window(100, 100, 300, 260);
  window.SetCoordinateType(kPixel);
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE})
    window.Add(windowtest::Decoration(number));
  std::string lines;
  for (int line = 1; line <= 12; ++line) lines += (line > 1 ? "\r\nline " : "line ") + std::to_string(line);
  HuxText* scrolled = Text(10, lines.c_str());
  scrolled->Add(windowtest::Decoration(HUX_VERTICAL_SCROLL));
  window.Add(scrolled);
  HuxText* drawn = Text(130, "a framework drawn text that breaks into lines at its words");
  drawn->SetOSDraw(0);
  window.Add(drawn);
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));
  if (frame == nullptr || scrolled->osHandle == nullptr || drawn->osHandle == nullptr) return 3;
  SetWindowTextA(frame, "Vorn texts");
  UpdateWindow(frame);
  screentest::Pump(1000);

  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  const unsigned windowColour = Hex(GetSysColor(COLOR_WINDOW));
  const unsigned windowText = Hex(GetSysColor(COLOR_WINDOWTEXT));
  for (HuxText* text : {scrolled, drawn}) {
    HWND control = static_cast<HWND>(text->osHandle);
    RECT client;
    GetClientRect(control, &client);
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    const bool bar = (GetWindowLongA(control, GWL_STYLE) & WS_VSCROLL) != 0;
    std::fprintf(result, "%s %ld %ld %ld %ld %06X %06X %d\n", text == scrolled ? "scrolled" : "drawn", origin.x,
                 origin.y, client.right, client.bottom, windowColour, windowText,
                 bar ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  }
  std::fclose(result);

  screentest::Pump(120000, resultPath + ".stop");
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  return 0;
}
