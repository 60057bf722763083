// The scroll values in the 16-bit native range, and the system's scroll
// notifications turned into new values and logical events.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "objects/HuxScrollMapping.hpp"

namespace {

HuxScrollStruct Values(int32_t minimum, int32_t maximum, int32_t current, int32_t showing = 1,
                       int32_t delta = 1) {
  HuxScrollStruct values;
  values.minimum = minimum;
  values.maximum = maximum;
  values.current = current;
  values.showing = showing;
  values.delta = delta;
  return values;
}

TEST(ScrollMapping, ScalesTheSpanIntoTheNativeRange) {
  struct Case {
    const char* what;
    int32_t minimum, maximum, showing;
    int32_t scale, nativeMaximum, page;
  };
  const Case cases[] = {
      {"0 to 100", 0, 100, 10, 1, 101 - 32768, 10},
      {"a span just below 65,535", 0, 65533, 1, 1, 65534 - 32768, 1},
      {"a span of 65,535", 0, 65534, 4, 2, 65535 / 2 - 32768, 2},
      {"0 to 100,000", 0, 100000, 10, 2, 100001 / 2 - 32768, 5},
      {"the widest range", INT_MIN, INT_MAX, 65538, 65538, 32766, 1},
      {"an empty range", 5, 4, 1, 1, 1 - 32768, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxScrollMapping mapping(Values(c.minimum, c.maximum, c.minimum, c.showing));
    EXPECT_EQ(mapping.scale, c.scale);
    EXPECT_EQ(mapping.nativeMaximum, c.nativeMaximum);
    EXPECT_EQ(mapping.page, c.page);
    EXPECT_GE(mapping.nativeMaximum, HuxScrollMapping::nativeMinimum);
    EXPECT_LE(mapping.nativeMaximum, 32767);
  }
}

TEST(ScrollMapping, EveryValueOfTheWidestRangeHasANativePositionAndBack) {
  HuxScrollMapping mapping(Values(INT_MIN, INT_MAX, 0));
  for (int32_t value : {INT_MIN, -1, 0, INT_MAX}) {
    SCOPED_TRACE(value);
    int32_t position = mapping.NativePosition(value);
    EXPECT_GE(position, -32767);
    EXPECT_LE(position, 32767) << "a 16-bit position";
    int32_t back = mapping.ValueAt(position);
    EXPECT_LE(back, value);
    EXPECT_GT(int64_t{back} + mapping.scale, value) << "within one native step";
  }
  EXPECT_EQ(mapping.ValueAt(-32767), INT_MIN);
  EXPECT_GT(int64_t{mapping.ValueAt(32767)} + mapping.scale, INT_MAX) << "the top position is the last step";
}

TEST(ScrollMapping, BelowTheLimitEveryValueRoundTrips) {
  HuxScrollMapping mapping(Values(-10, 65000, 0));
  for (int32_t value : {-10, 0, 1, 32000, 65000}) EXPECT_EQ(mapping.ValueAt(mapping.NativePosition(value)), value);
  EXPECT_EQ(mapping.NativePosition(-10), -32767);
  EXPECT_EQ(mapping.ValueAt(32767), 65000) << "a position past the range gives its end";
}

TEST(ScrollMapping, AVerticalSliderHasItsMaximumAtTheTop) {
  HuxScrollMapping mapping(Values(0, 100000, 0), true);
  EXPECT_EQ(mapping.NativePosition(100000), -32767) << "never below the native minimum";
  EXPECT_EQ(mapping.ValueAt(-32767), 100000);
  EXPECT_EQ(mapping.ValueAt(mapping.nativeMaximum), 0) << "the bottom is the minimum";
  // The last native step stands for the minimum, which lies half a step
  // past it; the values it covers (2 among them) read back as the minimum.
  for (int32_t value : {0, 4, 50000, 99998, 100000})
    EXPECT_EQ(mapping.ValueAt(mapping.NativePosition(value)), value) << value;
}

// With a scale above 1 the span may be no multiple of it: the far end of the
// range would lie one step past the native maximum (0 to 100,000 has
// 100,001 values at scale 2), where the native bar cannot go; the native
// maximum stands for it instead, so the end of the thumb's travel reaches it.
TEST(ScrollMapping, TheEndOfTheNativeRangeIsTheEndOfTheRange) {
  struct Case {
    const char* what;
    int32_t minimum, maximum;
    bool reversed;
  };
  const Case cases[] = {
      {"0 to 100,000", 0, 100000, false},   {"0 to 100,000 reversed", 0, 100000, true},
      {"0 to 99,999", 0, 99999, false},     {"the widest range", INT_MIN, INT_MAX, false},
      {"the widest reversed", INT_MIN, INT_MAX, true}, {"0 to 100", 0, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxScrollMapping mapping(Values(c.minimum, c.maximum, c.minimum), c.reversed);
    const int32_t farEnd = c.reversed ? c.minimum : c.maximum;
    const int32_t nearEnd = c.reversed ? c.maximum : c.minimum;
    EXPECT_EQ(mapping.NativePosition(farEnd), mapping.nativeMaximum) << "never past the native range";
    EXPECT_EQ(mapping.ValueAt(mapping.nativeMaximum), farEnd);
    EXPECT_EQ(mapping.NativePosition(nearEnd), HuxScrollMapping::nativeMinimum);
    EXPECT_EQ(mapping.ValueAt(HuxScrollMapping::nativeMinimum), nearEnd);
  }
}

// A value the program set is read back as it is while the native bar still
// shows it; only a position the bar was moved to gives a new value.
TEST(ScrollMapping, AValueReadBackStaysUntilTheBarMoves) {
  HuxScrollMapping mapping(Values(0, 100000, 0));
  for (int32_t value : {5, 99999, 100000, 0}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(mapping.ValueRead(value, mapping.NativePosition(value)), value);
  }
  EXPECT_EQ(mapping.ValueRead(5, mapping.NativePosition(5) + 1), 6);
}

// A scroll bar's thumb reaches nMax - nPage + 1: with a page it is the
// native maximum plus the page less one, and without a page (showing below
// the scale) the native maximum itself.
TEST(ScrollMapping, TheBarsThumbReachesTheNativeMaximum) {
  struct Case {
    int32_t maximum, showing;
    int32_t page;
  };
  for (const Case& c : {Case{100, 10, 10}, Case{100000, 1, 0}, Case{100, 0, 0}, Case{100000, 4, 2}}) {
    SCOPED_TRACE(std::to_string(c.maximum) + " showing " + std::to_string(c.showing));
    HuxScrollMapping mapping(Values(0, c.maximum, 0, c.showing));
    ASSERT_EQ(mapping.page, c.page);
    const int32_t page = mapping.page;
    EXPECT_EQ(mapping.BarMaximum() - (page > 0 ? page - 1 : 0), mapping.nativeMaximum);
  }
}

TEST(ScrollNotification, DraggingTheThumbOverAHundredThousandGivesEvenValues) {
  const HuxScrollStruct values = Values(0, 100000, 0);
  std::set<int32_t> seen;
  for (int32_t position = -32767; position <= 32767; position += 97) {
    HuxScrollStep step = HuxScrollNotification(values, false, HUX_SB_THUMBTRACK, static_cast<int16_t>(position));
    ASSERT_EQ(step.value % 2, 0) << position;
    ASSERT_GE(step.value, 0);
    ASSERT_LE(step.value, 100000);
    seen.insert(step.value);
  }
  EXPECT_GT(seen.size(), 500u) << "the positions are mapped, not taken raw";
  EXPECT_EQ(HuxScrollNotification(values, false, HUX_SB_THUMBPOSITION, 0).value, 65534);
  EXPECT_EQ(HuxScrollNotification(values, false, HUX_SB_THUMBPOSITION, 0).logicalEvent, 1005);
  EXPECT_EQ(HuxScrollNotification(values, true, HUX_SB_THUMBTRACK, -32767).value, 100000);
}

TEST(ScrollNotification, EachNotificationGivesItsValueAndEvent) {
  struct Case {
    uint32_t notification;
    bool reversed;
    int32_t current;
    int32_t value;
    int32_t logicalEvent;
  };
  // 0 to 100, delta 3, showing 10.
  const Case cases[] = {
      {HUX_SB_LINEUP, false, 50, 47, 1050},    {HUX_SB_LINEDOWN, false, 50, 53, 1051},
      {HUX_SB_PAGEUP, false, 50, 40, 1058},    {HUX_SB_PAGEDOWN, false, 50, 60, 1059},
      {HUX_SB_TOP, false, 50, 0, 1056},        {HUX_SB_BOTTOM, false, 50, 100, 1057},
      {HUX_SB_LINEUP, true, 50, 53, 1050},     {HUX_SB_LINEDOWN, true, 50, 47, 1051},
      {HUX_SB_PAGEUP, true, 50, 60, 1058},     {HUX_SB_PAGEDOWN, true, 50, 40, 1059},
      {HUX_SB_TOP, true, 50, 100, 1056},       {HUX_SB_BOTTOM, true, 50, 0, 1057},
      {HUX_SB_LINEUP, false, 0, 0, 1050},      {HUX_SB_PAGEDOWN, false, 95, 100, 1059},
      {HUX_SB_ENDSCROLL, false, 50, 50, 0},    {99, false, 50, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.notification) + (c.reversed ? " reversed" : ""));
    HuxScrollStep step = HuxScrollNotification(Values(0, 100, c.current, 10, 3), c.reversed, c.notification, 0);
    EXPECT_EQ(step.value, c.value);
    EXPECT_EQ(step.logicalEvent, c.logicalEvent);
  }
}

TEST(ScrollNotification, StepsAtTheEndsOfThe32BitRangeStayInIt) {
  const HuxScrollStruct high = Values(INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
  EXPECT_EQ(HuxScrollNotification(high, false, HUX_SB_LINEDOWN, 0).value, INT_MAX);
  EXPECT_EQ(HuxScrollNotification(high, false, HUX_SB_PAGEDOWN, 0).value, INT_MAX);
  const HuxScrollStruct low = Values(INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(HuxScrollNotification(low, false, HUX_SB_LINEUP, 0).value, INT_MIN);
  EXPECT_EQ(HuxScrollNotification(low, true, HUX_SB_PAGEDOWN, 0).value, INT_MIN);
}

}  // namespace
