// Times the persistence's name tables on 1,000 and 100,000 user functions, as
// a generated program installs them at every start and its windows find them
// when they are read: adding every name (AddUserFunction) and finding every
// name (GetUserFunction), in the order added. Against them, in the same run,
// a std::unordered_map from std::string to the function takes the same names
// (emplace) and finds them (find). The names are those a generated program
// has, longer than a std::string keeps inside itself, so both sides copy each
// name once. Prints the median of the runs (after one run not counted) per
// side, the time per name, the ratio of the table's time to the map's, and
// the ratio of the per-name times at 100,000 and 1,000 names (1 is flat).
// Usage: names_benchmark [RUNS]   (default 9)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchmark_runs.hpp"
#include "foundation/HuxObjectPersistence.hpp"

namespace {
using Clock = std::chrono::steady_clock;

int32_t OnAction(HuxWindowObject*, HuxEventStruct&, int32_t code) { return code; }

// "Window0000_OnButton00Click" and on: a hundred functions a window.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  char name[48];
  for (int i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, "Window%04d_OnButton%02dClick", i / 100, i % 100);
    names.push_back(name);
  }
  return names;
}

struct Times {
  double add;
  double find;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Every name that is not found counts, so that the finds cannot be skipped.
int missing = 0;

Times TimeTable(const std::vector<std::string>& names) {
  HuxObjectPersistence persistence;
  auto start = Clock::now();
  for (const std::string& name : names) persistence.AddUserFunction(name.c_str(), OnAction);
  Times times{Since(start), 0};
  start = Clock::now();
  for (const std::string& name : names) missing += persistence.GetUserFunction(name.c_str()) == nullptr;
  times.find = Since(start);
  return times;
}

Times TimeMap(const std::vector<std::string>& names) {
  std::unordered_map<std::string, HuxUserFunction> map;
  auto start = Clock::now();
  for (const std::string& name : names) map.emplace(name, OnAction);
  Times times{Since(start), 0};
  start = Clock::now();
  for (const std::string& name : names) missing += map.find(name) == map.end();
  times.find = Since(start);
  return times;
}

// The medians of the runs, the sides alternating.
void Medians(const std::vector<std::string>& names, int runs, Times& table, Times& map) {
  TimeTable(names);  // warms the allocator up
  TimeMap(names);
  std::vector<double> tableAdd, tableFind, mapAdd, mapFind;
  for (int r = 0; r < runs; ++r) {
    Times t = TimeTable(names);
    Times m = TimeMap(names);
    tableAdd.push_back(t.add);
    tableFind.push_back(t.find);
    mapAdd.push_back(m.add);
    mapFind.push_back(m.find);
  }
  table = {benchruns::Median(tableAdd), benchruns::Median(tableFind)};
  map = {benchruns::Median(mapAdd), benchruns::Median(mapFind)};
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 9);
  const int sizes[] = {1000, 100000};
  double perName[2][2] = {};  // [size][add, find] of the table, nanoseconds
  std::printf("%-8s %-6s %12s %12s %12s %12s %7s\n", "names", "phase", "table (s)", "per name (ns)", "map (s)",
              "per name (ns)", "ratio");
  for (int s = 0; s < 2; ++s) {
    const std::vector<std::string> names = Names(sizes[s]);
    Times table, map;
    Medians(names, runs, table, map);
    const double count = sizes[s];
    const struct {
      const char* phase;
      double table, map;
    } rows[] = {{"add", table.add, map.add}, {"find", table.find, map.find}};
    for (int p = 0; p < 2; ++p) {
      perName[s][p] = rows[p].table * 1e9 / count;
      std::printf("%-8d %-6s %12.6f %12.1f %12.6f %12.1f %7.2f\n", sizes[s], rows[p].phase, rows[p].table,
                  perName[s][p], rows[p].map, rows[p].map * 1e9 / count, rows[p].table / rows[p].map);
    }
  }
  std::printf("per name at 100,000 against 1,000: add %.2f, find %.2f\n", perName[1][0] / perName[0][0],
              perName[1][1] / perName[0][1]);
  if (missing != 0) std::printf("%d names not found\n", missing);
  return missing != 0 ? 1 : 0;
}
