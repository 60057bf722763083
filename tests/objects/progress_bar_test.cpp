// The progress bar: its percentage and how it splits its inside, what it
// paints through the display, its scroll data's lifetime and notices, its
// fixed settings and its stored record.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../foundation/region_test_support.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxProgressBar.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using objecttest::FakeHandle;
using objecttest::RecordingDisplay;
using objecttest::StoredObjects;
using regiontest::Region;
using storagetest::VrnBuilder;

namespace {

// Checks a progress bar from its arithmetic outward: the percentage of its scroll data, the split
// of its inside into a filled and an empty part, the drawing calls these lead to, and the stored
// record. The drawing tests compare text lines from a recording display, so the order of painting
// counts as well as the boxes. Scroll data ties the tests together: a bar observes it, redraws
// when it changes, shares or copies it on duplication, and stores it by name. Box leaves out the
// coordinate type and gives the inclusive sides in the order left, top, right, bottom.
std::string Box(const HuxRegionStruct& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Scroll data holding the values as stored, unclamped.
HuxScrollData* Data(int32_t minimum, int32_t maximum, int32_t current) {
  // The fields are written after construction so that a reversed range or a current value outside
  // it reaches the code under test. The caller owns the result until it hands it to a bar.
  auto* data = new HuxScrollData(0, 0, 0, 1, 1);
  data->scroll.minimum = minimum;
  data->scroll.maximum = maximum;
  data->scroll.current = current;
  return data;
}

TEST(ProgressBarPercentage, IsThePartOfTheRangeFromZeroToAHundred) {
  struct Case {
    const char* what;
    int32_t minimum, maximum, current;
    int32_t expected;
  };
  // The result is (current - minimum) * 100 / (maximum - minimum), cut to a whole number and held
  // within 0 to 100: 2 of 3 gives 66. The widest range spans 4294967295, so neither the difference
  // nor the product fits in 32 signed bits.
  const Case cases[] = {
      {"an empty range is full", 0, 0, 0, 100},
      {"a range turned round is full", 10, 5, 7, 100},
      {"a quarter", 0, 200, 50, 25},
      {"rounded towards zero", 0, 3, 2, 66},
      {"from a negative minimum", -100, 100, 0, 50},
      {"the widest range, at its end", INT_MIN, INT_MAX, INT_MAX, 100},
      {"the widest range, in its middle", INT_MIN, INT_MAX, 0, 50},
      {"a large value times a hundred", 0, INT_MAX, INT_MAX / 4, 24},
      {"beyond the maximum", 0, 100, 150, 100},
      {"below the minimum", 0, 100, -20, 0},
      {"far beyond the maximum", 0, 1, INT_MAX, 100},
  };
  for (const Case& c : cases) {
    // No bar takes this data over, so the test deletes it itself.
    std::unique_ptr<HuxScrollData> data(Data(c.minimum, c.maximum, c.current));
    EXPECT_EQ(HuxProgressBar::Percentage(data.get()), c.expected) << c.what;
  }
  // Missing data counts as 0, whereas data with an empty range counts as 100. Code that swaps one
  // for the other changes what the bar shows.
  EXPECT_EQ(HuxProgressBar::Percentage(nullptr), 0) << "without scroll data";
}

// Inside 101 by 11 pixels from (2, 2).
TEST(ProgressBarSplit, ShowsOnlyThePartsNotEmptyAlongTheBar) {
  struct Case {
    const char* what;
    int32_t percent, direction;
    const char* filled;
    bool filledShows;
    const char* empty;
    bool emptyShows;
  };
  // Sides are inclusive. A quarter of 101 pixels is 25.25, cut to 25, so columns 2 to 26 are
  // filled and 27 to 102 are empty. A vertical bar fills from the bottom: half of 11 rows leaves 5
  // empty rows above 6 filled ones.
  const Case cases[] = {
      {"a quarter of 101 pixels", 25, 0, "2,2,26,12", true, "27,2,102,12", true},
      {"horizontal at 0", 0, 0, "2,2,1,12", false, "2,2,102,12", true},
      {"horizontal full", 100, 0, "2,2,102,12", true, "103,2,102,12", false},
      {"vertical half of 11 rows", 50, 1, "2,7,102,12", true, "2,2,102,6", true},
      {"vertical at 0", 0, 1, "2,13,102,12", false, "2,2,102,12", true},
      {"vertical full", 100, 1, "2,2,102,12", true, "2,2,102,1", false},
      {"any other direction is vertical", 0, 7, "2,13,102,12", false, "2,2,102,12", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxProgressBar::Parts parts = HuxProgressBar::Split(Region(2, 2, 2, 102, 12), c.percent, c.direction);
    EXPECT_EQ(Box(parts.filled), c.filled);
    // A part of no size still has a box, with its right one before its left or its bottom one
    // before its top, as in 2 to 1. The flag tells whether there is anything to paint.
    EXPECT_EQ(parts.filledShows, c.filledShows);
    EXPECT_EQ(Box(parts.empty), c.empty);
    EXPECT_EQ(parts.emptyShows, c.emptyShows);
  }
  // Bottom 1 lies above top 2, which makes zero rows. Half of the width would be filled, yet
  // neither part may show.
  HuxProgressBar::Parts flat = HuxProgressBar::Split(Region(2, 2, 2, 102, 1), 50, 0);
  EXPECT_FALSE(flat.filledShows || flat.emptyShows) << "an inside without height shows nothing";
}

// A bar of 105 by 15 pixels with its own window: its sunken edge leaves an
// inside of 101 by 11 pixels at (2, 2).
class ProgressBarDraw : public objecttest::ObjectTest {
 protected:
  // A current value of 50 in 0 to 200 makes 25 percent, the starting point of the drawing tests.
  // The region is set in pixels after construction, and its inclusive sides 0 to 104 and 0 to 14
  // give 105 by 15.
  ProgressBarDraw() : bar(0, 0, 1, 1, Data(0, 200, 50)) { bar.region = Region(2, 0, 0, 104, 14); }
  ~ProgressBarDraw() override {
    // The destructor body runs before the members are destroyed, so the handle, the bar and the
    // display go with no global display set.
    globalDisplay = nullptr;
    i18ntest::ResetI18n();  // the locale the percentage's formatting started
  }

  // What was drawn after the edge.
  std::vector<std::string> Drawn(int32_t code = S_REDISPLAY) {
    // Emptied on each call, so a test that draws several times sees just the latest drawing.
    display.drawn.clear();
    HuxEventStruct event(code, 0);
    EXPECT_EQ(bar.Draw(event, code), code);
    // A level other than 0 here would mean that Draw returned with a drawing section still open.
    EXPECT_EQ(display.drawLevel, 0);
    std::vector<std::string> after;
    for (const std::string& line : display.drawn)
      if (line.rfind("line ", 0) != 0) after.push_back(line);
    // The entries left out above, those that begin with "line ", are counted as the edge. The
    // count belongs to the latest call of Drawn, so read it only afterwards.
    edgeLines = display.drawn.size() - after.size();
    return after;
  }

  RecordingDisplay display;
  HuxProgressBar bar;
  // Declared after the bar it refers to, and therefore destroyed before it.
  FakeHandle handle{bar};
  size_t edgeLines = 0;
};

TEST_F(ProgressBarDraw, AQuarterFillsAQuarterOfTheInsideAndWritesThePercentageInBothColours) {
  // The empty part is painted first, then the filled one, then the text over the whole inside in
  // two colours. Colour 1 is for the digits above the empty part's 15, and 15 for those above the
  // filled part's 1. The clip region keeps each writing to its own part, which is why it must be
  // restored.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "rect 27,2,102,12 w0 fill1 bg 15",
                         "rect 2,2,26,12 w0 fill1 bg 1",
                         "text 2,2,102,12 \"25\" -1 22 -1 fill0 fg 1",
                         "text 2,2,102,12 \"25\" -1 22 -1 fill0 fg 15",
                     }));
  EXPECT_EQ(edgeLines, 8u) << "a sunken edge of two rings";
  EXPECT_EQ(Box(display.clipRegion), Box(display.WholeScreen())) << "the clip is given back";
}

TEST_F(ProgressBarDraw, AVerticalBarAtZeroPaintsOnlyTheBackground) {
  // At 0 percent the filled part does not show, so both its rectangle and the text in colour 15
  // are missing.
  bar.scrollData->scroll.current = 0;
  bar.barDirection = 1;
  // Style 2 adds the percent sign; the default style 1 writes the number alone, and style 0 writes
  // nothing.
  bar.textStyle = 2;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "rect 2,2,102,12 w0 fill1 bg 15",
                         "text 2,2,102,12 \"0%\" -1 22 -1 fill0 fg 1",
                     }));
}

TEST_F(ProgressBarDraw, EdgeAndTextFollowTheStyles) {
  struct Case {
    const char* what;
    int32_t barStyle, textStyle;
    uint8_t bordered;
    size_t edgeLines;
    std::vector<std::string> drawn;
  };
  // The edge decides how wide the inside is. Flat leaves all 105 pixels, so 26 columns are filled.
  // Raised takes two pixels a side, as sunken does. A border takes one: 103 * 25 / 100 is 25.75,
  // cut to 25, which fills columns 1 to 25. The border is a rectangle and not lines, so the edge
  // count stays 0.
  const Case cases[] = {
      {"flat, no text", 2, 0, 0, 0, {"rect 26,0,104,14 w0 fill1 bg 15", "rect 0,0,25,14 w0 fill1 bg 1"}},
      {"raised", 3, 0, 0, 8, {"rect 27,2,102,12 w0 fill1 bg 15", "rect 2,2,26,12 w0 fill1 bg 1"}},
      {"bordered and flat", 2, 0, 1, 0,
       {"rect 0,0,104,14 w1 fill0 bg 0", "rect 26,1,103,13 w0 fill1 bg 15", "rect 1,1,25,13 w0 fill1 bg 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar.barStyle = c.barStyle;
    bar.textStyle = c.textStyle;
    bar.bordered = c.bordered;
    // This call must come before the next check, since it sets the edge count.
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(edgeLines, c.edgeLines);
  }
}

TEST_F(ProgressBarDraw, AFullBarWritesAHundredOverTheFilledPartOnly) {
  // Minimum, maximum and current are now all 0, and an empty range counts as 100 percent.
  bar.scrollData->scroll.maximum = 0;
  bar.scrollData->scroll.current = 0;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "rect 2,2,102,12 w0 fill1 bg 1",
                         "text 2,2,102,12 \"100\" -1 22 -1 fill0 fg 15",
                     }));
}

TEST_F(ProgressBarDraw, OwnColoursPaintTheParts) {
  // The first number replaces the default 15 behind the empty part, which is the first rectangle
  // drawn.
  bar.SetBackgroundColor(4, 2);
  bar.SetTextColor(9, 0);
  bar.textStyle = 0;
  bar.disabled = 1;  // the text row set is the disabled state's
  std::vector<std::string> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], "rect 27,2,102,12 w0 fill1 bg 4");
}

// A change of the scroll data redraws the bar with the new value.
class NotedBar : public HuxProgressBar {
 public:
  explicit NotedBar(HuxScrollData* data) : HuxProgressBar(0, 0, 10, 1, data) {}
  // Records the code instead of painting, so the test needs no display and can tell a data redraw
  // from a full one.
  int32_t Draw(HuxEventStruct&, int32_t code) override {
    codes.push_back(code);
    return code;
  }
  std::vector<int32_t> codes;
};

class ProgressBar : public objecttest::ObjectTest {};

TEST_F(ProgressBar, AChangeOfItsScrollDataRedrawsIt) {
  // The test never deletes this object: the bar takes it over at construction. Do not use the
  // pointer once the bar has been given other data.
  auto* data = new HuxScrollData(0, 10, 0, 1, 1);
  NotedBar bar(data);
  FakeHandle handle(bar);
  // The scroll data tells its observers of the change, and the bar answers with one draw under the
  // data code.
  data->SetCurrent(4);
  EXPECT_EQ(bar.codes, std::vector<int32_t>{S_REDISPLAY_DATA});
  bar.SetScrollData(nullptr);
  EXPECT_EQ(HuxProgressBar::Percentage(bar.scrollData), 0);
}

TEST_F(ProgressBar, KeepsAScrollDataOthersHoldAndDeletesItsOwn) {
  HuxScrollData shared(0, 10, 5, 1, 1);
  // The data lives on the stack. Left destroyable, it would be deleted by the bars that let go of
  // it.
  shared.destroyable = 0;
  {
    HuxProgressBar bar(0, 0, 10, 1, &shared);
    std::unique_ptr<HuxWindowObject> copy(bar.Duplicate());
    EXPECT_EQ(static_cast<HuxProgressBar*>(copy.get())->scrollData, &shared) << "shared, not copied";
    // The bar and its duplicate are separate observers of the same data, and each must withdraw
    // when it is destroyed.
    EXPECT_EQ(shared.CountObservers(), 2);
  }
  EXPECT_EQ(shared.CountObservers(), 0);

  // Given no scroll data, a bar makes its own with the range 0 to 0, so it is never without data
  // after construction.
  HuxProgressBar own(0, 0, 10, 1);
  ASSERT_NE(own.scrollData, nullptr);
  EXPECT_EQ(own.scrollData->scroll.maximum, 0);
  // A value unlike the default shows that the duplicate takes over the contents and not just a
  // fresh empty object.
  own.scrollData->scroll.maximum = 8;
  std::unique_ptr<HuxWindowObject> copy(own.Duplicate());
  HuxScrollData* copied = static_cast<HuxProgressBar*>(copy.get())->scrollData;
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, own.scrollData) << "a destroyable one is copied";
  EXPECT_EQ(copied->scroll.maximum, 8);
}

TEST_F(ProgressBar, StylesChangeOnlyWithoutANativeWindow) {
  HuxProgressBar bar(0, 0, 10, 1);
  // The setters return the value in force after the call, not the one before it. A refused change
  // therefore shows as the old value, as in the second half of the test.
  EXPECT_EQ(bar.SetTextStyle(2), 2);
  EXPECT_EQ(bar.SetDirection(1), 1);
  EXPECT_EQ(bar.SetBarStyle(3), 3);
  FakeHandle handle(bar);
  EXPECT_EQ(bar.SetTextStyle(0), 2);
  EXPECT_EQ(bar.SetDirection(0), 1);
  EXPECT_EQ(bar.SetBarStyle(2), 3);
}

TEST_F(ProgressBar, SettingsItDoesNotUseArePinned) {
  HuxProgressBar bar(0, 0, 10, 1);
  EXPECT_EQ(bar.osDraw, 0) << "the framework draws it";
  EXPECT_EQ(bar.textStyle, 1);
  EXPECT_EQ(bar.barDirection, 0);
  EXPECT_EQ(bar.barStyle, 0);
  // From here on each setter is asked for a value the bar does not accept and must return the
  // fixed one. Noncurrent is fixed at 1, the other flags at 0.
  EXPECT_EQ(bar.SetAcceptDrop(1), 0);
  EXPECT_EQ(bar.SetCopyDraggable(1), 0);
  EXPECT_EQ(bar.SetFocus(1), 0);
  EXPECT_EQ(bar.focus, 0);
  EXPECT_EQ(bar.SetLinkDraggable(1), 0);
  EXPECT_EQ(bar.SetMoveDraggable(1), 0);
  EXPECT_EQ(bar.SetNoncurrent(0), 1);
  EXPECT_EQ(bar.SetParentDrawBorder(1), 0);
  EXPECT_EQ(bar.SetParentDrawFocus(1), 0);
  EXPECT_EQ(bar.SetParentPalette(1), 0);
  EXPECT_EQ(bar.SetSelected(1), 0);
  EXPECT_EQ(bar.SetHelpContext("topic"), nullptr);
  EXPECT_EQ(bar.helpContext, nullptr);
  // A function is refused like the flags: the setter returns null although a valid one was passed.
  EXPECT_EQ(bar.SetUserFunction([](HuxWindowObject*, HuxEventStruct&, int32_t) -> int32_t { return 0; }), nullptr);
  EXPECT_TRUE(bar.IsA(1012));
  EXPECT_TRUE(bar.IsA(18));
}

class StoredProgressBar : public objecttest::ObjectTest {
 protected:
  // The bar needs a string id before this call, because the record is looked up by it.
  std::unique_ptr<HuxProgressBar> WriteAndRead(HuxProgressBar& bar) {
    EXPECT_EQ(stored.Write(bar), 0);
    stored.SaveAndReopen();
    std::unique_ptr<HuxElement> read(HuxProgressBar::Read(bar.stringID, &stored.persistence()));
    EXPECT_EQ(stored.persistence().level, 0);
    // Read returns the base type, so ownership is released and wrapped again as a bar. A null
    // result stays null, and the caller has to check for it.
    return std::unique_ptr<HuxProgressBar>(static_cast<HuxProgressBar*>(read.release()));
  }
  StoredObjects stored;
};

TEST_F(StoredProgressBar, StylesAndScrollDataComeBack) {
  auto* data = new HuxScrollData(-5, 40, 30, 2, 3);
  data->SetStringID("progress");
  HuxProgressBar bar(0, 0, 10, 1, data);
  bar.SetStringID("bar");
  bar.SetTextStyle(2);
  bar.SetDirection(1);
  bar.SetBarStyle(3);
  ASSERT_EQ(stored.Write(bar), 0);
  std::string record = *stored.Bytes("~bar~objectData");
  // The three styles share one number: text style 2 in the high byte, then bar style 3 and
  // direction 1 as the last two hex digits, giving 0x0231. Only the name of the scroll data
  // follows, not its values.
  std::string tail = VrnBuilder().U16(0x0231).Text("progress").bytes;
  // A record shorter than the tail would make the subtraction below wrap round, and substr would
  // throw.
  ASSERT_GE(record.size(), tail.size());
  EXPECT_EQ(record.substr(record.size() - tail.size()), tail) << "after the object record";

  stored.SaveAndReopen();
  std::unique_ptr<HuxElement> read(HuxProgressBar::Read("bar", &stored.persistence()));
  ASSERT_NE(read, nullptr);
  auto* readBar = static_cast<HuxProgressBar*>(read.get());
  EXPECT_EQ(readBar->error, 0);
  EXPECT_EQ(readBar->textStyle, 2);
  EXPECT_EQ(readBar->barDirection, 1);
  EXPECT_EQ(readBar->barStyle, 3);
  ASSERT_NE(readBar->scrollData, nullptr);
  EXPECT_STREQ(readBar->scrollData->stringID, "progress");
  // The bar's record ends with just the name, so these values show that the scroll data was stored
  // too and found again by that name.
  EXPECT_EQ(readBar->scrollData->scroll.minimum, -5);
  EXPECT_EQ(readBar->scrollData->scroll.maximum, 40);
  EXPECT_EQ(readBar->scrollData->scroll.current, 30);
  // The bar just read is the one observer; the bar that was written observes its own object, not
  // this one.
  EXPECT_EQ(readBar->scrollData->CountObservers(), 1);
}

TEST_F(StoredProgressBar, ABarWithoutScrollDataComesBackWithAnEmptyOne) {
  HuxProgressBar bar(0, 0, 10, 1);
  bar.SetStringID("bar");
  // Removes the empty data that the constructor made, so that the bar is written with none.
  bar.SetScrollData(nullptr);
  auto read = WriteAndRead(bar);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->scrollData, nullptr);
  // The round trip is not neutral: the bar written had no data and counted as 0 percent, while the
  // one read has an empty range and counts as 100.
  EXPECT_EQ(HuxProgressBar::Percentage(read->scrollData), 100);
}

// The record gives at most 63 characters of name; a longer one is taken as
// a damaged record, and the bar keeps an empty scroll data.
TEST_F(StoredProgressBar, AScrollDataNameLongerThanARecordGivesIsRefused) {
  auto* data = new HuxScrollData(0, 10, 5, 1, 1);
  data->SetStringID("d");
  HuxProgressBar bar(0, 0, 10, 1, data);
  bar.SetStringID("bar");
  ASSERT_EQ(stored.Write(bar), 0);
  std::string record = *stored.Bytes("~bar~objectData");
  const std::string tail = VrnBuilder().U16(0x0100).Text("d").bytes;
  // Checked before the tail is cut off, so that the part kept below is exactly the object record.
  // The default styles 1, 0 and 0 give 0x0100.
  ASSERT_EQ(record.substr(record.size() - tail.size()), tail);
  const std::string objectRecord = record.substr(0, record.size() - tail.size());
  struct Case {
    size_t length;
    bool refused;
  };
  // 63 and 64 stand on either side of the limit, and 5000 is far beyond it.
  for (const Case& c : {Case{63, false}, Case{64, true}, Case{5000, true}}) {
    SCOPED_TRACE(c.length);
    // The object record and the styles stay valid, so the length of the name is the only thing
    // that can cause a refusal.
    stored.PutRecord("bar", objectRecord + VrnBuilder().U16(0x0100).Text(std::string(c.length, 'n')).bytes);
    std::unique_ptr<HuxElement> read(HuxProgressBar::Read("bar", &stored.persistence()));
    ASSERT_NE(read, nullptr);
    auto* readBar = static_cast<HuxProgressBar*>(read.get());
    ASSERT_NE(readBar->scrollData, nullptr);
    if (c.refused) {
      // A refused record still yields a bar, with its error set. Callers must look at the error
      // and not just test for null.
      EXPECT_NE(readBar->error, 0);
      EXPECT_NE(std::string(readBar->scrollData->stringID), std::string(c.length, 'n'));
      // The value 5 written earlier does not come back; the bar has the same empty range as a
      // newly made one.
      EXPECT_EQ(readBar->scrollData->scroll.current, 0);
      EXPECT_EQ(HuxProgressBar::Percentage(readBar->scrollData), 100);
    } else {
      EXPECT_EQ(std::string(readBar->scrollData->stringID), std::string(c.length, 'n'))
          << "taken, though no scroll data of that name is stored";
    }
    // The persistence object is shared by all cases, and an error left by one would carry over
    // into the next.
    stored.persistence().error = 0;
  }
}

}  // namespace
