// What the headless window objects did with their fake native windows.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct HuxHeadlessWindowCounts {
  int windowsMade = 0;
  int windowsDestroyed = 0;
  // Handles made and not destroyed yet.
  std::set<void*> liveWindows;
  // The window each live window was made inside: destroying a window
  // destroys the windows inside it, as the system does.
  std::map<void*, void*> parentWindows;
  // Edit-mode device contexts taken and given back, in order.
  std::vector<void*> editContextsTaken;
  std::vector<void*> editContextsReleased;
  // The texts titles put into their frames' captions, in order.
  std::vector<std::string> captions;
  // The texts labels gave their native controls, in order.
  std::vector<std::string> controlTexts;
  // What MDI windows asked their MDI client, in order: the request and the
  // child's outer window (null for none).
  std::vector<std::pair<int32_t, void*>> mdiClientRequests;
  // The places marked to be drawn again, in order: "left,top,right,bottom"
  // in the window's pixels, "all" for the whole window.
  std::vector<std::string> invalidated;
};
