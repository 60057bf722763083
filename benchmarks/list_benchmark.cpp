// Times the lists on 1,000 and 10,000 string items, in a vertical list and
// in a combo box (whose items live in the list it embeds): adding them
// unsorted, adding them with automatic sorting on (each lands in text
// order), sorting a list filled unsorted (switching automatic sorting on),
// and selecting: every item of an extended-selection list, and in the
// single-selection combo box 1,000 items spread over it (each selection
// takes the one before away). The items come in a shuffled order of their
// texts. Prints the median of the runs per phase (after one run not
// counted), the time per item, and the ratio of the per-item times at
// 10,000 and 1,000 items (1 is flat); then how many compares one sorted
// insert takes at either size. In the Windows build (under Wine) the
// native phases follow (list_benchmark_native.cpp).
// Usage: list_benchmark [RUNS]   (default 9)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#ifdef _WIN32
#include "list_benchmark_native.hpp"
#endif
#include "objects/HuxComboBox.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kSelections = 1000;

// "Item 00000" to "Item n-1", shuffled the same way every run.
std::vector<std::string> Texts(int count) {
  std::vector<std::string> texts;
  char text[32];
  for (int i = 0; i < count; ++i) {
    std::snprintf(text, sizeof text, "Item %05d", i);
    texts.push_back(text);
  }
  std::shuffle(texts.begin(), texts.end(), std::mt19937(12345));
  return texts;
}

// A vertical list, or a combo box, and the list that holds its items.
struct Subject {
  std::unique_ptr<HuxListWindow> window;
  HuxVtList* items;
};

Subject Make(bool combo) {
  if (combo) {
    auto* box = new HuxComboBox(0, 0, 20, 10);
    return {std::unique_ptr<HuxListWindow>(box), box->list};
  }
  auto* list = new HuxVtList(0, 0, 20, 10);
  list->SetSelectionType(2);
  return {std::unique_ptr<HuxListWindow>(list), list};
}

void Fill(HuxListWindow& window, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) window.Add(new HuxString(0, 0, 10, text.c_str()));
}

// Seconds of the timed step on a subject the set-up made.
double Time(bool combo, const std::function<void(Subject&)>& setUp, const std::function<void(Subject&)>& step) {
  Subject subject = Make(combo);
  setUp(subject);
  auto start = Clock::now();
  step(subject);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Phase {
  const char* name;
  std::function<void(Subject&)> setUp;
  std::function<void(Subject&)> step;
  // The number of items or selections the time is shared by.
  std::function<int(int items, bool combo)> count;
};

int Items(int items, bool) { return items; }

long compares = 0;

int CountedCompareByText(HuxElement* a, HuxElement* b) {
  ++compares;
  return HuxWindow::CompareByText(a, b);
}

// The compares per item of filling a list in text order.
double ComparesPerSortedInsert(const std::vector<std::string>& texts) {
  HuxVtList list(0, 0, 20, 10);
  list.SetCompareFunction(CountedCompareByText);
  compares = 0;
  Fill(list, texts);
  return static_cast<double>(compares) / static_cast<double>(texts.size());
}

std::vector<Phase> Phases(const std::vector<std::string>& texts) {
  auto nothing = [](Subject&) {};
  auto fill = [&texts](Subject& s) { Fill(*s.window, texts); };
  return {
      {"add unsorted", nothing, fill, Items},
      {"add auto-sorted", [](Subject& s) { s.window->SetAutoSort(1); }, fill, Items},
      {"sort", fill, [](Subject& s) { s.window->SetAutoSort(1); }, Items},
      {"select", fill,
       [](Subject& s) {
         const int total = s.items->Count();
         const bool single = s.items->selectionType == 0;
         const int step = single ? std::max(1, total / kSelections) : 1;
         int i = 0;
         for (HuxElement* e = s.items->first; e != nullptr; e = e->next, ++i)
           if (i % step == 0) static_cast<HuxWindowObject*>(e)->SetSelected(1);
       },
       [](int items, bool combo) { return combo ? std::min(items, kSelections) : items; }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 9);
  const int sizes[] = {1000, 10000};
  std::printf("%-12s %-16s %12s %12s %12s %12s %7s\n", "window", "phase", "1,000 (s)", "per item (us)",
              "10,000 (s)", "per item (us)", "ratio");
  for (bool combo : {false, true}) {
    const char* windowName = combo ? "combo box" : "vertical";
    std::vector<std::string> texts[2] = {Texts(sizes[0]), Texts(sizes[1])};
    const size_t phaseCount = Phases(texts[0]).size();
    for (size_t p = 0; p < phaseCount; ++p) {
      double median[2];
      double perItem[2];
      const char* phaseName = "";
      for (int s = 0; s < 2; ++s) {
        const Phase phase = Phases(texts[s])[p];
        phaseName = phase.name;
        Time(combo, phase.setUp, phase.step);  // warms the allocator up
        std::vector<double> seconds;
        for (int r = 0; r < runs; ++r) seconds.push_back(Time(combo, phase.setUp, phase.step));
        median[s] = benchruns::Median(seconds);
        perItem[s] = median[s] * 1e6 / phase.count(sizes[s], combo);
      }
      std::printf("%-12s %-16s %12.5f %12.3f %12.5f %12.3f %7.2f\n", windowName, phaseName, median[0], perItem[0],
                  median[1], perItem[1], perItem[1] / perItem[0]);
    }
  }
  std::printf("compares per sorted insert: %.1f at 1,000 items, %.1f at 10,000\n",
              ComparesPerSortedInsert(Texts(sizes[0])), ComparesPerSortedInsert(Texts(sizes[1])));
#ifdef _WIN32
  // Under Wine the controls too: filled, rebuilt, selected and scrolled.
  RunNativeListPhases(runs);
#endif
  return 0;
}
