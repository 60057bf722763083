// The phases of the tree benchmark, natively and on a shown list under
// Wine: each timed over its steps, with the rows laid out and the rows
// drawn it cost, and printed as medians per step.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "benchmark_runs.hpp"
#include "objects/HuxTreeList.hpp"

namespace treebench {

constexpr int kTop = 100;
constexpr int kSub = 100;

struct Phase {
  const char* name;
  std::vector<double> seconds;
  int64_t steps = 0;
  int64_t laidOut = 0;
  int64_t drawn = 0;
};

// Build, expand all, scroll by rows, scroll by pages, collapse all.
inline std::vector<Phase> Phases(const char* pages) {
  return {{"build (per item)", {}},
          {"expand all (per top item)", {}},
          {"scroll by row (per row)", {}},
          {pages, {}},
          {"collapse all (per top item)", {}}};
}

// Runs the step until it answers false, after each the list's after step
// (a paint, or nothing); the phase's time and counts are kept.
template <typename Step, typename After>
void Measure(Phase& phase, HuxTreeList& list, Step step, After after) {
  using Clock = std::chrono::steady_clock;
  const int64_t laidOut = list.rowsLaidOut;
  const int64_t drawn = list.rowsDrawn;
  int64_t steps = 0;
  const Clock::time_point start = Clock::now();
  while (step(steps)) {
    after();
    ++steps;
  }
  phase.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  phase.steps = steps;
  phase.laidOut = list.rowsLaidOut - laidOut;
  phase.drawn = list.rowsDrawn - drawn;
}

template <typename Step>
void Measure(Phase& phase, HuxTreeList& list, Step step) {
  Measure(phase, list, step, [] {});
}

// One line a phase: the median, per step, the rows laid out (and drawn,
// when the list was painted).
inline void Print(const std::vector<Phase>& phases, bool painted) {
  for (const Phase& p : phases) {
    const double median = benchruns::Median(p.seconds);
    const double steps = static_cast<double>(p.steps);
    std::printf("%-28s %9.3f ms total %9.3f us/step %6.1f rows laid out", p.name, median * 1e3,
                median * 1e6 / steps, static_cast<double>(p.laidOut) / steps);
    if (painted) std::printf(" %6.1f drawn", static_cast<double>(p.drawn) / steps);
    std::printf("/step (%lld steps)\n", static_cast<long long>(p.steps));
  }
  std::fflush(stdout);
}

}  // namespace treebench
