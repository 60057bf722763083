// The window decorations: their pinned settings, identities and images, the
// window's finders and AddDecorations, the window's text through its title,
// the border's width, the frame handle they borrow and their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"
#include "button_test_support.hpp"

#ifndef _WIN32
#include "platform/headless/HuxHeadless.hpp"
#endif

using buttontest::Bitmap;
using buttontest::ButtonTest;
using objecttest::StoredFields;
using objecttest::StoredObjects;

namespace {

// Stands in the SetUserFunction row as a non-null function to offer. The row expects the field to
// stay null, and the returned 7 is compared nowhere.
int32_t UserFunction(HuxWindowObject*, HuxEventStruct&, int32_t) { return 7; }

// One decoration of each class, as its window object.
struct Decorations {
  HuxBorder border;
  HuxMaximizeButton maximize;
  HuxMinimizeButton minimize;
  HuxTitle title{"Caption"};
  HuxSystemButton system{1};
  // The order is the column order of ObjectRow::expected, with the system button fifth and without
  // a column of its own. The pointers go to members of this struct, so they hold only while it
  // lives and nobody may delete them.
  std::vector<HuxWindowObject*> all() { return {&border, &maximize, &minimize, &title, &system}; }
};

using DecorationTest = ButtonTest;

// A window-object setter given the argument a decoration cannot have, the
// answer and the field it leaves, for border, maximize, minimize, title; the
// system button's are the maximize button's.
struct ObjectRow {
  const char* name;
  // Runs the setter and gives its answer as a number. Setters that answer with a pointer are
  // wrapped in a comparison with nullptr, so 0 means that nothing was stored.
  std::function<long(HuxWindowObject&)> set;
  std::function<long(HuxWindowObject&)> field;
  // The same number is expected three times: in the field before the call, as the setter's answer,
  // and in the field afterwards.
  long expected[4];
};

// Each row is run against all five decorations, so the test covers both halves of a pinned
// setting: the constructor has to put the fixed value there, and the setter has to refuse to move
// it.
TEST_F(DecorationTest, WindowObjectSettersStoreTheFixedValue) {
  // Every argument differs from the values expected, so a setter that simply stored what it got
  // would fail. SetRegionType(0), for example, must leave 1 in the border and 2 in the others, and
  // SetNoncurrent(0) must leave 1.
  const ObjectRow rows[] = {
      {"SetAcceptDrop", [](HuxWindowObject& o) { return o.SetAcceptDrop(1); },
       [](HuxWindowObject& o) { return o.acceptDrop; }, {0, 0, 0, 0}},
      {"SetBordered", [](HuxWindowObject& o) { return o.SetBordered(1); },
       [](HuxWindowObject& o) { return o.bordered; }, {0, 0, 0, 0}},
      {"SetCopyDraggable", [](HuxWindowObject& o) { return o.SetCopyDraggable(1); },
       [](HuxWindowObject& o) { return o.copyDraggable; }, {0, 0, 0, 0}},
      {"SetDisabled", [](HuxWindowObject& o) { return o.SetDisabled(1); },
       [](HuxWindowObject& o) { return o.disabled; }, {0, 0, 0, 0}},
      {"SetFocus", [](HuxWindowObject& o) { return o.SetFocus(1); },
       [](HuxWindowObject& o) { return o.focus; }, {0, 0, 0, 0}},
      {"SetLinkDraggable", [](HuxWindowObject& o) { return o.SetLinkDraggable(1); },
       [](HuxWindowObject& o) { return o.linkDraggable; }, {0, 0, 0, 0}},
      {"SetMoveDraggable", [](HuxWindowObject& o) { return o.SetMoveDraggable(1); },
       [](HuxWindowObject& o) { return o.moveDraggable; }, {0, 0, 0, 0}},
      {"SetNoncurrent", [](HuxWindowObject& o) { return o.SetNoncurrent(0); },
       [](HuxWindowObject& o) { return o.noncurrent; }, {1, 1, 1, 1}},
      {"SetParentDrawBorder", [](HuxWindowObject& o) { return o.SetParentDrawBorder(1); },
       [](HuxWindowObject& o) { return o.parentDrawBorder; }, {0, 0, 0, 0}},
      {"SetParentDrawFocus", [](HuxWindowObject& o) { return o.SetParentDrawFocus(1); },
       [](HuxWindowObject& o) { return o.parentDrawFocus; }, {0, 0, 0, 0}},
      {"SetParentPalette", [](HuxWindowObject& o) { return o.SetParentPalette(1); },
       [](HuxWindowObject& o) { return o.parentPalette; }, {0, 0, 0, 0}},
      {"SetRegionType", [](HuxWindowObject& o) { return o.SetRegionType(0); },
       [](HuxWindowObject& o) { return o.regionType; }, {1, 2, 2, 2}},
      {"SetSelected", [](HuxWindowObject& o) { return o.SetSelected(1); },
       [](HuxWindowObject& o) { return o.selected; }, {0, 0, 0, 0}},
      {"SetSupportObject", [](HuxWindowObject& o) { return o.SetSupportObject(0); },
       [](HuxWindowObject& o) { return o.supportObject; }, {1, 1, 1, 1}},
      {"SetHelpContext", [](HuxWindowObject& o) { return o.SetHelpContext("topic") != nullptr; },
       [](HuxWindowObject& o) { return o.helpContext != nullptr; }, {0, 0, 0, 0}},
      {"SetQuickTip", [](HuxWindowObject& o) { return o.SetQuickTip("tip") != nullptr; },
       [](HuxWindowObject& o) { return o.quickTip != nullptr; }, {0, 0, 0, 0}},
      {"SetHelpObjectTip", [](HuxWindowObject& o) { return o.SetHelpObjectTip("tip") != nullptr; },
       [](HuxWindowObject& o) { return o.helpObjectTip != nullptr; }, {0, 0, 0, 0}},
      {"SetUserFunction", [](HuxWindowObject& o) { return o.SetUserFunction(UserFunction) != nullptr; },
       [](HuxWindowObject& o) { return o.userFunction != nullptr; }, {0, 0, 0, 0}},
  };
  // One set of objects serves all the rows. A setter that disturbed another row's field would
  // therefore be caught by that row's check before or after its own call.
  Decorations made;
  std::vector<HuxWindowObject*> all = made.all();
  for (const ObjectRow& row : rows)
    for (size_t i = 0; i < all.size(); ++i) {
      SCOPED_TRACE(std::string(row.name) + " of " + all[i]->GetClassName());
      // Index 4 is the system button, which reads the maximize button's column 1. For
      // SetRegionType that gives 2, not the border's 1.
      const long expected = row.expected[i < 4 ? i : 1];
      // Reading the field before the call tells a value fixed at construction from one that only
      // the setter corrects.
      EXPECT_EQ(row.field(*all[i]), expected) << "as made";
      EXPECT_EQ(row.set(*all[i]), expected);
      EXPECT_EQ(row.field(*all[i]), expected);
    }
  EXPECT_EQ(made.border.SetFont(3), -1);
  // The cast makes the comparison independent of the sign of the returned type, since -2 and 254
  // are the same byte.
  EXPECT_EQ(static_cast<uint8_t>(made.border.SetTextColor(4, 1)), 254);
  // Checked after every setter has run, so none of them may have switched on a native window of
  // the decoration's own either.
  for (HuxWindowObject* object : all) EXPECT_EQ(object->ownOSWindow, 0) << object->GetClassName();
}

// A button setter with a wrong argument, for maximize, minimize, title; the
// system button's are the maximize button's but for send-message mode.
struct ButtonRow {
  const char* name;
  std::function<long(HuxButton&)> set;
  std::function<long(HuxButton&)> field;
  // The three columns are maximize, minimize and title. They differ where the title has its own
  // fixed setting, such as button type 4 instead of 3, or depth 0 instead of 1.
  long expected[3];
};

TEST_F(DecorationTest, ButtonSettersStoreTheFixedValue) {
  // The two send-on-click rows compute their argument from the current field, because the fixed
  // value is 0 for the boxes but 1 for the title and one constant could not be wrong for both. The
  // hot key row folds two fields into one number: storing 'A' and 2 would give 65 * 100 + 2 =
  // 6502, while the fixed value is -1.
  const ButtonRow rows[] = {
      {"SetAllowDefault", [](HuxButton& b) { return b.SetAllowDefault(1); },
       [](HuxButton& b) { return b.allowDefault; }, {0, 0, 0}},
      {"SetAllowToggling", [](HuxButton& b) { return b.SetAllowToggling(1); },
       [](HuxButton& b) { return b.allowToggling; }, {0, 0, 0}},
      {"SetAutoRepeat", [](HuxButton& b) { return b.SetAutoRepeat(1); },
       [](HuxButton& b) { return b.autoRepeat; }, {0, 0, 0}},
      {"SetAutoSize", [](HuxButton& b) { return b.SetAutoSize(0); },
       [](HuxButton& b) { return b.autoSize; }, {1, 1, 1}},
      {"SetButtonType", [](HuxButton& b) { return b.SetButtonType(HuxButton::kRadioButton); },
       [](HuxButton& b) { return b.buttonType; }, {3, 3, 4}},
      {"SetDepth", [](HuxButton& b) { return b.SetDepth(5); }, [](HuxButton& b) { return b.depth; }, {1, 1, 0}},
      {"SetHotKey", [](HuxButton& b) { return b.SetHotKey('A', 2); },
       [](HuxButton& b) { return b.hotKeyChar * 100 + b.hotKeyIndex; }, {-1, -1, -1}},
      {"SetHzJustify", [](HuxButton& b) { return b.SetHzJustify(0); },
       [](HuxButton& b) { return b.hzJustify; }, {2, 2, 2}},
      {"SetVtJustify", [](HuxButton& b) { return b.SetVtJustify(1); },
       [](HuxButton& b) { return b.vtJustify; }, {2, 2, 2}},
      {"SetSendOnDoubleClick", [](HuxButton& b) { return b.SetSendOnDoubleClick(b.sendOnDoubleClick ? 0 : 1); },
       [](HuxButton& b) { return b.sendOnDoubleClick; }, {0, 0, 1}},
      {"SetSendOnDownClick", [](HuxButton& b) { return b.SetSendOnDownClick(b.sendOnDownClick ? 0 : 1); },
       [](HuxButton& b) { return b.sendOnDownClick; }, {0, 0, 1}},
      {"SetSendMessageText", [](HuxButton& b) { return b.SetSendMessageText("go") != nullptr; },
       [](HuxButton& b) { return b.sendMessageText != nullptr; }, {0, 0, 0}},
      {"SetSendMessage", [](HuxButton& b) { return b.SetSendMessage(0); },
       [](HuxButton& b) {
         // Send-message mode is two things that must agree, the flag and the dispatcher that
         // carries it out. The row yields 1 only if both are in place. The cast brings the
         // function to the type of the field it is compared with.
         return b.sendMessage &&
                b.userFunctionDispatcher ==
                    static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher);
       },
       {1, 1, 1}},
  };
  Decorations made;
  HuxButton* all[] = {&made.maximize, &made.minimize, &made.title, &made.system};
  for (const ButtonRow& row : rows)
    for (size_t i = 0; i < 4; ++i) {
      // The system button is the exception to borrowing the maximize button's column here: its
      // flag stays 0 where the column says 1. It is checked by itself after the loop.
      if (i == 3 && std::string(row.name) == "SetSendMessage") continue;
      SCOPED_TRACE(std::string(row.name) + " of " + all[i]->GetClassName());
      // Index 3, the system button, falls back to column 0, the maximize button's.
      const long expected = row.expected[i < 3 ? i : 0];
      EXPECT_EQ(row.field(*all[i]), expected) << "as made";
      // Unlike the window-object test, this one does not compare the setter's answer. Only the
      // field afterwards is pinned.
      row.set(*all[i]);
      EXPECT_EQ(row.field(*all[i]), expected);
    }
  // Completes the hot key row, which checks only that character * 100 + index is -1. With the
  // index known to be -1, the character must be 0.
  EXPECT_EQ(made.maximize.hotKeyIndex, -1);
  HuxSystemButton& system = made.system;
  // Taken before SetSendMessage(1), so that the comparison below shows the call leaving the
  // dispatcher alone as well as the flag.
  const HuxUserFunctionDispatcher plain = system.userFunctionDispatcher;
  EXPECT_EQ(system.sendMessage, 0);
  EXPECT_EQ(system.SetSendMessage(1), 0);
  EXPECT_EQ(system.userFunctionDispatcher, plain) << "the dispatcher stays";
  // S_MAXIMIZE is a value the maximize button accepts, but the system button keeps 0.
  EXPECT_EQ(system.SetValue(S_MAXIMIZE), 0);
  EXPECT_EQ(system.value, 0);
}

// The value a decoration takes: its own event or S_RESTORE, nothing else.
TEST_F(DecorationTest, ValueIsItsOwnEventOrRestore) {
  struct Case {
    const char* name;
    int32_t asked;
    int32_t maximize;
    int32_t minimize;
  };
  // The rows run in this order on the same two buttons, and each depends on the state left by the
  // one before. A refused value keeps the current one and does not reset the button: S_MINIMIZE
  // leaves the maximize button at S_MAXIMIZE, but after the restore row 1002 leaves it at
  // S_RESTORE. In the last row the maximize button goes back to its own event, while the minimize
  // button refuses it and stays at S_RESTORE.
  const Case cases[] = {
      {"the other box's event", S_MINIMIZE, S_MAXIMIZE, S_MINIMIZE},
      {"restore", S_RESTORE, S_RESTORE, S_RESTORE},
      {"anything else", 1002, S_RESTORE, S_RESTORE},
      {"its own again", S_MAXIMIZE, S_MAXIMIZE, S_RESTORE},
  };
  HuxMaximizeButton maximize;
  HuxMinimizeButton minimize;
  EXPECT_EQ(maximize.value, S_MAXIMIZE);
  EXPECT_EQ(minimize.value, S_MINIMIZE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(maximize.SetValue(c.asked), c.maximize);
    EXPECT_EQ(minimize.SetValue(c.asked), c.minimize);
  }
  HuxTitle title("Caption");
  // The title follows the maximize button's side of the rule: it refuses S_MINIMIZE, answering 0,
  // and takes S_MAXIMIZE.
  EXPECT_EQ(title.SetValue(S_MINIMIZE), 0);
  EXPECT_EQ(title.SetValue(S_MAXIMIZE), S_MAXIMIZE);
}

TEST_F(DecorationTest, TitleShowsNoBitmapAndIsNeverPressed) {
  HuxTitle title("Caption");
  HuxBitmapData* bitmap = Bitmap(4, 4);
  // The test keeps ownership of the bitmap and deletes it at the end, so the title must not be
  // entitled to free it when it turns it down.
  bitmap->destroyable = 0;
  EXPECT_EQ(title.SetBitmapData(bitmap), nullptr);
  EXPECT_EQ(title.bitmapData, nullptr);
  EXPECT_EQ(title.SetPressed(1), 0);
  EXPECT_EQ(title.pressed, 0);
  delete bitmap;
}

TEST_F(DecorationTest, IdentitiesAndTypeTests) {
  struct Case {
    HuxWindowObject* object;
    int16_t numberID;
    const char* stringID;
    // This is what IsA answers, which is not the same as C++ derivation. The maximize and minimize
    // buttons convert to HuxButton* in the setter test and still answer false, so code that asks
    // IsA before casting passes them over. The title and the system button answer true.
    bool isButton;
  };
  Decorations made;
  const Case cases[] = {
      {&made.border, -1, "HUX_NUMID_BORDER", false},
      {&made.maximize, -2, "HUX_NUMID_MAXIMIZE", false},
      {&made.minimize, -3, "HUX_NUMID_MINIMIZE", false},
      {&made.title, -5, "HUX_NUMID_TITLE", true},
      {&made.system, -4, "HUX_NUMID_SYSTEM", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->GetClassName());
    EXPECT_EQ(c.object->numberID, c.numberID);
    EXPECT_STREQ(c.object->stringID, c.stringID);
    EXPECT_EQ(c.object->IsA(HuxButton::classID), c.isButton);
    EXPECT_EQ(c.object->IsAByName(HuxButton::className), c.isButton);
    // Duplicate hands back a new object that the caller must delete. The copy has to keep both the
    // real class and the fixed number, even when called through the base pointer.
    std::unique_ptr<HuxWindowObject> copy(c.object->Duplicate());
    EXPECT_EQ(copy->GetClassID(), c.object->GetClassID());
    EXPECT_EQ(copy->numberID, c.numberID);
  }
  // The numbers are written out because other places rely on them. The class list in the
  // AddDecorations test spells them as literals, and the record tests register readers under them.
  EXPECT_EQ(HuxBorder::classID, 1);
  EXPECT_EQ(HuxMaximizeButton::classID, 7);
  EXPECT_EQ(HuxMinimizeButton::classID, 8);
  EXPECT_EQ(HuxTitle::classID, 17);
  EXPECT_EQ(HuxSystemButton::classID, 1006);
  EXPECT_EQ(made.system.menu.numberID, -12);
  EXPECT_STREQ(made.system.menu.stringID, "HUX_NUMID_SYSTEM_BUTTON_MENU");
  // The menu is embedded in the button and points back at it as parent. It lives and ends with the
  // button, which fits its being marked not destroyable.
  EXPECT_EQ(made.system.menu.parent, &made.system);
  EXPECT_EQ(made.system.menu.temporary, 1);
  EXPECT_EQ(made.system.menu.destroyable, 0);
}

// Raised images as drawn; a pressed one has the sunken frame and the glyph
// one pixel right and down.
TEST_F(DecorationTest, ImagesAreMadeOnceAndReleasedAtShutDown) {
  HuxMaximizeButton first;
  HuxMinimizeButton minimize;
  // The images sit in static arrays that are filled once a button has been constructed. The
  // pointer is remembered here and compared after a second button has come and gone, so both
  // remaking the set and freeing it with one button would show.
  HuxBitmapData* made = HuxMaximizeButton::maximizeImages[0];
  ASSERT_NE(made, nullptr);
  { HuxMaximizeButton second; }
  EXPECT_EQ(HuxMaximizeButton::maximizeImages[0], made) << "one set for every maximize button";
  // The images hold one byte per pixel in rows of 16, so row 2, column 3 is array[35]. The 16 is
  // also the width checked below, and there is no padding between rows.
  auto pixel = [](HuxBitmapData* image, int row, int column) {
    return image->image.array[row * 16 + column];
  };
  HuxBitmapData* const* max = HuxMaximizeButton::maximizeImages;
  HuxBitmapData* const* min = HuxMinimizeButton::minimizeImages;
  EXPECT_EQ(max[0]->image.width, 16);
  EXPECT_EQ(max[0]->image.height, 14);
  EXPECT_EQ(max[0]->destroyable, 0);
  struct Pixel {
    HuxBitmapData* image;
    int row;
    int column;
    uint8_t color;
  };
  // The pairs 0 and 1, and 2 and 3, are a raised image and its pressed form. The shift can be
  // followed in the pixels: min[0] has color 0 at row 9, column 4, while min[1] has it at row 10,
  // column 5 and shows 7 at the old place. In the same way row 2, column 3 of max[0] becomes row
  // 3, column 4 of max[1].
  const Pixel pixels[] = {
      {max[0], 0, 0, 15},  {max[0], 0, 15, 0},  {max[0], 2, 3, 0},   {max[0], 4, 4, 7},  {max[0], 12, 5, 8},
      {max[1], 0, 5, 0},   {max[1], 5, 0, 0},   {max[1], 1, 5, 8},   {max[1], 6, 1, 8},  {max[1], 13, 5, 15},
      {max[1], 5, 15, 15}, {max[1], 2, 3, 7},   {max[1], 3, 4, 0},   {max[1], 11, 12, 0}, {max[2], 2, 5, 0},
      {max[2], 2, 3, 7},   {max[3], 3, 6, 0},   {min[0], 9, 4, 0},   {min[0], 8, 4, 7},  {min[1], 10, 5, 0},
      {min[1], 9, 4, 7},
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE("row " + std::to_string(p.row) + " column " + std::to_string(p.column));
    EXPECT_EQ(pixel(p.image, p.row, p.column), p.color);
  }
  HuxMaximizeButton::ReleaseMaximizeImages(0);
  EXPECT_EQ(HuxMaximizeButton::maximizeImages[0], made) << "a destructor's release keeps them";
  // With 1 the images go at once, although two buttons are still alive here. Their destructors
  // then run with the arrays already null and have to cope with that.
  HuxMaximizeButton::ReleaseMaximizeImages(1);
  HuxMinimizeButton::ReleaseMinimizeImages(1);
  EXPECT_EQ(HuxMaximizeButton::maximizeImages[0], nullptr);
  EXPECT_EQ(HuxMinimizeButton::minimizeImages[1], nullptr);
}

// ---------------------------------------------------------------- window

// A support object of the number that is not of the finder's class.
HuxWindowObject* Impostor(int16_t numberID) {
  // With supportObject set before Add, the window files the button among its support objects,
  // where the finders look, and not among its children. The caller passes the object on to a
  // window and does not delete it.
  auto* object = new HuxButton(0, 0, 0, 0);
  object->supportObject = 1;
  object->numberID = numberID;
  return object;
}

TEST_F(DecorationTest, FindersAnswerOnlyTheirClassAndOnlyTheFirstOfTheNumber) {
  struct Finder {
    const char* name;
    int16_t numberID;
    std::function<HuxWindowObject*(HuxWindow&)> find;
    // Makes a fresh object for each call, because one goes into each of two windows and the test
    // deletes neither after adding it.
    std::function<HuxWindowObject*()> make;
  };
  const Finder finders[] = {
      {"FindBorder", -1, [](HuxWindow& w) { return w.FindBorder(); }, [] { return new HuxBorder(); }},
      {"FindMaximizeButton", -2, [](HuxWindow& w) { return w.FindMaximizeButton(); },
       [] { return new HuxMaximizeButton(); }},
      {"FindMinimizeButton", -3, [](HuxWindow& w) { return w.FindMinimizeButton(); },
       [] { return new HuxMinimizeButton(); }},
      {"FindTitle", -5, [](HuxWindow& w) { return w.FindTitle(); }, [] { return new HuxTitle("T"); }},
      {"FindSystemButton", -4, [](HuxWindow& w) { return w.FindSystemButton(); },
       [] { return new HuxSystemButton(0); }},
  };
  for (const Finder& f : finders) {
    SCOPED_TRACE(f.name);
    HuxWindow empty(0, 0, 10, 10);
    EXPECT_EQ(f.find(empty), nullptr);

    HuxWindow right(0, 0, 10, 10);
    HuxWindowObject* decoration = f.make();
    right.Add(decoration);
    EXPECT_EQ(f.find(right), decoration);

    HuxWindow wrong(0, 0, 10, 10);
    // The order matters. Add appends, so the impostor is met first and the real decoration second.
    // The null answer shows that a finder takes the first object with the number, tests its class
    // and does not search on.
    wrong.Add(Impostor(f.numberID));
    wrong.Add(f.make());
    EXPECT_EQ(f.find(wrong), nullptr) << "the first of the number is not of the class";
  }
}

TEST_F(DecorationTest, TheSystemMenuIsTheSystemButtonsMenu) {
  HuxWindow window(0, 0, 30, 20);
  EXPECT_EQ(window.FindSystemMenu(), nullptr);
  window.Add(Impostor(-4));
  EXPECT_EQ(window.FindSystemMenu(), nullptr) << "a button of the number is no system button";
  HuxWindow decorated(0, 0, 30, 20);
  // A null text is accepted, and the window still gets its system button, which AddDecorations
  // makes with type 0.
  decorated.AddDecorations(nullptr);
  ASSERT_NE(decorated.FindSystemButton(), nullptr);
  // The address must be that of the menu inside the button. FindSystemMenu answers no copy, so
  // changes made through it reach the button's own menu.
  EXPECT_EQ(decorated.FindSystemMenu(), &decorated.FindSystemButton()->menu);
  EXPECT_EQ(decorated.FindSystemButton()->systemButtonType, 0);
}

// The list operations and finds of the system button reach its menu's
// items, through the window too.
TEST_F(DecorationTest, SystemButtonServesItsMenu) {
  HuxWindow window(0, 0, 30, 20);
  auto* button = new HuxSystemButton(1);
  window.Add(button);
  auto* open = new HuxPopUpItem("Open");
  open->numberID = 31;
  open->SetStringID("open");
  auto* about = new HuxPopUpItem("About");
  about->numberID = 32;
  EXPECT_EQ(button->Add(about), about);
  // The second argument names the item to insert before, so the list becomes Open, About although
  // About was added first.
  EXPECT_EQ(button->Add(open, about), open);
  EXPECT_EQ(button->menu.first, open);
  // The button only passes the item on. Its parent is the menu, so a walk up from an item meets
  // the menu before the button.
  EXPECT_EQ(open->parent, &button->menu);
  // The button's own number is matched as well as those of its items, so the search does not begin
  // inside the menu.
  EXPECT_EQ(button->FindByNumberID(-4), button);
  EXPECT_EQ(button->FindByNumberID(32), about);
  EXPECT_EQ(button->FindByStringID("open"), open);
  EXPECT_EQ(window.FindByNumberID(31), open) << "a system-menu command finds its item";
  // Descending order leaves Open, About as it was, so this sort alone would prove little. The
  // ascending one below has to swap them, which shows that Sort really uses the menu's compare
  // function.
  button->menu.compareFunction = HuxWindow::CompareByTextDescending;
  button->Sort();
  EXPECT_EQ(button->menu.first, open);
  button->menu.compareFunction = HuxWindow::CompareByText;
  button->Sort();
  EXPECT_EQ(button->menu.first, about);
  // Subtract unlinks the item without deleting it and clears its parent, so ownership returns to
  // the test, which deletes it below. DeleteAll, by contrast, destroys what is left, and about
  // must not be used after it.
  button->Subtract(open);
  EXPECT_EQ(open->parent, nullptr);
  EXPECT_EQ(button->FindByNumberID(31), nullptr);
  delete open;
  button->DeleteAll();
  EXPECT_EQ(button->menu.first, nullptr);
}

TEST_F(DecorationTest, SystemButtonTypeChangesOnlyWithoutANativeHandle) {
  HuxSystemButton button(2);
  EXPECT_EQ(button.systemButtonType, 2);
  EXPECT_EQ(button.SetSystemButtonType(0), 0);
  int frame = 0;
  // Any non-null address will do, as the button is only to believe that it has a native handle. It
  // is set back to null below, before the button is destroyed with a pointer to a local variable.
  button.osHandle = &frame;
  // The answer is the type now in force, not the one asked for: 0 stays from the call above.
  EXPECT_EQ(button.SetSystemButtonType(3), 0);
  button.osHandle = nullptr;
  // The temporary original is gone at the end of this statement, so the check below also shows
  // that the copy stands by itself and carries type 5 with it.
  std::unique_ptr<HuxWindowObject> copy(HuxSystemButton(5).Duplicate());
  EXPECT_EQ(static_cast<HuxSystemButton*>(copy.get())->systemButtonType, 5);
}

TEST_F(DecorationTest, AddDecorationsAddsThemInOrderAfterWhatIsThere) {
  HuxWindow window(0, 0, 30, 20);
  window.Add(Impostor(-40));
  auto* text = new HuxStringData("Main");
  auto* extra = Impostor(-11);
  EXPECT_EQ(window.AddDecorations(text, extra), &window);
  std::vector<int16_t> classes;
  for (HuxElement* e = window.supportObjects.first; e != nullptr; e = e->next) classes.push_back(e->GetClassID());
  // Read as the impostor that was there before, border, maximize, minimize, system button, title,
  // and the extra object. The system button comes before the title, and the extra object goes
  // last.
  EXPECT_EQ(classes, (std::vector<int16_t>{2, 1, 7, 8, 1006, 17, 2}));
  EXPECT_EQ(window.supportObjects.last, extra);
  ASSERT_NE(window.FindTitle(), nullptr);
  // Pointer equality is intended. The title holds the very object passed in, so the test does not
  // delete it.
  EXPECT_EQ(window.FindTitle()->stringData, text) << "the title shows the text given, shared";
  EXPECT_EQ(window.first, nullptr) << "no child";
}

TEST_F(DecorationTest, WindowTextIsTheTitles) {
  HuxWindow window(0, 0, 30, 20);
  EXPECT_EQ(window.GetText(), nullptr);
  // SetText answers 1 when there is no title to take the text and 0 when it was set. The text is
  // dropped, not kept for a title added later.
  EXPECT_EQ(window.SetText("lost"), 1) << "without a title";
  window.Add(Impostor(-5));
  window.supportObjects.first->numberID = -5;
  // Gives the impostor a text of its own, so a window that went by the number alone would return
  // it instead of null.
  static_cast<HuxButton*>(window.supportObjects.first)->SetText("not a title");
  EXPECT_EQ(window.GetText(), nullptr) << "a button of the title's number is no title";
  EXPECT_EQ(window.SetText("lost"), 1);

  HuxWindow titled(0, 0, 30, 20);
  titled.AddDecorations(new HuxStringData("First"));
  EXPECT_STREQ(titled.GetText(), "First");
  EXPECT_EQ(titled.SetText("Second"), 0);
  EXPECT_STREQ(titled.FindTitle()->GetText(), "Second");
  EXPECT_STREQ(titled.GetText(), "Second");
}

TEST_F(DecorationTest, BorderWidthComesFromTheWindowsFrameAndCannotBeSet) {
  // The width is static and shared by every border. The 9 is a marker put in directly, so that any
  // write by the calls below can be seen.
  HuxBorder::borderWidth = 9;
  HuxBorder alone;
  // ComputeBorderWidth answers 1 when it has no window to take the frame from and leaves the
  // shared width alone. With a window it answers 0, as the cases below show.
  EXPECT_EQ(alone.ComputeBorderWidth(), 1);
  EXPECT_EQ(alone.GetBorderWidth(), 9) << "without a window nothing changes";
  EXPECT_EQ(alone.SetBorderWidth(5), 1);
  EXPECT_EQ(HuxBorder::borderWidth, 9) << "the old width comes back";

  struct Case {
    const char* name;
    std::function<HuxWindow*()> make;
    HuxBorder::Metric metric;
  };
  // The three kinds of frame: a dialog window counts as such, and other windows are told apart by
  // whether they can be sized. A plain HuxWindow is sizeable as made, so only the last case has to
  // call SetSizeable.
  const Case cases[] = {
      {"a dialog window", [] { return new HuxDialogWindow(0, 0, 10, 10); }, HuxBorder::Metric::kDialogFrame},
      {"a sizeable window", [] { return new HuxWindow(0, 0, 10, 10); }, HuxBorder::Metric::kSizingFrame},
      {"a fixed window",
       [] {
         auto* w = new HuxWindow(0, 0, 10, 10);
         w->SetSizeable(0);
         return w;
       },
       HuxBorder::Metric::kThinBorder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<HuxWindow> window(c.make());
    auto* border = new HuxBorder();
    window->Add(border);
    EXPECT_EQ(border->FrameMetric(), c.metric);
    EXPECT_EQ(border->ComputeBorderWidth(), 0);
    // The expected width is asked of MetricWidth and not written as a number, so the test ties the
    // border to the right metric without fixing what that metric measures.
    EXPECT_EQ(border->GetBorderWidth(), HuxBorder::MetricWidth(c.metric));
    EXPECT_EQ(border->SetBorderWidth(50), 1);
    // Because the width is shared, each case overwrites what the one before left. After the
    // refused 50 it must again be this window's width.
    EXPECT_EQ(HuxBorder::borderWidth, HuxBorder::MetricWidth(c.metric));
  }
  // Puts the shared width back to 0, since a static value would otherwise carry over into whatever
  // runs next in the same process.
  HuxBorder::borderWidth = 0;
}

TEST_F(DecorationTest, EveryEventIsLeftToTheFramework) {
  HuxWindow window(0, 0, 30, 20);
  window.AddDecorations(new HuxStringData("Main"));
  for (int32_t code : {S_COMPUTE_SIZE, S_SET_REGION, S_MAKE_NATIVE_WINDOW, S_RELEASE_NATIVE_WINDOW,
                       S_ATTACH_NATIVE_WINDOW, S_NATIVE_WINDOW_GONE, S_PREPARE_OBJECT, 1002})
    for (HuxElement* e = window.supportObjects.first; e != nullptr; e = e->next) {
      if (e->numberID == HUX_NUMID_SYSTEM) continue;  // it has a menu to serve
      // A new event for each call, so nothing one decoration writes into it can influence the next
      // one's answer.
      HuxEventStruct event(code, 0);
      EXPECT_EQ(static_cast<HuxWindowObject*>(e)->HandleEvent(event), -2) << code << " " << e->GetClassName();
      // Even the make and attach codes leave the handle null, because the window itself has none
      // to lend.
      EXPECT_EQ(static_cast<HuxWindowObject*>(e)->osHandle, nullptr) << "the window has no frame";
    }
}

#ifndef _WIN32
// Each decoration holds the window's handle while the window's native
// window lives; the title puts its text into the caption then, and only
// then.
TEST_F(DecorationTest, DecorationsBorrowTheFrameAndTheTitleSetsTheCaption) {
  // Declared before the window so that it is destroyed after it, and the window's own cleanup
  // still runs inside the headless scope.
  HuxHeadlessScope headless;
  // A reference, not a copy: the checks below watch this list grow as captions are set.
  const std::vector<std::string>& captions = HuxHeadless::state.windowCounts.captions;
  HuxWindow window(0, 0, 30, 20);
  window.AddDecorations(new HuxStringData("Main"));
  // Replaces "Main" before there is a native window. Making the window then sends only the text
  // current at that moment, so the list begins with "Before" and never holds "Main".
  window.SetText("Before");
  EXPECT_TRUE(captions.empty()) << "no caption before the window exists";
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  window.HandleEvent(make);
  ASSERT_NE(window.osHandle, nullptr);
  for (HuxElement* e = window.supportObjects.first; e != nullptr; e = e->next)
    EXPECT_EQ(static_cast<HuxWindowObject*>(e)->osHandle, window.GetOSHandle(2)) << e->GetClassName();
  EXPECT_EQ(captions, (std::vector<std::string>{"Before"}));
  window.SetText("After");
  EXPECT_EQ(captions, (std::vector<std::string>{"Before", "After"}));
  EXPECT_EQ(HuxHeadless::state.windowCounts.windowsMade, 1) << "no decoration makes a window of its own";

  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  // The handles are borrowed, so each decoration has to let go of its copy when the window's
  // native window is released. One that kept it would point at a window that no longer exists.
  window.HandleEvent(release);
  for (HuxElement* e = window.supportObjects.first; e != nullptr; e = e->next)
    EXPECT_EQ(static_cast<HuxWindowObject*>(e)->osHandle, nullptr) << e->GetClassName();
  window.SetText("Gone");
  // The title still accepts "Gone" as its text, but with no handle it sends no caption and the
  // count stays at 2.
  EXPECT_EQ(captions.size(), 2u);
  EXPECT_TRUE(HuxHeadless::state.windowCounts.liveWindows.empty());
}
#endif

// ---------------------------------------------------------------- records

TEST_F(DecorationTest, UnrecordedDecorationsStoreAnEmptyEntryAndReadBackPlain) {
  struct Case {
    std::function<HuxWindowObject*()> make;
    const char* stream;
  };
  const Case cases[] = {
      {[] { return new HuxBorder(); }, "~HUX_NUMID_BORDER~objectData"},
      {[] { return new HuxMaximizeButton(); }, "~HUX_NUMID_MAXIMIZE~objectData"},
      {[] { return new HuxMinimizeButton(); }, "~HUX_NUMID_MINIMIZE~objectData"},
  };
  for (const Case& c : cases) {
    StoredObjects stored;
    std::unique_ptr<HuxWindowObject> object(c.make());
    SCOPED_TRACE(object->GetClassName());
    // Taken before the three fields below are changed. The object read back must match this and
    // not the changed one, which shows that those changes are not recorded.
    const std::string plain = StoredFields(*object);
    object->visible = 0;
    object->region.right = 40;
    object->userFlags = 3;
    ASSERT_EQ(stored.Write(*object), 0);
    // The level is back at 0, so writing closed every level it had opened.
    EXPECT_EQ(stored.persistence().level, 0);
    std::optional<std::string> bytes = stored.Bytes(c.stream);
    // The entry has to exist though it is empty. An absent entry and an empty one are different
    // results here, and the optional keeps them apart.
    ASSERT_TRUE(bytes.has_value()) << "the entry exists";
    EXPECT_TRUE(bytes->empty());
    stored.SaveAndReopen();
    std::unique_ptr<HuxElement> read(object->GetReadFunction()(object->stringID, &stored.persistence()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetClassID(), object->GetClassID());
    EXPECT_EQ(StoredFields(*static_cast<HuxWindowObject*>(read.get())), plain) << "nothing but its identity";
  }
}

TEST_F(DecorationTest, TitleKeepsItsTextButNeverAStoredIdentity) {
  StoredObjects stored;
  HuxTitle title("Stored caption");
  // The changed number and string go with the title into the record. The string serves as the name
  // it is found by below, but neither survives reading: the title comes back as -5 and
  // HUX_NUMID_TITLE.
  title.numberID = 12;
  title.SetStringID("caption");
  // Written straight into the field, because the setter would refuse the 0. The record then holds
  // a value that reading has to override.
  title.sendOnDownClick = 0;
  ASSERT_EQ(stored.Write(title), 0);
  stored.SaveAndReopen();
  std::unique_ptr<HuxElement> read(HuxTitle::Read("caption", &stored.persistence()));
  EXPECT_EQ(stored.persistence().level, 0);
  auto* readTitle = static_cast<HuxTitle*>(read.get());
  EXPECT_EQ(readTitle->error, 0);
  EXPECT_STREQ(readTitle->GetText(), "Stored caption");
  EXPECT_EQ(readTitle->numberID, -5);
  EXPECT_STREQ(readTitle->stringID, "HUX_NUMID_TITLE");
  EXPECT_EQ(readTitle->sendOnDownClick, 1) << "the fixed settings replace what was read";
  EXPECT_EQ(readTitle->userFunctionDispatcher,
            static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher));
}

// Type 0 stores the u16 0 and no item; any other type its menu's items.
TEST_F(DecorationTest, SystemButtonRecordsOfTypeZeroAndOne) {
  struct Case {
    int32_t type;
    std::vector<std::string> items;
  };
  const Case cases[] = {{0, {}}, {1, {"Open", "About"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    StoredObjects stored;
    HuxSystemButton button(c.type);
    button.SetStringID("system");
    int16_t number = 40;
    for (const std::string& text : c.items) {
      auto* item = new HuxPopUpItem(text.c_str());
      item->numberID = number++;
      item->SetStringID(("item" + text).c_str());
      button.Add(item);
    }
    // For type 0 this item really is in the menu when the button is written, so its absence from
    // the records shows that the type decides. For type 1 it is never added, and the test deletes
    // it itself.
    auto* unstored = new HuxPopUpItem("Not stored");
    unstored->SetStringID("notStored");
    if (c.type == 0) button.Add(unstored);
    else delete unstored;
    ASSERT_EQ(stored.Write(button), 0);
    std::optional<std::string> bytes = stored.Bytes("~system~objectData");
    ASSERT_TRUE(bytes.has_value());
    // Guards the subtraction below, which would wrap around for fewer than two bytes.
    ASSERT_GE(bytes->size(), 2u);
    // The type is the last two bytes, low byte first: 1 is stored as 01 00 and 0 as 00 00.
    EXPECT_EQ(bytes->substr(bytes->size() - 2), std::string(1, static_cast<char>(c.type)) + '\0')
        << "the type after the button's record";
    EXPECT_FALSE(stored.Bytes("~system~notStored~objectData").has_value()) << "type 0 stores no item";
    for (const std::string& text : c.items)
      EXPECT_TRUE(stored.Bytes("~system~item" + text + "~objectData").has_value()) << text;
    stored.SaveAndReopen();
    HuxObjectPersistence& persistence = stored.persistence();
    // The reader for the menu's items must be registered before the button is read, since the
    // items are created by class from their records.
    persistence.AddObjectClass(HuxPopUpItem::className, HuxPopUpItem::classID, HuxPopUpItem::Read);
    std::unique_ptr<HuxElement> read(HuxSystemButton::Read("system", &persistence));
    EXPECT_EQ(persistence.level, 0);
    auto* readButton = static_cast<HuxSystemButton*>(read.get());
    EXPECT_EQ(readButton->error, 0);
    EXPECT_EQ(readButton->systemButtonType, c.type);
    EXPECT_EQ(readButton->numberID, -4);
    EXPECT_STREQ(readButton->stringID, "HUX_NUMID_SYSTEM");
    // The parent must be the newly read button. A menu still pointing at another object would send
    // its items' walk upwards astray.
    EXPECT_EQ(readButton->menu.parent, readButton);
    std::vector<std::string> texts;
    for (HuxElement* e = readButton->menu.first; e != nullptr; e = e->next)
      texts.push_back(static_cast<HuxWindowObject*>(e)->GetText());
    std::vector<std::string> expected = c.items;
    // Both lists are sorted, so the test pins which items come back but not their order. For type
    // 0 both are empty, which shows that the unstored item did not return.
    std::sort(texts.begin(), texts.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
  }
}

TEST_F(DecorationTest, ADecoratedWindowReadsBackWithItsDecorations) {
  StoredObjects stored;
  HuxWindow window(0, 0, 30, 20);
  window.SetStringID("main");
  window.AddDecorations(new HuxStringData("Main window"));
  ASSERT_EQ(stored.Write(window), 0);
  stored.SaveAndReopen();
  HuxObjectPersistence& persistence = stored.persistence();
  // Each decoration class needs its reader registered before the window is read. No reader for
  // menu items is needed, because the system button made by AddDecorations has type 0 and records
  // none.
  persistence.AddObjectClass(HuxBorder::className, HuxBorder::classID, HuxBorder::Read);
  persistence.AddObjectClass(HuxMaximizeButton::className, HuxMaximizeButton::classID, HuxMaximizeButton::Read);
  persistence.AddObjectClass(HuxMinimizeButton::className, HuxMinimizeButton::classID, HuxMinimizeButton::Read);
  persistence.AddObjectClass(HuxTitle::className, HuxTitle::classID, HuxTitle::Read);
  persistence.AddObjectClass(HuxSystemButton::className, HuxSystemButton::classID, HuxSystemButton::Read);
  std::unique_ptr<HuxElement> read(HuxWindow::Read("main", &persistence));
  EXPECT_EQ(persistence.level, 0);
  auto* readWindow = static_cast<HuxWindow*>(read.get());
  EXPECT_NE(readWindow->FindBorder(), nullptr);
  EXPECT_NE(readWindow->FindMaximizeButton(), nullptr);
  EXPECT_NE(readWindow->FindMinimizeButton(), nullptr);
  // An assertion, not an expectation, because the next line follows the pointer. The title is
  // guarded in the same way.
  ASSERT_NE(readWindow->FindSystemButton(), nullptr);
  EXPECT_EQ(readWindow->FindSystemButton()->systemButtonType, 0);
  ASSERT_NE(readWindow->FindTitle(), nullptr);
  // The text is asked of the window but comes from the title, so this also shows that the restored
  // title is found by number and class and kept its caption.
  EXPECT_STREQ(readWindow->GetText(), "Main window");
}

}  // namespace
