// Helpers for the window tests under Wine: native handles as windows, and
// the support objects the system draws, which count only by their number.
#pragma once

#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindows.hpp"

namespace windowtest {

using ::AsWindow;

inline HuxWindowObject* Decoration(int16_t number) {
  auto* decoration = new HuxWindowObject(0, 0, 1, 1);
  decoration->supportObject = 1;
  decoration->ownOSWindow = 0;
  decoration->numberID = number;
  return decoration;
}

}  // namespace windowtest
