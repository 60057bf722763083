/*
 * Checks how a scroll value keeps its current position inside its range, tells observers of
 * changes, clears itself, and is written to and read from a stored record. Constructors, copies
 * and setters clamp, while reading a record takes the numbers as they are. The tests compare the
 * five values through one shared helper, and the record tests go through a storage that can be
 * saved and reopened between writing and reading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/HuxScrollData.hpp"
#include "value_storage_support.hpp"

namespace {

using valuetest::I32s;
using valuetest::StoredValues;

// Counts the notices of kind 2 and ignores other kinds. The object is the address of the test's
// own counter, handed to AddObserver.
int32_t CountNotice(void* object, int32_t kind) {
  if (kind == 2) ++*static_cast<int*>(object);
  return 0;
}

// The order here is that of a stored record: current first, showing before delta. The five-number
// constructor takes minimum, maximum, current, delta, showing instead.
struct Scroll {
  int32_t current, minimum, maximum, showing, delta;
};

void ExpectScroll(const HuxScrollData& data, const Scroll& want) {
  EXPECT_EQ(data.scroll.current, want.current);
  EXPECT_EQ(data.scroll.minimum, want.minimum);
  EXPECT_EQ(data.scroll.maximum, want.maximum);
  EXPECT_EQ(data.scroll.showing, want.showing);
  EXPECT_EQ(data.scroll.delta, want.delta);
}

TEST(ScrollData, IdentityAnswersForItsClassDataAndElement) {
  HuxScrollData data(0, 10, 0, 1, 1);
  EXPECT_EQ(data.GetClassID(), 3110);
  EXPECT_STREQ(data.GetClassName(), "HuxScrollData");
  EXPECT_TRUE(data.IsA(3110));
  EXPECT_TRUE(data.IsA(3100));
  EXPECT_TRUE(data.IsA(0));
  EXPECT_FALSE(data.IsA(3119));
}

TEST(ScrollData, ConstructorsClampTheCurrentValue) {
  struct Case {
    int32_t minimum, maximum, current, want;
  };
  const Case cases[] = {
      {0, 100, 150, 100}, {0, 100, -1, 0}, {0, 100, 40, 40}, {-20, -10, 0, -10}, {5, 5, 9, 5},
  };
  // Each case runs through both constructors, so 150 in 0..100 must become 100 either way. In the
  // range 5..5 a current of 9 can only become 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    HuxScrollData made(c.minimum, c.maximum, c.current, 10, 1);  // delta 10, showing 1
    ExpectScroll(made, {c.want, c.minimum, c.maximum, 1, 10});
    HuxScrollStruct values;
    values.minimum = c.minimum;
    values.maximum = c.maximum;
    values.current = c.current;
    values.showing = 3;
    values.delta = 4;
    HuxScrollData fromStruct(values);
    ExpectScroll(fromStruct, {c.want, c.minimum, c.maximum, 3, 4});
  }
}

TEST(ScrollData, CopyClampsAndGetsAFreshName) {
  HuxScrollData source(0, 100, 50, 10, 1);
  source.SetNumberID(9);
  // Written straight to the field, past the clamping of SetCurrent, so that the copy has something
  // to clamp.
  source.scroll.current = 500;  // as a record may hold it
  HuxScrollData copy(source);
  ExpectScroll(copy, {100, 0, 100, 1, 10});
  EXPECT_EQ(copy.numberID, 9);
  EXPECT_STRNE(copy.stringID, source.stringID);
  std::unique_ptr<HuxData> duplicate(source.Duplicate());
  // This check must stop the test on failure, because the cast below relies on the type.
  ASSERT_TRUE(duplicate->IsA(3110));
  EXPECT_EQ(static_cast<HuxScrollData*>(duplicate.get())->scroll.current, 100);
}

TEST(ScrollData, SettersAnswerTheStoredValue) {
  HuxScrollData data(0, 100, 150, 1, 10);
  EXPECT_EQ(data.scroll.current, 100);
  EXPECT_EQ(data.SetCurrent(-5), 0);
  EXPECT_EQ(data.SetCurrent(60), 60);
  EXPECT_EQ(data.SetMaximum(50), 50);
  EXPECT_EQ(data.scroll.current, 50);  // the maximum pulled it down
  EXPECT_EQ(data.SetMinimum(-10), -10);
  EXPECT_EQ(data.SetShowing(7), 7);
  EXPECT_EQ(data.SetDelta(3), 3);
  // SetIncrement and SetDelta store to the same field, which is why the delta ends as 4 and not 3.
  EXPECT_EQ(data.SetIncrement(4), 4);
  ExpectScroll(data, {50, -10, 50, 7, 4});
}

TEST(ScrollData, ObserversHearOnlyRealChanges) {
  HuxScrollData data(0, 100, 20, 1, 10);
  int notices = 0;
  data.AddObserver(&notices, CountNotice, 3);
  EXPECT_EQ(data.SetScroll(0, 100, 20, 1, 10), 0);
  data.SetCurrent(20);
  EXPECT_EQ(notices, 0);
  data.SetCurrent(100);
  data.SetCurrent(250);  // clamped to the 100 already held
  EXPECT_EQ(notices, 1);
  HuxScrollStruct values = data.scroll;
  // A change of the delta alone counts as a change, though the current value stays at 100.
  values.delta = 2;
  EXPECT_EQ(data.SetScroll(values), 0);
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(data.scroll.delta, 2);
}

TEST(ScrollData, ClearSetsTheEmptyRangeOnce) {
  HuxScrollData data(1, 9, 5, 2, 3);
  // A nonzero error shows whether Clear did its work: the first call resets it, the second leaves
  // it.
  data.error = 16;
  int notices = 0;
  data.AddObserver(&notices, CountNotice, 3);
  data.Clear();
  ExpectScroll(data, {0, 0, 0, 1, 1});
  EXPECT_EQ(data.error, 0);
  EXPECT_EQ(notices, 1);
  data.error = 16;
  data.Clear();  // already clear: nothing at all happens
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(data.error, 16);
}

// ---------------------------------------------------------------- records

TEST(ScrollDataRecord, RoundTripKeepsTheValuesUnclamped) {
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "unsaved");
    StoredValues stored;
    HuxScrollData data(-5, 50, 20, 3, 7);
    data.SetStringID("range");
    data.scroll.current = 99;  // outside the range: read back as it was
    ASSERT_EQ(stored.Write(data), 0);
    if (save) stored.SaveAndReopen();
    // The constructor took delta 3 and showing 7, so the record ends in 7, 3.
    EXPECT_EQ(stored.Bytes("~range"), I32s({99, -5, 50, 7, 3}));
    auto read = stored.Read<HuxScrollData>("range");
    EXPECT_EQ(read->error, 0);
    EXPECT_STREQ(read->stringID, "range");
    ExpectScroll(*read, {99, -5, 50, 7, 3});
    EXPECT_EQ(read->GetReadFunction(), &HuxScrollData::Read);
  }
}

TEST(ScrollDataRecord, ShortOrMissingRecordIsAnError) {
  StoredValues stored;
  stored.WriteRecord("HuxScrollData", 3110, 3, "cut", I32s({4, 0, 10, 1}));  // no delta
  auto cut = stored.Read<HuxScrollData>("cut");
  EXPECT_EQ(cut->error, HUX_FILE_ERROR_READ);
  // Showing and delta are 0 here too, unlike the 1 and 1 that Clear sets.
  ExpectScroll(*cut, {0, 0, 0, 0, 0});  // nothing of the cut record is taken
  auto missing = stored.Read<HuxScrollData>("none");
  EXPECT_EQ(missing->error, HUX_FILE_ERROR_OPEN);
  HuxScrollData orphan("x", nullptr);
  EXPECT_EQ(orphan.error, HUX_FILE_ERROR_OPEN);
}

}  // namespace
