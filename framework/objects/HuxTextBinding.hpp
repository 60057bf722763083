// The string data a label shows (a prompt's text, a group's title): bound to
// its object and observed, and let go again by the same rule everywhere;
// and the text the label's system control is given.
#pragma once

#include <string>

#include "foundation/HuxData.hpp"
#include "foundation/HuxImageData.hpp"
#include "foundation/HuxStringData.hpp"

// Stops observing the bound data object, deleting it when it is not the new
// one, is destroyable and nobody else observes it; then binds and observes
// the new one (flags 3). Null binds nothing.
template <class Data>
inline void HuxBindData(Data*& bound, Data* data, void* observer, HuxUpdateFunction function) {
  Data* old = bound;
  if (old != nullptr) {
    old->RemoveObserver(observer, function);
    if (old != data) HuxData::DeleteIfUnused(old);
  }
  bound = data;
  if (data != nullptr) data->AddObserver(observer, function, 3);
}

// The same for the string data a label shows.
inline void HuxBindStringData(HuxStringData*& bound, HuxStringData* data, void* observer,
                              HuxUpdateFunction function) {
  HuxBindData(bound, data, observer, function);
}

// A data object of a source object for its copy: a destroyable one is
// copied, any other shared.
template <class Data>
inline Data* HuxCopyOrShareData(Data* data) {
  if (data == nullptr || !data->destroyable) return data;
  return static_cast<Data*>(data->Duplicate());
}

inline HuxStringData* HuxCopyOrShareStringData(HuxStringData* data) { return HuxCopyOrShareData(data); }

// Native half: framework/platform/HuxPrompt.cpp (WM_SETTEXT); the headless
// stand-in records the texts (HuxHeadlessWindowCounts::controlTexts).
void HuxSetControlText(HuxNativeHandle window, const std::string& text);
