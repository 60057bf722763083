// The scroll bar: construction, its type and support form, its settings, its
// scroll data and the events that set or step its values. The stored record
// is in HuxScrollBarRecord.cpp.
#include "objects/HuxScrollBar.hpp"

#include <algorithm>
#include <climits>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollMapping.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

namespace {
// How thick an automatically sized slider is, in pixels; the other bars take the system's
// thickness.
constexpr int32_t kSliderThickness = 23;
constexpr int32_t kAction = 1002;

// The reserved number of a window's bar of the type; 0 for a type without.
int16_t SupportNumberFor(int32_t type) {
  switch (type) {
    case HuxScrollBar::kCorner:
      return HUX_CORNER_SCROLL;
    case HuxScrollBar::kHorizontal:
      return HUX_HORIZONTAL_SCROLL;
    case HuxScrollBar::kVertical:
      return HUX_VERTICAL_SCROLL;
    default:
      return 0;
  }
}
}  // namespace

// Range 0 to 100, current value 0, with a delta and a showing of 1.
HuxScrollBar::HuxScrollBar(int32_t type) : HuxScrollBar(0, 0, 0, 0, new HuxScrollData(0, 100, 0, 1, 1), type) {}

HuxScrollBar::HuxScrollBar(int32_t left, int32_t top, int32_t width, int32_t height, int32_t minimum,
                           int32_t maximum, int32_t current, int32_t delta, int32_t showing, int32_t type)
    : HuxScrollBar(left, top, width, height, new HuxScrollData(minimum, maximum, current, delta, showing), type) {}

HuxScrollBar::HuxScrollBar(int32_t left, int32_t top, int32_t width, int32_t height, HuxScrollData* data,
                           int32_t type)
    : HuxWindow(left, top, width, height) {
  // The type comes first: SetSupportObject refuses sliders by it and picks the reserved number and
  // name from it.
  SetScrollType(type);
  if (!IsSlider(type)) SetSupportObject(1);
  Build(data);
}

// Destroyable data is duplicated, so the copy scrolls on its own. Data that is not destroyable is
// shared, and then both bars observe it and follow the same values.
HuxScrollBar::HuxScrollBar(const HuxScrollBar& source) : HuxWindow(source), autoSize(source.autoSize) {
  SetScrollType(source.scrollType);
  HuxScrollData* data = source.scrollData;
  if (data != nullptr && data->destroyable) data = static_cast<HuxScrollData*>(data->Duplicate());
  Build(data);
}

HuxScrollBar::~HuxScrollBar() {
  // The bar stops observing before it lets the data go, so data that outlives it cannot call back
  // into a deleted bar.
  if (scrollData != nullptr) {
    scrollData->RemoveObserver(this, ScrollDataChanged);
    HuxData::DeleteIfUnused(scrollData);
    scrollData = nullptr;
  }
}

// The last step of each construction, once type and support form are settled: a support bar gets
// no native window of its own, the others do.
void HuxScrollBar::Build(HuxScrollData* data) {
  SetScrollData(data);
  PinBar();
  ownOSWindow = !supportObject;
}

void HuxScrollBar::PinBar() {
  SetDestroyable(0);
  SetMoveable(0);
  SetSizeable(0);
}

HuxWindowObject* HuxScrollBar::Duplicate() const { return new HuxScrollBar(*this); }

// Whatever is not vertical, a corner included, reports as horizontal.
int32_t HuxScrollBar::ParentScrollEvent() const { return scrollType == kVertical ? kUserScrolledVertically : kUserScrolledHorizontally; }

// ---------------------------------------------------------------- type and support form

int32_t HuxScrollBar::SetScrollType(int32_t type) {
  // The type is fixed once the bar has a native handle; the answer is the type in force, which
  // tells the caller whether the change was taken.
  if (type == scrollType || osHandle != nullptr) return scrollType;
  scrollType = type;
  if (IsSlider(type)) {
    SetRegionType(0);
    SetNoncurrent(0);
    SetSupportObject(0);
  }
  return scrollType;
}

// Changes the form only while the bar has no parent, and never makes a slider a support object.
// The answer is the form in force, not the one asked for.
uint8_t HuxScrollBar::SetSupportObject(uint8_t flag) {
  flag = flag != 0;
  if (parent != nullptr || flag == supportObject) return supportObject;
  if (flag && IsSlider(scrollType)) return supportObject;
  supportObject = flag;
  if (flag) {
    SetRegionType(2);
    SetNoncurrent(1);
    // A type without a reserved number keeps the number and name it had.
    if (int16_t number = SupportNumberFor(scrollType)) {
      numberID = number;
      SetStringID(SupportObjectName(number));
    }
  } else {
    SetRegionType(0);
    SetNoncurrent(0);
    numberID = 0;
    SetStringID(nullptr);
  }
  ownOSWindow = !supportObject;
  return supportObject;
}

// ---------------------------------------------------------------- settings

uint8_t HuxScrollBar::SetAutoSize(uint8_t flag) { return SetNativeSetting(autoSize, flag); }

// Goes straight to HuxWindowObject, passing over the handling of HuxWindow; SetFocus and
// ApplyRegion below do the same.
HuxWindowObject* HuxScrollBar::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  return HuxWindowObject::NotifyFocus(object, gaining);
}

// Neither support objects nor children are written for a bar; both answer 0.
int32_t HuxScrollBar::WriteSupportObjects(HuxObjectPersistence*) { return 0; }
int32_t HuxScrollBar::WriteChildren(HuxObjectPersistence*) { return 0; }

// The children's native windows are released while the children still exist; afterwards the list
// deletes them.
void HuxScrollBar::DeleteAll() {
  ReleaseChildOSWindows();
  HuxList::DeleteAll();
}

// ---------------------------------------------------------------- scroll data

int32_t HuxScrollBar::SetScrollData(HuxScrollData* data) {
  HuxScrollData* old = scrollData;
  // Setting the same data again is allowed: the observer is removed and added once more, so it is
  // not registered twice, and the comparison keeps the data from being deleted while still in use.
  if (old != nullptr) {
    old->RemoveObserver(this, ScrollDataChanged);
    if (old != data) HuxData::DeleteIfUnused(old);
  }
  // The bar is never left without data, which lets the event code use scrollData unchecked; null
  // becomes an empty range from 0 to 0.
  scrollData = data != nullptr ? data : new HuxScrollData(0, 0, 0, 1, 1);
  scrollData->AddObserver(this, ScrollDataChanged, 3);
  return UpdateNativeScroll();
}

// Kind 2 carries the data's values to the native bar, kind 1 fetches the native position; other
// kinds answer 1 and do nothing.
int32_t HuxScrollBar::ScrollDataChanged(void* object, int32_t kind) {
  auto* bar = static_cast<HuxScrollBar*>(object);
  if (kind == 2) return bar->UpdateNativeScroll();
  if (kind == 1) return bar->ReadNativePosition();
  return 1;
}

int32_t HuxScrollBar::HandleEvent(HuxEventStruct& event) {
  // The payload's order is current, minimum, maximum, showing, delta, which differs from the order
  // of the HuxScrollData constructor. UserScrolled sends its events in this same order.
  const int32_t* values = event.payload.values;
  switch (event.type) {
    case kSetVerticalValues:
    case kSetHorizontalValues: {
      HuxScrollStruct given;
      given.current = values[0];
      given.minimum = values[1];
      given.maximum = values[2];
      given.showing = values[3];
      given.delta = values[4];
      scrollData->SetScroll(given);
      return event.type;
    }
    // Steps the current value by the fifth payload value alone: at 10, a payload delta of -3 asks
    // for 7. The other four values are ignored.
    case -300:
    case -301: {
      // Taken in 64 bits: a large delta cannot wrap the current value round.
      int64_t moved = int64_t{scrollData->scroll.current} + values[4];
      moved = std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX);
      scrollData->SetCurrent(static_cast<int32_t>(moved));
      return event.type;
    }
    case S_ATTACH_NATIVE_WINDOW: {
      // A support bar has no control to make: it shows in its window's.
      int32_t answer = HuxWindow::HandleEvent(event);
      if (supportObject) UpdateNativeScroll();
      return answer;
    }
    // The window computes its region first; only then is one dimension replaced, so the automatic
    // thickness wins over the computed one.
    case S_COMPUTE_SIZE: {
      int32_t answer = HuxWindow::HandleEvent(event);
      if (autoSize) region = AutoSizedRegion(HuxRegionStruct(region, 2));
      return answer;
    }
    default:
      return HuxWindow::HandleEvent(event);
  }
}

uint8_t HuxScrollBar::SetFocus(uint8_t flag) { return HuxWindowObject::SetFocus(flag); }
int32_t HuxScrollBar::ApplyRegion() { return HuxWindowObject::ApplyRegion(); }
int32_t HuxScrollBar::Draw(HuxEventStruct&, int32_t code) { return code; }

// Only the dimension across the bar changes, and its length stays as given. A corner has no such
// direction and keeps both.
HuxRegionStruct HuxScrollBar::AutoSizedRegion(const HuxRegionStruct& pixels) const {
  HuxRegionStruct sized = pixels;
  if (scrollType == kCorner) return sized;
  const bool vertical = scrollType == kVertical || scrollType == kVerticalSlider;
  const int32_t thickness = IsSlider(scrollType) ? kSliderThickness : SystemThickness(vertical);
  // Edges are inclusive, hence the 1 taken off: a vertical slider with its left edge at 10 gets
  // its right edge at 10 + 23 - 1 = 32.
  if (vertical)
    sized.right = sized.left + thickness - 1;
  else
    sized.bottom = sized.top + thickness - 1;
  return sized;
}

// ---------------------------------------------------------------- the user's scrolling

bool HuxScrollBar::UserScrolled(uint32_t notification, int16_t position) {
  // A copy, because SetCurrent changes the data's own values and the change is measured against
  // the old ones.
  const HuxScrollStruct before = scrollData->scroll;
  HuxScrollStep step = HuxScrollNotification(before, scrollType == kVerticalSlider, notification, position);
  // False when the notification means no step or the value would stay the same; then nothing is
  // stored and nobody is told.
  if (step.logicalEvent == 0 || step.value == before.current) return false;
  scrollData->SetCurrent(step.value);
  // Read after the value is set, so the events report what the data holds now, not what was asked
  // for.
  const HuxScrollStruct& now = scrollData->scroll;
  // A support bar reports to its parent. Without one the value has still changed, so the answer is
  // true.
  if (supportObject) {
    if (parent == nullptr) return true;
    // The change of the widest range does not fit 32 bits: it is cut at
    // their ends, as the payload carries it.
    int64_t change = std::clamp<int64_t>(int64_t{now.current} - before.current, INT32_MIN, INT32_MAX);
    // The last value is the change made, not the data's delta: going from 40 to 55 sends 15.
    HuxEventStruct notice(ParentScrollEvent(), 0u, now.current, now.minimum, now.maximum, now.showing,
                          static_cast<int32_t>(change));
    parent->HandleEvent(notice);
    return true;
  }
  // A bar with its own native window sends the step's logical event through its own dispatcher
  // instead, and here the last value is the data's delta.
  HuxEventStruct logical(step.logicalEvent, 0u, now.current, now.minimum, now.maximum, now.showing, now.delta);
  HuxUserFunctionDispatcher dispatch = userFunctionDispatcher;
  (this->*dispatch)(logical, kAction);
  return true;
}
