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

void Run(std::vector<Phase>& phases) {
  HuxTreeList list(0, 0, 30, 20);
  list.clientRegion.right = 299;
  list.clientRegion.bottom = kRows * HuxTreeList::rowHeight - 1;
  std::vector<HuxTreeItem*> tops;
  char text[32];

  int64_t rowsBefore = list.rowsLaidOut;
  Clock::time_point start = Clock::now();
  list.LayOutItems(nullptr);
  for (int t = 0; t < kTop; ++t) {
    std::snprintf(text, sizeof text, "Top %03d", t);
    auto* top = new HuxTreeItem(nullptr, nullptr, text);
    top->SetExpandable(1);
    list.Add(top);
    tops.push_back(top);
    for (int s = 0; s < kSub; ++s) {
      std::snprintf(text, sizeof text, "Item %03d.%03d", t, s);
      top->Add(new HuxTreeItem(nullptr, nullptr, text));
    }
    list.LayOutItems(nullptr);
    list.ComputeVerticalScroll();
  }
  phases[0].seconds.push_back(Since(start));
  phases[0].steps = kTop * (kSub + 1);
  phases[0].rows = list.rowsLaidOut - rowsBefore;

  rowsBefore = list.rowsLaidOut;
  start = Clock::now();
  for (HuxTreeItem* top : tops) {
    top->SetExpanded(1);
    list.LayOutItems(nullptr);
    list.ComputeVerticalScroll();
  }
  phases[1].seconds.push_back(Since(start));
  phases[1].steps = kTop;
  phases[1].rows = list.rowsLaidOut - rowsBefore;

  rowsBefore = list.rowsLaidOut;
  int64_t steps = 0;
  start = Clock::now();
  while (list.ScrollRows(1) != 0) {
    list.ComputeVerticalScroll();
    ++steps;
  }
  phases[2].seconds.push_back(Since(start));
  phases[2].steps = steps;
  phases[2].rows = list.rowsLaidOut - rowsBefore;

  rowsBefore = list.rowsLaidOut;
  steps = 0;
  start = Clock::now();
  while (list.ScrollRows(-(list.RowsShown() - 1)) != 0) {
    list.ComputeVerticalScroll();
    ++steps;
  }
  phases[3].seconds.push_back(Since(start));
  phases[3].steps = steps;
  phases[3].rows = list.rowsLaidOut - rowsBefore;

  rowsBefore = list.rowsLaidOut;
  start = Clock::now();
  for (HuxTreeItem* top : tops) {
    top->SetExpanded(0);
    list.LayOutItems(nullptr);
    list.ComputeVerticalScroll();
  }
  phases[4].seconds.push_back(Since(start));
  phases[4].steps = kTop;
  phases[4].rows = list.rowsLaidOut - rowsBefore;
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
