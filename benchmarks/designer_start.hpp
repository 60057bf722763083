// The designer start-up benchmark's runs: a program started in its own
// directory with VORN_DESIGNER_LOG naming a log, timed from CreateProcessA
// until the log holds its "ready" line, then closed; and what the log said
// before that line. Windows only.
#pragma once

#include <string>

namespace startbench {

// What a program's log held before its "ready" line.
struct LogFacts {
  // The distinct paths of its "place" lines that lie inside a window
  // (holding a "~"): every named object of the window shown, menu entries
  // included.
  int children = 0;
  // The first "window TITLE L T R B" line (screen pixels, right and bottom
  // exclusive); empty title when there was none.
  std::string title;
  long left = 0, top = 0, right = 0, bottom = 0;
};

// Reads the lines before the first "ready" line; false when there is none.
bool ReadLogFacts(const std::string& logText, LogFacts& facts);

// Starts PROGRAM ARGUMENTS in the program's directory with VORN_DESIGNER_LOG
// set to logPath (removed first), waits up to two minutes for "ready" and
// sets the milliseconds from CreateProcessA to the moment the line was seen;
// then asks the program to close (WM_CLOSE to its window) and waits for it to
// end. False, said on stderr, when it could not start, ended before "ready"
// or never got there.
bool TimeStart(const std::string& program, const std::string& arguments, const std::string& logPath,
               double& milliseconds, LogFacts& facts);

}  // namespace startbench
