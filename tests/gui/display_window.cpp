// A window the display paints: shapes placed in cells, so that a screenshot
// can be checked at places computed from the cell size. The program writes
// the cell size and the window's place to the file named on its command
// line once the first paint is done, and ends when a file of that name
// with ".stop" appended appears.
#include <cstdio>
#include <string>

#include "objects/HuxDisplay.hpp"
#include "screen_program.hpp"

namespace {

HuxDisplay* display = nullptr;
std::string resultPath;
bool reported = false;
using screentest::kLeft;
using screentest::kTop;

// Colour 12 red, 9 blue, 2 green on white (15).
void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window, &paint);
  int32_t w = HuxDisplay::cellWidth, h = HuxDisplay::cellHeight;
  display->BeginDraw(context, nullptr, nullptr, nullptr);
  HuxPaletteStruct palette = HuxDisplay::defaultPalette;
  display->SetPalette(palette);
  display->DrawRectangle(0, 0, 20 * w - 1, 8 * h - 1, 0, 1);
  palette.colorBackground = 12;
  display->SetPalette(palette);
  display->DrawRectangle(w, h, 5 * w - 1, 3 * h - 1, 0, 1);
  palette.colorForeground = 9;
  display->SetPalette(palette);
  display->DrawLine(w, 5 * h, 10 * w - 1, 5 * h, 1);
  palette.colorForeground = 0;
  palette.colorBackground = 2;
  display->SetPalette(palette);
  display->DrawEllipse(11 * w, h, 15 * w - 1, 5 * h - 1, 0, 360, 1, 1);
  display->EndDraw();
  EndPaint(window, &paint);
  if (!reported) {
    reported = true;
    if (FILE* result = std::fopen(resultPath.c_str(), "wb")) {
      std::fprintf(result, "%d %d %d %d\n", w, h, kLeft, kTop);
      std::fclose(result);
    }
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return screentest::HandleMessage(window, message, wParam, lParam, resultPath);
  Paint(window);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;
  display = &screen;

  HWND window = screentest::MakeWindow(instance, WindowProc, "VornDisplayWindow", "Vorn display window", nullptr,
                                       20 * HuxDisplay::cellWidth, 8 * HuxDisplay::cellHeight);
  if (window == nullptr) return 4;
  return screentest::RunMessageLoop();
}
