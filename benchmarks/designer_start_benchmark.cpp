// Times the designer's start-up: vorned32.exe started in its own directory
// with VORN_DESIGNER_LOG set, from CreateProcessA until its log says "ready"
// (after the main window's first paint), against a plain Win32 program
// (designer_start_plain.exe) that makes a frame of the main window's place
// with as many child windows as the main window showed (its "place" lines,
// menu entries counted) and writes "ready" to the same kind of log after its
// first finished paint. The two alternate.
// Modes:
//   count  starts the designer once and writes what the plain side copies
//          (its children and its frame) into the facts file;
//   cold   one start of each side chosen, printed as "cold SIDE MS": the
//          caller ends the Wine server before each (scripts/benchmark.sh
//          designer does);
//   warm   RUNS starts of each side after one not counted; prints the medians
//          and their ratio, with the cold medians of the cold file.
// The goal: the designer within 1.5 times the plain program. Windows only;
// run under Wine by scripts/benchmark.sh designer.
// Usage: designer_start_benchmark [RUNS] [both|framework|plain] [warm|cold|count]
//          [--designer PROGRAM] [--plain PROGRAM] [--facts FILE] [--cold FILE]
//        (default 21 both warm; the programs default to ..\designer\vorned32.exe
//        and designer_start_plain.exe beside the benchmark)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "designer_start.hpp"
#include "platform/HuxWindows.hpp"

namespace {

using startbench::LogFacts;

struct Options {
  std::string mode = "warm";
  std::string designer, plain, factsFile, coldFile;
};

const char kUsage[] =
    "usage: designer_start_benchmark [RUNS] [both|framework|plain] [warm|cold|count]\n"
    "         [--designer PROGRAM] [--plain PROGRAM] [--facts FILE] [--cold FILE]\n";

std::string FullPath(const std::string& path) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return length > 0 && length < sizeof full ? std::string(full) : path;
}

std::string BesideBenchmark(const char* name) {
  char self[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, self, sizeof self);
  std::string directory = length > 0 && length < sizeof self ? std::string(self, length) : std::string();
  size_t slash = directory.find_last_of("\\/");
  directory = slash == std::string::npos ? std::string(".") : directory.substr(0, slash);
  return FullPath(directory + "\\" + name);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadOptions(int argc, char** argv, Options& options) {
  int next = 3;
  if (argc > 3 && argv[3][0] != '-') {
    options.mode = argv[3];
    next = 4;
  }
  if (options.mode != "warm" && options.mode != "cold" && options.mode != "count") return false;
  for (int i = next; i < argc; i += 2) {
    if (i + 1 >= argc) return false;
    const std::string value = argv[i + 1];
    if (std::strcmp(argv[i], "--designer") == 0) options.designer = FullPath(value);
    else if (std::strcmp(argv[i], "--plain") == 0) options.plain = FullPath(value);
    else if (std::strcmp(argv[i], "--facts") == 0) options.factsFile = value;
    else if (std::strcmp(argv[i], "--cold") == 0) options.coldFile = value;
    else return false;
  }
  if (options.designer.empty()) options.designer = BesideBenchmark("..\\designer\\vorned32.exe");
  if (options.plain.empty()) options.plain = BesideBenchmark("designer_start_plain.exe");
  return true;
}

// The log in a file of its own under the system's temporary folder.
std::string LogPath() {
  char base[MAX_PATH];
  DWORD length = GetTempPathA(sizeof base, base);
  std::string folder = length > 0 && length < sizeof base ? std::string(base) : std::string(".\\");
  return folder + "vorndesignerstart" + std::to_string(GetCurrentProcessId()) + ".log";
}

// What the plain side copies of the designer's window: kept between the
// benchmark's runs in the facts file.
bool WriteFacts(const std::string& path, const LogFacts& facts) {
  std::ofstream out(path);
  out << "children " << facts.children << "\nframe " << facts.left << " " << facts.top << " " << facts.right << " "
      << facts.bottom << "\ntitle " << facts.title << "\n";
  return static_cast<bool>(out);
}

bool ReadFacts(const std::string& path, LogFacts& facts) {
  std::ifstream in(path);
  std::string word;
  bool children = false, frame = false;
  while (in >> word) {
    if (word == "children") children = static_cast<bool>(in >> facts.children);
    else if (word == "frame") frame = static_cast<bool>(in >> facts.left >> facts.top >> facts.right >> facts.bottom);
    else if (word == "title") std::getline(in >> std::ws, facts.title);
  }
  return children && frame;
}

// The plain program's arguments: the children, then the frame's place when
// the designer logged its window.
std::string PlainArguments(const LogFacts& facts) {
  std::string arguments = std::to_string(facts.children);
  if (facts.right > facts.left && facts.bottom > facts.top)
    arguments += " " + std::to_string(facts.left) + " " + std::to_string(facts.top) + " " +
                 std::to_string(facts.right) + " " + std::to_string(facts.bottom);
  return arguments;
}

// The cold file's "cold SIDE MS" lines, by side.
void ReadColdFile(const std::string& path, std::vector<double>& framework, std::vector<double>& plain) {
  std::ifstream in(path);
  std::string word, side;
  double milliseconds = 0;
  while (in >> word >> side >> milliseconds) {
    if (word != "cold") continue;
    if (side == "framework") framework.push_back(milliseconds);
    else if (side == "plain") plain.push_back(milliseconds);
  }
}

void PrintRow(const char* label, const std::vector<double>& framework, const std::vector<double>& plain) {
  if (framework.empty() && plain.empty()) return;
  std::printf("  %-6s", label);
  if (!framework.empty()) std::printf("  %9.1f ms (%2zu runs)", benchruns::Median(framework), framework.size());
  else std::printf("  %22s", "-");
  if (!plain.empty()) std::printf("  %9.1f ms (%2zu runs)", benchruns::Median(plain), plain.size());
  else std::printf("  %22s", "-");
  if (!framework.empty() && !plain.empty())
    std::printf("  %5.2f", benchruns::Median(framework) / benchruns::Median(plain));
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchruns::RunChoice choice;
  Options options;
  if (!benchruns::ReadRunChoice(argc, argv, 21, choice) || !ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const std::string logPath = LogPath();
  LogFacts facts;
  bool known = !options.factsFile.empty() && options.mode != "count" && ReadFacts(options.factsFile, facts);
  double milliseconds = 0;

  // The designer's window, learnt from one start when not given.
  if (!known && (options.mode == "count" || !choice.framework)) {
    if (!startbench::TimeStart(options.designer, "", logPath, milliseconds, facts)) return 1;
    known = true;
  }
  if (options.mode == "count") {
    std::printf("designer window \"%s\" at %ld %ld %ld %ld, %d children\n", facts.title.c_str(), facts.left,
                facts.top, facts.right, facts.bottom, facts.children);
    if (!options.factsFile.empty() && !WriteFacts(options.factsFile, facts)) {
      std::fprintf(stderr, "designer_start_benchmark: %s cannot be written\n", options.factsFile.c_str());
      return 1;
    }
    return 0;
  }

  if (options.mode == "cold") {
    if (choice.framework) {
      LogFacts seen;
      if (!startbench::TimeStart(options.designer, "", logPath, milliseconds, seen)) return 1;
      std::printf("cold framework %.3f\n", milliseconds);
      if (!known) facts = seen, known = true;
    }
    if (choice.plain) {
      if (!startbench::TimeStart(options.plain, PlainArguments(facts), logPath, milliseconds, facts)) return 1;
      std::printf("cold plain %.3f\n", milliseconds);
    }
    return 0;
  }

  // Warm: the sides alternate; the first start of each is not counted.
  std::vector<double> frameworkTimes, plainTimes;
  for (int run = 0; run <= choice.runs; ++run) {
    if (choice.framework) {
      LogFacts seen;
      if (!startbench::TimeStart(options.designer, "", logPath, milliseconds, seen)) return 1;
      if (run > 0) frameworkTimes.push_back(milliseconds);
      if (!known) facts = seen, known = true;
    }
    if (choice.plain) {
      LogFacts seen;
      if (!startbench::TimeStart(options.plain, PlainArguments(facts), logPath, milliseconds, seen)) return 1;
      if (run > 0) plainTimes.push_back(milliseconds);
      if (seen.children != facts.children)
        std::fprintf(stderr, "designer_start_benchmark: the plain program showed %d children, not %d\n",
                     seen.children, facts.children);
    }
  }
  std::vector<double> coldFramework, coldPlain;
  if (!options.coldFile.empty()) ReadColdFile(options.coldFile, coldFramework, coldPlain);

  std::printf("designer start-up: from CreateProcessA to the log's \"ready\" (the main window's first paint)\n");
  std::printf("  framework:   %s\n", NameOf(options.designer).c_str());
  std::printf("  plain Win32: %s, %d child windows (the designer's, menu entries counted) in a frame of %ld x %ld\n",
              NameOf(options.plain).c_str(), facts.children, facts.right - facts.left, facts.bottom - facts.top);
  if (NameOf(options.designer) == NameOf(options.plain))
    std::printf("  (the plain program stands in for the designer on both sides)\n");
  std::printf("  %-6s  %22s  %22s  %5s\n", "", "framework, median", "plain Win32, median", "ratio");
  PrintRow("cold", coldFramework, coldPlain);
  PrintRow("warm", frameworkTimes, plainTimes);
  std::printf("  cold: the first start after the Wine server was ended; goal: ratio at most 1.5\n");
  return 0;
}
