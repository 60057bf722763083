// Times the native side of the lists on 1,000 and 10,000 string items in a
// shown window: filling the control when the list gets its native window
// (redrawing off meanwhile), rebuilding it after a sort, selecting every
// item of an extended-selection list (or 1,000 spread over a combo box),
// and scrolling a list box through all its entries a page at a time with
// each page painted.
#include "list_benchmark_native.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "shown_benchmark_window.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kSelections = 1000;

using benchwindow::Pump;

// A list window of the items, not yet shown, and the list holding them.
struct Shown {
  HuxWindow& window;
  HuxListWindow* list = nullptr;
  HuxVtList* items = nullptr;

  Shown(HuxWindow& shownWindow, bool combo, int count) : window(shownWindow) {
    if (combo) {
      auto* box = new HuxComboBox(0, 0, 1, 1);
      items = box->list;
      list = box;
    } else {
      items = new HuxVtList(0, 0, 1, 1);
      items->SetSelectionType(2);
      list = items;
    }
    list->SetCoordinateType(2);
    list->SetRegion(HuxPixelRegion(10, 10, 209, combo ? 33 : 309));
    char text[32];
    for (int i = count - 1; i >= 0; --i) {
      std::snprintf(text, sizeof text, "Item %05d", i);
      list->Add(new HuxString(0, 0, 10, text));
    }
  }
  ~Shown() { delete window.Subtract(list); }
  void Show() {
    window.Add(list);
    Pump();
  }
};

struct NativePhase {
  const char* name;
  bool comboToo;
  bool shownFirst;
  std::function<void(Shown&)> step;
  std::function<int(int items, bool combo)> count;
};

int Items(int items, bool) { return items; }

void ScrollThrough(Shown& shown) {
  HWND control = static_cast<HWND>(shown.list->osHandle);
  RECT client;
  GetClientRect(control, &client);
  const auto height = static_cast<int>(SendMessageA(control, LB_GETITEMHEIGHT, 0, 0));
  const int page = std::max(1, static_cast<int>(client.bottom) / std::max(1, height));
  const auto count = static_cast<int>(SendMessageA(control, LB_GETCOUNT, 0, 0));
  for (int top = 0; top < count; top += page) {
    SendMessageA(control, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    UpdateWindow(control);
  }
}

std::vector<NativePhase> Phases() {
  return {
      {"fill natively", true, false, [](Shown& s) { s.Show(); }, Items},
      {"rebuild", true, true, [](Shown& s) { s.list->RebuildNativeList(); }, Items},
      {"select natively", true, true,
       [](Shown& s) {
         const int total = s.items->Count();
         const int step = s.list == s.items ? 1 : std::max(1, total / kSelections);
         int i = 0;
         for (HuxElement* e = s.items->first; e != nullptr; e = e->next, ++i)
           if (i % step == 0) static_cast<HuxWindowObject*>(e)->SetSelected(1);
       },
       [](int items, bool combo) { return combo ? std::min(items, kSelections) : items; }},
      {"scroll", false, true, ScrollThrough, Items},
  };
}
}  // namespace

void RunNativeListPhases(int runs) {
  benchwindow::ShownWindow screen(20, 20, 259, 359);
  HuxWindow& window = screen.window;
  const int sizes[] = {1000, 10000};
  for (bool combo : {false, true}) {
    for (const NativePhase& phase : Phases()) {
      if (combo && !phase.comboToo) continue;
      double median[2];
      double perItem[2];
      for (int s = 0; s < 2; ++s) {
        std::vector<double> seconds;
        // The first run warms the allocator and the control up: not counted.
        for (int r = -1; r < runs; ++r) {
          Shown shown(window, combo, sizes[s]);
          if (phase.shownFirst) shown.Show();
          auto start = Clock::now();
          phase.step(shown);
          if (r >= 0) seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        median[s] = benchruns::Median(seconds);
        perItem[s] = median[s] * 1e6 / phase.count(sizes[s], combo);
      }
      std::printf("%-12s %-16s %12.5f %12.3f %12.5f %12.3f %7.2f\n", combo ? "combo box" : "vertical", phase.name,
                  median[0], perItem[0], median[1], perItem[1], perItem[1] / perItem[0]);
      std::fflush(stdout);
    }
  }
}
