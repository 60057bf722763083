// An exit function for the window manager's exit query that answers from a
// list, one answer per query (the last repeated), and counts the queries.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

class HuxDisplay;
class HuxEventManager;
class HuxWindowObject;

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

}  // namespace objecttest
