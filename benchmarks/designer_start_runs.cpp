// Starting, timing and closing one program of the designer start-up
// benchmark, and reading its log.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

#include "designer_start.hpp"
#include "platform/HuxWindows.hpp"

namespace startbench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kReadyTimeoutMs = 120000;  // a cold Wine may take its time
// Bounds two separate waits: the one after a window is asked to close, and the one after a process
// is ended by force.
constexpr DWORD kEndTimeoutMs = 15000;

// Drops one trailing '\r' per line, so a log with CRLF endings still matches the exact comparison
// with "ready" in ReadLogFacts. Empty lines are kept, and a last line without a newline is
// returned too.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// "WORD TEXT L T R B": TEXT (which may hold spaces) and the four numbers;
// false when the line does not end with four numbers.
bool SplitPlaceLine(const std::string& line, size_t wordLength, std::string& text, long box[4]) {
  size_t end = line.size();
  // The numbers are taken from the right, because TEXT may hold spaces itself. For "place a b 1 2
  // 30 40" with wordLength 5, the loop takes 40, 30, 2 and 1 and leaves end at 9, so the text is
  // the three characters from index 6, "a b".
  for (int i = 3; i >= 0; --i) {
    size_t space = line.rfind(' ', end - 1);
    // The last test refuses an empty number, as two adjacent spaces would give.
    if (space == std::string::npos || space < wordLength || space + 1 >= end) return false;
    const std::string number = line.substr(space + 1, end - space - 1);
    char* stop = nullptr;
    box[i] = std::strtol(number.c_str(), &stop, 10);
    // The whole piece must be a number: "12x" stops at the 'x' and fails. By then box may already
    // be partly overwritten, so callers use it only after true.
    if (stop == number.c_str() || *stop != '\0') return false;
    end = space;
  }
  // "place 1 2 3 4" ends up here: the fourth number uses up the space after the word, so no text
  // is left.
  if (end <= wordLength) return false;
  text = line.substr(wordLength + 1, end - wordLength - 1);
  return true;
}

bool StartsWith(const std::string& line, const char* word) { return line.compare(0, std::strlen(word), word) == 0; }

// The whole log as it is now; empty when it cannot be read (not yet made).
std::string ReadLog(const std::string& path) {
  // The log is polled while the started program may still have it open for writing; without the
  // write sharing, this open would fail then.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::string();
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

// Accepts "ready" only as a whole line, so "already" does not count. The end of the text also ends
// the line, since a poll may see the word before its newline.
bool HasReadyLine(const std::string& text) {
  size_t at = 0;
  while ((at = text.find("ready", at)) != std::string::npos) {
    const bool lineStart = at == 0 || text[at - 1] == '\n';
    const size_t after = at + 5;
    const bool lineEnd = after == text.size() || text[after] == '\n' || text[after] == '\r';
    if (lineStart && lineEnd) return true;
    at = after;
  }
  return false;
}

// Handed to CollectWindow through the LPARAM of EnumWindows. An empty title matches every visible
// window of the process.
struct WindowSearch {
  DWORD process;
  std::string title;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // TRUE keeps the enumeration going; FALSE would end it at the first window that does not match.
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  if (!search->title.empty()) {
    char title[512];
    GetWindowTextA(window, title, sizeof title);
    if (search->title != title) return TRUE;
  }
  search->found.push_back(window);
  return TRUE;
}

// Asks the program to close its window (the one of the logged title, else
// every visible top-level one) and waits for it to end; ends it by force
// when it does not.
void CloseProgram(const PROCESS_INFORMATION& started, const std::string& title, const std::string& program) {
  WindowSearch search{started.dwProcessId, title, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found.empty() && !title.empty()) {
    search.title.clear();
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  }
  // Posting returns at once, so a program that no longer handles messages cannot block here; the
  // wait below sets the limit.
  for (HWND window : search.found) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(started.hProcess, kEndTimeoutMs) != WAIT_OBJECT_0) {
    std::fprintf(stderr, "designer_start_benchmark: %s did not end when its window was closed; ended by force\n",
                 program.c_str());
    TerminateProcess(started.hProcess, 1);
    // TerminateProcess only starts the ending. Waiting lets the process release its files before
    // the caller goes on.
    WaitForSingleObject(started.hProcess, kEndTimeoutMs);
    return;
  }
  DWORD code = 0;
  GetExitCodeProcess(started.hProcess, &code);
  if (code != 0) std::fprintf(stderr, "designer_start_benchmark: %s ended with %lu\n", program.c_str(), code);
}

// "C:\bin\a.exe" gives "C:\bin"; a bare "a.exe" gives ".".
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

// Reads up to the first "ready" line and ignores what follows. Without one it returns false, and
// children is not set from the paths gathered.
bool ReadLogFacts(const std::string& logText, LogFacts& facts) {
  facts = LogFacts();
  // A set, so a path placed several times counts as one child.
  std::set<std::string> paths;
  for (const std::string& line : Lines(logText)) {
    if (line == "ready") {
      facts.children = static_cast<int>(paths.size());
      return true;
    }
    std::string text;
    long box[4];
    if (StartsWith(line, "place ") && SplitPlaceLine(line, 5, text, box)) {
      if (text.find('~') != std::string::npos) paths.insert(text);
    } else if (StartsWith(line, "window ") && facts.title.empty() && SplitPlaceLine(line, 6, text, box)) {
      facts.title = text;
      facts.left = box[0], facts.top = box[1], facts.right = box[2], facts.bottom = box[3];
    }
  }
  return false;
}

// Returns true only when the log said ready. milliseconds is set once the process has started,
// even if it then fails; facts is filled only on success.
bool TimeStart(const std::string& program, const std::string& arguments, const std::string& logPath,
               double& milliseconds, LogFacts& facts) {
  DeleteFileA(logPath.c_str());
  // A leftover "ready" would end the timing at once. The file's absence is tested rather than the
  // result of DeleteFileA, which also fails when there was no log to delete.
  if (GetFileAttributesA(logPath.c_str()) != INVALID_FILE_ATTRIBUTES) {
    std::fprintf(stderr, "designer_start_benchmark: the old log %s cannot be removed\n", logPath.c_str());
    return false;
  }
  // Must come before CreateProcessA: the null environment argument there makes the child inherit
  // this process's variables.
  SetEnvironmentVariableA("VORN_DESIGNER_LOG", logPath.c_str());
  std::string commandLine = "\"" + program + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  // CreateProcessA takes the command line as a non-const buffer, hence the copy with its own
  // terminator.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  const std::string directory = DirectoryOf(program);

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  const Clock::time_point start = Clock::now();
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, directory.c_str(), &startup,
                      &started)) {
    std::fprintf(stderr, "designer_start_benchmark: %s cannot be started (error %lu)\n", program.c_str(),
                 GetLastError());
    return false;
  }
  std::string text;
  bool ready = false, ended = false;
  for (;;) {
    text = ReadLog(logPath);
    if (HasReadyLine(text)) {
      ready = true;
      break;
    }
    if (WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0) {
      ended = true;
      break;
    }
    if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() > kReadyTimeoutMs) break;
    // Keeps the polling from using a whole processor; the pause also limits how finely the ready
    // moment is seen.
    Sleep(1);
  }
  // Taken before CloseProgram, so the time spent closing is not part of the result.
  milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (ready) {
    ReadLogFacts(text, facts);
    CloseProgram(started, facts.title, program);
  } else if (ended) {
    DWORD code = 0;
    GetExitCodeProcess(started.hProcess, &code);
    std::fprintf(stderr, "designer_start_benchmark: %s ended with %lu before its log said ready\n", program.c_str(),
                 code);
  } else {
    std::fprintf(stderr, "designer_start_benchmark: %s did not get ready within %lu s\n", program.c_str(),
                 kReadyTimeoutMs / 1000);
    TerminateProcess(started.hProcess, 1);
    WaitForSingleObject(started.hProcess, kEndTimeoutMs);
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return ready;
}

}  // namespace startbench
