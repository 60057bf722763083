// Helpers of the prompt and group tests.
#pragma once

#include <cstdint>

#include "foundation/HuxEvent.hpp"

namespace labeltest {

// The hot-key event (-120) a window offers its objects, carrying the
// upper-case character where the window puts it.
inline HuxEventStruct HotKey(uint8_t character) {
  HuxEventStruct event(-120, 0);
  event.payload.bytes[4] = character;
  return event;
}

}  // namespace labeltest
