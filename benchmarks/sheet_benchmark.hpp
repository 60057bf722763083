// What the property-sheet benchmark's two sides share (Windows only): what a
// rebuilt sheet shows (its tabs, the shown one, the shown page's rows as
// label and value), the message pump that runs until painting has settled,
// and the plain Win32 side, which shows the same with a tab control and
// STATIC pairs.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/HuxWindows.hpp"

namespace sheetbench {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point start, Clock::time_point end);

struct SheetRow {
  std::string label;
  std::string value;
};

// What one rebuild shows.
struct SheetContents {
  std::vector<std::string> tabs;  // the notebook's tab texts, left to right
  int shownTab = -1;
  std::vector<SheetRow> rows;  // the shown page's rows that show, from the top
  int pageRows = 0;            // the shown page's rows in all
};

// Dispatches messages until none has come for a short while (what the X
// server still sends after the queue ran empty comes meanwhile), at most a
// few seconds. `paintEnd` becomes the time at which the last WM_PAINT of the
// top-level window holding `inside` (or of a window within it) was
// dispatched; `paints` counts them. False when the pump gave up.
bool PumpUntilSettled(HWND inside, Clock::time_point& paintEnd, int& paints);

// A plain top-level frame of the sheet's size beside it; each rebuild
// destroys the last page and makes a new one: a WC_TABCONTROL with the
// tabs, the shown one selected, and a label and a value STATIC for each
// row, in the tab's display area.
class PlainSheet {
 public:
  // At the screen pixels given (right and bottom exclusive).
  PlainSheet(int left, int top, int right, int bottom);
  ~PlainSheet();
  PlainSheet(const PlainSheet&) = delete;
  PlainSheet& operator=(const PlainSheet&) = delete;

  bool Usable() const { return frame != nullptr; }
  // The contents made and painted; the milliseconds from the start to the
  // last finished paint; false when nothing painted.
  bool Rebuild(const SheetContents& contents, double& milliseconds);

 private:
  HWND frame = nullptr;
  HWND page = nullptr;
  HFONT font = nullptr;
};

}  // namespace sheetbench
