// What the headless window objects did with their fake native windows.
#pragma once

#include <set>

struct HuxHeadlessWindowCounts {
  int windowsMade = 0;
  int windowsDestroyed = 0;
  // Handles made and not destroyed yet.
  std::set<void*> liveWindows;
};
