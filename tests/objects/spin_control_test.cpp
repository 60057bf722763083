// The spin control: the one field it holds (Add, Subtract, the forwarded
// action), its delta and flags, the settings it passes to its field, and its
// stored record with the delta read only from the entry of its own name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxScrollMapping.hpp"
#include "objects/HuxSpinArrows.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using objecttest::FakeHandle;
using objecttest::StoredObjects;

namespace {

// A field that tells when it is deleted.
class WatchedField : public HuxString {
 public:
  explicit WatchedField(bool& deleted) : HuxString(0, 0, 5, "x", 5), deleted(deleted) { deleted = false; }
  ~WatchedField() override { deleted = true; }
  bool& deleted;
};

// The fields' texts start the internationalisation service.
class SpinTest : public objecttest::ObjectTest {
 protected:
  // GoogleTest calls this after the locals of the test body are destroyed but before the members
  // of the fixture are, so the spin control of SpinStepping still exists at the reset.
  void TearDown() override { i18ntest::ResetI18n(); }
};

// GoogleTest wants one fixture class for all tests of a suite; this empty one gives the suite its
// name.
class SpinControl : public SpinTest {};

TEST_F(SpinControl, IsOneCellHighWrapsAndHasNoDeltaUnlessGiven) {
  HuxSpinControl spin(1, 2, 10);
  // The edges of a region are inclusive, so a height is bottom - top + 1.
  EXPECT_EQ(spin.region.bottom - spin.region.top + 1, 1);
  EXPECT_EQ(spin.wrappedData, 1);
  EXPECT_EQ(spin.viewOnly, 0);
  EXPECT_EQ(spin.deltaData, nullptr);
  EXPECT_EQ(spin.Field(), nullptr);
  EXPECT_EQ(spin.GetText(), nullptr);
  EXPECT_EQ(spin.destroyable, 0);
  EXPECT_EQ(spin.moveable, 0);
  EXPECT_EQ(spin.sizeable, 0);
  EXPECT_TRUE(spin.IsA(1017));
  EXPECT_TRUE(spin.IsA(1007));
}

TEST_F(SpinControl, AddingASecondFieldDeletesTheFirst) {
  HuxSpinControl spin(0, 0, 10);
  bool firstDeleted = false;
  bool secondDeleted = false;
  auto* first = new WatchedField(firstDeleted);
  EXPECT_EQ(spin.Add(first), first);
  auto* second = new WatchedField(secondDeleted);
  // The border is set before Add, since it is on adding that the spin control takes it over.
  second->SetBordered(1);
  EXPECT_EQ(spin.Add(second), second);
  EXPECT_TRUE(firstDeleted);
  EXPECT_FALSE(secondDeleted);
  EXPECT_EQ(spin.Field(), second);
  EXPECT_EQ(second->parentPalette, 1);
  EXPECT_EQ(spin.bordered, 1) << "the spin control takes its field's border";
}

// Adding the field held, or one that another window holds, changes nothing:
// the field held is neither deleted nor added again.
TEST_F(SpinControl, AddingTheFieldItHoldsOrAnotherWindowsChangesNothing) {
  HuxSpinControl spin(0, 0, 10);
  bool deleted = false;
  auto* field = new WatchedField(deleted);
  spin.Add(field);
  // The spin control has to recognise its own field before it applies the rule that a new field
  // replaces the old one; otherwise it would delete the very object it is about to hold.
  EXPECT_EQ(spin.Add(field), field);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(spin.Field(), field);
  EXPECT_EQ(field->parent, &spin);
  EXPECT_EQ(field->next, nullptr);

  HuxWindow other(0, 0, 10, 10);
  bool otherDeleted = false;
  auto* elsewhere = new WatchedField(otherDeleted);
  other.Add(elsewhere);
  // The argument comes back although it was not taken, so the result of Add does not tell whether
  // the field was added. The parent does.
  EXPECT_EQ(spin.Add(elsewhere), elsewhere);
  EXPECT_EQ(elsewhere->parent, &other);
  EXPECT_FALSE(deleted) << "the field held stays";
  EXPECT_EQ(spin.Field(), field);
  EXPECT_EQ(spin.Add(nullptr), nullptr);
  EXPECT_EQ(spin.Field(), field);
}

TEST_F(SpinControl, WithANativeWindowItsFieldStays) {
  HuxSpinControl spin(0, 0, 10);
  auto* field = new HuxString(0, 0, 5, "a", 5);
  spin.Add(field);
  FakeHandle handle(spin);
  // This field is refused, so the test keeps owning it. Here Add answers with the field held, not
  // with its argument, and Subtract returns the field while leaving it in place.
  std::unique_ptr<HuxString> other(new HuxString(0, 0, 5, "b", 5));
  EXPECT_EQ(spin.Add(other.get()), field);
  EXPECT_EQ(spin.Subtract(field), field);
  EXPECT_EQ(field->parent, &spin);
  EXPECT_EQ(other->parent, nullptr);
}

// Each call appends two numbers, the code and then the type of the event, so {1002, 1234} is a
// single call. The vector is shared by all tests of the file, and a test clears it before it
// relies on the contents.
std::vector<int32_t> heardCodes;
int32_t Hear(HuxWindowObject*, HuxEventStruct& event, int32_t code) {
  heardCodes.push_back(code);
  heardCodes.push_back(event.type);
  return 0;
}
// Does nothing by itself: only its address matters, to show which function a field carries after
// Add.
int32_t OwnFunction(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }

TEST_F(SpinControl, AFieldWithoutUserFunctionForwardsItsActions) {
  heardCodes.clear();
  HuxSpinControl spin(0, 0, 10);
  spin.SetUserFunction(Hear);
  auto* field = new HuxString(0, 0, 5, "a", 5);
  spin.Add(field);
  // Add installs the forwarder in a field that has no function. The forwarder then hands the event
  // on to the user function of the spin control, letting code 1002 through with the event's type
  // unchanged and answering 0 to 1001 without calling anyone.
  ASSERT_EQ(field->userFunction, &HuxSpinControl::ForwardAction);
  HuxEventStruct action(1234, 0);
  EXPECT_EQ(HuxSpinControl::ForwardAction(field, action, 1001), 0);
  EXPECT_TRUE(heardCodes.empty()) << "only the field's action";
  EXPECT_EQ(HuxSpinControl::ForwardAction(field, action, 1002), 0);
  EXPECT_EQ(heardCodes, (std::vector<int32_t>{1002, 1234}));

  auto* own = new HuxString(0, 0, 5, "b", 5);
  // Set before Add, so that Add finds a function already there. Adding this field replaces the
  // first one, which is not used again below.
  own->SetUserFunction(OwnFunction);
  spin.Add(own);
  EXPECT_EQ(own->userFunction, &OwnFunction) << "a field's own function is kept";
}

TEST_F(SpinControl, PassesItsSettingsToItsField) {
  HuxSpinControl spin(0, 0, 10);
  EXPECT_EQ(spin.SetCopyDraggable(1), 1) << "without a field its own";
  auto* field = new HuxString(0, 0, 5, "a", 5);
  spin.Add(field);
  spin.SetHelpContext("topic");
  EXPECT_STREQ(spin.helpContext, "topic");
  EXPECT_STREQ(field->helpContext, "topic");
  spin.SetQuickTip("tip");
  EXPECT_STREQ(field->quickTip, "tip");
  // With a field present the setter answers with the value the field ended up with, and the spin
  // control's own flag follows it. The test therefore compares the two and does not expect a fixed
  // 1.
  EXPECT_EQ(spin.SetLinkDraggable(1), field->linkDraggable);
  EXPECT_EQ(spin.linkDraggable, field->linkDraggable);
  spin.SetNoncurrent(1);
  EXPECT_EQ(field->noncurrent, 1);
  EXPECT_EQ(spin.SetText("b"), 0);
  EXPECT_STREQ(spin.GetText(), "b");
  EXPECT_EQ(spin.SetViewOnly(1), 1);
  EXPECT_EQ(field->viewOnly, 1);
  // From here on the control counts as having a native window: the view-only flag stays at 1 and
  // the setter returns that old value, while the wrap flag can still change.
  FakeHandle handle(spin);
  EXPECT_EQ(spin.SetViewOnly(0), 1) << "fixed with a native window";
  EXPECT_EQ(spin.SetWrappedData(0), 0) << "at any time";
}

TEST_F(SpinControl, ACopyDuplicatesTheDeltaOrHasNone) {
  HuxSpinControl plain(0, 0, 10);
  plain.Add(new HuxInteger(0, 0, 5, 3));
  std::unique_ptr<HuxWindowObject> plainCopy(plain.Duplicate());
  auto* copied = static_cast<HuxSpinControl*>(plainCopy.get());
  EXPECT_EQ(copied->deltaData, nullptr);
  ASSERT_NE(copied->Field(), nullptr);
  // The copy holds a field of its own; with a shared one, a change in one control would show in
  // the other.
  EXPECT_NE(copied->Field(), plain.Field());

  HuxSpinControl stepped(0, 0, 10, new HuxIntegerData(5));
  stepped.SetWrappedData(0);
  std::unique_ptr<HuxWindowObject> copy(stepped.Duplicate());
  auto* steppedCopy = static_cast<HuxSpinControl*>(copy.get());
  ASSERT_NE(steppedCopy->deltaData, nullptr);
  // A different pointer with the same value 5: the delta is duplicated as an object, not shared
  // between the two controls. The wrap flag is set to 0 beforehand because 1 is its default and
  // would prove nothing.
  EXPECT_NE(steppedCopy->deltaData, stepped.deltaData);
  EXPECT_EQ(static_cast<HuxIntegerData*>(steppedCopy->deltaData)->value, 5);
  EXPECT_EQ(steppedCopy->wrappedData, 0);
}

// ---------------------------------------------------------------- stepping

TEST(SpinArrowDirection, OnlyAMovedPositionSteps) {
  struct Case {
    uint32_t notification;
    uint32_t position;
    int32_t direction;
  };
  // Position 1 is the middle. Anything above it steps up by one, however far it lies (7 gives +1,
  // not +6), and 0 steps down. The end of scrolling gives 0 at every position listed. The position
  // is unsigned, so 0 - 1 would wrap round instead of giving -1.
  const Case cases[] = {
      {HUX_SB_THUMBPOSITION, 2, +1}, {HUX_SB_THUMBPOSITION, 0, -1}, {HUX_SB_THUMBPOSITION, 7, +1},
      {HUX_SB_THUMBPOSITION, 1, 0},  {HUX_SB_ENDSCROLL, 1, 0},      {HUX_SB_ENDSCROLL, 2, 0},
      {HUX_SB_ENDSCROLL, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.notification) + " at " + std::to_string(c.position));
    EXPECT_EQ(HuxSpinControl::ArrowDirection(c.notification, c.position), c.direction);
  }
}

class SpinStepping : public SpinTest {
 protected:
  void SetUp() override {
    // The vector outlives the fixture, so what earlier tests heard has to go first.
    heardCodes.clear();
    spin.SetUserFunction(Hear);
    // Starting at 9 in the range 1 to 10, the first click up reaches the end and the second one
    // passes it. The spin control holds the field after Add; this pointer only serves to look at
    // it.
    field = new HuxInteger(0, 0, 5, 9);
    field->SetRange("1..10");
    spin.Add(field);
  }
  // What the up-down control sends for one click: the moved position, then
  // the end of the scrolling with the position set back to the middle.
  void Click(uint32_t position) {
    // The type 1 given here is the second number of each pair in heardCodes.
    HuxEventStruct event(1, 0);
    spin.ArrowClicked(event, HUX_SB_THUMBPOSITION, position);
    spin.ArrowClicked(event, HUX_SB_ENDSCROLL, 1);
  }
  int32_t Value() const { return field->valueData->value; }

  // GoogleTest builds a new fixture for each test, so each one starts with a fresh control that
  // has a delta of 1 and still has its wrap flag set.
  HuxSpinControl spin{0, 0, 10, new HuxIntegerData(1)};
  HuxInteger* field = nullptr;
};

TEST_F(SpinStepping, OneClickIsOneStepAndTheUserFunctionHearsItOnce) {
  Click(2);
  // 9 + 1 = 10. If the end of scrolling stepped too, the value would have moved on and a second
  // pair would have been heard.
  EXPECT_EQ(Value(), 10);
  EXPECT_EQ(heardCodes, (std::vector<int32_t>{1002, 1})) << "one action for the click";
  heardCodes.clear();
  Click(0);
  Click(0);
  // Two clicks down from 10 give 8, with one pair heard for each.
  EXPECT_EQ(Value(), 8);
  EXPECT_EQ(heardCodes, (std::vector<int32_t>{1002, 1, 1002, 1}));
}

TEST_F(SpinStepping, APositionLeftInTheMiddleStepsAndCallsNothing) {
  HuxEventStruct event(1, 0);
  // False means that no step was made; the user function is not called either.
  EXPECT_FALSE(spin.ArrowClicked(event, HUX_SB_THUMBPOSITION, 1));
  EXPECT_EQ(Value(), 9);
  EXPECT_TRUE(heardCodes.empty());
}

TEST_F(SpinStepping, TheFieldWrapsAtTheEndsOfItsRangeOnlyWithTheWrapFlag) {
  Click(2);
  // 9 goes to 10 and then to 1, the other end of the range, and one click down from 1 leads back
  // to 10. With the flag cleared, a further click up leaves 10 as it is.
  Click(2);
  EXPECT_EQ(Value(), 1) << "past 10 to the low end";
  Click(0);
  EXPECT_EQ(Value(), 10) << "below 1 to the high end";
  spin.SetWrappedData(0);
  Click(2);
  EXPECT_EQ(Value(), 10) << "kept at the end";
  // StepField answers 0 for a step that was made, here from 10 to 9, which keeps it apart from the
  // kNoStepping it gives when there is nothing to step.
  EXPECT_EQ(spin.StepField(-1), 0);
  EXPECT_EQ(Value(), 9);
}

// A first child that is no string field is not stepped, and the user
// function hears no step.
TEST_F(SpinStepping, AFirstChildThatIsNoStringFieldIsNotStepped) {
  HuxSpinControl other(0, 0, 10, new HuxIntegerData(1));
  other.SetUserFunction(Hear);
  // A plain window object can be added and held like a field, so the check belongs to the
  // stepping: SteppedField gives null for it, and both ArrowClicked and StepField have to cope
  // with that.
  other.Add(new HuxWindowObject(0, 0, 5, 1));
  EXPECT_EQ(other.SteppedField(), nullptr);
  HuxEventStruct event(1, 0);
  EXPECT_FALSE(other.ArrowClicked(event, HUX_SB_THUMBPOSITION, 2));
  EXPECT_EQ(other.StepField(+1), HuxString::kNoStepping);
  EXPECT_TRUE(heardCodes.empty());
}

TEST_F(SpinStepping, TheFieldLiesLeftOfTheArrowsWhenSized) {
  spin.SetCoordinateType(2);
  spin.SetRegion(HuxPixelRegion(10, 10, 109, 29));
  HuxEventStruct sized(S_SIZED, 0);
  EXPECT_EQ(spin.HandleEvent(sized), S_SIZED);
  // The control covers 10 to 109 by 10 to 29, which is 100 by 20 pixels. The field's region counts
  // from the control's own corner, so it starts at 0 and not at 10, and ends at 84.
  const HuxRegionStruct expected = HuxSpinArrows::FieldRegion(100, 20);
  EXPECT_EQ(field->region.left, 0);
  EXPECT_EQ(field->region.top, 0);
  EXPECT_EQ(field->region.right, expected.right);
  EXPECT_EQ(field->region.bottom, 19);
  EXPECT_EQ(expected.right, 100 - 1 - 15) << "the arrows take three quarters of the height";
}

// ---------------------------------------------------------------- drawing

// A spin control without a native window of its own (as in a table row)
// draws its arrows itself: 20 pixels high, they are 15 wide.
TEST_F(SpinControl, WithoutAWindowOfItsOwnItDrawsItsArrows) {
  objecttest::RecordingDisplay display;
  HuxWindow window(0, 0, 200, 100);
  window.SetCoordinateType(2);
  auto* spin = new HuxSpinControl(0, 0, 10);
  spin->SetCoordinateType(2);
  spin->SetRegion(HuxPixelRegion(0, 0, 99, 19));
  // Cleared before the control joins its window, so it never gets a native window there and has to
  // draw the arrows in its own Draw.
  spin->SetOwnOSWindow(0);
  window.Add(spin);
  HuxEventStruct redisplay(S_REDISPLAY, 0);
  EXPECT_EQ(spin->Draw(redisplay, S_REDISPLAY), S_REDISPLAY);
  std::vector<std::string> filled;
  std::vector<std::string> triangles;
  // The display also records other drawing, such as the edges of the boxes. Only borderless fills
  // with background 7 and polygons are kept, so the test does not depend on how those edges are
  // drawn.
  for (const std::string& line : display.drawn) {
    if (line.rfind("rect", 0) == 0 && line.find(" w0 fill1 bg 7") != std::string::npos) filled.push_back(line);
    if (line.rfind("polygon", 0) == 0) triangles.push_back(line);
  }
  // The boxes (85, 0, 99, 9) and (85, 10, 99, 19) inside their 2-pixel edges.
  EXPECT_EQ(filled, (std::vector<std::string>{"rect 87,2,97,7 w0 fill1 bg 7", "rect 87,12,97,17 w0 fill1 bg 7"}));
  // s = 7, q = 5, cx = 92.
  EXPECT_EQ(triangles, (std::vector<std::string>{"polygon 90,6 94,6 92,4 w1 fill1 close1 fg 0",
                                                 "polygon 90,14 94,14 92,16 w1 fill1 close1 fg 0"}));
  // Draw has to leave the region as it found it. Were it left at the part beside the arrows, it
  // would end at 84, and the next drawing would start from a narrower control.
  EXPECT_EQ(spin->region.right, 99) << "the region is given back";

  display.drawn.clear();
  HuxEventStruct focus(S_FOCUS_GAINED, 0);
  spin->Draw(focus, S_FOCUS_GAINED);
  EXPECT_TRUE(display.drawn.empty()) << "a focus change draws nothing";
}

TEST_F(SpinControl, ItsBackgroundTakesTheSystemsWindowColour) {
  HuxSpinControl spin(0, 0, 10);
  HuxPaletteStruct background = spin.ResolvePalette(2, 0);
  // Both colours are overwritten first, so the values compared below can only come from
  // MapSystemColors.
  background.rgbForeground = background.rgbBackground = -1;
  spin.MapSystemColors(background, 2, 0);
  // The palette is packed: its members are read by value.
  const int32_t foreground = background.rgbForeground;
  // EXPECT_EQ takes its arguments by reference, and a reference cannot bind to a member of a
  // packed structure; hence the local copies.
  const int32_t behind = background.rgbBackground;
  EXPECT_EQ(foreground, static_cast<int32_t>(HuxGetSystemColor(5)));
  EXPECT_EQ(behind, static_cast<int32_t>(HuxGetSystemColor(5)));
}

class StoredSpinControl : public SpinTest {
 protected:
  // A spin control over an integer field, stepping by 5 under the name.
  void WriteSpin(const char* deltaName) {
    auto* delta = new HuxIntegerData(5);
    delta->SetStringID(deltaName);
    HuxSpinControl spin(0, 0, 10, delta);
    spin.SetStringID("spin");
    spin.SetWrappedData(0);
    spin.SetViewOnly(1);
    spin.Add(new HuxInteger(0, 0, 5, 7));
    ASSERT_EQ(stored.Write(spin), 0);
  }
  std::unique_ptr<HuxSpinControl> Read(bool withReader) {
    // The reader for the field's class is registered in either case; the one for the delta's class
    // only on request, so a test can read a record whose delta has no reader.
    stored.persistence().AddObjectClass(HuxInteger::className, HuxInteger::classID, &HuxInteger::Read);
    if (withReader)
      stored.persistence().AddDataClass(HuxIntegerData::className, HuxIntegerData::classID, &HuxIntegerData::Read);
    std::unique_ptr<HuxElement> read(HuxSpinControl::Read("spin", &stored.persistence()));
    // The level must be back at 0 after reading, whether or not the delta could be read.
    EXPECT_EQ(stored.persistence().level, 0);
    // Ownership passes from the element pointer to the typed one. A failed read stays null through
    // the cast, which is why callers check the result first.
    return std::unique_ptr<HuxSpinControl>(static_cast<HuxSpinControl*>(read.release()));
  }
  StoredObjects stored;
};

TEST_F(StoredSpinControl, FlagsFieldAndDeltaComeBack) {
  WriteSpin("STEP");
  stored.SaveAndReopen();
  auto read = Read(true);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->viewOnly, 1);
  EXPECT_EQ(read->wrappedData, 0);
  ASSERT_NE(read->deltaData, nullptr);
  EXPECT_TRUE(read->deltaData->IsA(HuxIntegerData::classID));
  EXPECT_EQ(static_cast<HuxIntegerData*>(read->deltaData)->value, 5);
  ASSERT_NE(read->Field(), nullptr);
  EXPECT_TRUE(read->Field()->IsA(HuxInteger::classID));
  EXPECT_EQ(read->Field()->next, nullptr) << "one field";
}

// The window reads the field with its own Add: the field read back is the
// spin control's as one given to it, its actions reaching the spin
// control's user function.
TEST_F(StoredSpinControl, TheFieldReadBackForwardsItsActions) {
  WriteSpin("STEP");
  stored.SaveAndReopen();
  auto read = Read(true);
  ASSERT_NE(read, nullptr);
  HuxWindowObject* field = read->Field();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->userFunction, &HuxSpinControl::ForwardAction);
  EXPECT_EQ(field->parentPalette, 1);
  heardCodes.clear();
  read->SetUserFunction(Hear);
  HuxEventStruct action(1234, 0);
  // Goes through the field's own dispatch, not straight to ForwardAction as in the earlier test,
  // so it also shows that the forwarder leads to the parent the field got on reading.
  field->DispatchUserFunction(action, 1002);
  EXPECT_EQ(heardCodes, (std::vector<int32_t>{1002, 1234}));
}

TEST_F(StoredSpinControl, ADeltaWhoseClassHasNoReaderIsNone) {
  WriteSpin("STEP");
  stored.SaveAndReopen();
  auto read = Read(false);
  ASSERT_NE(read, nullptr);
  // A delta that cannot be read is no error: the control comes back without one, and its field is
  // still read.
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->deltaData, nullptr);
  ASSERT_NE(read->Field(), nullptr);
}

// A stored name is compared with the entries, not searched for: "ST*P" or
// "ST?P" finds no entry "STEP".
TEST_F(StoredSpinControl, TheDeltaComesOnlyFromTheEntryOfExactlyItsName) {
  WriteSpin("STEP");
  std::string record = *stored.Bytes("~spin~objectData");
  // The last occurrence is the one replaced. The patterns are four characters long like the name,
  // so the record keeps its length and all that follows the name stays where it was.
  const size_t at = record.rfind("STEP");
  ASSERT_NE(at, std::string::npos);
  for (const char* pattern : {"ST*P", "ST?P", "****"}) {
    SCOPED_TRACE(pattern);
    std::string patched = record;
    // Each round starts from the untouched record. The entry itself keeps the name STEP, so a
    // search with wildcards would find it for all three patterns and the delta would not be null.
    patched.replace(at, 4, pattern);
    stored.PutRecord("spin", patched);
    auto read = Read(true);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->error, 0);
    EXPECT_EQ(read->deltaData, nullptr);
  }
}

}  // namespace
