// The message window's layout: the text and the button row measured through
// the display, the children placed, the window sized around them and
// centred on the screen.
#include <algorithm>

#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
// ConvertRegion takes this unit to put a region in pixels, the unit that all the layout's
// arithmetic uses.
constexpr int32_t kPixel = 2;
constexpr uint16_t kTextType = 8;
constexpr int32_t kTextMargin = 10;

// The window objects' display comes first and the global one stands in for it. Both may be null,
// so callers test the answer before they measure.
HuxDisplay* MeasuringDisplay() { return windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay; }

// The object's size in pixels.
void PixelSize(HuxWindowObject& object, int32_t& width, int32_t& height) {
  // A copy is converted, so the object's own region keeps its units.
  HuxRegionStruct pixels = object.region;
  object.ConvertRegion(pixels, kPixel);
  // Region edges are inclusive, hence the added one: edges 0 and 15 make a width of 16.
  width = pixels.right - pixels.left + 1;
  height = pixels.bottom - pixels.top + 1;
}
}  // namespace

// Begins with one empty line, so a null or empty text still answers one line and is measured as
// such. A break at the end opens another empty line: "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> HuxMessageWindow::SplitLines(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
    if (*c == '\r' || *c == '\n') {
      // Steps over the "\r" so that the pair ends one line, not two. Looking at c[1] stays inside
      // the string, as it is at worst the ending null.
      if (*c == '\r' && c[1] == '\n') ++c;
      lines.emplace_back();
    } else {
      lines.back() += *c;
    }
  }
  return lines;
}

// Worked example: cells of 8 by 16, text 110 by 27, button text 40, two buttons, no icon. Buttons
// are max(80, 56) = 80 wide, the row needs 88 * 2 + 24 = 200, the text only 142, so the width is
// 200. The left edges are 16 and 104, and the last button ends at 183, leaving 16 pixels on either
// side.
HuxMessageWindow::Layout HuxMessageWindow::ComputeLayout(const Measures& measures, int32_t buttonCount,
                                                         bool hasIcon, int32_t iconWidth, int32_t iconHeight,
                                                         int32_t cellWidth,
                                                         int32_t cellHeight, int32_t postSpace) {
  Layout layout;
  const int32_t iconSpan = hasIcon ? iconWidth + 2 * cellWidth : 0;
  const int32_t buttonWidth = std::max(10 * cellWidth, 2 * cellWidth + measures.buttonText);
  // Each button is counted with a gap of one cell after it. The last gap and the three extra cells
  // together give two cells of margin at each end.
  const int32_t row = (cellWidth + buttonWidth) * buttonCount + 3 * cellWidth;
  layout.width = std::max(iconSpan + 4 * cellWidth + measures.textWidth, row);
  layout.height = 4 * cellHeight + measures.textHeight;
  layout.text = HuxPixelRegion(iconSpan + 2 * cellWidth, cellHeight, iconSpan + 2 * cellWidth + measures.textWidth - 1,
                            cellHeight + measures.textHeight - 1);
  layout.buttonWidth = buttonWidth;
  layout.buttonBottom = std::max(iconHeight, measures.textHeight) + 3 * cellHeight - postSpace - 1;
  // The added cell takes back the gap counted after the last button; without it the row would
  // stand half a cell too far left.
  int32_t x = (layout.width - (cellWidth + buttonWidth) * buttonCount + cellWidth) / 2;
  for (int32_t i = 0; i < buttonCount; ++i, x += cellWidth + buttonWidth) layout.buttonLefts.push_back(x);
  return layout;
}

// Each line in the message text's font, then each button text in the first
// button's; the text grows by a margin each way.
HuxMessageWindow::Measures HuxMessageWindow::Measure() {
  Measures measures;
  HuxDisplay* display = MeasuringDisplay();
  if (display != nullptr && messageText != nullptr) {
    // SetFont's answer is kept and set again after the measuring, so the shared display is not
    // left with this window's font.
    const int32_t font = display->SetFont(messageText->ResolvePalette(kTextType, GetPaletteState()).font);
    for (const std::string& line : SplitLines(messageText->GetText())) {
      const HuxRegionStruct size = display->GetTextSize(line.c_str(), static_cast<int32_t>(line.size()));
      measures.textWidth = std::max(measures.textWidth, size.right);
      measures.textHeight += size.bottom + 1;
    }
    display->SetFont(font);
  }
  // Added even when nothing could be measured, so the text region is at least 10 by 10 pixels.
  measures.textWidth += kTextMargin;
  measures.textHeight += kTextMargin;
  if (display != nullptr && firstButton != nullptr) {
    const int32_t font = display->SetFont(firstButton->ResolvePalette(kTextType, 0).font);
    for (HuxElement* e = firstButton; e != nullptr; e = e->next) {
      const char* text = static_cast<HuxWindowObject*>(e)->GetText();
      measures.buttonText = std::max(measures.buttonText, display->GetTextSize(text, -1).right);
    }
    display->SetFont(font);
  }
  return measures;
}

// Measures first, then lets the icon and the buttons handle the same event before their sizes are
// read, since the layout builds on those sizes. The button loops follow next to the end of the
// list, so whatever is linked behind firstButton is counted and placed as a button.
int32_t HuxMessageWindow::ComputeSize(HuxEventStruct& event) {
  const Measures measures = Measure();
  int32_t iconWidth = 0;
  int32_t iconHeight = 0;
  if (icon != nullptr) {
    icon->HandleEvent(event);
    PixelSize(*icon, iconWidth, iconHeight);
  }
  int32_t buttonCount = 0;
  for (HuxElement* e = firstButton; e != nullptr; e = e->next) ++buttonCount;
  HuxDisplay* display = MeasuringDisplay();
  const int32_t cellWidth = HuxDisplay::cellWidth;
  const int32_t cellHeight = HuxDisplay::cellHeight;
  const Layout layout = ComputeLayout(measures, buttonCount, icon != nullptr, iconWidth, iconHeight, cellWidth, cellHeight,
                                      display != nullptr ? display->postSpace : 0);
  if (messageText != nullptr) messageText->SetRegion(layout.text);
  size_t i = 0;
  for (HuxElement* e = firstButton; e != nullptr; e = e->next, ++i) {
    auto* button = static_cast<HuxWindowObject*>(e);
    button->HandleEvent(event);
    int32_t width = 0;
    int32_t height = 0;
    PixelSize(*button, width, height);
    const int32_t left = layout.buttonLefts[i];
    // The button keeps its own height and takes the common width. With bottom 74 and height 20 it
    // covers rows 55 to 74.
    button->SetRegion(
        HuxPixelRegion(left, layout.buttonBottom - height + 1, left + layout.buttonWidth - 1, layout.buttonBottom));
  }
  clientRegion = HuxPixelRegion(0, 0, layout.width - 1, layout.height - 1);
  // The window is two cells larger than its client area in each direction, and starts at 0, 0
  // until it is centred.
  region = HuxPixelRegion(0, 0, layout.width - 1 + 2 * cellWidth, layout.height - 1 + 2 * cellHeight);
  // Comes last, once the window's size is known. With no manager, or one of another class, the
  // cast gives null and the window stays at 0, 0.
  if (auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager)) manager->CenterWindow(this);
  return event.type;
}
