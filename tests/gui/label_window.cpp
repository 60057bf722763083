// A framework window holding a disabled prompt and a group, both drawn by
// the framework through the display. Once painted it writes to the result
// file, one line each: the prompt's place on the screen (left, top, width,
// height) and the colours of its engraved text (shadow, highlight) and of
// the background behind it; the group's place, the cell width and height,
// where the gap in its top line ends (from its left edge) and the colour of
// the frame's dark line (RRGGBB). It ends when the test asks (the result's
// ".stop" file).
#include <cstdio>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;
constexpr int8_t kLightGrey = 7;
constexpr char kTitle[] = "Colours";

using screentest::Hex;

unsigned HexOf(const HuxPaletteStruct& palette, bool foreground) {
  int8_t index = foreground ? palette.colorForeground : palette.colorBackground;
  int32_t literal = foreground ? palette.rgbForeground : palette.rgbBackground;
  return Hex(HuxDisplay::colorTable.ColorOf(index, static_cast<uint32_t>(literal)));
}

int TitleWidth(HWND window) {
  HDC context = GetDC(window);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0));
  HGDIOBJ previous = font != nullptr ? SelectObject(context, font) : nullptr;
  SIZE size = {};
  GetTextExtentPoint32A(context, kTitle, static_cast<int>(sizeof kTitle - 1), &size);
  if (previous != nullptr) SelectObject(context, previous);
  ReleaseDC(window, context);
  return size.cx;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  HuxWindow window(100, 100, 460, 300);
  screentest::Decorate(window);
  // Light grey behind the prompt, so that the highlight shows.
  auto* prompt = new HuxPrompt(0, 0, 1, "Disabled prompt");
  prompt->SetCoordinateType(kPixel);
  prompt->SetRegion(HuxPixelRegion(20, 20, 259, 51));
  prompt->SetAutoSize(0);
  prompt->SetOSDraw(0);
  prompt->SetBackgroundColor(kLightGrey, 0);
  prompt->SetDisabled(1);
  window.Add(prompt);

  auto* group = new HuxGroup(0, 0, 1, 1, kTitle);
  group->SetCoordinateType(kPixel);
  group->SetRegion(HuxPixelRegion(20, 80, 299, 239));
  group->SetOSDraw(0);
  auto* radio = new HuxButton(0, 0, 1, 1, "Red", nullptr, HuxButton::kRadioButton);
  radio->SetCoordinateType(kPixel);
  radio->SetRegion(HuxPixelRegion(10, 10, 109, 33));
  radio->SetAutoSize(0);
  radio->SetHzJustify(0);
  group->Add(radio);
  window.Add(group);

  if (!screentest::Show(window, "Vorn prompt and group") || prompt->osHandle == nullptr ||
      group->osHandle == nullptr)
    return 3;

  const HuxPaletteStruct text = prompt->ResolvePalette(8, prompt->GetPaletteState());
  const HuxPaletteStruct behind = prompt->ResolvePalette(2, prompt->GetPaletteState());
  const HuxPaletteStruct dark = group->ResolvePalette(64, 0);
  const int cellWidth = HuxDisplay::cellWidth;
  const int gapEnd = cellWidth + TitleWidth(static_cast<HWND>(group->osHandle)) + 2 * cellWidth;

  RECT promptPlace, groupPlace;
  GetWindowRect(static_cast<HWND>(prompt->osHandle), &promptPlace);
  GetWindowRect(static_cast<HWND>(group->osHandle), &groupPlace);
  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  std::fprintf(result, "%ld %ld %ld %ld %06X %06X %06X\n", promptPlace.left, promptPlace.top,
               promptPlace.right - promptPlace.left, promptPlace.bottom - promptPlace.top, HexOf(text, true),
               HexOf(text, false), HexOf(behind, false));
  std::fprintf(result, "%ld %ld %ld %ld %d %d %d %06X\n", groupPlace.left, groupPlace.top,
               groupPlace.right - groupPlace.left, groupPlace.bottom - groupPlace.top, cellWidth,
               static_cast<int>(HuxDisplay::cellHeight), gapEnd, HexOf(dark, true));
  std::fclose(result);

  return screentest::WaitForStop(window, resultPath);
}
