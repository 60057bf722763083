// Times a virtual table of 1,000 and 100,000 rows with twenty rows shown,
// and counts what each step costs besides the time: the rows filled, the
// layouts and the redraw requests the table receives. The steps: scrolling
// by one row (down, then back up), by a page of the rows shown, and jumping
// to the last row and back to the first. Only the copies that show new rows
// may be filled, so a scroll by one fills one row, a page and a jump the
// rows shown, and the time per step does not grow with the rows. In the
// Windows build (under Wine) the same steps are timed on a table shown in a
// native window instead, each step painted, with the draws counted too (the
// stand-in handle of the table without windows is no window there).
// Usage: table_benchmark [RUNS]   (default 9)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "table_benchmark_steps.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableRecord.hpp"
#ifdef _WIN32
#include "table_benchmark_native.hpp"
#endif

namespace {
using Clock = std::chrono::steady_clock;

using tablebench::kShown;
constexpr int kSteps = 2000;

using tablebench::Counts;

// Numbered rows in three columns of a client area that shows kShown.
class CountingTable : public tablebench::CountedTable {
 public:
  explicit CountingTable(int rows) : CountedTable(100, 5, 0, 0) {
    for (const char* name : {"a", "b", "c"}) AddWithHeader(new HuxString(0, 0, 10, name), nullptr, nullptr);
    SetRecordHeight(10, 2);
    SetMaxRecords(rows - 1);
    clientRegion = HuxPixelRegion(0, 0, 399, kShown * 11);
    static char window;  // a native window as far as the layout asks
    osHandle = &window;
    SendSelf(S_SIZED);
  }
  ~CountingTable() override { osHandle = nullptr; }
};

using Phase = tablebench::Step;

struct Result {
  double microsPerStep;
  Counts perStep;  // averaged over the steps of one run, times 100
};

Result Measure(int rows, const Phase& phase, int runs) {
  std::vector<double> times;
  Counts counted;
  for (int run = 0; run <= runs; ++run) {
    CountingTable table(rows);
    table.counts = Counts();
    Clock::time_point start = Clock::now();
    for (int i = 0; i < phase.stepsPerRun; ++i) phase.step(table, i);
    double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (run == 0) continue;  // the first run warms up
    times.push_back(micros / phase.stepsPerRun);
    counted = table.counts;
  }
  Counts perStep;
  perStep.fills = counted.fills * 100 / phase.stepsPerRun;
  perStep.layouts = counted.layouts * 100 / phase.stepsPerRun;
  perStep.redraws = counted.redraws * 100 / phase.stepsPerRun;
  return {benchruns::Median(times), perStep};
}
}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 9;
  if (runs < 1) runs = 1;
#ifdef _WIN32
  RunNativeTablePhases(runs);
  return 0;
#endif
  std::printf("table of virtual rows, %d shown, median of %d runs\n", kShown, runs);
  for (const Phase& phase : tablebench::Steps(kSteps)) {
    Result small = Measure(1000, phase, runs);
    Result large = Measure(100000, phase, runs);
    std::printf("%-26s 1,000 rows %7.2f us/step  100,000 rows %7.2f us/step  ratio %.2f\n", phase.name,
                small.microsPerStep, large.microsPerStep, large.microsPerStep / small.microsPerStep);
    for (const Result* r : {&small, &large})
      std::printf("%-26s   per step: fills %ld.%02ld  layouts %ld.%02ld  redraws %ld.%02ld\n", "",
                  r->perStep.fills / 100, r->perStep.fills % 100, r->perStep.layouts / 100,
                  r->perStep.layouts % 100, r->perStep.redraws / 100, r->perStep.redraws % 100);
  }
  return 0;
}
