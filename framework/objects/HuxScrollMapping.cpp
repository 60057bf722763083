#include "objects/HuxScrollMapping.hpp"

#include <algorithm>

namespace {
constexpr int64_t kNativeSteps = 65535;
constexpr int64_t kNativeOffset = 32767;

int32_t Clamp(int64_t value, int64_t low, int64_t high) {
  // An empty range (maximum below minimum) keeps its minimum.
  if (high < low) return static_cast<int32_t>(low);
  return static_cast<int32_t>(std::clamp(value, low, high));
}
}  // namespace

HuxScrollMapping::HuxScrollMapping(const HuxScrollStruct& values, bool reversedAxis)
    : minimum(values.minimum), maximum(values.maximum), reversed(reversedAxis) {
  // An empty range is one value wide.
  int64_t span = std::max<int64_t>(maximum - minimum + 1, 1);
  scale = static_cast<int32_t>(span / kNativeSteps + 1);
  nativeMaximum = static_cast<int32_t>(span / scale - kNativeOffset - 1);
  page = values.showing / scale;
}

// The reversed position is the exact inverse of ValueAt, so that the top of
// a vertical slider (its maximum) lies at the native minimum, never below.
// When the span is no multiple of the scale, the far end of the range would
// lie one step past the native maximum: it is shown there.
int32_t HuxScrollMapping::NativePosition(int32_t value) const {
  int64_t steps = reversed ? (maximum - value) / scale : (value - minimum) / scale;
  return Clamp(steps - kNativeOffset, nativeMinimum, nativeMaximum);
}

int32_t HuxScrollMapping::ValueAt(int32_t position) const {
  if (position >= nativeMaximum) return Clamp(reversed ? minimum : maximum, minimum, maximum);
  int64_t moved = (int64_t{position} + kNativeOffset) * scale;
  return Clamp(reversed ? maximum - moved : minimum + moved, minimum, maximum);
}

int32_t HuxScrollMapping::ValueRead(int32_t current, int32_t position) const {
  return NativePosition(current) == position ? current : ValueAt(position);
}

int32_t HuxScrollMapping::BarMaximum() const { return nativeMaximum + std::max(page - 1, 0); }

namespace {
struct Row {
  int32_t logicalEvent;
  int sign;  // -1 down the range, +1 up it, 0 to an end or the thumb
};
constexpr Row kRows[] = {
    {1050, -1}, {1051, +1}, {1058, -1}, {1059, +1}, {1005, 0}, {1004, 0}, {1056, 0}, {1057, 0},
};
}  // namespace

HuxScrollStep HuxScrollNotification(const HuxScrollStruct& values, bool reversed, uint32_t notification,
                                    int16_t position) {
  const int64_t current = values.current;
  if (notification > HUX_SB_BOTTOM) return {values.current, 0};
  const Row& row = kRows[notification];
  int64_t next = current;
  switch (notification) {
    case HUX_SB_LINEUP:
    case HUX_SB_LINEDOWN:
      next = current + (reversed ? -row.sign : row.sign) * int64_t{values.delta};
      break;
    case HUX_SB_PAGEUP:
    case HUX_SB_PAGEDOWN:
      next = current + (reversed ? -row.sign : row.sign) * int64_t{values.showing};
      break;
    case HUX_SB_THUMBPOSITION:
    case HUX_SB_THUMBTRACK:
      next = HuxScrollMapping(values, reversed).ValueAt(position);
      break;
    case HUX_SB_TOP:
      next = reversed ? values.maximum : values.minimum;
      break;
    default:  // HUX_SB_BOTTOM
      next = reversed ? values.minimum : values.maximum;
      break;
  }
  return {Clamp(next, values.minimum, values.maximum), row.logicalEvent};
}
