// The row of tabs along a notebook's top edge, in the notebook's pixels:
// where each tab lies, which tab is shown first when the row is scrolled,
// and the two buttons at the row's right end that scroll it by one tab.
//
// Tabs lie from x = 0, each w + 4 pixels wide (w the tab width setting when
// above 0, else its text's width plus two cell widths) and the next
// starting at x + w, so neighbours overlap by 4 pixels. Scrolling back (one
// tab to the right, an earlier tab shown) and forward (one tab to the left)
// move every tab by the width of the tab that comes into or goes out of
// view, less the overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/HuxRegion.hpp"

class HuxNotebookTabRow {
 public:
  // The default height of the row, for a tab height setting of 0.
  static constexpr int32_t kDefaultHeight = 24;
  static constexpr int32_t kButtonWidth = 19;

  // The buttons' state after a layout: hidden, or placed at the right end,
  // the back button ("<") before the forward one (">").
  struct Buttons {
    bool shown = false;
    bool backEnabled = false;
    bool forwardEnabled = false;
    HuxRegionStruct back;
    HuxRegionStruct forward;
  };

  std::vector<HuxRegionStruct> tabs;
  int32_t firstShown = 0;

  static int32_t HeightFor(int32_t tabHeight) { return tabHeight != 0 ? tabHeight : kDefaultHeight; }

  // Places the tabs from x = 0 for the texts' widths, then moves the row so
  // that the first shown tab starts at 0 (a first shown index past the last
  // tab is taken back to it).
  void Place(const std::vector<int32_t>& textWidths, int32_t tabWidth, int32_t tabHeight, int32_t cellWidth);
  // After a resize: while an earlier tab fits again in the free width of a
  // notebook that wide, the row scrolls back; then the buttons' state.
  Buttons Fit(int32_t notebookWidth);
  // One tab back; false when the first tab is already shown.
  bool ScrollBack();
  // One tab forward, while the last tab still ends beyond the buttons.
  bool ScrollForward(int32_t notebookWidth);
  // Whether the forward button may scroll once more.
  bool CanScrollForward(int32_t notebookWidth) const;
  // The tab at the point, -1 for none (the visible back button covers the
  // tabs under it).
  int32_t TabAt(int32_t x, int32_t y, const Buttons& buttons) const;

 private:
  static int32_t Width(const HuxRegionStruct& tab) { return tab.right - tab.left + 1; }
  void MoveAll(int32_t dx);
  int32_t LastRight() const { return tabs.empty() ? 0 : tabs.back().right; }
};
