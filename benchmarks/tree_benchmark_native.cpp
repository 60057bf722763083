// Times a tree list of 10,000 items (100 top items of 100 sub-items each)
// on a shown window: building it, expanding every top item, scrolling the
// first 1,000 rows row by row and on to the last row by pages as its bar
// asks, and collapsing every top item again. Each step is painted at once
// (UpdateWindow), so the rows drawn per step are counted beside the rows
// laid out: both follow the rows shown and not the size of the tree.
#include "tree_benchmark_native.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "objects/HuxScrollBar.hpp"
#include "objects/HuxTreeItem.hpp"
#include "shown_benchmark_window.hpp"
#include "tree_benchmark_phases.hpp"

namespace {
using benchwindow::Pump;
using treebench::kSub;
using treebench::kTop;
using treebench::Phase;

// Each row scrolled is a whole paint under Wine: a thousand rows show the
// cost per row.
constexpr int kRowSteps = 1000;

template <typename Step>
void MeasurePainted(Phase& phase, HuxTreeList& list, Step step) {
  treebench::Measure(phase, list, step, [&list] { UpdateWindow(static_cast<HWND>(list.osHandle)); });
  // A run takes long under Wine: each phase says when it is done.
  std::fprintf(stderr, "  %s: %.3f s\n", phase.name, phase.seconds.back());
}

// The rows scrolled as the vertical bar asks; false once they stay.
bool Scroll(HuxTreeList& list, int32_t rows) {
  const HuxTreeItem* before = list.topItem;
  HuxEventStruct scroll(HuxTreeList::kScrollRows, 0u, 0, 0, 0, 0, rows);
  list.HandleEvent(scroll);
  return list.topItem != before;
}

void Run(HuxWindow& window, std::vector<Phase>& phases, int& rowsShown) {
  auto* list = new HuxTreeList(0, 0, 1, 1);
  list->SetCoordinateType(2);
  list->SetRegion(HuxPixelRegion(10, 10, 309, 413));
  list->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  window.Add(list);
  Pump();
  rowsShown = list->RowsShown();
  std::vector<HuxTreeItem*> tops;
  char text[32];
  int sub = kSub;
  MeasurePainted(phases[0], *list, [&](int64_t) {
    if (sub == kSub) {
      if (static_cast<int>(tops.size()) == kTop) return false;
      std::snprintf(text, sizeof text, "Top %03d", static_cast<int>(tops.size()));
      auto* top = new HuxTreeItem(nullptr, nullptr, text);
      top->SetExpandable(1);
      list->Add(top);
      tops.push_back(top);
      sub = 0;
      return true;
    }
    std::snprintf(text, sizeof text, "Item %03d.%03d", static_cast<int>(tops.size()) - 1, sub++);
    tops.back()->Add(new HuxTreeItem(nullptr, nullptr, text));
    return true;
  });
  auto expandEach = [&](uint8_t flag) {
    return [&tops, flag](int64_t step) {
      if (step == kTop) return false;
      tops[static_cast<size_t>(step)]->SetExpanded(flag);
      return true;
    };
  };
  MeasurePainted(phases[1], *list, expandEach(1));
  MeasurePainted(phases[2], *list, [&](int64_t step) { return step < kRowSteps && Scroll(*list, 1); });
  MeasurePainted(phases[3], *list, [&](int64_t) { return Scroll(*list, list->RowsShown() - 1); });
  MeasurePainted(phases[4], *list, expandEach(0));
  if (list->CountVisibleItems() != kTop || list->RecountVisibleItems() != kTop) std::abort();
  delete window.Subtract(list);
  Pump();
}
}  // namespace

void RunNativeTreePhases(int runs) {
  benchwindow::ShownWindow screen(20, 20, 359, 459);
  std::vector<Phase> phases = treebench::Phases("scroll on by page (per page)");
  std::vector<Phase> warmUp = phases;
  int rowsShown = 0;
  Run(screen.window, warmUp, rowsShown);
  for (int r = 0; r < runs; ++r) Run(screen.window, phases, rowsShown);
  std::printf("shown under Wine: %d items, %d rows shown, median of %d runs, each step painted\n",
              kTop * (kSub + 1), rowsShown, runs);
  treebench::Print(phases, true);
}
