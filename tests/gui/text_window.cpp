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
#include "objects/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"
#include "../windows/window_test_support.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;

using screentest::Hex;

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
  screentest::Decorate(window);
  std::string lines;
  for (int line = 1; line <= 12; ++line) lines += (line > 1 ? "\r\nline " : "line ") + std::to_string(line);
  HuxText* scrolled = Text(10, lines.c_str());
  scrolled->Add(windowtest::Decoration(HUX_VERTICAL_SCROLL));
  window.Add(scrolled);
  HuxText* drawn = Text(130, "a framework drawn text that breaks into lines at its words");
  drawn->SetOSDraw(0);
  window.Add(drawn);
  if (!screentest::Show(window, "Vorn texts") || scrolled->osHandle == nullptr || drawn->osHandle == nullptr) return 3;

  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  const unsigned windowColour = Hex(GetSysColor(COLOR_WINDOW));
  const unsigned windowText = Hex(GetSysColor(COLOR_WINDOWTEXT));
  for (HuxText* text : {scrolled, drawn}) {
    HWND control = static_cast<HWND>(text->osHandle);
    const bool bar = (GetWindowLongA(control, GWL_STYLE) & WS_VSCROLL) != 0;
    screentest::WriteClientPlace(result, text == scrolled ? "scrolled" : "drawn", control);
    std::fprintf(result, " %06X %06X %d\n", windowColour, windowText, bar ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  }
  std::fclose(result);

  return screentest::WaitForStop(window, resultPath);
}
