/*
 * Moves forward through a file with a small buffer, for marker searches and pixel lookups. Keep
 * shifts the unread tail to the front and Fill appends file bytes behind it, so text cut by the
 * buffer's end becomes contiguous. SkipPast starts at the position MatchPixel left.
 */
#include "core/XpmScanner.hpp"

#include <cstring>

#include "foundation/HuxFile.hpp"

void XpmScanner::Keep(int32_t from) {
  kept = valid - from;
  std::memmove(window, window + from, static_cast<size_t>(kept));
  valid = kept;
  window[valid] = 0;
}

void XpmScanner::Fill() {
  int32_t count = file.ReadData(window + kept, capacity - kept);
  valid = kept + (count > 0 ? count : 0);
  window[valid] = 0;
  // Another Fill without a Keep in between then appends to the bytes held instead of overwriting
  // them.
  kept = valid;
}

int32_t XpmScanner::SkipPast(char marker) {
  int32_t from = position < valid ? position : valid;
  position = 0;
  // The nonzero initial valid lets the first pass read. At the end of the file a full window
  // shrinks 255, 127, 63 and so on to 0, which ends the loop.
  while (valid != 0) {
    Fill();
    const void* found = std::memchr(window + from, marker, static_cast<size_t>(valid - from));
    if (found != nullptr) {
      Keep(static_cast<int32_t>(static_cast<const char*>(found) - window) + 1);
      Fill();
      return 1;
    }
    // Half the window stays, for whatever follows it.
    Keep(valid - valid / 2);
    from = 0;
  }
  return 0;
}

uint8_t XpmScanner::MatchPixel(const std::string* slots, int32_t count, int32_t charactersPerPixel) {
  // With 2 characters per pixel and position 254 of 255, one byte is kept and up to 254 are read
  // behind it.
  if (valid - position < charactersPerPixel && valid != 0) {
    Keep(position);
    position = 0;
    Fill();
  }
  int32_t available = valid - position;
  uint8_t answer = 0xFF;
  if (available >= charactersPerPixel) {
    for (int32_t i = 0; i < count; ++i) {
      const std::string& characters = slots[i];
      if (static_cast<int32_t>(characters.size()) == charactersPerPixel &&
          std::memcmp(characters.data(), window + position, static_cast<size_t>(charactersPerPixel)) == 0) {
        answer = static_cast<uint8_t>(i);
        break;
      }
    }
  }
  position += available < charactersPerPixel ? available : charactersPerPixel;
  return answer;
}
