// Validation of the six value fields as one table: a range and a typed text
// give an answer, a message (or none), the text shown afterwards, the
// invalid mark and the value kept; a text that does not parse is refused
// without a message, range or not.
#include <gtest/gtest.h>

#include <string>

#include "value_field_test_support.hpp"
#ifndef _WIN32
#include "foundation/HuxLocalClock.hpp"
#include "platform/headless/HuxHeadless.hpp"
#endif

using valuetest::Kind;
using valuetest::KindName;
using valuetest::MakeField;
using valuetest::ShownValue;
using valuetest::TextOf;
using valuetest::TypeAndReturn;
using valuetest::ValueFieldTest;

namespace {

constexpr int32_t kOk = S_DLG_OK;
constexpr int32_t kCancel = S_DLG_CANCEL;

struct Case {
  Kind kind;
  const char* range;  // null: none
  const char* typed;
  int32_t userAnswer;    // what the user presses when a message comes
  int32_t answer;        // the field's answer to the action
  const char* message;   // null: no message
  const char* shown;     // the text afterwards
  uint8_t invalid;
};

const char kNumberRange[] = "The number %s is not in the range %s. Select <OK> to keep it anyway.";

const Case kCases[] = {
    // Accepted texts are shown normalised.
    {Kind::kInteger, nullptr, " 7", kOk, 0, nullptr, "7", 0},
    {Kind::kInteger, "1..10", "5", kOk, 0, nullptr, "5", 0},
    {Kind::kInteger, "1..3\n7..9", "8", kOk, 0, nullptr, "8", 0},
    {Kind::kInteger, "1..5\n", "99", kOk, 0, nullptr, "99", 0},
    {Kind::kReal, "1..10", "2.5", kOk, 0, nullptr, "2.5", 0},
    {Kind::kBignum, "1..10", "10", kOk, 0, nullptr, "10.00000000", 0},
    {Kind::kDate, "12/01/2001..12/31/2001", "12/24/2001", kOk, 0, nullptr, "12/24/2001", 0},
    {Kind::kTime, "9:00..17:00", "4:30 p.m.", kOk, 0, nullptr, "04:30:00 p.m.", 0},
    {Kind::kUTime, "12/01/2001 0:00..12/31/2001 23:59", "12/24/2001 10:30", kOk, 0, nullptr,
     "12/24/2001 10:30:00 a.m.", 0},
    // Out of range: OK keeps the value as typed and marks it invalid.
    {Kind::kInteger, "1..10", "11", kOk, 12, "The number 11 is not in the range 1..10. Select <OK> to keep it anyway.",
     "11", 1},
    {Kind::kReal, "1..10", "11", kOk, 12, "The number 11 is not in the range 1..10. Select <OK> to keep it anyway.",
     "11", 1},
    {Kind::kBignum, "1..10", "11", kOk, 12,
     "The number 11 is not in the range 1.00000000..10.00000000. Select <OK> to keep it anyway.", "11.00000000", 1},
    {Kind::kDate, "12/01/2001..12/31/2001", "1/5/2002", kOk, 12,
     "The date 1/5/2002 is not in the range 12/01/2001..12/31/2001. Select <OK> to keep it anyway.", "01/05/2002", 1},
    // Cancel refuses it: the previous value is shown again.
    {Kind::kInteger, "1..10", "11", kCancel, 5, "The number 11 is not in the range 1..10. Select <OK> to keep it anyway.",
     "3", 0},
    {Kind::kTime, "9:00..17:00", "6:00 p.m.", kCancel, 5,
     "The time 6:00 p.m. is not in the range 09:00:00 a.m...05:00:00 p.m.. Select <OK> to keep it anyway.", "10:00:00 a.m.", 0},
    {Kind::kUTime, "12/01/2001 0:00..12/31/2001 23:59", "1/5/2002 10:00", kCancel, 5,
     "The time 1/5/2002 10:00 is not in the range 12/01/2001 12:00:00 a.m...12/31/2001 11:59:00 p.m.. Select <OK> to "
     "keep it anyway.",
     "12/20/2001 10:00:00 a.m.", 0},
    // One bound alone: messages 6 and 7 name the bound.
    {Kind::kInteger, "5..", "3", kCancel, 6, "The number 3 is less than 5. Select <OK> to keep it anyway.", "3", 0},
    {Kind::kInteger, "..5", "9", kOk, 12, "The number 9 is greater than 5. Select <OK> to keep it anyway.", "9", 1},
    {Kind::kDate, "12/21/2001..", "12/20/2001", kCancel, 6,
     "The date 12/20/2001 is before 12/21/2001. Select <OK> to keep it anyway.", "12/20/2001", 0},
    {Kind::kTime, "..9:00", "9:30", kCancel, 7, "The time 9:30 is after 09:00:00 a.m.. Select <OK> to keep it anyway.",
     "10:00:00 a.m.", 0},
    // Every item examined is listed; a single value shows as a range.
    {Kind::kInteger, "1..3\n7..9", "5", kCancel, 5,
     "The number 5 is not in the range 1..3, 7..9. Select <OK> to keep it anyway.", "3", 0},
    {Kind::kInteger, "4", "5", kCancel, 5, "The number 5 is not in the range 4..4. Select <OK> to keep it anyway.", "3",
     0},
    {Kind::kInteger, "1...5", "6", kCancel, 5, "The number 6 is not in the range 1..5. Select <OK> to keep it anyway.",
     "3", 0},
    // A text that does not parse: no message, the previous value, range or not.
    {Kind::kInteger, nullptr, "abc", kOk, 5, nullptr, "3", 0},
    {Kind::kInteger, "1..10", "abc", kOk, 5, nullptr, "3", 0},
    {Kind::kInteger, "-5..5", "abc", kOk, 5, nullptr, "3", 0},
    {Kind::kReal, "-5..5", "x1", kOk, 5, nullptr, "3", 0},
    {Kind::kBignum, "-5..5", "one", kOk, 5, nullptr, "3.00000000", 0},
    {Kind::kDate, "1/1/1900..", "someday", kOk, 5, nullptr, "12/20/2001", 0},
    {Kind::kTime, "..23:00", "noon", kOk, 5, nullptr, "10:00:00 a.m.", 0},
    {Kind::kUTime, "1/1/1900 0:00..", "never", kOk, 5, nullptr, "12/20/2001 10:00:00 a.m.", 0},
};

std::string Describe(const Case& c) {
  return std::string(KindName(c.kind)) + " range \"" + (c.range != nullptr ? c.range : "<none>") + "\" typed \"" +
         c.typed + "\"";
}

class ValueFieldValidate : public ValueFieldTest {};

TEST_F(ValueFieldValidate, RangeAndTextGiveAnswerMessageShownTextAndMark) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(Describe(c));
    errors->reports.clear();
    errors->answer = c.userAnswer;
    auto field = MakeField(c.kind);
    if (c.range != nullptr) field->SetRange(c.range);
    const std::string before = ShownValue(*field);

    EXPECT_EQ(TypeAndReturn(*field, c.typed), c.answer);
    if (c.message == nullptr) {
      EXPECT_TRUE(errors->reports.empty()) << errors->LastText();
    } else {
      ASSERT_EQ(errors->reports.size(), 1u);
      EXPECT_EQ(errors->reports[0].text, c.message);
      EXPECT_EQ(errors->reports[0].title, "");
      EXPECT_EQ(errors->reports[0].buttons, HUX_BUTTON_OK | HUX_BUTTON_CANCEL);
    }
    EXPECT_EQ(TextOf(*field), c.shown);
    EXPECT_EQ(field->invalid, c.invalid);
    // The text and the value agree afterwards; a refused text leaves the
    // value as it was.
    EXPECT_EQ(ShownValue(*field), c.shown);
    if (c.answer != 0 && c.answer != 12) {
      EXPECT_EQ(ShownValue(*field), before);
    }
    EXPECT_EQ(field->error, 0) << "no validation is pending";
  }
}

// The first message for each class's own texts, with OK.
TEST_F(ValueFieldValidate, EachClassSpeaksOfItsOwnKindOfValue) {
  const struct {
    Kind kind;
    const char* range;
    const char* typed;
    const char* message;
  } cases[] = {
      {Kind::kBignum, "..1", "2", "The number 2 is greater than 1.00000000. Select <OK> to keep it anyway."},
      {Kind::kReal, "5..", "1.5", "The number 1.5 is less than 5. Select <OK> to keep it anyway."},
      {Kind::kDate, "..12/01/2001", "12/02/2001", "The date 12/02/2001 is after 12/01/2001. Select <OK> to keep it anyway."},
      {Kind::kTime, "11:00..", "10:59", "The time 10:59 is before 11:00:00 a.m.. Select <OK> to keep it anyway."},
      {Kind::kUTime, "..12/01/2001 0:00", "12/02/2001 0:00",
       "The time 12/02/2001 0:00 is after 12/01/2001 12:00:00 a.m.. Select <OK> to keep it anyway."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(KindName(c.kind));
    errors->reports.clear();
    auto field = MakeField(c.kind);
    field->SetRange(c.range);
    EXPECT_EQ(TypeAndReturn(*field, c.typed), 12);
    EXPECT_EQ(errors->LastText(), c.message);
  }
}

// A kept value stays marked until the next accepted entry.
TEST_F(ValueFieldValidate, TheNextAcceptedEntryClearsTheInvalidMark) {
  for (Kind kind : {Kind::kBignum, Kind::kInteger, Kind::kReal}) {
    SCOPED_TRACE(KindName(kind));
    auto field = MakeField(kind);
    field->SetRange("1..10");
    EXPECT_EQ(TypeAndReturn(*field, "11"), 12);
    EXPECT_EQ(field->invalid, 1);
    EXPECT_EQ(TypeAndReturn(*field, "4"), 0);
    EXPECT_EQ(field->invalid, 0);
    EXPECT_EQ(TextOf(*field).rfind("4", 0), 0u);
  }
}

// The user function runs only for an accepted value: neither a kept nor a
// refused one reaches it.
int32_t userCalls = 0;
int32_t CountCall(HuxWindowObject*, HuxEventStruct&, int32_t) {
  ++userCalls;
  return 0;
}

TEST_F(ValueFieldValidate, TheUserFunctionRunsOnlyForAcceptedValues) {
  const struct {
    const char* typed;
    int32_t userAnswer;
    int calls;
  } cases[] = {{"5", kOk, 1}, {"11", kOk, 0}, {"11", kCancel, 0}, {"abc", kOk, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    userCalls = 0;
    errors->answer = c.userAnswer;
    HuxInteger field(1, 1, 10, int32_t{3});
    field.userFunction = CountCall;
    field.SetRange("1..10");
    TypeAndReturn(field, c.typed);
    EXPECT_EQ(userCalls, c.calls);
  }
}

// Losing the focus validates as the action does: a refused text keeps the
// focus (the answer is neither 0 nor 12).
TEST_F(ValueFieldValidate, LeavingTheFieldValidatesToo) {
  errors->answer = kCancel;
  HuxInteger field(1, 1, 10, int32_t{3});
  field.SetRange("1..10");
  field.stringData->SetText("12");
  HuxEventStruct leaving(S_OBJECT_LEAVING, 0);
  EXPECT_EQ(field.HandleEvent(leaving), 5);
  EXPECT_EQ(TextOf(field), "3");
  field.stringData->SetText("abc");
  EXPECT_EQ(field.HandleEvent(leaving), 5);
  EXPECT_EQ(errors->reports.size(), 1u);
  field.stringData->SetText("9");
  EXPECT_EQ(field.HandleEvent(leaving), 0);
  EXPECT_EQ(field.valueData->value, 9);
}

// An empty date is accepted without a message: the value is read from the
// empty text as the date value reads it.
TEST_F(ValueFieldValidate, AnEmptyDateWithoutARangeIsAccepted) {
  HuxDate field(1, 1, 10, 2001, 12, 20);
  EXPECT_EQ(TypeAndReturn(field, ""), 0);
  EXPECT_TRUE(errors->reports.empty());
  EXPECT_EQ(TextOf(field), ShownValue(field));
  EXPECT_EQ(field.invalid, 0);
}

// Without an error system the value is refused as without a range.
TEST_F(ValueFieldValidate, WithoutAnErrorSystemAnOutOfRangeValueIsRefusedSilently) {
  errors.reset();
  HuxInteger field(1, 1, 10, int32_t{3});
  field.SetRange("1..10");
  EXPECT_EQ(TypeAndReturn(field, "11"), 5);
  EXPECT_EQ(TextOf(field), "3");
  EXPECT_EQ(field.invalid, 0);
}

// Bounds and range texts of any length: the message is cut at the error
// system's limit, never overrun.
TEST_F(ValueFieldValidate, LongBoundsAndRangeTextsAreReadWhole) {
  std::string range;
  for (int i = 0; i < 200; ++i) range += std::to_string(100 + 2 * i) + "\n";
  range += std::string(300, '0') + "1..1";
  HuxInteger field(1, 1, 10, int32_t{3});
  field.SetRange(range.c_str());
  errors->answer = kCancel;
  EXPECT_EQ(TypeAndReturn(field, "101"), 5);
  ASSERT_EQ(errors->reports.size(), 1u);
  EXPECT_EQ(errors->LastText().size(), HUX_ERROR_TEXT_SIZE - 1);
  EXPECT_EQ(errors->LastText().rfind("The number 101 is not in the range 100..100, 102..102, ", 0), 0u);
  // The last item, whose low bound is 301 characters long, still reads as 1.
  EXPECT_EQ(TypeAndReturn(field, "1"), 0);
}

#ifndef _WIN32
// What a bound's text does not name is not taken from the clock: at
// 10:15:37.25 the range "9:00..17:00" still holds 9:00:00 and 17:00:00, and
// its message shows the bounds on the full minute.
TEST_F(ValueFieldValidate, BoundsDoNotTakeTheSecondsOfTheClock) {
  const HuxLocalTimeStruct now = {2001, 12, 20, 10, 15, 37, 25};
  HuxHeadless::state.fixedLocalTime = &now;
  HuxTime field(1, 1, 10, 12, 0, 0, 0);
  field.SetRange("9:00..17:00");
  EXPECT_EQ(TypeAndReturn(field, "9:00:00"), 0);
  EXPECT_EQ(TypeAndReturn(field, "5:00:00 p.m."), 0);
  errors->answer = kCancel;
  EXPECT_EQ(TypeAndReturn(field, "8:59:59"), 5);
  EXPECT_EQ(errors->LastText(),
            "The time 8:59:59 is not in the range 09:00:00 a.m...05:00:00 p.m.. Select <OK> to keep it anyway.");
  HuxDate date(1, 1, 10, 2001, 12, 20);
  date.SetRange("12/01/2001..12/31/2001");
  EXPECT_EQ(TypeAndReturn(date, "12/01/2001"), 0);
  EXPECT_EQ(TypeAndReturn(date, "12/31/2001"), 0);
}
#endif

}  // namespace
