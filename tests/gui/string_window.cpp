// A framework window holding five string fields: one the system draws in its
// own colours, one the system draws in colours the field was given, and three
// the framework draws (OS draw off) in given colours: a text, a password
// holding "secret" and a plain field holding "******".
// Once painted it writes to the result file, for each field, where its
// client area lies on the screen (left, top, width, height) and the colours
// its background and text should show (RRGGBB); it ends when the test asks
// (the result's ".stop" file).
#include <cstdio>
#include <string>

#include "objects/HuxDisplay.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;
constexpr int8_t kBlue = 1;    // the colour table's entries given to fields
constexpr int8_t kYellow = 14;
constexpr int8_t kWhite = 15;
constexpr int8_t kRed = 4;

using screentest::Hex;

unsigned Entry(int8_t index) { return Hex(HuxDisplay::colorTable.ColorOf(index, 0)); }

HuxString* Field(HuxWindow& window, int top, const char* text, bool systemDrawn) {
  auto* field = new HuxString(0, 0, 1, text);
  field->SetCoordinateType(kPixel);
  field->SetRegion(HuxPixelRegion(20, top, 219, top + 27));
  if (!systemDrawn) field->SetOSDraw(0);
  field->SetAutoClear(0);  // the focused field shows no selection
  window.Add(field);
  return field;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  HuxWindow window(100, 100, 300, 240);
  screentest::Decorate(window);
  HuxString* plain = Field(window, 10, "plain", true);
  HuxString* coloured = Field(window, 50, "coloured", true);
  coloured->SetBackgroundColor(kYellow, 0);
  coloured->SetTextColor(kBlue, 0);
  HuxString* drawn = Field(window, 90, "drawn", false);
  drawn->SetBackgroundColor(kWhite, 0);
  drawn->SetTextColor(kRed, 0);
  HuxString* hidden = Field(window, 130, "secret", false);
  hidden->SetPassword(1);
  hidden->SetBackgroundColor(kWhite, 0);
  hidden->SetTextColor(kRed, 0);
  HuxString* stars = Field(window, 170, "******", false);
  stars->SetBackgroundColor(kWhite, 0);
  stars->SetTextColor(kRed, 0);
  if (!screentest::Show(window, "Vorn string fields") || plain->osHandle == nullptr || drawn->osHandle == nullptr)
    return 3;

  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  const unsigned windowColour = Hex(GetSysColor(COLOR_WINDOW));
  const unsigned windowText = Hex(GetSysColor(COLOR_WINDOWTEXT));
  struct Shown {
    const char* name;
    HuxString* field;
    unsigned background;
    unsigned text;
  };
  const Shown shown[] = {
      {"plain", plain, windowColour, windowText},
      {"coloured", coloured, Entry(kYellow), Entry(kBlue)},
      {"drawn", drawn, Entry(kWhite), Entry(kRed)},
      {"password", hidden, Entry(kWhite), Entry(kRed)},
      {"stars", stars, Entry(kWhite), Entry(kRed)},
  };
  for (const Shown& s : shown) {
    screentest::WriteClientPlace(result, s.name, static_cast<HWND>(s.field->osHandle));
    std::fprintf(result, " %06X %06X\n", s.background, s.text);
  }
  std::fclose(result);

  return screentest::WaitForStop(window, resultPath);
}
