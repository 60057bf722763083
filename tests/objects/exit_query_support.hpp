// An exit function for the window manager's exit query that answers from a
// list, one answer per query (the last repeated), and counts the queries;
// and what is left in the queue the quit comes back through.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "objects/HuxWindowManager.hpp"


namespace objecttest {

struct ExitAnswers {
  static std::vector<int32_t>& answers() {
    static std::vector<int32_t> list{0};
    return list;
  }
  static int& queries() {
    static int count = 0;
    return count;
  }
  // The answers from now on; the count starts again.
  static void Set(std::vector<int32_t> given) {
    answers() = std::move(given);
    queries() = 0;
  }
  static int32_t Exit(HuxDisplay*, HuxEventManager*, HuxWindowObject*) {
    const size_t at = std::min(static_cast<size_t>(queries()), answers().size() - 1);
    ++queries();
    return answers()[at];
  }
};

// Empties the queue: the codes that were in it, "quit" for the system's
// quit; other system messages (the native windows' own) are left out.
// Sorted: on Windows the quit waits in the system's queue rather than in the
// framework's.
inline std::vector<std::string> DrainQueued(HuxEventManager& events) {
  std::vector<std::string> queued;
  HuxEventStruct event;
  while (events.Get(event, HUX_GET_NO_WAIT) == 0) {
    if (event.type != 1)
      queued.push_back(std::to_string(event.type));
    else if (event.message.message == HUX_QUIT_MESSAGE)
      queued.push_back("quit");
  }
  std::sort(queued.begin(), queued.end());
  return queued;
}

}  // namespace objecttest
