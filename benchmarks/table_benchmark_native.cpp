// Times the table's steps on 1,000 and 100,000 virtual rows in a shown
// window under Wine: each step is followed by the paint it asked for
// (UpdateWindow), so the time holds the fills, the layout and the drawing
// through the display. Counted per step: the rows filled, the layouts (the
// vertical scroll bar's update that ends every layout) and the table's
// draws.
#include "table_benchmark_native.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxTableRecord.hpp"
#include "platform/HuxWindows.hpp"
#include "shown_benchmark_window.hpp"
#include "table_benchmark_steps.hpp"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kByOne = 200;
constexpr int kRecord = 18;

using benchwindow::Pump;

using tablebench::Counts;

// Numbered rows in three columns, with a column header and a vertical bar.
class ShownTable : public tablebench::CountedTable {
 public:
  explicit ShownTable(int rows) : CountedTable(1, 1, 0, 1) {
    SetCoordinateType(2);
    SetColumnHeaderHeight(20);
    for (int column = 0; column < 3; ++column) {
      auto* field = new HuxString(0, 0, 1, "");
      AddWithHeader(field, "Column", nullptr);
      field->SetCoordinateType(2);
      field->SetRegion(HuxPixelRegion(column * 100, 0, column * 100 + 99, kRecord - 1));
    }
    SetRecordHeight(kRecord, 2);
    SetMaxRecords(rows - 1);
    Add(new HuxScrollBar(HuxScrollBar::kVertical));
    SetRegion(HuxPixelRegion(10, 10, 339, 10 + 20 + tablebench::kShown * (kRecord + 1) + 4));
  }
};

struct Result {
  double microsPerStep;
  Counts counts;  // of the last run
  int shown;
};

Result Measure(HuxWindow& window, int rows, const tablebench::Step& step, int runs) {
  std::vector<double> times;
  Result result{};
  // The first run warms up: not counted.
  for (int run = -1; run < runs; ++run) {
    auto* table = new ShownTable(rows);
    window.Add(table);
    Pump();
    HWND own = static_cast<HWND>(table->osHandle);
    UpdateWindow(own);
    table->counts = Counts();
    const auto start = Clock::now();
    for (int i = 0; i < step.stepsPerRun; ++i) {
      step.step(*table, i);
      UpdateWindow(own);
    }
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (run >= 0) times.push_back(micros / step.stepsPerRun);
    result.counts = table->counts;
    result.shown = table->ShownCount();
    delete window.Subtract(table);
    Pump();
  }
  result.microsPerStep = benchruns::Median(times);
  return result;
}

void PrintPerStep(const char* label, long count, int steps) {
  std::printf(" %s %ld.%02ld", label, count / steps, count * 100 / steps % 100);
}
}  // namespace

void RunNativeTablePhases(int runs) {
  benchwindow::ShownWindow shown(20, 20, 399, 479);
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 20;
  HuxWindow& window = shown.window;
  std::printf("shown in a native window under Wine, each step painted, median of %d runs\n", runs);
  for (const tablebench::Step& step : tablebench::Steps(kByOne)) {
    const Result small = Measure(window, 1000, step, runs);
    const Result large = Measure(window, 100000, step, runs);
    std::printf("%-26s 1,000 rows %7.2f us/step  100,000 rows %7.2f us/step  ratio %.2f\n", step.name,
                small.microsPerStep, large.microsPerStep, large.microsPerStep / small.microsPerStep);
    for (const Result* r : {&small, &large}) {
      std::printf("%-26s   %d shown, per step:", "", r->shown);
      PrintPerStep("fills", r->counts.fills, step.stepsPerRun);
      PrintPerStep(" layouts", r->counts.layouts, step.stepsPerRun);
      PrintPerStep(" draws", r->counts.draws, step.stepsPerRun);
      std::printf("\n");
    }
    std::fflush(stdout);
  }
}
