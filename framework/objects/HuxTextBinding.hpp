// The string data a label shows (a prompt's text, a group's title): bound to
// its object and observed, and let go again by the same rule everywhere;
// and the text the label's system control is given.
#pragma once

#include <string>

#include "foundation/HuxData.hpp"
#include "foundation/HuxImageData.hpp"
#include "foundation/HuxStringData.hpp"

// Stops observing the bound string data, deleting it when it is not the new
// one, is destroyable and nobody else observes it; then binds and observes
// the new one (flags 3). Null binds nothing.
inline void HuxBindStringData(HuxStringData*& bound, HuxStringData* data, void* observer,
                              HuxUpdateFunction function) {
  HuxStringData* old = bound;
  if (old != nullptr) {
    old->RemoveObserver(observer, function);
    if (old != data) HuxData::DeleteIfUnused(old);
  }
  bound = data;
  if (data != nullptr) data->AddObserver(observer, function, 3);
}

// A string data of a source object for its copy: a destroyable one is
// copied, any other shared.
inline HuxStringData* HuxCopyOrShareStringData(HuxStringData* data) {
  if (data == nullptr || !data->destroyable) return data;
  return static_cast<HuxStringData*>(data->Duplicate());
}

// Native half: framework/platform/HuxPrompt.cpp (WM_SETTEXT); the headless
// stand-in records the texts (HuxHeadlessWindowCounts::controlTexts).
void HuxSetControlText(HuxNativeHandle window, const std::string& text);
