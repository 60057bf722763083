// The program's argument vector: the module path, then the words of the
// command line, split in place over a copy of the line, then a null entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class HuxCommandLine {
 public:
  // A null line gives no copy: only the module path.
  HuxCommandLine(const char* modulePath, const char* line);
  ~HuxCommandLine();
  HuxCommandLine(const HuxCommandLine&) = delete;
  HuxCommandLine& operator=(const HuxCommandLine&) = delete;

  int Count() const { return static_cast<int>(arguments_.size()) - 1; }
  char** Arguments() { return arguments_.data(); }

  // Splits the line in place: blanks and tabs separate; a double quote opens
  // an argument that runs to the next one (or the end); another argument
  // runs to a blank, a tab or a double quote, which it consumes. Each ending
  // character becomes a zero. Answers where each argument starts.
  static std::vector<char*> Split(char* line);

  // Ends the module path the system wrote into a buffer of that size: after
  // the length it answered, or on the last byte when the path filled the
  // buffer, where the system gives no terminator.
  static void EndModulePath(char* path, std::size_t size, std::size_t length);

 private:
  char* copy_ = nullptr;
  std::vector<char*> arguments_;
};
