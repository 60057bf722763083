// The XPM reader's view of its file: a window of at most 255 bytes of the
// file, always terminated, that moves on through the file as markers are
// searched and pixels are matched. Nothing is ever read past the bytes the
// window holds.
#pragma once

#include <cstdint>
#include <string>

class HuxFile;

class XpmScanner {
 public:
  static constexpr int32_t windowSize = 256;
  static constexpr int32_t capacity = windowSize - 1;  // bytes of the file it holds

  char window[windowSize] = {};
  HuxFile& file;
  int32_t position = 0;    // where parsing reads in the window
  int32_t kept = 0;        // bytes at the window's start carried over
  int32_t valid = capacity;  // bytes in the window; 0 once the file is used up

  explicit XpmScanner(HuxFile& file) : file(file) {}
  XpmScanner(const XpmScanner&) = delete;
  XpmScanner& operator=(const XpmScanner&) = delete;

  // Finds the marker, searching from position on and reading the file as
  // needed. When found, the bytes after it are at the window's start, the
  // window is filled up behind them, position is 0 and the answer 1; 0 at
  // the end of the file.
  int32_t SkipPast(char marker);
  // The index of the first of count slots whose characters (an empty slot
  // matches nothing) equal the charactersPerPixel characters at position,
  // or 0xFF when none does. The window moves on when fewer than that are
  // left in it, so strings longer than the window are read whole; position
  // then advances by charactersPerPixel, or to the end of a file that ends.
  uint8_t MatchPixel(const std::string* slots, int32_t count, int32_t charactersPerPixel);

 private:
  // Moves the bytes from `from` on to the window's start as the kept bytes.
  void Keep(int32_t from);
  // Reads the file to follow the kept bytes, up to capacity.
  void Fill();
};
