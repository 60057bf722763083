// The rows of a property page: the editors they make, choosing a choice by
// the row's value, what leaving a row takes and tells the edited object,
// read-only rows and disabled pages, the drawing, the help line, the button
// row and the test log's row places.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../foundation/file_test_support.hpp"
#include "../../foundation/i18n_test_support.hpp"
#include "../../objects/objects_test_support.hpp"
#include "../../objects/recording_display.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/sheet/HuxPropertyCombo.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertyRecord.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"

namespace {

// An edited object that answers P_GET from the values it is given and notes
// every property event it gets; on P_CHANGED also the old value carried and
// the new one the sheet finds.
class RecordingObject : public HuxWindowObject {
 public:
  // The text may be null, which stands for a value with no text, not an empty one. The pointer is
  // not owned, so the cases give string literals.
  struct Value {
    const char* text;
    int32_t number;
  };
  RecordingObject() : HuxWindowObject(0, 0, 1, 1) { SetStringID("OBJECT"); }

  // Keyed by property ID and to be filled before Build, because that is when the rows are fetched.
  // For an ID without an entry, P_GET is noted and answered but the value in the request stays as
  // it came.
  std::map<int16_t, Value> answers;
  std::vector<std::string> events;
  // Plain pointers for comparing. An editor goes with its row or when the row's editor type
  // changes, so an entry is not to be followed later on.
  std::vector<HuxWindowObject*> prepared;  // the targets of P_PREPARE_EDITOR
  HuxPropertySheet* sheet = nullptr;
  // When set, a change makes the changed row read-only, as a handler that
  // switches a row's editor does.
  bool retypeOnChange = false;

  int32_t HandleEvent(HuxEventStruct& event) override {
    // The property codes are taken as one range, from P_RESTORE up to P_GET. A code outside it
    // goes to the base class. A code inside it without a case of its own is answered with itself
    // and leaves no line in the events.
    if (event.type > P_GET || event.type < P_RESTORE) return HuxWindowObject::HandleEvent(event);
    auto* request = static_cast<PropertyRequest*>(event.GetPayloadPointer());
    const std::string id = request != nullptr ? std::to_string(request->propertyID) : "-";
    switch (event.type) {
      case P_GET: {
        events.push_back("get " + id);
        auto found = answers.find(request->propertyID);
        if (found != answers.end()) {
          SetPropertyText(*request->value, found->second.text);
          request->value->number = found->second.number;
        }
        return P_GET;
      }
      case P_SET:
        events.push_back("set " + id);
        return P_SET;
      case P_PREPARE_EDITOR:
        events.push_back("prepare " + id);
        prepared.push_back(reinterpret_cast<HuxWindowObject*>(event.targetWindow));
        return P_PREPARE_EDITOR;
      case P_CHANGED: {
        // The request carries the old value, so the new one is looked up in the sheet. The line
        // thus also proves the order: the sheet must hold the new value before it tells the
        // object. Text "old" changed to "new" on row 500 gives "changed 500 old old/0 new new/0".
        const PropertyValue* now = sheet != nullptr ? sheet->FindValue(request->propertyID) : nullptr;
        events.push_back("changed " + id + " old " + Shown(*request->value) + " new " +
                         (now != nullptr ? Shown(*now) : "-"));
        // 96 is the number of kTestPage and 4000 the value of kShownOnlyEditor. The row therefore
        // loses its editor while the record is still inside DeactivateField, waiting for this
        // answer.
        if (retypeOnChange && sheet != nullptr)
          if (HuxPropertyTable* page = sheet->FindPage(96)) page->SetEditorType(request->propertyID, 4000);
        return P_CHANGED;
      }
      case P_BUTTON:
        events.push_back("button " + id);
        return P_BUTTON;
      default:
        return event.type;
    }
  }

  // Null is written as "(null)" to keep it apart from an empty text: a null text with number 3
  // gives "(null)/3", an empty one gives "/3".
  static std::string Shown(const PropertyValue& value) {
    return std::string(value.text != nullptr ? value.text : "(null)") + "/" + std::to_string(value.number);
  }
  // Picks the lines that begin with the word and keeps their order, so a test can check one kind
  // of event without listing the others around it.
  std::vector<std::string> Only(const std::string& word) const {
    std::vector<std::string> kept;
    for (const std::string& line : events)
      if (line.compare(0, word.size(), word) == 0) kept.push_back(line);
    return kept;
  }
};

constexpr PropertyPage kTestPage{96, "General"};

// A sheet editing the recording object, over the rows given; its page is
// shown with a stand-in native window, 320 by 300 pixels.
class PropertyRows : public objecttest::ObjectTest {
 protected:
  // Callers list just their rows, as the end row is added here. The pages must stand before the
  // object is set, because setting it fetches the values into the rows of those pages.
  void Build(const std::vector<PropertyDescriptor>& rows) {
    table = rows;
    table.push_back(kEndOfTable);
    object.sheet = &sheet;
    HuxPropertyList list(table.data());
    sheet.BuildPages(&list);
    sheet.SetWindowObject(&object);
  }
  HuxPropertyTable* Page() { return sheet.FindPage(kTestPage.number); }
  // Gives the page its size by hand before S_SIZED, which lays the rows out in it. Both ends of a
  // pixel region are inside it, so 0 to 319 is 320 pixels wide.
  void Show() {
    HuxPropertyTable* page = Page();
    ASSERT_NE(page, nullptr);
    page->SendSelf(S_PREPARE_OBJECT);
    page->region = HuxPixelRegion(0, 0, 319, 299);
    page->clientRegion = HuxPixelRegion(0, 0, 319, 299);
    handle = std::make_unique<objecttest::FakeHandle>(*page);
    page->SendSelf(S_SIZED);
  }
  // Null when the sheet has no such page, when the page shows no record at that row, or when the
  // record is of another class. Tests check for null before they use it.
  HuxPropertyRecord* Record(int32_t row) {
    return Page() != nullptr ? dynamic_cast<HuxPropertyRecord*>(Page()->FindRecord(row)) : nullptr;
  }
  // The handle is made over the page, so it goes before the records are deleted. Tests that loop
  // over cases call this themselves between two builds, so it must also work a second time and
  // when no page was built.
  void TearDown() override {
    handle.reset();
    if (HuxPropertyTable* page = Page()) page->DeleteAll();
  }

  // Destroyed last: the languages the objects loaded go after them.
  struct I18nReset {
    ~I18nReset() { i18ntest::ResetI18n(); }
  } i18nReset;
  // Members are destroyed in reverse order: handle, sheet, object, then this table. The rows and
  // the edited object thus outlive the sheet that uses them, and a new member has to be placed
  // with that in mind.
  std::vector<PropertyDescriptor> table;
  RecordingObject object;
  HuxPropertySheet sheet;
  std::unique_ptr<objecttest::FakeHandle> handle;
};

// Puts the row on the test page. The key matters just to the help line test, which passes its own;
// choices are needed for a choice editor.
PropertyDescriptor Row(int16_t id, const char* label, int16_t kind, int16_t editor,
                       const PropertyChoice* choices = nullptr, const char* key = "KEY") {
  return PropertyRow(id, kTestPage, label, kind, editor, choices, key);
}

// ---------------------------------------------------------------- numbers typed

TEST(ReadDecimalInteger, ReadsWhatFitsAndRefusesWhatDoesNot) {
  struct Case {
    const char* text;
    bool fits;
    int32_t number;
  };
  // Leading spaces and a sign are accepted and reading stops at the first character that is no
  // digit, so "+8 apples" is 8. Text without digits succeeds with 0. One step past either end of
  // the 32-bit range is refused, as is a number far longer than that.
  const Case cases[] = {
      {"42", true, 42},           {"  -17", true, -17},          {"+8 apples", true, 8},
      {"", true, 0},              {"abc", true, 0},              {"-", true, 0},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 99},  {"-2147483649", false, 99},    {"99999999999999999999999", false, 99},
  };
  for (const Case& c : cases) {
    // Starts at 99, a number none of the accepted texts gives, so a refusal can be seen to leave
    // the caller's number untouched.
    int32_t number = 99;
    EXPECT_EQ(ReadDecimalInteger(c.text, number), c.fits) << c.text;
    EXPECT_EQ(number, c.number) << c.text;
  }
  int32_t number = 5;
  // A null text counts as an empty one: it succeeds and sets 0, replacing the 5.
  EXPECT_TRUE(ReadDecimalInteger(nullptr, number));
  EXPECT_EQ(number, 0);
}

// ---------------------------------------------------------------- the editors

TEST_F(PropertyRows, EachEditorTypeMakesItsEditorInTheValueColumn) {
  struct Case {
    int16_t editor;
    const char* made;  // the editor's class, or null for none
  };
  // A case's place in this table is also its row and record number, and the checks after the loop
  // use records 0, 1 and 10 by number. Add new cases at the end. Type 77 stands for a type without
  // an editor, which must give none instead of failing.
  const Case cases[] = {
      {kChoiceEditor, "HuxComboBox"}, {kTextEditor, "HuxString"},   {kFormattedEditor, "HuxFormattedString"},
      {kBignumEditor, "HuxBignum"},   {kRealEditor, "HuxReal"},     {kIntegerEditor, "HuxInteger"},
      {kDateEditor, "HuxDate"},       {kTimeEditor, "HuxTime"},     {kDateTimeEditor, "HuxUTime"},
      {kSpinEditor, "HuxSpinControl"}, {kButtonEditor, "HuxButton"}, {kShownOnlyEditor, nullptr},
      {77, nullptr},
  };
  std::vector<PropertyDescriptor> rows;
  int16_t id = 500;
  // The rows get the IDs 500, 501 and so on. Thirteen rows of 16 pixels take 208 of the page's
  // 300, so each has a record to look at without scrolling.
  for (const Case& c : cases) rows.push_back(Row(id++, "Label", kNumberKind, c.editor, trueFalseChoices));
  Build(rows);
  Show();
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].editor);
    HuxPropertyRecord* record = Record(i);
    ASSERT_NE(record, nullptr);
    HuxWindowObject* editor = record->Editor();
    if (cases[i].made == nullptr) {
      EXPECT_EQ(editor, nullptr);
      continue;
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->GetClassName(), cases[i].made);
    EXPECT_EQ(editor->ownOSWindow, 0) << "edited in place only when activated";
    const HuxRegionStruct place(editor->region, 2);
    // The label column is 15 cells of 8 pixels and the groove after it 2, which puts the editor at
    // 122. The record is 16 pixels high, a cell of 20 less 4, so its lines are 0 to 15; the editor
    // takes 1 to 14 and leaves the frame's lines free.
    EXPECT_EQ(place.left, 15 * 8 + 2);
    EXPECT_EQ(place.top, 1);
    EXPECT_EQ(place.right, 319);
    EXPECT_EQ(place.bottom, (20 - 4) - 2);
  }
  auto* text = dynamic_cast<HuxString*>(Record(1)->Editor());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->stringData->maxLength, 256);
  auto* button = dynamic_cast<HuxButton*>(Record(10)->Editor());
  ASSERT_NE(button, nullptr);
  // The button sends its value as a message, so this is what makes a press arrive as the P_BUTTON
  // event that the page passes on to the edited object.
  EXPECT_EQ(button->value, P_BUTTON);
  EXPECT_EQ(button->sendMessage, 1);
  auto* combo = dynamic_cast<HuxPropertyCombo*>(Record(0)->Editor());
  ASSERT_NE(combo, nullptr);
  // By default a value can be chosen but not typed. An object that wants typing has to clear this
  // when it is asked to prepare the editor.
  EXPECT_EQ(combo->viewOnly, 1);
  ASSERT_EQ(combo->list->Count(), 2);
  auto* second = dynamic_cast<HuxButton*>(static_cast<HuxWindowObject*>(combo->list->GetAt(1)));
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->GetText(), "True");
  // The item carries the choice's number beside its text, so choosing "True" can give the row both
  // "True" and 1.
  EXPECT_EQ(second->value, 1);
  EXPECT_EQ(second->buttonType, HuxButton::kFlat);
  EXPECT_EQ(second->hzJustify, 0);
}

TEST_F(PropertyRows, TheTableShowsOneRecordPerRowWithoutGaps) {
  Build({Row(500, "One", kTextKind, kTextEditor), Row(501, "Two", kTextKind, kTextEditor),
         Row(502, "Three", kTextKind, kTextEditor)});
  Show();
  HuxPropertyTable* page = Page();
  // The offset of the last row counted from 0, so three rows give 2.
  EXPECT_EQ(page->maxOffset, 2);
  EXPECT_EQ(page->drawGrid, 0);
  EXPECT_EQ(page->gridWidth, 0);
  EXPECT_EQ(page->regionType, 2);
  EXPECT_NE(page->FindVerticalScrollBar(), nullptr);
  ASSERT_EQ(page->Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    const HuxRegionStruct place(Record(i)->region, 2);
    EXPECT_EQ(place.top, i * 16) << i;
    EXPECT_EQ(place.bottom - place.top + 1, 16) << "a cell less the text margins";
    EXPECT_STREQ(Record(i)->label, page->RowAt(i)->label);
  }
}

// ---------------------------------------------------------------- choices

TEST_F(PropertyRows, AChoiceIsSelectedByTheRowsValue) {
  struct Case {
    const char* name;
    int16_t kind;
    const PropertyChoice* choices;
    RecordingObject::Value answer;
    const char* selected;  // null: nothing
  };
  // The row's kind decides what is compared. With {"yes", 1} a choice-kind row finds "True" by its
  // 1, although no choice is called "yes". With {"Top", 2} a text-kind row finds "Top" and the 2
  // plays no part. The last two cases hold a match in the part that is not compared, which must
  // not help.
  const Case cases[] = {
      {"a flag by its number, whatever its text", kChoiceKind, trueFalseChoices, {"yes", 1}, "True"},
      {"a text-kind row by its text, whatever the number", kTextKind, vtJustifyChoices, {"Top", 2}, "Top"},
      {"a number no choice has", kChoiceKind, trueFalseChoices, {"True", 7}, nullptr},
      {"a text no choice has", kTextKind, vtJustifyChoices, {"Middle", 0}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    object.answers[500] = c.answer;
    Build({Row(500, "Choice", c.kind, kChoiceEditor, c.choices)});
    Show();
    HuxPropertyRecord* record = Record(0);
    ASSERT_NE(record, nullptr);
    auto* combo = dynamic_cast<HuxPropertyCombo*>(record->Editor());
    ASSERT_NE(combo, nullptr);
    // An earlier selection does not stay when nothing matches.
    static_cast<HuxWindowObject*>(combo->list->first)->SetSelected(1);
    // Selects the item for the row's value again, after the object has had its chance to prepare
    // the editor.
    record->SyncEditor();
    auto* current = static_cast<HuxWindowObject*>(combo->list->current);
    if (c.selected == nullptr) {
      EXPECT_EQ(current, nullptr);
      // It is not enough that the list has no current item: an item still marked as selected would
      // show a value the row does not have.
      for (HuxWindowObject* item : combo->list->Children()) EXPECT_EQ(item->selected, 0) << item->GetText();
    } else {
      ASSERT_NE(current, nullptr);
      EXPECT_STREQ(current->GetText(), c.selected);
      EXPECT_EQ(current->selected, 1);
    }
    EXPECT_EQ(object.prepared.back(), combo) << "prepared with the editor as its target";
    // Takes this case's records away before the next Build. The fixture runs it once more after
    // the test, when there is nothing left to do.
    TearDown();
  }
}

// ---------------------------------------------------------------- leaving a row

// What a person does in the editor before leaving the row.
using Typing = void (*)(HuxWindowObject& editor);

// A formatted field takes the text through its own SetText, while the other fields have it written
// straight into their string data. A failed check leaves this helper, not the test that called it.
void TypeText(HuxWindowObject& editor, const char* text) {
  auto* field = dynamic_cast<HuxString*>(&editor);
  ASSERT_NE(field, nullptr);
  if (auto* formatted = dynamic_cast<HuxFormattedString*>(field))
    formatted->SetText(text);
  else
    field->stringData->SetText(text);
}

// Finds the item by the text it shows. A text that no item has selects nothing, so a misspelt case
// shows up as a missing change.
void Choose(HuxWindowObject& editor, const char* text) {
  auto* combo = dynamic_cast<HuxPropertyCombo*>(&editor);
  ASSERT_NE(combo, nullptr);
  for (HuxWindowObject* item : combo->list->Children())
    if (std::strcmp(item->GetText(), text) == 0) item->SetSelected(1);
}

void TypeInCombo(HuxWindowObject& editor, const char* text) {
  auto* combo = dynamic_cast<HuxPropertyCombo*>(&editor);
  ASSERT_NE(combo, nullptr);
  combo->viewOnly = 0;  // as an object may make it on P_PREPARE_EDITOR
  // Clears the marks and the current item by hand, so that the typed text is the one value the
  // editor holds and no earlier choice can be taken in its place.
  for (HuxWindowObject* item : combo->list->Children()) item->selected = 0;
  combo->list->current = nullptr;
  combo->editText.SetText(text);
}

// The text goes into the number field inside the spin control, as typed keys would, so it can hold
// a number the control cannot take.
void TypeInSpin(HuxWindowObject& editor, const char* text) {
  auto* spin = dynamic_cast<HuxSpinControl*>(&editor);
  ASSERT_NE(spin, nullptr);
  auto* integer = dynamic_cast<HuxInteger*>(spin->Field());
  ASSERT_NE(integer, nullptr);
  integer->stringData->SetText(text);
}

TEST_F(PropertyRows, LeavingARowTakesTheEditorsValueAndTellsTheObjectWhenItChanged) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t editor;
    const PropertyChoice* choices;
    RecordingObject::Value before;
    // Null for the button, whose row is activated and left without anything being done in it.
    void (*act)(HuxWindowObject&, const char*);
    const char* typed;
    const char* changed;  // the P_CHANGED line, or null for none
    const char* after;    // the row's value afterwards
    bool beeps;
  };
  // What is taken depends on the editor. A field replaces the text and leaves the number, so "13"
  // over {"12", 12} ends as 13/12. A spin control replaces the number and leaves the text null. A
  // choice of number kind takes both and reports a change even when the same item is kept; one of
  // text kind compares and takes the text alone. A number typed into a choice drops the old text,
  // as " 42" gives (null)/42. Numbers beyond 32 bits are refused with a beep; 4294967296 would
  // otherwise wrap to 0.
  const Case cases[] = {
      {"text changed", kTextKind, kTextEditor, nullptr, {"old", 0}, TypeText, "new",
       "changed 500 old old/0 new new/0", "new/0", false},
      {"text unchanged", kTextKind, kTextEditor, nullptr, {"old", 0}, TypeText, "old", nullptr, "old/0", false},
      {"text where there was none", kTextKind, kTextEditor, nullptr, {nullptr, 3}, TypeText, "",
       "changed 500 old (null)/3 new /3", "/3", false},
      {"formatted changed", kTextKind, kFormattedEditor, nullptr, {"ab", 0}, TypeText, "cd",
       "changed 500 old ab/0 new cd/0", "cd/0", false},
      {"integer changed", kNumberKind, kIntegerEditor, nullptr, {"12", 12}, TypeText, "13",
       "changed 500 old 12/12 new 13/12", "13/12", false},
      {"integer unchanged", kNumberKind, kIntegerEditor, nullptr, {"12", 12}, TypeText, "12", nullptr, "12/12",
       false},
      {"integer too large", kNumberKind, kIntegerEditor, nullptr, {"12", 12}, TypeText, "99999999999", nullptr,
       "12/12", true},
      {"integer too small", kNumberKind, kIntegerEditor, nullptr, {"12", 12}, TypeText, "-2147483649", nullptr,
       "12/12", true},
      {"real changed", kNumberKind, kRealEditor, nullptr, {"1.5", 0}, TypeText, "2.5",
       "changed 500 old 1.5/0 new 2.5/0", "2.5/0", false},
      {"bignum unchanged", kNumberKind, kBignumEditor, nullptr, {"7", 0}, TypeText, "7", nullptr, "7/0", false},
      {"date changed", kTextKind, kDateEditor, nullptr, {"a", 0}, TypeText, "b", "changed 500 old a/0 new b/0",
       "b/0", false},
      {"time changed", kTextKind, kTimeEditor, nullptr, {"a", 0}, TypeText, "b", "changed 500 old a/0 new b/0",
       "b/0", false},
      {"date and time unchanged", kTextKind, kDateTimeEditor, nullptr, {"a", 0}, TypeText, "a", nullptr, "a/0",
       false},
      {"spin changed", kNumberKind, kSpinEditor, nullptr, {nullptr, 5}, TypeInSpin, "7",
       "changed 500 old (null)/5 new (null)/7", "(null)/7", false},
      {"spin unchanged", kNumberKind, kSpinEditor, nullptr, {nullptr, 5}, TypeInSpin, "5", nullptr, "(null)/5",
       false},
      {"spin too large", kNumberKind, kSpinEditor, nullptr, {nullptr, 5}, TypeInSpin, "4294967296", nullptr,
       "(null)/5", true},
      {"flag chosen", kChoiceKind, kChoiceEditor, trueFalseChoices, {"False", 0}, Choose, "True",
       "changed 500 old False/0 new True/1", "True/1", false},
      {"flag kept: a number-kind choice always counts", kChoiceKind, kChoiceEditor, trueFalseChoices,
       {"False", 0}, Choose, "False", "changed 500 old False/0 new False/0", "False/0", false},
      {"text-kind choice chosen", kTextKind, kChoiceEditor, vtJustifyChoices, {"Top", 0}, Choose, "Bottom",
       "changed 500 old Top/0 new Bottom/0", "Bottom/0", false},
      {"text-kind choice kept", kTextKind, kChoiceEditor, vtJustifyChoices, {"Top", 0}, Choose, "Top", nullptr,
       "Top/0", false},
      {"a number typed into a choice", kNumberKind, kChoiceEditor, trueFalseChoices, {"False", 0}, TypeInCombo,
       " 42", "changed 500 old False/0 new (null)/42", "(null)/42", false},
      {"a word typed into a choice", kNumberKind, kChoiceEditor, trueFalseChoices, {"False", 0}, TypeInCombo,
       "many", "changed 500 old False/0 new (null)/0", "(null)/0", false},
      {"a number too large typed into a choice", kNumberKind, kChoiceEditor, trueFalseChoices, {"False", 0},
       TypeInCombo, "3000000000", nullptr, "False/0", true},
      {"button", kTextKind, kButtonEditor, nullptr, {"Edit...", 0}, nullptr, nullptr, nullptr, "Edit.../0",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    object.answers[500] = c.before;
    // Cleared before Build, so the single "prepare" and "changed" lines expected below belong to
    // this case and not to the one before.
    object.events.clear();
    Build({Row(500, "Value", c.kind, c.editor, c.choices)});
    Show();
    HuxPropertyRecord* record = Record(0);
    ASSERT_NE(record, nullptr);
    HuxWindowObject* editor = record->Editor();
    ASSERT_NE(editor, nullptr);
    record->ActivateField(editor);
    EXPECT_EQ(object.Only("prepare"), std::vector<std::string>{"prepare 500"});
    if (c.act != nullptr) c.act(*editor, c.typed);
    // The count runs on through the whole program, so the difference across DeactivateField is
    // what tells whether this row beeped.
    const int beeps = HuxHeadless::state.beepCount;
    record->DeactivateField(editor);
    EXPECT_EQ(HuxHeadless::state.beepCount - beeps, c.beeps ? 1 : 0);
    const std::vector<std::string> expected =
        c.changed != nullptr ? std::vector<std::string>{c.changed} : std::vector<std::string>{};
    EXPECT_EQ(object.Only("changed"), expected);
    ASSERT_NE(sheet.FindValue(500), nullptr);
    EXPECT_EQ(RecordingObject::Shown(*sheet.FindValue(500)), c.after);
    EXPECT_EQ(record->valueNumber, sheet.FindValue(500)->number) << "the record shows the row's value";
    // Compares the pointers, not the letters: the record shows the row's own text and must be
    // given the new pointer whenever the row's text is replaced.
    EXPECT_EQ(record->valueText, sheet.FindValue(500)->text);
    // The mark is also cleared after a refused value, so leaving the row again does not beep for
    // the same text.
    EXPECT_EQ(record->IsChanged(), 0);
    TearDown();
  }
}

TEST_F(PropertyRows, ARowLeftWithoutBeingEditedTakesNothing) {
  object.answers[500] = {"old", 0};
  Build({Row(500, "Text", kTextKind, kTextEditor)});
  Show();
  HuxPropertyRecord* record = Record(0);
  ASSERT_NE(record, nullptr);
  TypeText(*record->Editor(), "new");
  // The mark decides, not a comparison of texts: the editor holds "new", but without the mark
  // DeactivateField does not look at it and the row keeps "old".
  record->SetChanged(0);
  record->DeactivateField(record->Editor());
  EXPECT_TRUE(object.Only("changed").empty());
  EXPECT_STREQ(sheet.FindValue(500)->text, "old");
}

TEST_F(PropertyRows, AChangeHandlerMayReplaceTheEditorOfTheRowBeingLeft) {
  object.answers[500] = {"old", 0};
  object.retypeOnChange = true;
  Build({Row(500, "Text", kTextKind, kTextEditor)});
  Show();
  HuxPropertyRecord* record = Record(0);
  ASSERT_NE(record, nullptr);
  HuxWindowObject* editor = record->Editor();
  record->ActivateField(editor);
  TypeText(*editor, "new");
  // The object's answer to P_CHANGED deletes this editor, so DeactivateField may not touch it
  // after telling the object, and the test does not use its pointer from here on.
  record->DeactivateField(editor);  // the editor is gone once the object has heard
  EXPECT_EQ(object.Only("changed"), std::vector<std::string>{"changed 500 old old/0 new new/0"});
  EXPECT_EQ(record->Editor(), nullptr);
  // The new value was stored before the object was told, so it survives the loss of the editor it
  // came from.
  EXPECT_STREQ(record->valueText, "new");
}

// ---------------------------------------------------------------- read-only rows and disabled pages

class DrawnRows : public PropertyRows {
 protected:
  void SetUp() override {
    previous = globalDisplay;
    globalDisplay = &display;
  }
  // The records are deleted while the recording display is still the global one. It is a member of
  // this fixture, so the global pointer has to be put back before the fixture goes.
  void TearDown() override {
    PropertyRows::TearDown();
    globalDisplay = previous;
  }
  // The texts the record draws, with the places they are drawn at.
  std::vector<std::string> DrawnTexts(HuxPropertyRecord& record) {
    // Drops what earlier draws recorded. The result holds the text entries alone, without their
    // colours, so the tests compare places and words and say nothing about colours.
    display.drawn.clear();
    HuxEventStruct redisplay(S_REDISPLAY, 0);
    record.Draw(redisplay, S_REDISPLAY);
    return objecttest::WithoutColours(objecttest::Only(display.drawn, "text"));
  }
  // The shift applies to both directions: 1 gives the copy one pixel to the right and below that
  // makes a value look embossed, 0 the text in its place.
  static std::string Text(const HuxRegionStruct& at, int32_t dx, const char* text) {
    return "text " + std::to_string(at.left + dx) + "," + std::to_string(at.top + dx) + "," +
           std::to_string(at.right + dx) + "," + std::to_string(at.bottom + dx) + " \"" + text + "\" -1 02 -1 fill0";
  }
  // Inside the frame: the label box from the left, the value box after
  // the label column and the groove, each 5 pixels in.
  static HuxRegionStruct LabelBox(HuxPropertyRecord& record) {
    const HuxRegionStruct area = Area(record);
    // For an area from 0 to 319 the label column takes the pixels 1 to 120 and the label's box 6
    // to 115.
    return HuxPixelRegion(area.left + 1 + 5, area.top + 1, area.left + 1 + 120 - 1 - 5, area.bottom - 1);
  }
  static HuxRegionStruct ValueBox(HuxPropertyRecord& record) {
    const HuxRegionStruct area = Area(record);
    // For the same area the value's box runs from 128, after the frame, the label column, the
    // groove and the margin, to 313.
    return HuxPixelRegion(area.left + 1 + 120 + 2 + 5, area.top + 1, area.right - 1 - 5, area.bottom - 1);
  }
  // Each BeginDraw needs its FinishDraw. The area is copied out first, so it can be used after the
  // drawing has ended.
  static HuxRegionStruct Area(HuxPropertyRecord& record) {
    const HuxRegionStruct area = record.BeginDraw();
    record.FinishDraw();
    return area;
  }
  objecttest::RecordingDisplay display;
  HuxDisplay* previous = nullptr;
};

TEST_F(DrawnRows, AReadOnlyRowIsFetchedShownEmbossedAndNeverApplied) {
  object.answers[500] = {"HuxButton", 0};
  object.answers[501] = {"Press", 0};
  Build({Row(500, "Class", kTextKind, kShownOnlyEditor), Row(501, "Text", kTextKind, kTextEditor)});
  Show();
  EXPECT_EQ(object.Only("get"), (std::vector<std::string>{"get 500", "get 501"}));
  Page()->ApplyRows();
  // Row 500 was fetched like any other but is not sent back, because an object cannot take a value
  // for a row that is just shown.
  EXPECT_EQ(object.Only("set"), std::vector<std::string>{"set 501"});
  HuxPropertyRecord* shownOnly = Record(0);
  ASSERT_NE(shownOnly, nullptr);
  EXPECT_EQ(shownOnly->Editor(), nullptr);

  // The order matters as much as the places: the shifted copy comes first, so that the text in its
  // place lies on top of it.
  EXPECT_EQ(DrawnTexts(*shownOnly), (std::vector<std::string>{Text(LabelBox(*shownOnly), 0, "Class"),
                                                              Text(ValueBox(*shownOnly), 1, "HuxButton"),
                                                              Text(ValueBox(*shownOnly), 0, "HuxButton")}));
  EXPECT_EQ(DrawnTexts(*Record(1)),
            (std::vector<std::string>{Text(LabelBox(*Record(1)), 0, "Text"), Text(ValueBox(*Record(1)), 0, "Press")}))
      << "an editable row is drawn once, in place";
}

TEST_F(DrawnRows, ADisabledPageHasNoEditorsAppliesNothingAndShowsEveryValueEmbossed) {
  object.answers[500] = {nullptr, 42};
  Build({Row(500, "Left", kNumberKind, kIntegerEditor)});
  // Disabled before the page is shown, so the records are made without editors from the start.
  Page()->SetEnabled(0);
  Show();
  HuxPropertyRecord* record = Record(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Editor(), nullptr);
  object.events.clear();
  Page()->ApplyRows();
  EXPECT_TRUE(object.Only("set").empty());
  const std::vector<std::string> texts = DrawnTexts(*record);
  ASSERT_EQ(texts.size(), 3u) << "the label, then the number twice";
  EXPECT_NE(texts[1].find("\"42\""), std::string::npos) << "no text: the number";
  EXPECT_NE(texts[2].find("\"42\""), std::string::npos);
  // Both draw "42", so the difference lies in the place: one of them is the shifted copy.
  EXPECT_NE(texts[1], texts[2]);

  Page()->SetEnabled(1);
  // Enabling makes the editors at once; the page is not sized or shown again in between.
  EXPECT_NE(record->Editor(), nullptr) << "enabled again, the row can be edited";
}

TEST_F(DrawnRows, NoValueIsDrawnWhileTheSheetEditsNothing) {
  object.answers[500] = {"shown", 0};
  Build({Row(500, "Text", kTextKind, kTextEditor)});
  Show();
  // Set directly, so that nothing else about the page changes. The row still holds "shown", and
  // the record has to look at the sheet to know that it must not draw it.
  sheet.editedObject = nullptr;
  EXPECT_EQ(DrawnTexts(*Record(0)).size(), 1u) << "only the label";
}

TEST_F(DrawnRows, TheFocusFrameIsSunkenAndTakenAwayRaised) {
  Build({Row(500, "Text", kTextKind, kTextEditor)});
  Show();
  HuxRegionStruct place = HuxPixelRegion(0, 16, 319, 31);
  auto frame = [&](int32_t code) {
    display.drawn.clear();
    Page()->DrawFocus(place, code);
    return objecttest::Only(display.drawn, "line");
  };
  const std::vector<std::string> sunken = frame(S_FOCUS_GAINED);
  const std::vector<std::string> raised = frame(-13);
  ASSERT_EQ(sunken.size(), 4u);
  ASSERT_EQ(raised.size(), 4u);
  // A recorded line is split at " fg": the part before it is the place and width, the rest the
  // colours. Places and colours can so be checked apart.
  auto colour = [](const std::string& line) { return line.substr(line.find(" fg")); };
  auto where = [](const std::string& line) { return line.substr(0, line.find(" fg")); };
  EXPECT_EQ(where(sunken[0]), "line 0,16,319,16 w1") << "the top";
  EXPECT_EQ(where(sunken[1]), "line 0,16,0,31 w1") << "the left";
  EXPECT_EQ(where(sunken[2]), "line 0,31,319,31 w1") << "the bottom";
  EXPECT_EQ(where(sunken[3]), "line 319,16,319,31 w1") << "the right";
  EXPECT_EQ(colour(sunken[0]), colour(sunken[1]));
  EXPECT_EQ(colour(sunken[2]), colour(sunken[3]));
  // Top and left share one colour, bottom and right the other. Raised exchanges the two, so the
  // sunken top has the colour of the raised bottom.
  EXPECT_EQ(colour(sunken[0]), colour(raised[2])) << "the colours exchanged";
  EXPECT_EQ(colour(sunken[2]), colour(raised[0]));
  const HuxPaletteStruct dark = PropertyDarkLine(*Page());
  // A foreground of -3 means that the colour is given as RGB, which the recording display writes
  // with a "#"; otherwise the colour's number is written as it is.
  EXPECT_EQ(colour(sunken[0]), " fg " + (dark.colorForeground == -3 ? "#" + std::to_string(dark.rgbForeground)
                                                                     : std::to_string(dark.colorForeground)))
      << "top and left dark for the focus";
}

TEST_F(PropertyRows, ATableWhoseFirstRowEndsItBuildsNoRows) {
  Build({});
  EXPECT_EQ(Page(), nullptr);
  // Reading stops at the first end row, so the row after it is not found, even though the array
  // goes on.
  const PropertyDescriptor endFirst[] = {kEndOfTable, Row(500, "After", kTextKind, kTextEditor), kEndOfTable};
  HuxPropertyList list(endFirst);
  EXPECT_EQ(list.Count(), 0);
}

// ---------------------------------------------------------------- values set while shown

TEST_F(PropertyRows, ASetValueReachesTheRecordAndAnEditorBeingEdited) {
  object.answers[500] = {"old", 0};
  Build({Row(500, "Text", kTextKind, kTextEditor)});
  Show();
  HuxPropertyRecord* record = Record(0);
  ASSERT_NE(record, nullptr);
  record->ActivateField(record->Editor());
  // The cast is needed because a value's text is not const. The sheet keeps a copy of its own, so
  // the literal is not written to.
  PropertyValue corrected{const_cast<char*>("corrected"), 9};
  sheet.SetValue(PropertyRequest{500, &corrected});
  EXPECT_STREQ(record->valueText, "corrected");
  EXPECT_EQ(record->valueNumber, 9);
  // An editor in use is brought up to date too; otherwise leaving the row would put its old text
  // back over the corrected value.
  EXPECT_STREQ(record->Editor()->GetText(), "corrected");
  record->DeactivateField(record->Editor());
}

TEST_F(PropertyRows, AnEditorTypeChangedWhileShownMakesTheNewEditor) {
  Build({Row(500, "Step", kNumberKind, kIntegerEditor)});
  Show();
  // Answers the record of the row, which stays the same object while its editor is replaced.
  // Pointers to the old editor are no longer good after this call.
  HuxWindowObject* answer = Page()->SetEditorType(500, kRealEditor);
  EXPECT_EQ(answer, Record(0));
  ASSERT_NE(Record(0)->Editor(), nullptr);
  EXPECT_STREQ(Record(0)->Editor()->GetClassName(), "HuxReal");
  EXPECT_EQ(Page()->SetEditorType(600, kRealEditor), nullptr) << "no such row";
  Page()->SetEditorType(500, kShownOnlyEditor);
  EXPECT_EQ(Record(0)->Editor(), nullptr);
}

// ---------------------------------------------------------------- help line and button

TEST_F(PropertyRows, TheFocusedRowShowsItsHelpLineAndTakesItsAttributeKeyAsHelpContext) {
  HuxString help(0, 0, 40, "");
  // The field lives on this test's stack while the sheet belongs to the fixture, so the pointer is
  // taken back at the end, before the field goes.
  sheet.helpField = &help;
  Build({Row(500, "Text", kTextKind, kTextEditor, nullptr, "TEXT_KEY")});
  Show();
  HuxPropertyRecord* record = Record(0);
  ASSERT_NE(record, nullptr);
  record->SendSelf(S_FOCUS_GAINED);
  // The row's label is put into the sentence, so "Text" gives "the Text attribute".
  EXPECT_STREQ(help.GetText(), "This sets the Text attribute.");
  EXPECT_STREQ(record->helpContext, "TEXT_KEY");
  sheet.helpField = nullptr;
}

TEST_F(PropertyRows, TheButtonRowsMessageReachesTheObject) {
  object.answers[500] = {"Edit...", 0};
  Build({Row(500, "Help text", kTextKind, kButtonEditor)});
  Show();
  HuxPropertyRecord* record = Record(0);
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record->Editor(), nullptr);
  record->SyncEditor();
  EXPECT_STREQ(record->Editor()->GetText(), "Edit...") << "the button shows the value";
  // As the button's message arrives: through the page, naming the button.
  HuxEventStruct sent(P_BUTTON, 0);
  // The message itself names no property. The page finds the row by the button in the payload and
  // sends the object that row's ID, here 500.
  sent.SetPayloadPointer(record->Editor());
  Page()->HandleEvent(sent);
  EXPECT_EQ(object.Only("button"), std::vector<std::string>{"button 500"});
}

// ---------------------------------------------------------------- the test log

TEST_F(PropertyRows, TheLogTellsWhereEachShownRowIsEdited) {
  filetest::TempDirectory temp;
  const std::string logPath = temp.Path("rows.log");
  // The variable has to be set before the log is opened, and the guard keeps it set just for this
  // test.
  filetest::EnvironmentGuard log("VORN_DESIGNER_LOG", logPath.c_str());
  DesignerLog::Open();
  Build({Row(528, "Text", kTextKind, kTextEditor), Row(529, "Left", kNumberKind, kShownOnlyEditor)});
  Show();
  Page()->SendSelf(S_SIZED);  // the same rows again: not written twice
  // Closed before the file is read, so that all lines are in it.
  DesignerLog::Close();
  const std::string text = filetest::ReadFile(logPath);
  std::vector<std::string> rows;
  // Goes through the lines that end in a newline and keeps those starting with "row ", since the
  // log may hold other lines as well.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    if (text.compare(start, 4, "row ") == 0) rows.push_back(text.substr(start, end - start));
  ASSERT_EQ(rows.size(), 2u) << text;
  for (int32_t i = 0; i < 2; ++i) {
    HuxPropertyRecord* record = Record(i);
    const HuxRegionStruct shown = record->GetDrawRegion(nullptr);
    const HuxRegionStruct column = record->ValueColumn();
    // A line gives the property ID, then left, top, right and bottom. The column is relative to
    // the record, so the record's place is added. Right and bottom are one past the last pixel: a
    // column ending at 319 in a record at 0 is written as 320. The shown-only row has a place as
    // well.
    const std::string expected = "row " + std::to_string(Page()->RowAt(i)->propertyID) + " " +
                                 std::to_string(shown.left + column.left) + " " +
                                 std::to_string(shown.top + column.top) + " " +
                                 std::to_string(shown.left + column.right + 1) + " " +
                                 std::to_string(shown.top + column.bottom + 1);
    EXPECT_EQ(rows[static_cast<size_t>(i)], expected);
  }
  // The place is the editor's: a press there starts editing the row.
  const HuxRegionStruct editor(Record(0)->Editor()->region, 2);
  EXPECT_EQ(editor.left, Record(0)->ValueColumn().left);
  EXPECT_EQ(editor.bottom, Record(0)->ValueColumn().bottom);
}

TEST_F(PropertyRows, TheLogTellsTheShownRowsAgainWhenTheyScroll) {
  filetest::TempDirectory temp;
  const std::string logPath = temp.Path("rows.log");
  filetest::EnvironmentGuard log("VORN_DESIGNER_LOG", logPath.c_str());
  DesignerLog::Open();
  std::vector<PropertyDescriptor> rows;
  // Thirty rows of 16 pixels need 480 pixels and the page has 300, so there is something to
  // scroll.
  for (int16_t id = 500; id < 530; ++id) rows.push_back(Row(id, "Row", kTextKind, kTextEditor));
  Build(rows);
  Show();
  const int32_t shown = Page()->Count();
  ASSERT_LT(shown, 30) << "not every row fits";
  // Moves the page on by five rows, so the first one shown changes from 500 to 505.
  HuxEventStruct scroll(-300, 0, 0, 0, 0, 0, 5);
  Page()->HandleEvent(scroll);
  DesignerLog::Close();
  const std::string text = filetest::ReadFile(logPath);
  std::vector<std::string> rowLines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    if (text.compare(start, 4, "row ") == 0) rowLines.push_back(text.substr(start, end - start));
  // One set of lines comes from showing the page and one from the scroll, each as long as the
  // number of records shown. The second set therefore begins at index "shown".
  ASSERT_EQ(rowLines.size(), static_cast<size_t>(2 * shown)) << text;
  EXPECT_EQ(rowLines[0].rfind("row 500 ", 0), 0u);
  EXPECT_EQ(rowLines[static_cast<size_t>(shown)].rfind("row 505 ", 0), 0u) << "the first row shown after the scroll";
  // "row 500 " and "row 505 " are both 8 characters long; what follows is the place, which must be
  // the same because the records stay put and take other rows.
  EXPECT_EQ(rowLines[static_cast<size_t>(shown)].substr(8), rowLines[0].substr(8)) << "in the first row's place";
}

}  // namespace
