/*
 * Keeps the row as pixel boxes and scrolls by shifting them all, so hit testing and button state
 * read the current positions directly. Place rebuilds the boxes and brings firstShown into range;
 * Fit relies on that index, so it follows Place, and its Buttons are what TabAt takes.
 */
#include "objects/HuxNotebookTabRow.hpp"

#include <cstddef>

namespace {
constexpr int32_t kOverlap = 4;
// The two buttons take this much of the row's right end.
constexpr int32_t kButtonsWidth = 38;
}  // namespace

void HuxNotebookTabRow::Place(const std::vector<int32_t>& textWidths, int32_t tabWidth, int32_t tabHeight,
                              int32_t cellWidth) {
  tabs.clear();
  const int32_t height = HeightFor(tabHeight);
  int32_t x = 0;
  for (int32_t textWidth : textWidths) {
    const int32_t w = tabWidth > 0 ? tabWidth : textWidth + 2 * cellWidth;
    // Right and bottom edges are inclusive, hence the - 1: with w 60 the first two boxes span
    // 0..63 and 60..123.
    tabs.push_back(HuxPixelRegion(x, 0, x + w + kOverlap - 1, height - 1));
    x += w;
  }
  const int32_t count = static_cast<int32_t>(tabs.size());
  if (firstShown >= count) firstShown = count > 0 ? count - 1 : 0;
  // The first shown tab starts the row, where scrolling forward puts it.
  if (firstShown > 0) MoveAll(-tabs[firstShown].left);
}

void HuxNotebookTabRow::MoveAll(int32_t dx) {
  for (HuxRegionStruct& tab : tabs) {
    tab.left += dx;
    tab.right += dx;
  }
}

bool HuxNotebookTabRow::ScrollBack() {
  if (firstShown <= 0) return false;
  --firstShown;
  // The earlier tab starts its width less the overlap before 0, so this shift brings its left edge
  // to 0.
  MoveAll(Width(tabs[firstShown]) - kOverlap);
  return true;
}

bool HuxNotebookTabRow::CanScrollForward(int32_t notebookWidth) const {
  return !tabs.empty() && notebookWidth - kButtonsWidth <= LastRight() - 2;
}

bool HuxNotebookTabRow::ScrollForward(int32_t notebookWidth) {
  if (!CanScrollForward(notebookWidth) || firstShown + 1 >= static_cast<int32_t>(tabs.size())) return false;
  MoveAll(-(Width(tabs[firstShown]) - kOverlap));
  ++firstShown;
  return true;
}

HuxNotebookTabRow::Buttons HuxNotebookTabRow::Fit(int32_t notebookWidth) {
  while (firstShown > 0) {
    int32_t free = notebookWidth - LastRight();
    // While tabs before the candidate stay hidden the buttons remain, so their 38 pixels must be
    // free too; returning to the first tab needs no such room.
    if (firstShown > 1) free -= 2 * kButtonWidth;
    if (Width(tabs[firstShown - 1]) > free) break;
    ScrollBack();
  }
  Buttons buttons;
  if (tabs.empty() || (firstShown == 0 && notebookWidth > LastRight() - 2)) return buttons;
  const int32_t w = notebookWidth;
  buttons.shown = true;
  buttons.forward = HuxPixelRegion(w - kButtonWidth, 2, w - 1, 20);
  buttons.back = HuxPixelRegion(w - kButtonsWidth, 2, w - kButtonWidth - 1, 20);
  buttons.backEnabled = firstShown > 0;
  buttons.forwardEnabled =
      firstShown < static_cast<int32_t>(tabs.size()) - 1 && LastRight() > buttons.back.left;
  return buttons;
}

int32_t HuxNotebookTabRow::TabAt(int32_t x, int32_t y, const Buttons& buttons) const {
  if (buttons.shown && buttons.back.Holds(x, y)) return -1;
  // In the 4 pixels two neighbours share, the earlier tab wins.
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].Holds(x, y)) return static_cast<int32_t>(i);
  return -1;
}
