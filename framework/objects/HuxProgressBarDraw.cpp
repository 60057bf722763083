// How the progress bar draws itself: its edge, the filled part in the text
// palette and the rest in the background palette, and the percentage over
// both, in the colour of the other part.
#include <algorithm>

#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxProgressBar.hpp"
#include "objects/HuxShadow.hpp"

namespace {
constexpr uint16_t kBorderType = 1;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr int32_t kCentre = 2;
constexpr int32_t kNoHotKey = -1;
constexpr size_t kTextSize = 12;

int32_t EdgeDepth(int32_t style) {
  switch (style) {
    case 2:
      return 0;  // flat: no edge
    case 3:
      return 2;
    default:
      return -2;
  }
}
}  // namespace

int32_t HuxProgressBar::Percentage(const HuxScrollData* data) {
  if (data == nullptr) return 0;
  const HuxScrollStruct& s = data->scroll;
  if (s.minimum >= s.maximum) return 100;
  int64_t done = (static_cast<int64_t>(s.current) - s.minimum) * 100;
  int64_t range = static_cast<int64_t>(s.maximum) - s.minimum;
  return static_cast<int32_t>(std::clamp<int64_t>(done / range, 0, 100));
}

HuxProgressBar::Parts HuxProgressBar::Split(const HuxRegionStruct& inside, int32_t percent, int32_t direction) {
  Parts parts{inside, inside, false, false};
  if (direction == 0) {
    int32_t width = inside.right - inside.left + 1;
    int32_t filled = static_cast<int32_t>(static_cast<int64_t>(width) * percent / 100);
    parts.filled.right = inside.left + filled - 1;
    parts.empty.left = inside.left + filled;
    parts.filledShows = parts.filled.left <= parts.filled.right;
    parts.emptyShows = parts.empty.left <= parts.empty.right;
  } else {
    int32_t height = inside.bottom - inside.top + 1;
    int32_t empty = static_cast<int32_t>(static_cast<int64_t>(height) * (100 - percent) / 100);
    parts.empty.bottom = inside.top + empty - 1;
    parts.filled.top = inside.top + empty;
    parts.filledShows = parts.filled.top <= parts.filled.bottom;
    parts.emptyShows = parts.empty.top <= parts.empty.bottom;
  }
  // Across the bar a part is as wide as the inside: nothing shows in an
  // inside that is empty that way.
  bool across = direction == 0 ? inside.top <= inside.bottom : inside.left <= inside.right;
  parts.filledShows = parts.filledShows && across;
  parts.emptyShows = parts.emptyShows && across;
  return parts;
}

int32_t HuxProgressBar::Draw(HuxEventStruct&, int32_t code) {
  uint16_t state = GetPaletteState();
  HuxRegionStruct inside = BeginDraw();
  HuxDisplay* display = globalDisplay;
  if (display == nullptr) {
    FinishDraw();
    return code;
  }
  if (bordered) {
    display->SetPalette(ResolvePalette(kBorderType, state));
    display->DrawRectangle(inside.left, inside.top, inside.right, inside.bottom, 1, 0);
    HuxShrinkRegion(inside, 1);
  }
  if (int32_t depth = EdgeDepth(barStyle)) DrawShadow(inside, depth, code);

  int32_t percent = Percentage(scrollData);
  Parts parts = Split(inside, percent, barDirection);
  const HuxPaletteStruct text = ResolvePalette(kTextType, state);
  const HuxPaletteStruct background = ResolvePalette(kBackgroundType, state);
  if (parts.emptyShows) {
    display->SetPalette(background);
    display->DrawRectangle(parts.empty.left, parts.empty.top, parts.empty.right, parts.empty.bottom, 0, 1);
  }
  if (parts.filledShows) {
    display->SetPalette(text);
    display->DrawRectangle(parts.filled.left, parts.filled.top, parts.filled.right, parts.filled.bottom, 0, 1);
  }
  if (textStyle != 0) {
    char written[kTextSize];
    FormatText(written, sizeof written, textStyle == 2 ? "%d%%" : "%d", percent);
    if (parts.emptyShows) DrawPercentText(inside, parts.empty, written, text);
    if (parts.filledShows) DrawPercentText(inside, parts.filled, written, background);
  }
  FinishDraw();
  return code;
}

// The text is laid out over the whole inside and clipped to the part, so
// that its two colours meet where the parts do. The clip is given back:
// the display keeps it past the end of the drawing, for whatever is drawn
// next.
void HuxProgressBar::DrawPercentText(const HuxRegionStruct& inside, const HuxRegionStruct& part, const char* text,
                                     const HuxPaletteStruct& palette) {
  HuxDisplay* display = globalDisplay;
  display->SetPalette(palette);
  HuxRegionStruct before = display->SetClipRegion(part);
  display->DrawText(inside.left, inside.top, inside.right, inside.bottom, text, -1, kCentre, kCentre, kNoHotKey, 0);
  display->SetClipRegion(before);
}
