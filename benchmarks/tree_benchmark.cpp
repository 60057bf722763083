// Times a tree list of 10,000 items (100 top items of 100 sub-items each)
// in a client area of 20 rows: building it, expanding every top item,
// scrolling row by row from the first row to the last and back by pages,
// and collapsing every top item again. Beside the time each phase prints the
// rows laid out (the rows a redisplay would draw) per step, which follows
// the rows shown and not the size of the tree.
// Usage: tree_benchmark [RUNS]   (default 9)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kTop = 100;
constexpr int kSub = 100;
constexpr int kRows = 20;

struct Phase {
  const char* name;
  std::vector<double> seconds;
  int64_t steps = 0;
  int64_t rows = 0;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Times one phase: the step runs until it answers false; each step's count
// of rows laid out is added.
template <typename Step>
void Measure(Phase& phase, HuxTreeList& list, Step step) {
  const int64_t rowsBefore = list.rowsLaidOut;
  int64_t steps = 0;
  const Clock::time_point start = Clock::now();
  while (step(steps)) ++steps;
  phase.seconds.push_back(Since(start));
  phase.steps = steps;
  phase.rows = list.rowsLaidOut - rowsBefore;
}

void Run(std::vector<Phase>& phases) {
  HuxTreeList list(0, 0, 30, 20);
  list.clientRegion.right = 299;
  list.clientRegion.bottom = kRows * HuxTreeList::rowHeight - 1;
  std::vector<HuxTreeItem*> tops;
  char text[32];

  // One step per item: a top item, then its sub-items.
  int sub = kSub;
  Measure(phases[0], list, [&](int64_t) {
    if (sub == kSub) {
      if (static_cast<int>(tops.size()) == kTop) return false;
      std::snprintf(text, sizeof text, "Top %03d", static_cast<int>(tops.size()));
      auto* top = new HuxTreeItem(nullptr, nullptr, text);
      top->SetExpandable(1);
      list.Add(top);
      tops.push_back(top);
      sub = 0;
      return true;
    }
    std::snprintf(text, sizeof text, "Item %03d.%03d", static_cast<int>(tops.size()) - 1, sub);
    tops.back()->Add(new HuxTreeItem(nullptr, nullptr, text));
    if (++sub == kSub) {
      list.LayOutItems(nullptr);
      list.ComputeVerticalScroll();
    }
    return true;
  });
  auto expandEach = [&](uint8_t flag) {
    return [&tops, &list, flag](int64_t step) {
      if (step == kTop) return false;
      tops[static_cast<size_t>(step)]->SetExpanded(flag);
      list.LayOutItems(nullptr);
      list.ComputeVerticalScroll();
      return true;
    };
  };
  auto scrollBy = [&list](int32_t rows) {
    return [&list, rows](int64_t) {
      if (list.ScrollRows(rows) == 0) return false;
      list.ComputeVerticalScroll();
      return true;
    };
  };
  Measure(phases[1], list, expandEach(1));
  Measure(phases[2], list, scrollBy(1));
  Measure(phases[3], list, scrollBy(-(list.RowsShown() - 1)));
  Measure(phases[4], list, expandEach(0));
  if (list.CountVisibleItems() != kTop || list.RecountVisibleItems() != kTop) std::abort();
}
}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 9;
  if (runs < 1) runs = 1;
  std::vector<Phase> phases = {{"build (per item)", {}}, {"expand all (per top item)", {}},
                               {"scroll by row (per row)", {}}, {"scroll by page (per page)", {}},
                               {"collapse all (per top item)", {}}};
  std::vector<Phase> warmUp = phases;
  Run(warmUp);
  for (int r = 0; r < runs; ++r) Run(phases);
  std::printf("tree of %d items, %d rows shown, median of %d runs\n", kTop * (kSub + 1), kRows, runs);
  for (const Phase& p : phases) {
    double median = benchruns::Median(p.seconds);
    std::printf("%-28s %9.3f ms total %9.3f us/step %8.1f rows laid out/step (%lld steps)\n", p.name,
                median * 1e3, median * 1e6 / static_cast<double>(p.steps),
                static_cast<double>(p.rows) / static_cast<double>(p.steps), static_cast<long long>(p.steps));
  }
  return 0;
}
