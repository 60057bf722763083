// The value fields' own behaviour besides validation: the value bound and
// shown, settings that do not apply, stepping with and without wrap,
// sharing (-421) and copying (-420) a value, and showing it again when the
// locale changes (-3511).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/number_test_support.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxWindowManager.hpp"
#include "value_field_test_support.hpp"

using valuetest::Kind;
using valuetest::KindName;
using valuetest::MakeField;
using valuetest::TextOf;
using valuetest::ValueFieldTest;

namespace {

// Checks that a value field's value object and its shown text stay in step, whichever of the two
// changes first. Each test builds fields directly or through MakeField, drives them through
// setters, Increment and Decrement, or HandleEvent, and then compares valueData with what TextOf
// reads from stringData. The base fixture starts the locale service afresh and installs a scripted
// error system, so the expected texts are in US format and a range message is answered without a
// user.
class ValueField : public ValueFieldTest {};

TEST_F(ValueField, ShowsItsValueAndFollowsItsChanges) {
  auto* value = new HuxIntegerData(42);
  HuxInteger field(1, 1, 10, value);
  EXPECT_EQ(TextOf(field), "42");
  // Region bounds are inclusive, so a difference of 0 is one row.
  EXPECT_EQ(field.region.bottom - field.region.top, 0) << "one cell high";
  EXPECT_EQ(field.bordered, 1);
  value->SetValue(7);
  EXPECT_EQ(TextOf(field), "7");
  EXPECT_EQ(field.SetText("19"), 0);
  EXPECT_EQ(value->value, 19);
  EXPECT_EQ(TextOf(field), "19");
  // A text that does not parse is answered with 5, and the value keeps the 19 set before.
  EXPECT_EQ(field.SetText("nineteen"), 5);
  EXPECT_EQ(value->value, 19);
  // A null value binds a new default one.
  EXPECT_EQ(field.SetIntegerData(nullptr), 0);
  // Rebinding ends the field's hold on the first value, which may delete it, so only
  // field.valueData is read from here on.
  ASSERT_NE(field.valueData, nullptr);
  EXPECT_EQ(TextOf(field), "0");
}

TEST_F(ValueField, BuiltWithoutAValueShowsTheDefault) {
  HuxBignum bignum(1, 1, 10);
  EXPECT_EQ(TextOf(bignum), "0.00000000");
  HuxDate date(1, 1, 10);
  HuxDateData today;
  EXPECT_EQ(date.valueData->day, today.day);
}

TEST_F(ValueField, TheTextDataAndTheTextSettingsAreFixed) {
  for (Kind kind : {Kind::kBignum, Kind::kInteger, Kind::kReal, Kind::kDate, Kind::kTime, Kind::kUTime}) {
    SCOPED_TRACE(KindName(kind));
    auto field = MakeField(kind);
    HuxStringData* text = field->stringData;
    auto* other = new HuxStringData("other");
    // An answer of 1 means the object was not taken over, so the test still owns it and deletes it
    // below.
    EXPECT_EQ(field->SetStringData(other), 1);
    EXPECT_EQ(field->stringData, text);
    delete other;
    EXPECT_EQ(field->SetLowerCase(1), 0);
    EXPECT_EQ(field->SetUpperCase(1), 0);
    EXPECT_EQ(field->SetPassword(1), 0);
    EXPECT_EQ(field->SetVariableName(1), 0);
    // The setters answer 0 although they set nothing, so their answer proves little; the sum is 0
    // when all four flags are clear.
    EXPECT_EQ(field->lowerCase + field->upperCase + field->password + field->variableName, 0);
  }
}

// A shared value that is not destroyable outlives the field; a destroyable
// one goes with its last observer.
TEST_F(ValueField, LetsGoOfItsValueAsTheOtherDataObjectsAre) {
  HuxIntegerData kept(5);
  // The value lives on the stack. Without this the field, as its last observer, would delete it.
  kept.destroyable = 0;
  {
    HuxInteger field(1, 1, 10, &kept);
    EXPECT_EQ(kept.CountObservers(), 1);
  }
  EXPECT_EQ(kept.CountObservers(), 0);
  HuxInteger a(1, 1, 10, int32_t{1});
  {
    HuxInteger b(1, 1, 10, int32_t{2});
    // b lets go of its own value 2 and becomes the second observer of a's. When b is destroyed the
    // count falls to 1 and the value lives on for a.
    b.SetIntegerData(a.valueData);
    EXPECT_EQ(a.valueData->CountObservers(), 2);
  }
  EXPECT_EQ(a.valueData->CountObservers(), 1);
}

TEST_F(ValueField, ACopyTakesADestroyableValueAndSharesAnother) {
  HuxInteger source(1, 1, 10, int32_t{8});
  source.SetRange("1..10");
  // The source's value is destroyable, so the copy gets an object of its own with the same 8. The
  // shared value further down is not, so both fields point to it and one SetValue changes both
  // texts.
  HuxInteger copy(source);
  EXPECT_NE(copy.valueData, source.valueData);
  EXPECT_EQ(copy.valueData->value, 8);
  EXPECT_EQ(TextOf(copy), "8");
  std::unique_ptr<HuxWindowObject> duplicate(source.Duplicate());
  EXPECT_EQ(duplicate->GetClassID(), HuxInteger::classID);

  // Declared before the fields that observe it, so it is destroyed after them.
  HuxIntegerData shared(4);
  shared.destroyable = 0;
  HuxInteger first(1, 1, 10, &shared);
  {
    HuxInteger second(first);
    EXPECT_EQ(second.valueData, &shared);
    shared.SetValue(6);
    EXPECT_EQ(TextOf(first), "6");
    EXPECT_EQ(TextOf(second), "6");
  }
}

// ---------------------------------------------------------------- stepping

TEST_F(ValueField, StepsWrapAtTheFirstRangeItemsBounds) {
  // Stepping up from 10 gives 11, past the range: with wrap the value becomes the low bound 1,
  // without it stays 10. Stepping down from 1 mirrors this, to 10 or staying at 1. A step that
  // remains inside the range ignores the wrap flag.
  const struct {
    int32_t start;
    bool up;
    uint8_t wrap;
    int32_t expect;
  } cases[] = {
      {5, true, 1, 6}, {10, true, 1, 1}, {10, true, 0, 10}, {1, false, 1, 10}, {1, false, 0, 1}, {6, false, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.up ? " up" : " down") + (c.wrap ? " wrap" : ""));
    HuxInteger field(1, 1, 10, c.start);
    field.SetRange("1..10");
    HuxIntegerData one(1);
    // The answer is 0 even when the step is not made, so the value has to be checked as well.
    EXPECT_EQ(c.up ? field.Increment(&one, c.wrap) : field.Decrement(&one, c.wrap), 0);
    EXPECT_EQ(field.valueData->value, c.expect);
    EXPECT_EQ(TextOf(field), std::to_string(c.expect));
    EXPECT_EQ(field.error, 0);
  }
}

TEST_F(ValueField, EveryClassStepsByADeltaOfItsOwnValueClass) {
  {
    HuxReal field(1, 1, 10, 9.5);
    field.SetRange("1..10");
    HuxRealData one(1.0);
    // 9.5 + 1 is 10.5, past 10. The wrap goes to the bound itself and carries no remainder, so the
    // result is 1; stepping down from there gives 0, which wraps to 10.
    EXPECT_EQ(field.Increment(&one, 1), 0);
    EXPECT_EQ(TextOf(field), "1");
    EXPECT_EQ(field.Decrement(&one, 1), 0);
    EXPECT_EQ(TextOf(field), "10");
  }
  {
    HuxBignum field(1, 1, 10, int32_t{9});
    field.SetRange("1..10");
    HuxBignumData two(int32_t{2});
    // 9 + 2 is 11, so without wrap the 9 stays, and with wrap it becomes 1.
    EXPECT_EQ(field.Increment(&two, 0), 0);
    EXPECT_EQ(TextOf(field), "9.00000000");
    EXPECT_EQ(field.Increment(&two, 1), 0);
    EXPECT_EQ(TextOf(field), "1.00000000");
  }
  {
    // A span of one day: the date part counts from 1 January of year 1.
    HuxDate field(1, 1, 10, 2001, 12, 31);
    field.SetRange("12/01/2001..12/31/2001");
    // 2 January of year 1 is one day after the start of the count, hence a span of 1.
    HuxDateData oneDay(1, 1, 2);
    EXPECT_EQ(field.Increment(&oneDay, 0), 0);
    EXPECT_EQ(TextOf(field), "12/31/2001");
    EXPECT_EQ(field.Increment(&oneDay, 1), 0);
    EXPECT_EQ(TextOf(field), "12/01/2001");
    EXPECT_EQ(field.Increment(&oneDay, 1), 0);
    EXPECT_EQ(TextOf(field), "12/02/2001");
    // This step from 12/02 lands on 12/01, still in range. The next would reach 11/30, so it wraps
    // to 12/31.
    EXPECT_EQ(field.Decrement(&oneDay, 0), 0);
    EXPECT_EQ(field.Decrement(&oneDay, 1), 0);
    EXPECT_EQ(TextOf(field), "12/31/2001");
  }
}

// A time steps by a span of hours on 1 January of year 1; past the range
// it wraps to the first item's low bound, or down to its high bound.
TEST_F(ValueField, ATimeStepsAndWrapsWithinItsRange) {
  HuxTime field(1, 1, 10, 16, 0, 0, 0);
  field.SetRange("9:00..17:00");
  HuxTimeData oneHour;
  oneHour.SetValue(1, 1, 1, 1, 0, 0, 0);
  // 16:00 plus one hour is exactly the high bound, which belongs to the range, so nothing wraps
  // yet. The next step reaches 18:00 and goes back to 9:00.
  EXPECT_EQ(field.Increment(&oneHour, 1), 0);
  EXPECT_EQ(TextOf(field), "05:00:00 p.m.");
  EXPECT_EQ(field.Increment(&oneHour, 1), 0);
  EXPECT_EQ(TextOf(field), "09:00:00 a.m.");
  EXPECT_EQ(field.Decrement(&oneHour, 0), 0);
  EXPECT_EQ(TextOf(field), "09:00:00 a.m.");
  EXPECT_EQ(field.Decrement(&oneHour, 1), 0);
  EXPECT_EQ(TextOf(field), "05:00:00 p.m.");
}

TEST_F(ValueField, ADeltaOfAnotherClassIsRefused) {
  HuxInteger integer(1, 1, 10, int32_t{5});
  HuxRealData real(1.0);
  // 9 is the answer to a delta of the wrong class and to a null one alike. The real 1.0 is not
  // converted, though it is a whole number.
  EXPECT_EQ(integer.Increment(&real, 1), 9);
  EXPECT_EQ(integer.Decrement(nullptr, 1), 9);
  EXPECT_EQ(integer.valueData->value, 5);
  HuxDate date(1, 1, 10, 2001, 12, 31);
  HuxIntegerData one(1);
  EXPECT_EQ(date.Increment(&one, 0), 9);
  EXPECT_EQ(TextOf(date), "12/31/2001");
}

// A wrap bound that does not read leaves the previous value, as without
// wrap.
TEST_F(ValueField, AWrapBoundThatDoesNotReadKeepsThePreviousValue) {
  HuxInteger field(1, 1, 10, int32_t{10});
  field.SetRange("one..10");
  HuxIntegerData one(1);
  // 11 is past the high bound 10, so the wrap needs the low bound, and "one" does not read as an
  // integer. The step still answers 0.
  EXPECT_EQ(field.Increment(&one, 1), 0);
  EXPECT_EQ(field.valueData->value, 10);
  EXPECT_EQ(TextOf(field), "10");
}

// ---------------------------------------------------------------- events

TEST_F(ValueField, ShareMakesTwoFieldsShowOneValueAndNullEndsIt) {
  HuxInteger a(1, 1, 10, int32_t{3});
  HuxInteger b(1, 1, 10, int32_t{5});
  HuxEventStruct share(HuxString::kShareStringData, 0);
  share.SetPayloadPointer(static_cast<HuxWindowObject*>(&b));
  EXPECT_EQ(a.HandleEvent(share), HuxString::kShareStringData);
  EXPECT_EQ(a.valueData, b.valueData);
  EXPECT_EQ(TextOf(a), "5");
  // The text set through b changes the one shared value, and a shows it as its other observer.
  b.SetText("8");
  EXPECT_EQ(TextOf(a), "8");

  // No payload is set, which is the null that ends the sharing. Field a then gets a separate value
  // starting at the shared 8, so b's later 9 does not reach it.
  HuxEventStruct unshare(HuxString::kShareStringData, 0);
  EXPECT_EQ(a.HandleEvent(unshare), HuxString::kShareStringData);
  EXPECT_NE(a.valueData, b.valueData);
  EXPECT_EQ(a.valueData->value, 8);
  b.SetText("9");
  EXPECT_EQ(TextOf(a), "8");

  // A field of another class changes nothing.
  HuxReal real(1, 1, 10, 2.0);
  HuxIntegerData* own = a.valueData;
  share.SetPayloadPointer(static_cast<HuxWindowObject*>(&real));
  // The answer is the event's code even when nothing is shared, so the value pointer has to be
  // compared.
  EXPECT_EQ(a.HandleEvent(share), HuxString::kShareStringData);
  EXPECT_EQ(a.valueData, own);
  EXPECT_EQ(TextOf(a), "8");
}

TEST_F(ValueField, CopyTakesTheOtherFieldsValue) {
  HuxDate a(1, 1, 10, 2001, 12, 20);
  HuxDate b(1, 1, 10, 2002, 1, 5);
  HuxEventStruct copy(HuxString::kCopyValue, 0);
  copy.SetPayloadPointer(static_cast<HuxWindowObject*>(&b));
  EXPECT_EQ(a.HandleEvent(copy), HuxString::kCopyValue);
  // Unlike sharing, copying leaves the two fields with separate value objects.
  EXPECT_NE(a.valueData, b.valueData);
  EXPECT_EQ(TextOf(a), "01/05/2002");
  HuxTime time(1, 1, 10, 9, 0, 0, 0);
  copy.SetPayloadPointer(static_cast<HuxWindowObject*>(&time));
  // A time field is no source for a date field, so the date copied before stays.
  a.HandleEvent(copy);
  EXPECT_EQ(TextOf(a), "01/05/2002");
}

TEST_F(ValueField, ALocaleChangeShowsTheValueInTheNewLocale) {
  HuxReal real(1, 1, 10, 2.5);
  HuxDate date(1, 1, 10, 2001, 12, 24);
  EXPECT_EQ(TextOf(real), "2.5");
  EXPECT_EQ(TextOf(date), "12/24/2001");
  numbertest::Record record;
  numbertest::MakeCommaLocale(record);
  record.Text(HUX_LOCALE_DATE_OUTPUT_FORMAT, "%d.%m.%Y");
  // Built only after the record has both the comma settings and the date format.
  HuxLocaleData comma(record.record);
  HuxLocaleData* saved = currentLocale;
  currentLocale = &comma;
  HuxEventStruct changed(S_I18N_CHANGED, 0);
  // Switching currentLocale does not reach the fields by itself here; each is sent the event that
  // makes it format its value again.
  EXPECT_EQ(real.HandleEvent(changed), S_I18N_CHANGED);
  EXPECT_EQ(date.HandleEvent(changed), S_I18N_CHANGED);
  EXPECT_EQ(TextOf(real), "2,5");
  EXPECT_EQ(TextOf(date), "24.12.2001");
  // comma is a local, so currentLocale must not point to it once the test ends.
  currentLocale = saved;
}

TEST_F(ValueField, PreparingShowsTheValueUnlessUnanswered) {
  HuxInteger field(1, 1, 10, int32_t{3});
  // Writing to stringData directly goes past the field, so the value is still 3 while the text
  // reads "typed". Preparing formats the text from the value again.
  field.stringData->SetText("typed");
  HuxEventStruct prepare(S_PREPARE_OBJECT, 0);
  field.HandleEvent(prepare);
  EXPECT_EQ(TextOf(field), "3");
  // An unanswered field shows an empty text when prepared, whatever its value.
  field.SetUnanswered(1);
  field.HandleEvent(prepare);
  EXPECT_EQ(TextOf(field), "");
}

// Return reaches the field as a key: the string field's map makes it the
// action.
TEST_F(ValueField, ReturnPressedValidatesAsTheAction) {
  errors->answer = S_DLG_CANCEL;
  HuxInteger field(1, 1, 10, int32_t{3});
  field.SetRange("1..10");
  field.stringData->SetText("11");
  HuxEventStruct key(HUX_KEYBOARD_DEVICE, 0x0D);
  key.modifiers = 0x200;
  // 11 is outside 1..10, so one message comes up; the scripted Cancel refuses the text with 5 and
  // the previous 3 is shown again.
  EXPECT_EQ(field.HandleEvent(key), 5);
  EXPECT_EQ(errors->reports.size(), 1u);
  EXPECT_EQ(TextOf(field), "3");
}

}  // namespace
