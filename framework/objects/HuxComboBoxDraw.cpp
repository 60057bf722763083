/*
 * Paints a combo box through the global display: border, then a raised grey button with its arrow
 * at the right edge, then background and text in what remains to the left. The area is narrowed
 * along the way, so the button has to be placed before the text area is cut.
 */
#include "objects/HuxComboBoxDraw.hpp"

#include "objects/HuxComboBox.hpp"
#include "objects/HuxDisplay.hpp"

namespace {
constexpr int32_t kButtonWidth = 16;  // pixels, the edge included
constexpr int32_t kRaised = 2;
constexpr int32_t kLightGrey = 7;
constexpr int32_t kBlack = 0;
constexpr uint16_t kTextType = 8;

bool ShowsText(int32_t code) { return code == S_REDISPLAY || code == S_REDISPLAY_DATA || code == S_REDISPLAY_REGION; }

// The down arrow: rows of 7, 5 and 3 pixels and a point, centred.
void DrawArrow(HuxDisplay& display, const HuxRegionStruct& face) {
  // A face from 84 to 99 is 16 pixels wide and gives x = 92.
  const int32_t x = face.left + (face.right - face.left + 1) / 2;
  const int32_t y = face.top + (face.bottom - face.top + 1) / 2;
  display.SetForegroundColor(kBlack);
  // Half widths 3, 2 and 1 land on rows y - 2, y - 1 and y, and the point follows at y + 1.
  for (int32_t half = 3; half >= 1; --half) display.DrawLine(x - half, y + 1 - half, x + half, y + 1 - half, 1);
  display.DrawPixel(x, y + 1, kBlack);
}
}  // namespace

int32_t HuxDrawComboBox(HuxComboBox& combo, int32_t code) {
  HuxRegionStruct area = combo.BeginDraw();
  if (HuxDisplay* display = globalDisplay) {
    if (combo.bordered) combo.DrawBorder(area, code);
    HuxRegionStruct face = area;
    // Both edges count: with right at 99 the button starts at 84, and the text area below ends at
    // 83, so they meet without overlapping.
    face.left = area.right - (kButtonWidth - 1);
    combo.DrawShadow(face, kRaised, code);
    display->SetBackgroundColor(kLightGrey);
    display->DrawRectangle(face.left, face.top, face.right, face.bottom, 0, 1);
    DrawArrow(*display, face);
    area.right -= kButtonWidth;
    combo.DrawBackground(area, S_REDISPLAY);
    const char* text = combo.GetText();
    display->SetPalette(combo.ResolvePalette(kTextType, combo.GetPaletteState()));
    if (text != nullptr && ShowsText(code))
      display->DrawText(area.left, area.top, area.right, area.bottom, text, -1, 0, 0, -1, 0);
  }
  combo.FinishDraw();
  return code;
}
