// The string field: its data bindings, settings pinned once the native
// window exists, the output format heading the input list, ranges by text,
// sharing and copying a value, and the validation protocol every entry
// field shares, with a scripted error system answering OK or Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDragRules.hpp"
#include "objects/HuxString.hpp"
#include "string_test_support.hpp"

using objecttest::FakeHandle;
using stringtest::StringTest;
using objecttest::StandInWindow;

namespace {

class StringField : public StringTest {};

// A data object that is shared (not destroyable): the test deletes it.
HuxStringData* SharedText(const char* text) {
  // A shared object is not deleted by the fields that let go of it. The caller must keep it alive
  // for as long as a field uses it, and delete it once they are gone.
  auto* data = new HuxStringData(text);
  data->destroyable = 0;
  return data;
}

TEST_F(StringField, IsBuiltOneCellHighBorderedWithItsTextAndMaximum) {
  HuxString field(1, 2, 10, "abc", 8);
  // Both edges belong to the region, so equal top and bottom mean a height of one cell. For the
  // same reason a field at column 1 with a width of 10 ends at column 10.
  EXPECT_EQ(field.region.top, field.region.bottom);
  EXPECT_EQ(field.region.right, 10);
  EXPECT_TRUE(field.bordered);
  ASSERT_NE(field.stringData, nullptr);
  EXPECT_STREQ(field.GetText(), "abc");
  EXPECT_EQ(field.stringData->maxLength, 8);
  EXPECT_EQ(field.stringData->GetObserverFlags(&field), 3);
  EXPECT_EQ(field.autoClear, 1);
  EXPECT_EQ(field.Increment(nullptr, 0), 9);
  EXPECT_EQ(field.Decrement(nullptr, 1), 9);
  EXPECT_EQ(field.Validate(1), 0);
  EXPECT_EQ(field.SetCursorPosition(2), 8) << "no native edit control";

  // The cast picks the constructor that takes a data object. A bare null pointer would fit the one
  // that takes a text just as well.
  HuxString empty(0, 0, 5, static_cast<HuxStringData*>(nullptr));
  ASSERT_NE(empty.stringData, nullptr) << "a field never lacks its text";
  EXPECT_STREQ(empty.GetText(), "");
}

TEST_F(StringField, LetsGoOfReplacedDataUnlessSomeoneElseHoldsIt) {
  HuxStringData* shared = SharedText("kept");
  {
    HuxString field(0, 0, 5, shared);
    HuxString other(0, 0, 5, shared);
    // The field stops observing the shared text and takes the new object as its own. The shared
    // text stays whole, because the second field still observes it.
    field.SetStringData(new HuxStringData("own"));
    EXPECT_EQ(shared->CountObservers(), 1) << "only the other field observes it now";
    EXPECT_STREQ(field.GetText(), "own");
  }
  // Both fields have gone with the inner scope. No observer may be left before the test deletes
  // the object.
  EXPECT_EQ(shared->CountObservers(), 0);
  delete shared;
}

TEST_F(StringField, CopySharesOnlyDataThatIsNotDestroyable) {
  HuxStringData* shared = SharedText("one");
  {
    HuxString source(0, 0, 5, shared);
    // SetRange makes a data object that is destroyable, unlike the shared text. The copy therefore
    // has to have its own range and use the same text object.
    source.SetRange("1..5");
    source.SetPassword(1);
    source.SetHzJustify(HuxString::kRight);
    HuxString copy(source);
    EXPECT_EQ(copy.stringData, shared);
    EXPECT_NE(copy.rangeData, source.rangeData) << "a destroyable range is the copy's own";
    EXPECT_STREQ(copy.Range(), "1..5");
    EXPECT_TRUE(copy.password);
    EXPECT_EQ(copy.hzJustify, HuxString::kRight);
    source.SetText("two");
    EXPECT_STREQ(copy.GetText(), "two") << "a change in one field shows in both";
  }
  EXPECT_EQ(shared->CountObservers(), 0);
  delete shared;
}

TEST_F(StringField, CaseFlagsClearEachOtherAndSettingsArePinnedByTheNativeWindow) {
  HuxString field(0, 0, 5, "x");
  field.SetLowerCase(1);
  EXPECT_EQ(field.SetUpperCase(1), 1);
  EXPECT_EQ(field.lowerCase, 0);
  EXPECT_EQ(field.SetLowerCase(1), 1);
  EXPECT_EQ(field.upperCase, 0);

  // From here on the field has a native window. The setters that fix how that window is made must
  // refuse, and they answer the value already in force.
  FakeHandle handle(field);
  EXPECT_EQ(field.SetUpperCase(1), 0) << "answers the old value";
  EXPECT_EQ(field.SetLowerCase(0), 1);
  EXPECT_EQ(field.SetPassword(1), 0);
  EXPECT_EQ(field.SetViewOnly(1), 0);
  EXPECT_EQ(field.SetVariableName(1), 0);
  EXPECT_EQ(field.SetHzJustify(2), 0);
  EXPECT_EQ(field.SetInputFormat("%d"), 1);
  EXPECT_EQ(field.SetOutputFormat("%d"), 1);
  // May live on the stack only because the field has to refuse it: the setter answers 1 and the
  // member stays null, so the field never holds a pointer to it.
  HuxStringData refused("%x");
  EXPECT_EQ(field.SetInputFormatData(&refused), 1);
  EXPECT_EQ(field.inputFormatData, nullptr);
  // Still changeable with a native window.
  EXPECT_EQ(field.SetAutoClear(0), 0);
  EXPECT_EQ(field.SetInvalid(1), 1);
  // Here 0 means that the range was taken, whereas the format setters above answered 1 to refuse.
  EXPECT_EQ(field.SetRange("1..2"), 0);
  EXPECT_STREQ(field.Range(), "1..2");
}

TEST_F(StringField, UnansweredEmptiesTheTextOnceAndSetTextWithAWindowAnswersIt) {
  HuxString field(0, 0, 5, "abc");
  EXPECT_EQ(field.SetUnanswered(1), 1);
  EXPECT_STREQ(field.GetText(), "");
  // As the control's text comes in: without the notice that shows it.
  field.stringData->SetObserverFlags(&field, 0);
  // With the observer flags at 0 the field is not told of the change, so "typed" stays although
  // the field is unanswered. The flags go back to 3 before the setter is called again, which must
  // not empty the text a second time.
  field.stringData->SetText("typed");
  field.stringData->SetObserverFlags(&field, 3);
  field.SetUnanswered(1);
  EXPECT_STREQ(field.GetText(), "typed") << "setting it again does nothing";

  field.SetText("abc");
  EXPECT_EQ(field.unanswered, 1) << "without a native window the flag stays";
  // The handle makes the difference: the same SetText call left the flag alone before, and clears
  // it once the field has a native window.
  FakeHandle handle(field);
  field.SetText("abc");
  EXPECT_EQ(field.unanswered, 0);
}

struct FormatCase {
  const char* input;   // the list set before (null: none)
  const char* output;  // the output format set (null: none)
  const char* later;   // the input list set after (null: none)
  const char* list;    // the input list that results
};

TEST_F(StringField, OutputFormatHeadsTheInputList) {
  // The output format moves to the head and its old line is removed, while the other lines keep
  // their order. "%x\n%d" with "%d" becomes "%d\n%x\n", where the newline that stood before the
  // removed line stays. Only a whole line counts as a match, so "%d.%d" is kept as it is.
  const FormatCase cases[] = {
      {"%x\n%d", "%d", nullptr, "%d\n%x\n"},
      {nullptr, "%d", nullptr, "%d"},
      {nullptr, "%d", "%5d\n%d", "%d\n%5d\n"},
      {nullptr, "%d", "%5d", "%d\n%5d"},
      {nullptr, "B", "A\nB\nC", "B\nA\nC"},
      {nullptr, "B", "A\nB", "B\nA\n"},
      {nullptr, "%d", "%d.%d", "%d\n%d.%d"},
      {nullptr, "%d", "%d\n%x", "%d\n%x"},
      // Found first inside a longer line, then as a whole line further on.
      {nullptr, "ab", "xab\nab\nc", "ab\nxab\nc"},
      {nullptr, "", "A\nB", "A\nB"},
      {"A", nullptr, nullptr, "A"},
  };
  for (const FormatCase& c : cases) {
    HuxString field(0, 0, 5, "");
    // Null skips a setter, so the table covers both orders: the list set before the output format,
    // and the list set after it.
    if (c.input != nullptr) field.SetInputFormat(c.input);
    if (c.output != nullptr) field.SetOutputFormat(c.output);
    if (c.later != nullptr) field.SetInputFormat(c.later);
    EXPECT_EQ(std::string(field.InputFormat()), c.list)
        << (c.input ? c.input : "-") << " / " << (c.output ? c.output : "-") << " / " << (c.later ? c.later : "-");
  }
}

TEST_F(StringField, FormatDataSettersDoNotReorderTheList) {
  HuxString field(0, 0, 5, "");
  field.SetOutputFormat("%d");
  // Given as a data object, the list is used as it stands. SetInputFormat with the same text would
  // have given "%d\n%x".
  field.SetInputFormatData(new HuxStringData("%x"));
  EXPECT_STREQ(field.InputFormat(), "%x");
  EXPECT_STREQ(field.OutputFormat(), "%d");
}

TEST_F(StringField, SharesAndCopiesAnotherFieldsValue) {
  HuxString field(0, 0, 5, "mine");
  HuxString other(0, 0, 5, "theirs");
  // The event's payload points to the other field, and the answer is the event's own code.
  // Afterwards both fields use one data object.
  HuxEventStruct share(HuxString::kShareStringData, 0);
  share.SetPayloadPointer(&other);
  EXPECT_EQ(field.HandleEvent(share), HuxString::kShareStringData);
  EXPECT_EQ(field.stringData, other.stringData);

  // Without a payload the same code ends the sharing. The field gets an object of its own holding
  // the value shared until then, so its text does not change.
  HuxEventStruct stop(HuxString::kShareStringData, 0);
  field.HandleEvent(stop);
  EXPECT_NE(field.stringData, other.stringData);
  EXPECT_STREQ(field.GetText(), "theirs") << "a copy of the shared value";

  other.SetText("new");
  // Copying takes over the present text once. The two fields keep separate objects, so unlike
  // sharing it does not carry later changes across.
  HuxEventStruct copy(HuxString::kCopyValue, 0);
  copy.SetPayloadPointer(&other);
  EXPECT_EQ(field.HandleEvent(copy), HuxString::kCopyValue);
  EXPECT_STREQ(field.GetText(), "new");
  EXPECT_NE(field.stringData, other.stringData);

  // A window object that is not a string field. The event must leave the field's data object in
  // place, and not just an equal text.
  HuxWindowObject notAField(0, 0, 1, 1);
  HuxEventStruct ignored(HuxString::kShareStringData, 0);
  ignored.SetPayloadPointer(&notAField);
  HuxStringData* before = field.stringData;
  field.HandleEvent(ignored);
  EXPECT_EQ(field.stringData, before);
}

TEST_F(StringField, APasswordIsNeverDraggedAndGivesNoTextToADrop) {
  HuxString secret(0, 0, 5, "secret");
  secret.SetPassword(1);
  // Both kinds of dragging are allowed, so only the password can be the reason for the refusal.
  secret.SetMoveDraggable(1);
  secret.SetCopyDraggable(1);
  HuxString target(0, 0, 5, "");
  target.SetAcceptDrop(1);
  HuxEventStruct begin(S_BEGIN_DRAG, 0u);
  EXPECT_EQ(secret.HandleDragDrop(begin), -1);
  HuxEventStruct drop(S_DROP_COPY, 0u);
  HuxDragDropAnswer(target, drop, &secret);
  EXPECT_STREQ(target.GetText(), "");
  EXPECT_STREQ(secret.GetText(), "secret");

  // The counterpart to the password: the same target and the same drop event take the text of an
  // open field, so the empty result above is not the target's doing.
  HuxString open(0, 0, 5, "open");
  open.SetCopyDraggable(1);
  HuxDragDropAnswer(target, drop, &open);
  EXPECT_STREQ(target.GetText(), "open") << "a plain field's text is carried";
}

TEST_F(StringField, ItsBackgroundRowTakesTheSystemsColours) {
  HuxString field(0, 0, 5, "");
  const HuxPaletteStruct* row = field.MapPalette(2, 0);
  ASSERT_NE(row, nullptr);
  // The address is compared, so the row has to be the field's own table entry and not an equal
  // copy of it.
  EXPECT_EQ(row, &HuxString::stringPaletteMap[0].palette);
  EXPECT_EQ(int{row->colorForeground}, -3);
  EXPECT_EQ(int{row->colorBackground}, -3);
  EXPECT_EQ(int{row->monoForeground}, 2);
  EXPECT_EQ(int{row->monoBackground}, 2);
  EXPECT_EQ(int{row->font}, 1);
  EXPECT_EQ(field.MapPalette(8, 0), HuxWindowObject(0, 0, 1, 1).MapPalette(8, 0)) << "other types: the window object's";
}

TEST_F(StringField, MapsItsKeysBeforeTheWindowObjects) {
  HuxString field(0, 0, 5, "");
  struct KeyCase {
    uint32_t raw;
    uint32_t modifiers;
    int32_t logical;
  };
  // The modifiers count as much as the key: 0x2E gives 1104 with 0x203 but 1108 with 0x200.
  // Several keys can also share one result, as 0x24 and 0x21 both give 1117.
  const KeyCase cases[] = {
      {0x08, 0x200, 1119}, {0x24, 0x200, 1117}, {0x21, 0x200, 1117}, {0x802D, 0x204, 1127},
      {0x2E, 0x203, 1104}, {0x2E, 0x200, 1108}, {0x23, 0x200, 1118}, {0x22, 0x200, 1118},
      {0x25, 0x200, 1052}, {0x802D, 0x203, 1105}, {0x27, 0x200, 1053}, {0x0D, 0x200, 1002},
  };
  for (const KeyCase& c : cases) {
    HuxEventStruct key(10, c.raw);
    key.modifiers = c.modifiers;
    EXPECT_EQ(HuxString::MapClassEvent(&field, key), c.logical) << std::hex << c.raw;
  }
  // A key that the field's map does not hold, so the answer has to be the one the window object's
  // map gives.
  HuxEventStruct other(10, 0x41u);
  other.modifiers = 0x200;
  EXPECT_EQ(HuxString::MapClassEvent(&field, other), HuxWindowObject::MapClassEvent(&field, other));
}

// ---------------------------------------------------------------- validation

// An error system whose user presses the scripted button; the reports are
// recorded.
class ScriptedErrors : public HuxErrorSystem {
 public:
  // Uses the base class's Detached form of construction, since these tests need nothing but the
  // overridden report.
  ScriptedErrors() : HuxErrorSystem(Detached{}) {}
  // Shows no dialog: it notes the title and answers at once with the scripted button, so
  // validation runs on without a user. The number of titles is the number of questions asked.
  int32_t ReportMessage(HuxWindowManager*, const char* title, uint16_t, const char*) override {
    titles.push_back(title);
    return answer;
  }
  int32_t answer = S_DLG_OK;
  std::vector<std::string> titles;
};

// A field that accepts only "ok" and otherwise asks through the error system
// whether to keep the value: OK keeps it (12), Cancel refuses it (5).
class CheckedField : public HuxString {
 public:
  CheckedField() : HuxString(0, 0, 10, "") {}
  // The error system is asked only if report is set; otherwise a wrong value is refused with 5
  // straight away. Calls are counted before any decision, so a test can tell that validation did
  // not run at all.
  int32_t Validate(uint8_t report) override {
    ++validations;
    if (std::string(stringData->text) == "ok") return kAccepted;
    if (!report) return 5;
    int32_t answer = errors.ReportError(nullptr, "Field", HUX_BUTTON_OK | HUX_BUTTON_CANCEL, "bad %s",
                                        stringData->text);
    return answer == S_DLG_OK ? kKeptInvalid : 5;
  }
  ScriptedErrors errors;
  int validations = 0;
};

// Shared by the whole file, because a user function is a plain function and gets no pointer to the
// test. The fixture empties it before each test.
std::vector<int32_t> userCodes;
int32_t RecordUser(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  userCodes.push_back(code);
  return 0;
}

class StringValidation : public StringTest {
 protected:
  StringValidation() {
    userCodes.clear();
    field.SetUserFunction(RecordUser);
    // The parent is set directly and the field is never added to the window.
    field.parent = &window;
  }
  // The parent is taken away before the members are destroyed. The field goes first, as it is
  // declared last, and must not turn to a window that never held it.
  ~StringValidation() override { field.parent = nullptr; }
  StandInWindow window;
  CheckedField field;
};

struct ValidationCase {
  const char* text;
  int32_t code;          // 1002 or -3503
  int32_t dialogAnswer;  // what the user presses
  int32_t answer;
  uint8_t invalid;
  uint8_t unanswered;
  bool userRun;
  size_t reports;
};

TEST_F(StringValidation, AnswersFlagsAndUserFunctionFollowTheValidation) {
  // OK on a bad value keeps it: the answer is 12, the field is marked invalid and counts as
  // answered. Cancel gives 5 and leaves it unanswered and not invalid. The user function runs only
  // after an accepted value, and both event codes behave alike.
  const ValidationCase cases[] = {
      {"ok", HuxString::kAction, S_DLG_OK, 0, 0, 0, true, 0},
      {"ok", S_OBJECT_LEAVING, S_DLG_OK, 0, 0, 0, true, 0},
      {"bad", HuxString::kAction, S_DLG_OK, 12, 1, 0, false, 1},
      {"bad", S_OBJECT_LEAVING, S_DLG_OK, 12, 1, 0, false, 1},
      {"bad", HuxString::kAction, S_DLG_CANCEL, 5, 0, 1, false, 1},
      {"bad", S_OBJECT_LEAVING, S_DLG_CANCEL, 5, 0, 1, false, 1},
  };
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.code) + " " + std::to_string(c.dialogAnswer));
    userCodes.clear();
    field.errors.titles.clear();
    field.errors.answer = c.dialogAnswer;
    field.invalid = 0;
    // The text is set before the flag, and the flag is written directly: SetUnanswered would empty
    // the text that is about to be validated.
    field.stringData->SetText(c.text);
    field.unanswered = 1;
    HuxEventStruct event(c.code, 0);
    EXPECT_EQ(field.HandleEvent(event), c.answer);
    EXPECT_EQ(field.error, c.answer) << "the validation's answer is kept in error";
    EXPECT_EQ(field.invalid, c.invalid);
    EXPECT_EQ(field.unanswered, c.unanswered);
    EXPECT_EQ(!userCodes.empty(), c.userRun);
    // Asserted, so that the first title is read below only when there is one.
    ASSERT_EQ(field.errors.titles.size(), c.reports);
    if (c.reports != 0) {
      EXPECT_EQ(field.errors.titles[0], "Field");
    }
  }
}

TEST_F(StringValidation, OtherCodesRunTheUserFunctionWithoutValidating) {
  field.stringData->SetText("bad");
  // An old error that the event must clear, even though the code asks for no validation and the
  // text would fail it.
  field.error = 99;
  HuxEventStruct entered(S_OBJECT_ENTERED, 0);
  EXPECT_EQ(field.HandleEvent(entered), 0);
  EXPECT_EQ(field.error, 0);
  EXPECT_EQ(field.validations, 0);
  EXPECT_EQ(userCodes, std::vector<int32_t>{S_OBJECT_ENTERED});
}

TEST_F(StringValidation, TheFocusStaysOnARefusedValueAndLeavesOnAKeptOne) {
  FakeHandle handle(field);
  field.focus = 1;
  field.stringData->SetText("bad");
  field.errors.answer = S_DLG_CANCEL;
  // The answer names the object that keeps the focus: the field itself when the value is refused,
  // and null once it has let go. The value is the same both times; only the button pressed
  // differs.
  EXPECT_EQ(field.NotifyFocus(&window, 0), &field) << "Cancel keeps the focus";
  field.errors.answer = S_DLG_OK;
  EXPECT_EQ(field.NotifyFocus(&window, 0), nullptr) << "OK lets it go";
  EXPECT_EQ(field.invalid, 1);
  EXPECT_EQ(field.focus, 0);
}

TEST_F(StringValidation, EveryFieldBuiltOrReadValidates) {
  HuxString plain(0, 0, 5, "x");
  EXPECT_TRUE(plain.userFunctionDispatcher ==
              static_cast<HuxUserFunctionDispatcher>(&HuxString::ValidateDispatcher));
  // The copy constructor has to set the dispatcher as well, or a copied field would take any value
  // unchecked.
  HuxString copy(plain);
  EXPECT_TRUE(copy.userFunctionDispatcher == plain.userFunctionDispatcher);
}

}  // namespace
