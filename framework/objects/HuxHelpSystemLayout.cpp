// The help window's layout on S_SIZED: the buttons along the bottom edge,
// the view controls above them, every margin two cell widths (the vertical
// ones too). The window is first kept at least 50 by 8 cells.
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxVtList.hpp"

namespace {
constexpr int32_t kPixel = 2;
constexpr int32_t kMinimumColumns = 50;
constexpr int32_t kMinimumLines = 8;
}  // namespace

void HuxHelpSystem::ArrangeControls() {
  const int32_t cellWidth = HuxDisplay::cellWidth;
  const int32_t cellHeight = HuxDisplay::cellHeight;
  if (!minimized) {
    HuxRegionStruct outer(region, kPixel);
    bool narrow = outer.right - outer.left + 1 < kMinimumColumns * cellWidth;
    bool low = outer.bottom - outer.top + 1 < kMinimumLines * cellHeight;
    if (narrow || low) {
      // The new size brings a new S_SIZED, which lays out.
      if (narrow) outer.right = outer.left + kMinimumColumns * cellWidth - 1;
      if (low) outer.bottom = outer.top + kMinimumLines * cellHeight - 1;
      SetRegion(outer);
      if (osHandle != nullptr) ApplyRegion();
      return;
    }
  }
  HuxRegionStruct client = GetClientRegion(this);
  client.right -= client.left;
  client.bottom -= client.top;
  client.left = client.top = 0;
  const int32_t margin = 2 * cellWidth;

  for (HuxWindowObject* control : IndexView()) control->region.right = client.right - margin;
  for (HuxWindowObject* control : TopicView()) control->region.right = client.right - margin;

  const HuxRegionStruct close(closeButton->region, kPixel);
  const int32_t height = close.bottom - close.top + 1;
  const int32_t width = close.right - close.left + 1;
  HuxRegionStruct toggle(toggleButton->region, kPixel);
  toggle.bottom = client.bottom - margin;
  toggle.top = toggle.bottom - height + 1;
  toggleButton->SetRegion(toggle);

  HuxRegionStruct placed = close;
  placed.right = client.right - margin;
  placed.left = placed.right - width + 1;
  placed.bottom = client.bottom - margin;
  placed.top = placed.bottom - height + 1;
  closeButton->SetRegion(placed);

  topicText->region.bottom = placed.top - margin;
  indexList->region.bottom = placed.top - margin;
}
