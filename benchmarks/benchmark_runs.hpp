// What the framework-against-plain-Win32 benchmarks share: their arguments
// ([RUNS] [both|framework|plain]) and the median of their runs.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace benchruns {

struct RunChoice {
  int runs = 0;
  bool framework = true;
  bool plain = true;
};

// False for a side that is neither of the three.
inline bool ReadRunChoice(int argc, char** argv, int defaultRuns, RunChoice& choice) {
  choice.runs = argc > 1 ? std::atoi(argv[1]) : defaultRuns;
  if (choice.runs < 1) choice.runs = 1;
  const char* which = argc > 2 ? argv[2] : "both";
  choice.framework = std::strcmp(which, "plain") != 0;
  choice.plain = std::strcmp(which, "framework") != 0;
  return choice.framework || choice.plain;
}

// [RUNS] [SIDE] before the options: the index of the first option, or -1
// for a side that is neither of the three.
inline int ReadLeadingRunChoice(int argc, char** argv, int defaultRuns, RunChoice& choice) {
  int first = 1;
  while (first < argc && first < 3 && argv[first][0] != '-') ++first;
  return ReadRunChoice(first, argv, defaultRuns, choice) ? first : -1;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace benchruns
