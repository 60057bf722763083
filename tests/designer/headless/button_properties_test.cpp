// The designed button and the button rows: its defaults, copies and reading,
// Space as a press, the flag and choice rows, the depth kept over a type set
// again, the hot key and its index kept within the text, the Value row's
// choices, the bitmap read from the open document, and the rows past the
// table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/backup/DesignerBackupStore.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxStringData.hpp"
#include "property_test_support.hpp"

namespace {

using propertytest::Get;
using propertytest::Request;
using propertytest::Set;

// The pressed or released bit travels in modifiers together with Shift, so a caller passes both in
// one value, for example kPressed | HUX_SHIFT_HELD.
HuxEventStruct Key(uint32_t key, uint32_t modifiers) {
  HuxEventStruct event(HUX_KEYBOARD_DEVICE, key);
  event.modifiers = modifiers;
  return event;
}

// Open() runs before each test body, so control, its document storage and persistence, and the
// sheet are there to use. Tests that show a window add the button to it; the others hold the
// button themselves.
class ButtonProperties : public designertest::ProtocolTest {
 protected:
  void SetUp() override { Open(); }

  // Returns a raw pointer that somebody has to own: a test either wraps it in a unique_ptr or
  // hands it to a window with Add, not both.
  static DesignerButton* NewButton(const char* text = "Open") {
    return new DesignerButton(1, 1, 10, 1, nullptr, new HuxStringData(text));
  }
};

// ---------------------------------------------------------------- the designed button

TEST_F(ButtonProperties, ANewButtonIsNamedByItsClassAndShowsWhatItIsGiven) {
  std::unique_ptr<DesignerButton> button(NewButton("Press"));
  const std::string name = button->stringID;
  ASSERT_EQ(name.compare(0, 9, "HuxButton"), 0) << name;
  // "HuxButton" has 9 characters, so a length above 14 asks for at least six more after the class
  // name. The exact ending is not fixed here.
  EXPECT_GT(name.size(), 9u + 5u);
  EXPECT_EQ(button->GetClassID(), 2);
  EXPECT_STREQ(button->GetClassName(), "HuxButton");
  EXPECT_STREQ(button->GetText(), "Press");
  EXPECT_EQ(button->buttonType, HuxButton::kNative);
  EXPECT_EQ(button->region.left, 1);
  // Edges are inclusive: a button 10 wide starting at column 1 ends at 1 + 10 - 1 = 10.
  EXPECT_EQ(button->region.right, 10);
  EXPECT_EQ(button->GetReadFunction(), &DesignerButton::Read);
}

TEST_F(ButtonProperties, ReadWithoutANameGivesTheDefaultsAndInTestModeAPlainButton) {
  // The same read runs in both modes. The defaults must agree; only the type differs, since in
  // test mode the result must not be a DesignerObject.
  for (uint8_t testMode : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(testMode));
    control->testMode = testMode;
    std::unique_ptr<HuxElement> made(DesignerButton::Read(nullptr, nullptr));
    auto* button = dynamic_cast<HuxButton*>(made.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dynamic_cast<DesignerObject*>(button) != nullptr, testMode == 0);
    EXPECT_EQ(button->region.left, 0);
    EXPECT_EQ(button->region.top, 0);
    // With inclusive edges, left 0 and right 14 make 15 columns, and top 0 with bottom 0 makes a
    // single row.
    EXPECT_EQ(button->region.right, 14);
    EXPECT_EQ(button->region.bottom, 0);
    EXPECT_STREQ(button->GetText(), "button");
    ASSERT_NE(button->stringData, nullptr);
    EXPECT_EQ(button->stringData->maxLength, -1);
    EXPECT_EQ(button->bitmapData, nullptr);
    EXPECT_EQ(button->buttonType, HuxButton::kNative);
  }
  // testMode belongs to the shared control, not to the button, so it is put back after the loop.
  control->testMode = 0;
}

TEST_F(ButtonProperties, ACopySharesTheBitmapDataOfItsSource) {
  // The picture has to be in the document before row 53 is set, because setting that row reads the
  // bitmap by its name.
  propertytest::StorePicture<HuxBitmapData>(*control->documentPersistence, "OPEN");
  std::unique_ptr<DesignerButton> button(NewButton());
  Set(*button, 53, "OPEN");
  HuxBitmapData* bitmap = button->bitmapData;
  ASSERT_NE(bitmap, nullptr);
  // The data must be destroyable for this test to mean anything: that is the case in which
  // releasing the source could take the picture from the copy.
  ASSERT_TRUE(bitmap->destroyable);
  std::unique_ptr<HuxWindowObject> copied(button->Duplicate());
  auto* copy = dynamic_cast<DesignerButton*>(copied.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->bitmapData, bitmap);
  EXPECT_NE(copy->stringData, button->stringData) << "the text is the copy's own";
  // Either may go first: the other keeps the picture.
  button.reset();
  EXPECT_EQ(copy->bitmapData, bitmap);
  EXPECT_STREQ(copy->bitmapData->stringID, "OPEN");
  // Reading the image after the source button is gone checks that the shared data is still alive,
  // not merely that the pointer kept its value.
  EXPECT_EQ(copy->bitmapData->image.width, 2);
}

TEST_F(ButtonProperties, AButtonReadBackHasNoLimitOnItsText) {
  DesignerWindow window(0, 0, 30, 5);
  window.SetStringID("MAIN");
  // The limit of 4 matches "Open" exactly. It is there to be lost: after the round trip maxLength
  // must be -1 again while the text is whole.
  auto* button = new DesignerButton(0, 0, 10, 1, nullptr, new HuxStringData("Open", 4));
  button->SetStringID("OPEN_BUTTON");
  window.Add(button);
  // The window is stored below "~HuxWindow" and read back as "~HuxWindow~MAIN", so its string ID
  // must be set before this call. The button is found again by its own ID in the same way.
  StoreDesignerCopy(control->documentStorage, control->documentPersistence, "UNDO", "~HuxWindow", &window);
  std::unique_ptr<HuxWindowObject> read(
      ReadDesignerCopy(control->documentStorage, control->documentPersistence, "UNDO", "~HuxWindow~MAIN"));
  auto* back = dynamic_cast<HuxWindow*>(read.get());
  ASSERT_NE(back, nullptr);
  auto* readButton = dynamic_cast<DesignerButton*>(back->FindByStringID("OPEN_BUTTON"));
  ASSERT_NE(readButton, nullptr);
  EXPECT_STREQ(readButton->GetText(), "Open");
  EXPECT_EQ(readButton->stringData->maxLength, -1);
}

TEST_F(ButtonProperties, SpaceSelectsTheButtonAsAPressDoesAndOtherKeysAreDropped) {
  constexpr uint32_t kPressed = HUX_KEY_PRESSED;
  struct Case {
    uint32_t key;
    uint32_t modifiers;
    int32_t mapped;
  };
  DesignerButton button(0, 0, 10, 1, nullptr, new HuxStringData("OK"));
  // Space maps to 1003 when pressed and 1005 when released. Key 0x25 moves, or sizes when Shift is
  // held. A key without a mapping, or 0x25 with the extra modifier 0x04, comes back as plain
  // HUX_KEYBOARD_DEVICE.
  for (const Case& c : {Case{0x20, kPressed, 1003}, Case{0x20, HUX_KEY_RELEASED, 1005},
                        Case{0x25, kPressed, D_MOVE_LEFT}, Case{0x25, kPressed | HUX_SHIFT_HELD, D_SIZE_NARROWER},
                        Case{0x41, kPressed, HUX_KEYBOARD_DEVICE}, Case{0x25, kPressed | 0x04, HUX_KEYBOARD_DEVICE}}) {
    HuxEventStruct key = Key(c.key, c.modifiers);
    EXPECT_EQ(DesignerButton::MapClassEvent(&button, key), c.mapped) << c.key << " " << c.modifiers;
  }
  HuxEventStruct typed = Key(0x41, kPressed);
  // An unmapped key goes no further than the mapping: HandleEvent answers -2 for it.
  EXPECT_EQ(button.HandleEvent(typed), -2);

  // Selecting needs a button inside a shown window, since the sheet has to take it as its edited
  // object. The button above has no parent and serves for the mapping alone.
  auto* window = Shown(designertest::NewWindow("MAIN"));
  auto* shown = NewButton();
  window->Add(shown);
  HuxEventStruct space = Key(0x20, kPressed);
  EXPECT_EQ(shown->HandleEvent(space), 1003);
  EXPECT_EQ(sheet->editedObject, shown);
  EXPECT_EQ(shown->editMode, 1);
}

// ---------------------------------------------------------------- rows

TEST_F(ButtonProperties, FlagRowsFollowTheValueConventions) {
  // The member pointer ties a row number to the field it must change, so one loop can check the
  // stored value as well as the answer of the row.
  struct Flag {
    int16_t id;
    uint8_t HuxButton::*field;
  };
  const Flag flags[] = {
      {50, &HuxButton::allowToggling}, {51, &HuxButton::autoRepeat},        {52, &HuxButton::autoSize},
      {55, &HuxButton::allowDefault},  {59, &HuxButton::sendOnDoubleClick}, {60, &HuxButton::sendOnDownClick},
      {61, &HuxButton::sendMessage},
  };
  std::unique_ptr<DesignerButton> button(NewButton());
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.id);
    // The number decides, not the text: 7 without a text is stored as 1, and the text "True" with
    // number 0 is stored as 0. Get then answers with the text that fits the stored number.
    Set(*button, f.id, nullptr, 7);
    EXPECT_EQ(button.get()->*f.field, 1);
    EXPECT_EQ(Get(*button, f.id), "True 1");
    Set(*button, f.id, "True", 0);
    EXPECT_EQ(button.get()->*f.field, 0);
    EXPECT_EQ(Get(*button, f.id), "False 0");
  }
}

TEST_F(ButtonProperties, ChoiceRowsAnswerTheirNumberAndItsText) {
  struct Case {
    int16_t id;
    int32_t set;
    const char* shown;
  };
  const Case cases[] = {
      {54, 2, "Check box 2"}, {54, 5, "Toolbar button 5"},
      {63, 0, "Left 0"},      {63, 2, "Center 2"},
      {64, 1, "Bottom 1"},    {62, -2999, "S_DLG_OK -2999"},
      {62, 0, "<none> 0"},    {62, -3631, "A_RESTORE_WINDOWS -3631"},
      {62, 7, "7 7"},         {54, 9, "9 9"},
  };
  // Each case gets a fresh button. The text given to Set is ignored and the number picks the
  // choice; a number that is in no list, such as 7 for row 62 or 9 for row 54, is shown as its own
  // digits.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    std::unique_ptr<DesignerButton> button(NewButton());
    Set(*button, c.id, "ignored", c.set);
    EXPECT_EQ(Get(*button, c.id), c.shown);
  }
}

TEST_F(ButtonProperties, NumberRowsAnswerTheNumberAndLeaveTheText) {
  std::unique_ptr<DesignerButton> button(NewButton());
  Set(*button, 56, nullptr, 5);
  EXPECT_EQ(button->depth, 5);
  // The request starts with the text "left" and number 0, so the result "left 5" shows that P_GET
  // fills in the number and does not touch the text.
  Request depth(56, "left", 0);
  propertytest::Send(*button, P_GET, depth);
  EXPECT_EQ(depth.Text() + " " + std::to_string(depth.value.number), "left 5");
  Set(*button, 58, nullptr, 2);
  EXPECT_EQ(button->hotKeyIndex, 2);
  Request index(58, "left", 0);
  propertytest::Send(*button, P_GET, index);
  EXPECT_EQ(index.Text() + " " + std::to_string(index.value.number), "left 2");
}

// The apply sets Depth before Type: the same type set again keeps the
// depth; another type brings its own.
TEST_F(ButtonProperties, TheDepthStaysWhenTheTypeIsSetAgain) {
  struct Case {
    int32_t type;
    int32_t depth;
  };
  // kNative is the type a new button already has, so setting it is no change and the depth of 5
  // survives. kFlat then brings 0 and k3D brings 2.
  for (const Case& c : {Case{HuxButton::kNative, 5}, Case{HuxButton::kFlat, 0}, Case{HuxButton::k3D, 2}}) {
    SCOPED_TRACE(c.type);
    std::unique_ptr<DesignerButton> button(NewButton());
    // Depth goes first on purpose: in the opposite order the depth would be set last and the test
    // could not see whether the type replaces it.
    Set(*button, 56, nullptr, 5);
    Set(*button, 54, nullptr, c.type);
    EXPECT_EQ(button->buttonType, c.type);
    EXPECT_EQ(button->depth, c.depth);
  }
}

TEST_F(ButtonProperties, TheHotKeyCharIsTheTextsFirstCharacter) {
  struct Case {
    const char* set;
    uint8_t stored;
    const char* shown;
  };
  // The first character is stored in upper case, so "abc" gives 'A'. An empty or null text stores
  // 0, which is shown as an empty text.
  for (const Case& c : {Case{"abc", 'A', "A"}, Case{"x", 'X', "X"}, Case{"", 0, ""}, Case{nullptr, 0, ""}}) {
    SCOPED_TRACE(c.set != nullptr ? c.set : "null");
    std::unique_ptr<DesignerButton> button(NewButton());
    // Starting from 'Q' at index 2 makes both effects visible: each case has to replace the
    // character, and none may move the index.
    button->SetHotKey('Q', 2);
    // The 99 must have no effect, as this row takes its value from the text alone.
    Set(*button, 57, c.set, 99);
    EXPECT_EQ(button->hotKeyChar, c.stored);
    EXPECT_EQ(button->hotKeyIndex, 2) << "the index stays";
    Request get(57, nullptr, 42);
    propertytest::Send(*button, P_GET, get);
    EXPECT_EQ(get.Text(), c.shown);
    EXPECT_EQ(get.value.number, 42) << "the number stays";
  }
}

TEST_F(ButtonProperties, SendMessageTextIsATextAndNoneClearsIt) {
  std::unique_ptr<DesignerButton> button(NewButton());
  Set(*button, 65, "Hello");
  ASSERT_NE(button->sendMessageText, nullptr);
  EXPECT_STREQ(button->sendMessageText, "Hello");
  EXPECT_EQ(Get(*button, 65), "Hello 0");
  for (const char* none : {"<none>", ""}) {
    Set(*button, 65, "Hello");
    Set(*button, 65, none);
    EXPECT_EQ(button->sendMessageText, nullptr) << none;
    EXPECT_EQ(Get(*button, 65), "<none> 0");
  }
}

// The sheet's row holds the new index; it is kept within the text of the
// sheet's Text row.
TEST_F(ButtonProperties, TheHotKeyIndexIsKeptWithinTheText) {
  struct Case {
    const char* text;
    int32_t typed;
    int32_t shown;
  };
  const Case cases[] = {
      {"Open", 9, 3},    {"Open", -5, -1},  {"Open", 2, 2}, {"Open", 3, 3}, {"Open", -1, -1},
      {"<none>", 2, -1}, {"<none>", 0, -1}, {"", 1, -1},    {"O", 0, 0},
  };
  DesignerButton* button = NewButton();
  Shown(designertest::NewWindow("MAIN"))->Add(button);
  // Fills the sheet from the button. The rows typed into below exist only after this call.
  button->EditProperties();
  ASSERT_EQ(sheet->editedObject, button);
  HuxPropertyTable* page = sheet->FindPage(120);
  ASSERT_NE(page, nullptr);
  // SendRowEvent takes the position of the row on its page, not the row number 58, so the position
  // is looked up first.
  const int32_t row = page->IndexOf(58);
  ASSERT_GE(row, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.typed));
    // The text row must be typed before the change is announced, because the index is checked
    // against what that row holds at that moment.
    propertytest::Type(*sheet, 524, c.text);
    propertytest::Type(*sheet, 58, nullptr, c.typed);
    PropertyValue previous{nullptr, 0};
    // Typing only puts the number in the row. This event makes the button check it and write the
    // corrected number back into the same row.
    page->SendRowEvent(P_CHANGED, row, &previous);
    ASSERT_NE(sheet->FindValue(58), nullptr);
    EXPECT_EQ(sheet->FindValue(58)->number, c.shown);
    EXPECT_EQ(button->hotKeyIndex, -1) << "nothing reaches the button before an apply";
  }
}

TEST_F(ButtonProperties, TheValueListTakesATypedNumberAndOffersTheButtonsOwnValue) {
  struct Case {
    int32_t value;
    std::vector<std::string> added;
  };
  // -2999 and 0 are in buttonEventNames, so nothing is added for them. 7 and -123456 are not, and
  // each gets one extra choice, "User: " and the number.
  for (const Case& c : {Case{7, {"User: 7"}}, Case{-2999, {}}, Case{0, {}}, Case{-123456, {"User: -123456"}}}) {
    SCOPED_TRACE(c.value);
    std::unique_ptr<DesignerButton> button(NewButton());
    Set(*button, 62, nullptr, c.value);
    HuxWindow holder(0, 0, 30, 10);
    auto* first = new HuxButton(0, 0, 5, 1, "first");
    holder.Add(first);
    auto* list = new HuxComboBox(0, 1, 20, 5);
    list->SetViewOnly(1);
    // Inserted in front of the first button, so that finding the list as the holder's last child
    // afterwards proves that it was moved. It also starts view only, which the preparation has to
    // lift.
    holder.Add(list, first);
    Request prepare(62, nullptr, c.value);
    propertytest::Send(*button, P_PREPARE_EDITOR, prepare, list);
    EXPECT_EQ(list->viewOnly, 0);
    EXPECT_EQ(list->parent, &holder);
    EXPECT_EQ(holder.last, list) << "back at the end";
    EXPECT_EQ(propertytest::Choices(*list), c.added);
    // The added choice must carry the number itself, since its text "User: 7" is for display.
    // Where nothing is added the loop has no items to check.
    for (HuxWindowObject* item : list->list->Children()) EXPECT_EQ(static_cast<HuxButton*>(item)->value, c.value);
  }
}

TEST_F(ButtonProperties, TheEventNamesAreTextsOfTheirValues) {
  EXPECT_STREQ(buttonEventNames[0].text, "<none>");
  EXPECT_EQ(buttonEventNames[0].value, 0);
  std::vector<int32_t> values;
  const PropertyChoice* choice = buttonEventNames;
  // The table ends at an entry whose text is null, so after the loop choice - 1 is the last real
  // name. Each value is looked for among the earlier ones before it is stored, because a repeated
  // value would make the lookup of its name ambiguous.
  for (; choice->text != nullptr; ++choice) {
    EXPECT_EQ(std::count(values.begin(), values.end(), choice->value), 0) << choice->text;
    values.push_back(choice->value);
  }
  EXPECT_STREQ((choice - 1)->text, "S_DLG_HELP");
  EXPECT_EQ((choice - 1)->value, -2992);
  EXPECT_STREQ(ChoiceText(buttonEventNames, -2993), "S_DLG_CANCEL");
  EXPECT_STREQ(ChoiceText(buttonEventNames, -508), "S_MDI_CASCADE_WINDOWS");
  EXPECT_STREQ(ChoiceText(buttonEventNames, -3602), "A_OPEN_WINDOW");
}

// ---------------------------------------------------------------- the bitmap

class ButtonBitmap : public ButtonProperties {
 protected:
  // The base SetUp has to come first: the pictures go into the persistence of the document it
  // opens.
  void SetUp() override {
    ButtonProperties::SetUp();
    propertytest::StorePicture<HuxBitmapData>(*control->documentPersistence, "OPEN");
    propertytest::StorePicture<HuxBitmapData>(*control->documentPersistence, "SAVE");
  }
};

TEST_F(ButtonBitmap, NamesAreReadFromTheDocumentOnlyWhenTheyChange) {
  struct Case {
    const char* start;  // null: no bitmap
    const char* set;
    const char* shown;  // null: none
    bool sameData;
    int beeps;
  };
  const Case cases[] = {
      {nullptr, "OPEN", "OPEN", false, 0},     {"OPEN", "OPEN", "OPEN", true, 0},
      {"OPEN", "SAVE", "SAVE", false, 0},      {"OPEN", "<none>", nullptr, false, 0},
      {nullptr, "<none>", nullptr, false, 0},  {"OPEN", "MISSING", "OPEN", true, 1},
      {nullptr, "MISSING", nullptr, false, 1}, {"OPEN", "~HuxBitmapData~SAVE", "OPEN", true, 1},
  };
  // Setting the name already shown keeps the same data object. A name that is not found beeps once
  // and leaves the bitmap as it was. A full path such as "~HuxBitmapData~SAVE" counts as not
  // found, although SAVE itself is stored.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start != nullptr ? c.start : "none") + " -> " + c.set);
    std::unique_ptr<DesignerButton> button(NewButton());
    if (c.start != nullptr) Set(*button, 53, c.start);
    HuxBitmapData* before = button->bitmapData;
    ASSERT_EQ(before != nullptr, c.start != nullptr);
    // Cleared after the starting bitmap is set, so that the count covers only the set under test.
    HuxHeadless::state.beepCount = 0;
    Set(*button, 53, c.set);
    EXPECT_EQ(Beeps(), c.beeps);
    if (c.shown == nullptr) {
      EXPECT_EQ(button->bitmapData, nullptr);
      EXPECT_EQ(Get(*button, 53), "<none> 0");
      continue;
    }
    ASSERT_NE(button->bitmapData, nullptr);
    EXPECT_STREQ(button->bitmapData->stringID, c.shown);
    EXPECT_EQ(button->bitmapData->image.width, 2) << "the picture, not an empty one";
    EXPECT_EQ(button->bitmapData == before, c.sameData);
    EXPECT_EQ(Get(*button, 53), std::string(c.shown) + " 0");
  }
  // A failed read leaves the document's persistence ready to write.
  EXPECT_EQ(control->documentPersistence->error, 0);
}

// As the apply does it: every apply of a button whose picture is missing
// keeps what the button shows.
TEST_F(ButtonBitmap, AnApplyOfAButtonWhosePictureIsMissingKeepsIt) {
  DesignerButton* button = NewButton();
  Shown(designertest::NewWindow("MAIN"))->Add(button);
  Set(*button, 53, "OPEN");
  HuxBitmapData* shown = button->bitmapData;
  button->EditProperties();
  // A missing row is turned into an empty text, so the test fails with a comparison instead of
  // reading through a null pointer.
  ASSERT_EQ(sheet->FindValue(53) != nullptr ? std::string(sheet->FindValue(53)->text) : "", "OPEN");
  HuxHeadless::state.beepCount = 0;
  // An apply also sends rows nobody typed into, so row 53 arrives with "OPEN" both times. It must
  // be recognised as the current name.
  for (int apply = 0; apply < 2; ++apply) propertytest::ApplySheet(*sheet);
  EXPECT_EQ(button->bitmapData, shown);
  EXPECT_EQ(Beeps(), 0) << "the name it shows reads nothing";
  // No picture of this name is stored, so the next apply beeps once and the button keeps the data
  // it had.
  propertytest::Type(*sheet, 53, "GONE");
  propertytest::ApplySheet(*sheet);
  EXPECT_EQ(button->bitmapData, shown);
  EXPECT_EQ(button->bitmapData->image.width, 2);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(ButtonBitmap, TheChoicesAreNoneAndTheDocumentsBitmapsSorted) {
  std::unique_ptr<DesignerButton> button(NewButton());
  HuxComboBox list(0, 0, 20, 5);
  Request prepare(53);
  propertytest::Send(*button, P_PREPARE_EDITOR, prepare, &list);
  EXPECT_EQ(propertytest::Choices(list), (std::vector<std::string>{"<none>", "OPEN", "SAVE"}));
}

// ---------------------------------------------------------------- past the table

TEST_F(ButtonProperties, RowsPastTheTableChangeNothing) {
  std::unique_ptr<DesignerButton> button(NewButton());
  // Puts the fields the rows could change into one text, so a single comparison before and after
  // covers them all. Null texts are written as "-" because they cannot be joined to a string.
  auto state = [&] {
    HuxButton& b = *button;
    return std::to_string(b.value) + " " + std::to_string(b.depth) + " " + std::to_string(b.buttonType) + " " +
           std::to_string(b.hotKeyChar) + " " + std::to_string(b.hotKeyIndex) + " " + std::to_string(b.allowDefault) +
           " " + std::to_string(b.autoSize) + " " + std::to_string(b.hzJustify) + " " + std::to_string(b.vtJustify) +
           " " + (b.sendMessageText != nullptr ? b.sendMessageText : "-") + " " + (b.GetText() ? b.GetText() : "-");
  };
  const std::string before = state();
  // The highest row tested in this file is 65 and the lowest of the button's own is 50, so these
  // numbers lie just outside at both ends.
  for (int16_t id : {66, 67, 68, 69, 70, 49}) {
    for (int32_t code : {P_SET, P_GET, P_PREPARE_EDITOR, P_CHANGED, P_BUTTON}) {
      Request request(id, "x", 1);
      // An unknown row hands back the code it was sent and leaves the request as it was, even for
      // P_GET, where "x 1" would otherwise be overwritten.
      EXPECT_EQ(propertytest::Send(*button, code, request), code) << id;
      EXPECT_EQ(request.Text() + " " + std::to_string(request.value.number), "x 1") << id << " " << code;
    }
  }
  EXPECT_EQ(state(), before);
}

}  // namespace
