// The search path: the directories where files given by bare name are looked
// for, in search order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxList.hpp"

constexpr size_t HUX_PATH_DIRECTORY_SIZE = 256;

// One search directory. Its stringID tells where it came from: "cwd", "pwd"
// or "HUX_PATH".
class HuxPathElement : public HuxElement {
 public:
  char directory[HUX_PATH_DIRECTORY_SIZE];

  // The first length characters of the text, or all of it for length -1. A
  // directory that does not fit the buffer is not cut: it is stored empty
  // (HuxPath never builds one).
  HuxPathElement(const char* text, int32_t length);
  // Whether length characters of a directory (-1: the whole text) fit.
  static bool Fits(const char* text, int32_t length);
};

class HuxPath : public HuxList {
 public:
  // 16 (a text that did not fit) when a directory was too long for an
  // element and left out; 0 when every directory was taken.
  int32_t error = 0;

  // The current directory (when includeCurrentDirectory), the program's
  // directory (when programPath is given), then the pieces of HUX_PATH split
  // at ";", however long its value. Directories too long for an element are
  // left out, the others kept.
  HuxPath(const char* programPath, bool includeCurrentDirectory);
  ~HuxPath() override;

  using HuxList::Add;
  // Before the position, or at the end when it is null.
  virtual HuxElement* Add(HuxElement* element, HuxElement* position);
  virtual HuxElement* Remove(HuxElement* element);

 private:
  void AddDirectory(const char* text, int32_t length, const char* origin);
};

// The program's search path; null until the application builds it.
extern HuxPath* searchPath;
