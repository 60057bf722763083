/*
 * Builds an argument array whose word pointers all lie inside one private copy of the command
 * line, so they are valid only while the object lives.
 */
#include "objects/HuxCommandLine.hpp"

#include <cstdlib>

#include "foundation/HuxStrings.hpp"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

HuxCommandLine::HuxCommandLine(const char* modulePath, const char* line) {
  arguments_.push_back(const_cast<char*>(modulePath));
  if (line != nullptr) {
    copy_ = DuplicateString(line);
    if (copy_ != nullptr)
      for (char* argument : Split(copy_)) arguments_.push_back(argument);
  }
  arguments_.push_back(nullptr);
}

HuxCommandLine::~HuxCommandLine() { std::free(copy_); }

std::vector<char*> HuxCommandLine::Split(char* line) {
  std::vector<char*> found;
  char* scan = line;
  while (*scan != '\0') {
    if (IsBlank(*scan)) {
      ++scan;
      continue;
    }
    bool quoted = *scan == '"';
    if (quoted) ++scan;
    // The text a"b c" gives a, b and c: the quote that ends a is overwritten, so it opens nothing.
    found.push_back(scan);
    while (*scan != '\0' && (quoted ? *scan != '"' : !IsBlank(*scan) && *scan != '"')) ++scan;
    // Stepping past the terminator would scan beyond the copy.
    if (*scan == '\0') break;
    *scan++ = '\0';
  }
  return found;
}

void HuxCommandLine::EndModulePath(char* path, std::size_t size, std::size_t length) {
  if (size == 0) return;
  path[length < size ? length : size - 1] = '\0';
}
