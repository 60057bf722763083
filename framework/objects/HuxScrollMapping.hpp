// How a scroll bar's values meet the native bar, whose positions are 16-bit:
// the values are scaled into the native range, and the user's scrolling
// (the system's scroll notifications) becomes a new current value and a
// logical event. The native halves of the scroll bar and of the lists call
// these; they make no system call.
//
// The span (maximum - minimum + 1) is taken in 64 bits, so every stored
// range maps, INT32_MIN to INT32_MAX included. A span below 65,535 values
// maps one to one; a larger one loses resolution natively (one native step
// is scale values). The last native position stands for the far end of the
// range, so a thumb dragged to the end reaches it whatever the scale. A
// vertical slider shows its maximum at its top: its axis, and the direction
// of its notifications, are reversed.
#pragma once

#include <cstdint>

#include "foundation/HuxScrollData.hpp"

struct HuxScrollMapping {
  static constexpr int32_t nativeMinimum = -32767;

  int64_t minimum = 0;
  int64_t maximum = 0;
  int32_t scale = 1;
  int32_t nativeMaximum = nativeMinimum;
  int32_t page = 0;     // showing in native steps
  bool reversed = false;

  explicit HuxScrollMapping(const HuxScrollStruct& values, bool reversedAxis = false);

  // The native position that shows the value, within the native range.
  int32_t NativePosition(int32_t value) const;
  // The value a native position stands for, within the range.
  int32_t ValueAt(int32_t position) const;
  // The value read back from the native position: the current value while
  // the native bar still shows it (a scale above 1 would otherwise round a
  // value set by the program down each time it is read), else the value the
  // position stands for.
  int32_t ValueRead(int32_t current, int32_t position) const;
  // The highest position a scroll bar's thumb reaches is nMax - nPage + 1:
  // the nMax that lets it reach the native maximum (also without a page).
  int32_t BarMaximum() const;
};

// The system's scroll notifications (the low word of WM_HSCROLL and
// WM_VSCROLL).
constexpr uint32_t HUX_SB_LINEUP = 0;
constexpr uint32_t HUX_SB_LINEDOWN = 1;
constexpr uint32_t HUX_SB_PAGEUP = 2;
constexpr uint32_t HUX_SB_PAGEDOWN = 3;
constexpr uint32_t HUX_SB_THUMBPOSITION = 4;
constexpr uint32_t HUX_SB_THUMBTRACK = 5;
constexpr uint32_t HUX_SB_TOP = 6;
constexpr uint32_t HUX_SB_BOTTOM = 7;
constexpr uint32_t HUX_SB_ENDSCROLL = 8;

// What a notification does to a bar: its new current value, clamped to the
// range, and the logical event that reports it (0 for a notification that
// moves nothing).
struct HuxScrollStep {
  int32_t value;
  int32_t logicalEvent;
};

// The step for the notification; the position is the high word of wParam
// (a signed 16-bit native position), used by the thumb notifications.
HuxScrollStep HuxScrollNotification(const HuxScrollStruct& values, bool reversed, uint32_t notification,
                                    int16_t position);
