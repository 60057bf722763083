// The settings every designed window object shows: the value conventions of
// the common rows, the tips written on one line, the region as the sheet
// shows it, the colours of the selected object, the object's own state
// flags, the names the rows take, the derived class name and the help
// contexts a row offers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/protocol/ObjectContainer.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "designer_twin_support.hpp"
#include "editors/DesignerCommonProperties.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"

namespace {

// What a row answered, its text copied out.
struct Answer {
  std::string text;
  int32_t number;
  bool noText;
};

// One property event with a value that starts with a text of its own (so
// that a handler that writes a text must free it first).
Answer Property(HuxWindowObject& object, int32_t code, int16_t id, const char* text = "stale", int32_t number = -77,
            bool routed = false) {
  // The row's id and a pointer to the value travel as the event's payload, and the handler writes
  // its answer into that value. The defaults "stale" and -77 are unlikely answers, so a handler
  // that leaves the text or the number alone is noticed.
  PropertyValue value{nullptr, number};
  SetPropertyText(value, text);
  PropertyRequest request{id, &value};
  HuxEventStruct event(code, 0);
  event.SetPayloadPointer(&request);
  // Routed, the event passes through the object's own HandleEvent, so what a designer class adds
  // to the common rows takes part. Otherwise the common handler is called directly, which also
  // serves plain framework objects such as HuxButton.
  if (routed)
    object.HandleEvent(event);
  else
    HandleCommonProperty(object, event);
  // The text is copied before it is freed. Null and empty both become an empty string here, and
  // noText keeps the two apart.
  Answer answer{value.text != nullptr ? value.text : "", value.number, value.text == nullptr};
  std::free(value.text);
  return answer;
}

// Get and Set go straight to the common handler; tests that need the designer object's own
// handling call Property with routed set to true.
Answer Get(HuxWindowObject& object, int16_t id) { return Property(object, P_GET, id); }
void Set(HuxWindowObject& object, int16_t id, const char* text, int32_t number = 0) {
  Property(object, P_SET, id, text, number);
}

// A window object whose setters keep nothing pinned, so that every flag can
// be set both ways.
class Unpinned : public HuxWindowObject {
 public:
  Unpinned() : HuxWindowObject(1, 1, 5, 1) {}
  // The settings are static because a reference to them is returned, which must stay valid after
  // the call.
  const HuxPinnedSettings& GetPinnedSettings() const override {
    static constexpr HuxPinnedSettings none;
    return none;
  }
};

// A running count: the tests read it before an action and compare the difference, so beeps from
// earlier steps do not matter.
int Beeps() { return HuxHeadless::state.beepCount; }

// The texts and names the objects are made with start the framework's
// text services; they go again after each test.
class CommonRows : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

// ---------------------------------------------------------------- conventions

TEST_F(CommonRows, EveryBooleanRowAnswersTrueOrFalseAndTakesAnyNonZeroNumber) {
  int rows = 0;
  // The table has no count; a row whose editor type is kEndEditor closes it. Going through the
  // table itself means that a boolean row added later is tested without a change here.
  for (const PropertyDescriptor* row = commonTable; row->editorType != kEndEditor; ++row) {
    // The choices are compared by address, so only rows that use this very trueFalseChoices list
    // are taken as boolean.
    if (row->choices != trueFalseChoices || row->editorType != kChoiceEditor) continue;
    SCOPED_TRACE(row->label);
    ++rows;
    // A new object for each row, so that a flag set through one row cannot influence what another
    // answers.
    Unpinned object;
    // 7 and -1 must both read back as 1: the row stores a truth value, not the number it was
    // given.
    for (int32_t number : {1, 7, -1}) {
      Set(object, row->propertyID, "stale", number);
      const Answer on = Get(object, row->propertyID);
      EXPECT_EQ(on.text, "True") << number;
      EXPECT_EQ(on.number, 1) << number;
      Set(object, row->propertyID, "stale", 0);
      const Answer off = Get(object, row->propertyID);
      EXPECT_EQ(off.text, "False");
      EXPECT_EQ(off.number, 0);
    }
  }
  // Without this check the test would pass with nothing tested if the filter above matched no row.
  EXPECT_GT(rows, 0);
}

TEST_F(CommonRows, ChoiceRowsAnswerTheNumberAndTheChoicesText) {
  HuxWindowObject object(1, 1, 5, 1);
  // Only the number counts for a choice row. The text passed is null, and the name is looked up
  // when the row is read: 2 gives "Available" here, and 1 gives "Minicell" for row 530 below.
  Set(object, 520, nullptr, 2);
  EXPECT_EQ(object.regionType, 2);
  Answer region = Get(object, 520);
  EXPECT_EQ(region.text, "Available");
  EXPECT_EQ(region.number, 2);
  Set(object, 530, nullptr, 1);
  EXPECT_EQ(object.coordinateType, 1);
  EXPECT_EQ(Get(object, 530).text, "Minicell");
  // A number no choice names shows as itself.
  object.regionType = 9;
  region = Get(object, 520);
  EXPECT_EQ(region.text, "9");
  EXPECT_EQ(region.number, 9);
}

TEST_F(CommonRows, UserFlagsAndStatusKeepTheLowSixteenBits) {
  struct Case {
    int32_t set;
    int32_t shown;
  };
  // 70000 is 65536 + 4464, so 4464 remains. In -1 all the low sixteen bits are set, which reads
  // back as 65535 and not as -1: the fields are shown unsigned.
  for (const Case& c : {Case{70000, 4464}, Case{65535, 65535}, Case{-1, 65535}, Case{12, 12}}) {
    SCOPED_TRACE(c.set);
    HuxWindowObject object(1, 1, 5, 1);
    Set(object, 504, nullptr, c.set);
    Set(object, 505, nullptr, c.set);
    EXPECT_EQ(object.userFlags, c.shown);
    EXPECT_EQ(object.userStatus, c.shown);
    EXPECT_EQ(Get(object, 504).number, c.shown);
    EXPECT_EQ(Get(object, 505).number, c.shown);
  }
}

TEST_F(CommonRows, NoneOrAnEmptyTextRemovesTheText) {
  for (const char* none : {"<none>", ""}) {
    SCOPED_TRACE(none);
    HuxButton button(1, 1, 8, 1, "Press");
    Set(button, 524, none);
    EXPECT_TRUE(button.GetText() == nullptr || button.GetText()[0] == '\0');
    EXPECT_EQ(Get(button, 524).text, "<none>");
    // A text set after the removal must be taken as usual; having no text is not a final state.
    Set(button, 524, "Again");
    EXPECT_STREQ(button.GetText(), "Again");
    EXPECT_EQ(Get(button, 524).text, "Again");
  }
}

TEST_F(CommonRows, TextRowsClearOnNoneAndAnswerNoneWhenEmpty) {
  struct Case {
    int16_t id;
    // A pointer to the member, so that one loop can check the field itself as well as what its row
    // answers.
    char* HuxWindowObject::*field;
    bool emptyClears;
  };
  const Case cases[] = {
      {517, &HuxWindowObject::helpObjectTip, true},
      {518, &HuxWindowObject::quickTip, true},
      {519, &HuxWindowObject::helpContext, false},
      {561, &HuxWindowObject::userText, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HuxWindowObject object(1, 1, 5, 1);
    EXPECT_EQ(Get(object, c.id).text, "<none>");
    Set(object, c.id, "words");
    EXPECT_STREQ(object.*c.field, "words");
    EXPECT_EQ(Get(object, c.id).text, "words");
    Set(object, c.id, "<none>");
    EXPECT_EQ(object.*c.field, nullptr);
    Set(object, c.id, "words");
    Set(object, c.id, "");
    if (c.emptyClears) {
      EXPECT_EQ(object.*c.field, nullptr);
    }
    EXPECT_EQ(Get(object, c.id).text, "<none>");
  }
}

// ---------------------------------------------------------------- tips

TEST(CommonTips, NewlinesAreWrittenAsBackslashN) {
  struct Case {
    const char* plain;
    const char* escaped;
  };
  const Case cases[] = {
      {"", ""}, {"one line", "one line"}, {"two\nlines", "two\\nlines"}, {"\n\n", "\\n\\n"},
      {"ends\n", "ends\\n"}, {"back\\slash", "back\\slash"},
  };
  // Each pair is checked in both directions. A lone backslash is not doubled, so "back\slash" is
  // the same on both sides, as its backslash is followed by "s" and not by "n".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(EscapeNewlines(c.plain), c.escaped);
    EXPECT_EQ(UnescapeNewlines(c.escaped), c.plain);
  }
  EXPECT_EQ(EscapeNewlines(nullptr), "");
  EXPECT_EQ(UnescapeNewlines(nullptr), "");
  // A backslash and "n" typed on the sheet always becomes a new line.
  EXPECT_EQ(UnescapeNewlines("a\\\\nb"), "a\\\nb");
}

TEST_F(CommonRows, AQuickTipOf600CharactersGoesBothWaysWhole) {
  std::string plain;
  std::string escaped;
  // Each round adds 40 letters and a new line, 41 characters: 14 rounds give 574 and the
  // fifteenth, with "o", gives 615 and ends the loop. Escaped, a new line takes two characters, so
  // that text is 630 long. The changing letter makes a lost or swapped line visible.
  for (char letter = 'a'; plain.size() < 600; ++letter) {
    plain += std::string(40, letter) + "\n";
    escaped += std::string(40, letter) + "\\n";
  }
  ASSERT_GT(escaped.size(), 600u);
  HuxWindowObject object(1, 1, 5, 1);
  Set(object, 518, escaped.c_str());
  ASSERT_NE(object.quickTip, nullptr);
  EXPECT_EQ(std::string(object.quickTip), plain);
  EXPECT_EQ(Get(object, 518).text, escaped);
}

// ---------------------------------------------------------------- own flags

// Disabled, Noncurrent and Visible answer the object's own flag: applying
// the answer back changes nothing inside a window that is disabled,
// noncurrent or hidden.
TEST_F(CommonRows, StateRowsAnswerTheObjectsOwnFlagInsideTheWindow) {
  struct Case {
    int16_t id;
    // The setter is called on the window, while the member pointer below is read on the object
    // inside it; the test is about keeping those two states apart.
    uint8_t (HuxWindowObject::*setWindow)(uint8_t);
    // The value that puts the window into the unusual state: 1 disables it or makes it noncurrent,
    // but 0 is what hides it, and so the expected answer of that case is "True".
    uint8_t windowValue;
    uint8_t HuxWindowObject::*own;
    const char* answer;
  };
  const Case cases[] = {
      {502, &HuxWindowObject::SetDisabled, 1, &HuxWindowObject::disabled, "False"},
      {501, &HuxWindowObject::SetNoncurrent, 1, &HuxWindowObject::noncurrent, "False"},
      {503, &HuxWindowObject::SetVisible, 0, &HuxWindowObject::visible, "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HuxWindow window(0, 0, 20, 5);
    auto* object = new HuxWindowObject(1, 1, 5, 1);
    window.Add(object);
    (window.*c.setWindow)(c.windowValue);
    const uint8_t before = object->*c.own;
    const Answer answer = Get(*object, c.id);
    EXPECT_EQ(answer.text, c.answer);
    // The answer is applied unchanged, as the sheet would do. Had the row answered for the window,
    // this would write the window's state into the object: a disabled window would leave the
    // object disabled for good.
    Set(*object, c.id, answer.text.c_str(), answer.number);
    EXPECT_EQ(object->*c.own, before) << "an apply keeps the own flag";
  }
  HuxWindow window(0, 0, 20, 5);
  auto* object = new HuxWindowObject(1, 1, 5, 1);
  window.Add(object);
  window.SetDisabled(1);
  // Asked with 1, IsDisabled also takes the window into account and answers true before the
  // object's own flag is set. The row must still let that flag be set, and then answer "True" from
  // it.
  EXPECT_TRUE(HuxWindowObject::IsDisabled(object, 1));
  Set(*object, 502, "True", 1);
  EXPECT_EQ(object->disabled, 1);
  EXPECT_EQ(Get(*object, 502).text, "True");
}

// ---------------------------------------------------------------- names

TEST(FunctionNames, AnIdentifierOfAtMost63CharactersOrNone) {
  struct Case {
    std::string text;
    bool taken;
  };
  const Case cases[] = {
      {"OnPress", true},      {"_private2", true},      {"<none>", true},        {"", true},
      {std::string(63, 'f'), true}, {std::string(64, 'f'), false}, {"2start", false}, {"has space", false},
      {"a-b", false},         {"name~path", false},     {"caf\xe9", false},      {" lead", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DesignerObject::IsFunctionName(c.text.c_str()), c.taken);
  }
  EXPECT_TRUE(DesignerObject::IsFunctionName(nullptr));
}

TEST_F(CommonRows, UserFunctionAndObjectNamesRefuseWhatIsNoIdentifier) {
  struct Row {
    int16_t id;
    char* DesignerObject::*name;
  };
  // Both names follow the same rules, so each row is paired with the member it sets and goes
  // through the same steps.
  for (const Row& row : {Row{558, &DesignerObject::userFunctionName}, Row{562, &DesignerObject::userObjectName}}) {
    SCOPED_TRACE(row.id);
    DesignerWindowObject object(1, 1, 5, 1);
    Property(object, P_SET, row.id, "OnPress", 0, true);
    EXPECT_STREQ(object.*row.name, "OnPress");
    // One bad name for each reason: a leading digit, a space, and 64 characters, one more than is
    // allowed. Each must beep exactly once and leave the earlier name in place.
    for (const std::string& bad : {std::string("2bad"), std::string("two words"), std::string(64, 'n')}) {
      SCOPED_TRACE(bad);
      const int beeps = Beeps();
      Property(object, P_SET, row.id, bad.c_str(), 0, true);
      EXPECT_EQ(Beeps(), beeps + 1);
      EXPECT_STREQ(object.*row.name, "OnPress") << "the old name stays";
    }
    EXPECT_EQ(Property(object, P_GET, row.id, "stale", 0, true).text, "OnPress");
    // Read again after the refusals. Removing the name, setting one of 63 characters and removing
    // it with an empty text must all pass without a beep, which the last check of the loop
    // compares with this count.
    const int beeps = Beeps();
    Property(object, P_SET, row.id, "<none>", 0, true);
    EXPECT_EQ(object.*row.name, nullptr);
    EXPECT_EQ(Property(object, P_GET, row.id, "stale", 0, true).text, "<none>");
    Property(object, P_SET, row.id, std::string(63, 'n').c_str(), 0, true);
    EXPECT_EQ(std::string(object.*row.name), std::string(63, 'n'));
    Property(object, P_SET, row.id, "", 0, true);
    EXPECT_EQ(object.*row.name, nullptr);
    EXPECT_EQ(Beeps(), beeps);
  }
}

TEST_F(CommonRows, AStringIDMustBeAStorageNameThatNoSiblingHolds) {
  struct Case {
    std::string name;
    bool taken;
  };
  // Unlike a function name, a StringID may not be empty. It becomes part of a storage path, where
  // "~" separates the parts, so a name containing "~" is refused, as are "." and "..". The lengths
  // 63 and 64 again stand on either side of the limit.
  const Case cases[] = {
      {"Renamed", true},          {"OK", true},  // its own name: nothing to refuse
      {"Taken", false},           {"", false},   {"a~b", false}, {".", false}, {"..", false},
      {std::string(63, 'x'), true}, {std::string(64, 'x'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The window and both buttons are made anew for each case, so a name taken in one case is not
    // the starting point of the next.
    HuxWindow window(0, 0, 20, 5);
    auto* object = new HuxButton(1, 1, 8, 1, "OK");
    object->SetStringID("OK");
    auto* sibling = new HuxButton(1, 3, 8, 1, "Other");
    sibling->SetStringID("Taken");
    window.Add(object);
    window.Add(sibling);
    const int beeps = Beeps();
    Set(*object, 559, c.name.c_str());
    // A refused name leaves "OK" in place, and the beep count rises by one only then. The row must
    // answer whichever name the object really holds.
    EXPECT_STREQ(object->stringID, c.taken ? c.name.c_str() : "OK");
    EXPECT_EQ(Beeps(), beeps + (c.taken ? 0 : 1));
    EXPECT_EQ(Get(*object, 559).text, object->stringID);
  }
}

// ---------------------------------------------------------------- with the main window

// The main window with a document and a sheet holding the common pages.
class CommonSheet : public designertest::ProtocolTest {
 protected:
  void SetUp() override {
    Open();
    HuxPropertyList list(commonTable);
    sheet->BuildPages(&list);
  }
  // A row that is not on the sheet gives -9999, a number no test expects, so the comparison fails
  // and no null pointer is followed.
  int32_t Row(int16_t id) {
    PropertyValue* value = sheet->FindValue(id);
    return value != nullptr ? value->number : -9999;
  }
};

TEST_F(CommonSheet, CellToPixelRewritesTheRegionRowsAndLeavesTheObject) {
  DesignerWindowObject object(2, 3, 5, 1);
  sheet->SetWindowObject(&object);
  // Type 0 is cells. The rows show left, top, width and height, not the right and bottom edges
  // that the region structure holds.
  EXPECT_EQ(Row(530), 0);
  EXPECT_EQ(Row(525), 2);
  EXPECT_EQ(Row(526), 3);
  EXPECT_EQ(Row(527), 5);
  EXPECT_EQ(Row(528), 1);
  PropertyValue pixel{nullptr, 2};
  // This changes the sheet's row only. The P_CHANGED event that follows carries the previous type,
  // 0, as its number, and it is this event that makes the object convert the other four rows.
  sheet->SetValue(PropertyRequest{530, &pixel});
  Property(object, P_CHANGED, 530, nullptr, 0, true);  // the previous type: cells
  // A cell is 8 pixels wide and 20 high here, so 2, 3, 5 and 1 become 16, 60, 40 and 20.
  EXPECT_EQ(Row(525), 2 * 8);
  EXPECT_EQ(Row(526), 3 * 20);
  EXPECT_EQ(Row(527), 5 * 8);
  EXPECT_EQ(Row(528), 20);
  // The object must not move before the rows are applied. Its edges are inclusive: the right one
  // is 2 + 5 - 1 = 6, and the bottom one 3 + 1 - 1 = 3.
  const HuxRegionStruct region = object.GetRegion();
  EXPECT_EQ(region.coordinateType, 0);
  EXPECT_EQ(region.left, 2);
  EXPECT_EQ(region.top, 3);
  EXPECT_EQ(region.right, 6);
  EXPECT_EQ(region.bottom, 3);
  // Applied, the rows give the same region in pixels.
  for (int16_t id : {530, 525, 526, 527, 528}) Property(object, P_SET, id, nullptr, Row(id), true);
  // The type is applied first, then the four numbers. The edges again include their last pixel:
  // the right one is 16 + 40 - 1 = 55, the bottom one 60 + 20 - 1 = 79.
  EXPECT_EQ(object.coordinateType, 2);
  EXPECT_EQ(object.GetRegion().left, 16);
  EXPECT_EQ(object.GetRegion().right, 16 + 40 - 1);
  EXPECT_EQ(object.GetRegion().bottom, 60 + 20 - 1);
}

TEST_F(CommonSheet, TheRegionRowsShowTheSheetsCoordinateType) {
  DesignerWindowObject object(2, 3, 5, 1);
  sheet->SetWindowObject(&object);
  PropertyValue pixel{nullptr, 2};
  sheet->SetValue(PropertyRequest{530, &pixel});
  // The object is still in cells, but the sheet's type row says pixels, so its left edge of 2 is
  // answered as 2 * 8 = 16 and its height of 1 as 20.
  EXPECT_EQ(Property(object, P_GET, 525, nullptr, 0, true).number, 16);
  EXPECT_EQ(Property(object, P_GET, 528, nullptr, 0, true).number, 20);
  // A single row applied is read in the sheet's type as well: the 80 is pixels, not cells, and the
  // object's whole region changes over to type 2 with it.
  Property(object, P_SET, 527, nullptr, 80, true);  // 80 pixels wide
  EXPECT_EQ(object.GetRegion().coordinateType, 2);
  EXPECT_EQ(object.GetRegion().right - object.GetRegion().left + 1, 80);
}

// Shown alone in a container, the object answers the region it has in its
// own window, as it was when the container took it.
TEST_F(CommonSheet, AnObjectInAContainerShowsItsRegionInItsOwnWindow) {
  auto* object = new DesignerWindowObject(7, 4, 6, 2);
  ObjectContainer container(0, 0, 40, 10, object, "HuxWindow~Main");
  container.Add(object);
  object->SetRegion(HuxRegionStruct());  // where the container shows it
  // The object's region was just replaced by a default one, so 7, 4, 6 and 2, the numbers it was
  // made with, can only come from what was kept when the container took it.
  EXPECT_EQ(Property(*object, P_GET, 525, nullptr, 0, true).number, 7);
  EXPECT_EQ(Property(*object, P_GET, 526, nullptr, 0, true).number, 4);
  EXPECT_EQ(Property(*object, P_GET, 527, nullptr, 0, true).number, 6);
  EXPECT_EQ(Property(*object, P_GET, 528, nullptr, 0, true).number, 2);
}

// The StringID and derived-name rows' text field takes a variable name only:
// it is set so while out of its window and put back last.
TEST_F(CommonSheet, TheNameRowsMakeTheirTextFieldAVariableNameField) {
  for (int16_t id : {559, 560}) {
    SCOPED_TRACE(id);
    DesignerWindowObject object(1, 1, 5, 1);
    HuxWindow page(0, 0, 30, 10);
    auto* field = new HuxString(0, 0, 20, "");
    page.Add(field);
    // A second field after the first makes the order visible: the field is added first, so it can
    // be the page's last child only if it was taken out and added again.
    page.Add(new HuxString(0, 1, 20, "after"));
    PropertyValue value{nullptr, 0};
    PropertyRequest request{id, &value};
    HuxEventStruct event(P_PREPARE_EDITOR, 0);
    event.SetPayloadPointer(&request);
    // The event's member is typed as a window, but a HuxString is passed through it. The field is
    // first converted to HuxWindowObject and that address is then reinterpreted, so a receiver has
    // to treat it as a HuxWindowObject and use no window members before it has checked the type.
    event.targetWindow = reinterpret_cast<HuxWindow*>(static_cast<HuxWindowObject*>(field));
    object.HandleEvent(event);
    EXPECT_EQ(field->variableName, 1);
    EXPECT_EQ(field->parent, &page);
    EXPECT_EQ(page.last, field);
  }
}

TEST_F(CommonSheet, TheSelectedObjectShowsItsOwnColours) {
  designertest::TwinWindow* window = Shown(designertest::NewWindow("Main"));
  auto* object = new DesignerWindowObject(1, 1, 5, 1);
  window->Add(object);
  object->SetTextColor(4, -2);        // red
  object->SetBackgroundColor(14, -2);  // yellow
  control->SelectObject(object);
  // While selected, the object has a palette to be shown with. The rows must look past it and
  // answer the colours set before, 4 and 14, and then leave this same palette in place.
  HuxPaletteData* shown = object->paletteData;
  ASSERT_NE(shown, nullptr);
  const Answer text = Property(*object, P_GET, 523, "stale", 0, true);
  EXPECT_EQ(text.text, "Red");
  EXPECT_EQ(text.number, 4);
  const Answer background = Property(*object, P_GET, 521, "stale", 0, true);
  EXPECT_EQ(background.text, "Yellow");
  EXPECT_EQ(background.number, 14);
  EXPECT_EQ(object->paletteData, shown) << "shown selected again";
  // A colour set while selected is the object's own.
  Property(*object, P_SET, 523, nullptr, 1, true);
  // The colour is read once the selection is gone, so it is the object's own colour that is
  // compared and not the one it was shown with.
  control->SelectObject(nullptr);
  EXPECT_EQ(HuxWindowObject::GetTextColor(object, nullptr, nullptr), 1);
}

TEST_F(CommonSheet, ADerivedNameBoundToAnotherClassBeepsAndKeepsTheOldName) {
  // The document now ties "MyButton" to HuxButton, so an object of class HuxWindowObject cannot
  // take that name, while "MyObject", not yet tied to a class, is free.
  ASSERT_TRUE(control->documentPersistence->AddDerivedName("MyButton", "HuxButton"));
  DesignerWindowObject object(1, 1, 5, 1);
  EXPECT_EQ(Property(object, P_GET, 560, "stale", 0, true).text, "<none>");
  Property(object, P_SET, 560, "MyObject", 0, true);
  EXPECT_EQ(object.derivedName, "MyObject");
  EXPECT_EQ(Property(object, P_GET, 560, "stale", 0, true).text, "MyObject");
  // The first name is refused for its class, the other two for their length: 64 is just over the
  // limit, and 300 is far beyond it.
  for (const std::string& refused : {std::string("MyButton"), std::string(64, 'D'), std::string(300, 'D')}) {
    SCOPED_TRACE(refused.size());
    const int beeps = Beeps();
    Property(object, P_SET, 560, refused.c_str(), 0, true);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(object.derivedName, "MyObject");
  }
  Property(object, P_SET, 560, "<none>", 0, true);
  EXPECT_EQ(object.derivedName, "");
  // With the derived name gone, the object goes by the name of its framework class.
  EXPECT_EQ(object.GetClassName(), std::string("HuxWindowObject"));
}

// The choices of a list, in order.
std::vector<std::string> Choices(HuxComboBox& box) {
  std::vector<std::string> texts;
  for (HuxWindowObject* item : box.list->Children()) texts.push_back(item->GetText() != nullptr ? item->GetText() : "");
  return texts;
}

TEST_F(CommonSheet, TheHelpContextChoicesAreNoneAndTheStoredContextsSorted) {
  DesignerWindowObject object(1, 1, 5, 1);
  // Sends the event with which the sheet has an editor filled before it is shown. The value starts
  // without a text, and any text the handler puts there is freed here.
  auto prepare = [&](HuxComboBox& box) {
    PropertyValue value{nullptr, 0};
    PropertyRequest request{519, &value};
    HuxEventStruct event(P_PREPARE_EDITOR, 0);
    event.SetPayloadPointer(&request);
    event.targetWindow = &box;
    object.HandleEvent(event);
    std::free(value.text);
  };
  HuxComboBox first(0, 0, 30, 5);
  // An entry from an earlier use must not survive: the handler empties the list before it fills
  // it.
  first.Add(new HuxButton(0, 0, 30, 1, "left over"));
  prepare(first);
  EXPECT_EQ(Choices(first), (std::vector<std::string>{"<none>"}));
  HuxDesignerStorage& storage = *control->documentStorage;
  ASSERT_EQ(storage.MakeDirectory("~HuxHelpSystem", nullptr, 0), 0);
  for (const char* name : {"Zeta", "Alpha", "Middle"})
    ASSERT_EQ(storage.MakeDirectory((std::string("~HuxHelpSystem~") + name).c_str(), name, 3116), 0);
  // A new box is prepared after the directories are made, and shows them at once: the contexts are
  // read from the document each time an editor is prepared.
  HuxComboBox second(0, 0, 30, 5);
  prepare(second);
  EXPECT_EQ(Choices(second), (std::vector<std::string>{"<none>", "Alpha", "Middle", "Zeta"}));
}

}  // namespace
