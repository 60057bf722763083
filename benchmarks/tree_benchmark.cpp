// Times a tree list of 10,000 items (100 top items of 100 sub-items each)
// in a client area of 20 rows: building it, expanding every top item,
// scrolling row by row from the first row to the last and back by pages,
// and collapsing every top item again. Beside the time each phase prints the
// rows laid out (the rows a redisplay would draw) per step, which follows
// the rows shown and not the size of the tree.
// In the Windows build the same phases follow on a shown list, painted
// (tree_benchmark_native.cpp).
// Usage: tree_benchmark [RUNS]   (default 9)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tree_benchmark_phases.hpp"
#ifdef _WIN32
#include "tree_benchmark_native.hpp"
#endif
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
using treebench::kSub;
using treebench::kTop;
using treebench::Measure;
using treebench::Phase;

constexpr int kRows = 20;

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
  std::vector<Phase> phases = treebench::Phases("scroll by page (per page)");
  std::vector<Phase> warmUp = phases;
  Run(warmUp);
  for (int r = 0; r < runs; ++r) Run(phases);
  std::printf("tree of %d items, %d rows shown, median of %d runs\n", kTop * (kSub + 1), kRows, runs);
  treebench::Print(phases, false);
#ifdef _WIN32
  // Under Wine the list shown too, each step painted.
  RunNativeTreePhases(runs);
#endif
  return 0;
}
