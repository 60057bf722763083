// The window rows of a designed window: the decorations switched on and
// off in their order, a title bar switched on in the same apply as the
// typed title, the minimize icon read from the open document, the default
// button, the selection type, the compare-function name and the window
// flags, which set the designed settings while the window is shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/backup/DesignerBackupStore.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindowProperties.hpp"
#include "editors/DesignerWindows.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTitle.hpp"
#include "property_test_support.hpp"

namespace {

using propertytest::Get;
using propertytest::Request;
using propertytest::Set;

// Joins the class names in the order the range yields them, with one space between, so a single
// string comparison checks both which decorations are there and their order. An empty range gives
// an empty string.
std::string Names(HuxObjectRange<> objects) {
  std::string names;
  for (HuxWindowObject* object : objects) names += std::string(names.empty() ? "" : " ") + object->GetClassName();
  return names;
}

// Base fixture of the tests here. Derived fixtures must run its SetUp before their own steps,
// because those steps need what Open() prepares, such as the document persistence that the icon
// pictures are stored in.
class WindowProperties : public designertest::ProtocolTest {
 protected:
  void SetUp() override { Open(); }

  // A designed window shown by the window manager and on the sheet.
  DesignerWindow* Selected(const char* name) {
    // The window is handed to Manager() and no test here deletes it. The tests that make their
    // window as a local variable don't go through this helper.
    auto* window = new DesignerWindow(0, 0, 40, 10);
    window->SetStringID(name);
    Manager().Add(window, nullptr);
    window->EditProperties();
    return window;
  }
};

// ---------------------------------------------------------------- decorations

TEST_F(WindowProperties, DecorationsSwitchedOnTakeTheirPlaceAndOffGoAway) {
  // The full set in its fixed order. A new DesignerWindow starts with all five, which is why the
  // cases below begin by switching rows off.
  constexpr const char* kAll = "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle";
  struct Case {
    const char* name;
    // The number 1 switches a decoration on and 0 switches it off. No text goes with it, so the
    // set call passes null.
    std::vector<std::pair<int16_t, int32_t>> sets;  // row, number, in this order
    const char* order;
  };
  // The place depends on the kind of decoration and not on when it was added. In "minimize after
  // maximize" both buttons go, the minimize button comes back first and the maximize button
  // second, yet the maximize button still ends up in front. The cases without buttons show that a
  // title finds its place when the neighbours it would normally follow are missing.
  const Case cases[] = {
      {"border off", {{241, 0}}, "HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle"},
      {"border off and on goes back first", {{241, 0}, {241, 1}}, kAll},
      {"title after the system button", {{242, 0}, {242, 1}}, kAll},
      {"system button between the minimize button and the title", {{245, 0}, {245, 1}}, kAll},
      {"title without buttons", {{244, 0}, {243, 0}, {245, 0}, {242, 0}, {242, 1}}, "HuxBorder HuxTitle"},
      {"title alone", {{241, 0}, {244, 0}, {243, 0}, {245, 0}, {242, 0}, {242, 1}}, "HuxTitle"},
      {"border before a lone title", {{241, 0}, {244, 0}, {243, 0}, {245, 0}, {241, 1}}, "HuxBorder HuxTitle"},
      {"minimize after maximize", {{243, 0}, {244, 0}, {243, 1}, {244, 1}}, kAll},
      {"a second of a kind is not added", {{241, 1}, {242, 1}, {245, 1}}, kAll},
      {"off twice", {{244, 0}, {244, 0}}, "HuxBorder HuxMinimizeButton HuxSystemButton HuxTitle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case, so every list of sets starts from the full five decorations.
    DesignerWindow window(0, 0, 40, 10);
    window.SetStringID("MAIN");
    // The answer is P_SET even when there is nothing to do, as with switching off a button that is
    // already gone or switching on a border that is there.
    for (const auto& set : c.sets) EXPECT_EQ(Set(window, set.first, nullptr, set.second), P_SET);
    EXPECT_EQ(Names(window.SupportObjects()), c.order);
    EXPECT_EQ(window.Count(), 0) << "a decoration is no child";
    const std::string order = c.order;
    for (const auto& row :
         {std::make_pair(241, "HuxBorder"), std::make_pair(242, "HuxTitle"), std::make_pair(243, "HuxMinimizeButton"),
          std::make_pair(244, "HuxMaximizeButton"), std::make_pair(245, "HuxSystemButton")}) {
      // Looking for the bare class name is enough because none of the five names is contained in
      // another. The row must agree with the list: "True 1" for a decoration that is present,
      // "False 0" for one that is not.
      const bool present = order.find(row.second) != std::string::npos;
      EXPECT_EQ(Get(window, static_cast<int16_t>(row.first)), present ? "True 1" : "False 0") << row.second;
    }
  }
}

// Switching on what is already on must not build a new object. The title would otherwise lose its
// text, as the second half of the test shows.
TEST_F(WindowProperties, ATitleSwitchedOnAgainKeepsTheOneThereAndItsText) {
  DesignerWindow window(0, 0, 40, 10);
  window.SetStringID("MAIN");
  HuxTitle* title = window.FindTitle();
  ASSERT_NE(title, nullptr);
  Set(window, 242, nullptr, 1);
  // Comparing the pointers tells a kept title from a new one that merely looks the same.
  EXPECT_EQ(window.FindTitle(), title);
  EXPECT_STREQ(window.GetText(), "Edit Window");
  // Without the sheet's row a new title shows the window's name.
  Set(window, 242, nullptr, 0);
  Set(window, 242, nullptr, 1);
  EXPECT_STREQ(window.GetText(), "MAIN");
}

TEST_F(WindowProperties, InsertSupportObjectTakesDecorationsAndDeletesASecondOfAKind) {
  DesignerWindow window(0, 0, 40, 10);
  // InsertSupportObject takes this border over and deletes it, so the pointer must not be used
  // after the call.
  auto* second = new HuxBorder();
  InsertSupportObject(window, second);  // deleted: the window has a border
  EXPECT_EQ(Names(window.SupportObjects()), "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle");
  // The button lives on the stack, so the function must neither delete it nor make it part of the
  // window. An object that is no decoration stays with the caller.
  HuxButton button(0, 0, 5, 1, "OK");
  InsertSupportObject(window, &button);
  EXPECT_EQ(button.parent, nullptr) << "no decoration: left as it is";
  // Null is accepted and changes nothing.
  InsertSupportObject(window, nullptr);
  HuxWindowObject* border = window.FindBorder();
  // The border is taken out of the window before it is deleted, so that the window doesn't keep a
  // pointer to freed memory. With no border left, the next insert is the first of its kind and is
  // kept, in front of the others.
  window.Subtract(border);
  delete border;
  InsertSupportObject(window, new HuxBorder());
  EXPECT_EQ(Names(window.SupportObjects()), "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle");
}

// The apply sets the Window Title row before the Has title bar row: the
// new title takes the typed text, else the window's name.
TEST_F(WindowProperties, ATitleBarSwitchedOnWithATypedTitleShowsIt) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"Typed title", "Typed title"}, Case{"<none>", "UNTITLED"}, Case{"", "UNTITLED"}}) {
    SCOPED_TRACE(c.typed);
    DesignerWindow* window = Selected("UNTITLED");
    // The title has to go first, since a title that is already there would be kept and the test
    // would not see a new one being made.
    Set(*window, 242, nullptr, 0);
    ASSERT_EQ(window->FindTitle(), nullptr);
    // Selected() put the window on the sheet while it still had its title. It is given to the
    // sheet again now that the title is gone, and the row then reads "False 0".
    sheet->SetWindowObject(window);
    EXPECT_EQ(Get(*window, 242), "False 0");
    // Both rows are typed before the one ApplySheet call. The text in row 524 therefore arrives
    // while the window has no title to hold it, and must still reach the title that row 242
    // creates.
    propertytest::Type(*sheet, 524, c.typed);
    propertytest::Type(*sheet, 242, "True", 1);
    propertytest::ApplySheet(*sheet);
    ASSERT_NE(window->FindTitle(), nullptr);
    EXPECT_STREQ(window->GetText(), c.shown);
    EXPECT_EQ(Names(window->SupportObjects()),
              "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle");
  }
}

// ---------------------------------------------------------------- the minimize icon

class MinimizeIcon : public WindowProperties {
 protected:
  // The base SetUp comes first because the pictures go into the document persistence of control.
  // Two names are stored so that a test can change from one valid icon to another.
  void SetUp() override {
    WindowProperties::SetUp();
    propertytest::StorePicture<HuxIconData>(*control->documentPersistence, "APP");
    propertytest::StorePicture<HuxIconData>(*control->documentPersistence, "DOC");
  }
  // Null means either no icon or an icon without data. A test that needs to know there is no icon
  // at all asks FindMinimizeIcon as well.
  static HuxIconData* Shown(HuxWindow& window) {
    HuxIcon* icon = window.FindMinimizeIcon();
    return icon != nullptr ? icon->iconData : nullptr;
  }
};

TEST_F(MinimizeIcon, NamesAreReadFromTheDocumentOnlyWhenTheyChange) {
  struct Case {
    const char* start;  // the icon's name first; null: none
    const char* set;
    const char* shown;  // null: no icon
    bool sameData;      // the icon data object kept
    int beeps;
  };
  const Case cases[] = {
      {nullptr, "APP", "APP", false, 0},  {"APP", "APP", "APP", true, 0},
      {"APP", "DOC", "DOC", false, 0},    {"APP", "<none>", nullptr, false, 0},
      {"APP", "", nullptr, false, 0},     {nullptr, "<none>", nullptr, false, 0},
      {"APP", "MISSING", "APP", true, 1}, {nullptr, "MISSING", nullptr, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start != nullptr ? c.start : "none") + " -> " + c.set);
    DesignerWindow window(0, 0, 40, 10);
    if (c.start != nullptr) Set(window, 238, c.start);
    HuxIconData* before = Shown(window);
    ASSERT_EQ(before != nullptr, c.start != nullptr);
    // The count is shared state, so it is cleared after the starting icon is set. Only the set
    // under test can then add to it.
    HuxHeadless::state.beepCount = 0;
    Set(window, 238, c.set);
    EXPECT_EQ(Beeps(), c.beeps);
    HuxIconData* after = Shown(window);
    if (c.shown == nullptr) {
      EXPECT_EQ(window.FindMinimizeIcon(), nullptr);
      EXPECT_EQ(Get(window, 238), "<none> 0");
      continue;
    }
    ASSERT_NE(after, nullptr);
    EXPECT_STREQ(after->stringID, c.shown);
    // No error and a width of 2 show that the image itself was read, not just the name taken over.
    EXPECT_EQ(after->error, 0);
    EXPECT_EQ(after->image.width, 2);
    // The same address means that the icon data was not read again. With no icon at the start,
    // before is null and the comparison is false, as those cases expect.
    EXPECT_EQ(after == before, c.sameData);
    EXPECT_EQ(Get(window, 238), std::string(c.shown) + " 0");
    HuxIcon* icon = window.FindMinimizeIcon();
    EXPECT_EQ(icon->iconType, HuxIcon::kMinimizeIcon);
    EXPECT_EQ(icon->parent, &window);
    EXPECT_STREQ(icon->GetText(), "Edit Window");
  }
}

TEST_F(MinimizeIcon, TheChoicesAreNoneAndTheDocumentsIconsSorted) {
  DesignerWindow window(0, 0, 40, 10);
  HuxComboBox list(0, 0, 20, 5);
  Request prepare(238);
  propertytest::Send(window, P_PREPARE_EDITOR, prepare, &list);
  EXPECT_EQ(propertytest::Choices(list), (std::vector<std::string>{"<none>", "APP", "DOC"}));
  // Prepared again it starts afresh.
  propertytest::Send(window, P_PREPARE_EDITOR, prepare, &list);
  // A second prepare that only appended would leave six entries.
  EXPECT_EQ(propertytest::Choices(list).size(), 3u);
}

// Uses the plain fixture, which stores no pictures, where MinimizeIcon would add two.
TEST_F(WindowProperties, WithoutIconsInTheDocumentTheOnlyChoiceIsNone) {
  DesignerWindow window(0, 0, 40, 10);
  HuxComboBox list(0, 0, 20, 5);
  Request prepare(238);
  propertytest::Send(window, P_PREPARE_EDITOR, prepare, &list);
  EXPECT_EQ(propertytest::Choices(list), std::vector<std::string>{"<none>"});
}

// ---------------------------------------------------------------- the default button

class DefaultButton : public WindowProperties {
 protected:
  // Builds MAIN with the buttons OK and CANCEL, the object SPOT, which is no button, and the
  // nested window INNER with the button DEEP. This gives the tests a button of the window's own,
  // one further down, and names that belong to something else.
  void SetUp() override {
    WindowProperties::SetUp();
    window.reset(new DesignerWindow(0, 0, 40, 10));
    window->SetStringID("MAIN");
    // OK is added before CANCEL, so a list in the order of adding would differ from the sorted
    // one.
    for (const char* name : {"OK", "CANCEL"}) window->Add(Button(name));
    auto* spot = new DesignerWindowObject(0, 3, 5, 1);
    spot->SetStringID("SPOT");
    window->Add(spot);
    auto* inner = new DesignerWindow(0, 4, 20, 5);
    inner->SetStringID("INNER");
    inner->Add(Button("DEEP"));
    window->Add(inner);
  }
  // The name serves as the string data and as the string ID. The tests find the button by its
  // string ID, and the window it is added to takes it over.
  static DesignerButton* Button(const char* name) {
    auto* button = new DesignerButton(0, 0, 10, 1, nullptr, new HuxStringData(name));
    button->SetStringID(name);
    return button;
  }
  std::unique_ptr<DesignerWindow> window;
};

TEST_F(DefaultButton, TheChoicesAreTheWindowsOwnButtonsSorted) {
  HuxComboBox list(0, 0, 20, 5);
  Request prepare(246);
  propertytest::Send(*window, P_PREPARE_EDITOR, prepare, &list);
  // DEEP is not offered because it belongs to the nested window, although setting its name works,
  // as the next test shows. SPOT and INNER are missing because they are no buttons.
  EXPECT_EQ(propertytest::Choices(list), (std::vector<std::string>{"<none>", "CANCEL", "OK"}));
}

TEST_F(DefaultButton, ANameDeclaresTheButtonOfThatNameAnywhereInTheWindow) {
  struct Case {
    const char* set;
    const char* declared;  // null: none
  };
  for (const Case& c : {Case{"OK", "OK"}, Case{"DEEP", "DEEP"}, Case{"SPOT", nullptr}, Case{"<none>", nullptr},
                        Case{"MISSING", nullptr}, Case{"INNER", nullptr}, Case{"CANCEL", "CANCEL"}}) {
    SCOPED_TRACE(c.set);
    // Every case starts with OK declared, so finding no default button afterwards proves that the
    // set cleared it.
    Set(*window, 246, "OK");
    ASSERT_NE(window->GetDefaultButton(1), nullptr);
    Set(*window, 246, c.set);
    HuxButton* declared = window->GetDefaultButton(1);
    if (c.declared == nullptr) {
      EXPECT_EQ(declared, nullptr);
      EXPECT_EQ(Get(*window, 246), "<none> 0");
      continue;
    }
    ASSERT_NE(declared, nullptr);
    EXPECT_STREQ(declared->stringID, c.declared);
    EXPECT_EQ(Get(*window, 246), std::string(c.declared) + " 0");
  }
}

// ---------------------------------------------------------------- names and flags

// The compare-function name becomes a name in the generated code.
TEST_F(WindowProperties, TheCompareFunctionNameTakesAnIdentifierOrNone) {
  // Names of up to 63 characters are taken. At 64 the name is refused whole rather than cut short.
  const std::string longest(63, 'a');
  const std::string tooLong(64, 'a');
  struct Case {
    std::string set;
    const char* kept;  // the name afterwards; null: none
    int beeps;
  };
  const Case cases[] = {
      {"ByName", "ByName", 0}, {"_by_name2", "_by_name2", 0}, {longest, longest.c_str(), 0}, {"<none>", nullptr, 0},
      {"", nullptr, 0},        {tooLong, "Old", 1},           {"2ndName", "Old", 1},         {"by name", "Old", 1},
      {"by-name", "Old", 1},   {"name()", "Old", 1},          {"B\xe4r", "Old", 1},          {"a;system(x)", "Old", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    DesignerWindow window(0, 0, 20, 5);
    // An earlier name is needed to tell a refused set, which keeps "Old", from one that clears the
    // name.
    Set(window, 240, "Old");
    ASSERT_STREQ(window.compareFunctionName, "Old");
    HuxHeadless::state.beepCount = 0;
    Set(window, 240, c.set.c_str());
    EXPECT_EQ(Beeps(), c.beeps);
    if (c.kept == nullptr) {
      EXPECT_EQ(window.compareFunctionName, nullptr);
      EXPECT_EQ(Get(window, 240), "<none> 0");
    } else {
      ASSERT_NE(window.compareFunctionName, nullptr);
      EXPECT_STREQ(window.compareFunctionName, c.kept);
    }
  }
  // A window that keeps no compare-function name answers "<none>".
  HuxWindow plain(0, 0, 20, 5);
  Request get(240, "x");
  HuxEventStruct event(P_GET, 0);
  event.SetPayloadPointer(&get.request);
  // The handler is called directly because the window is a plain HuxWindow and not a
  // DesignerWindow.
  HandleWindowProperty(plain, event);
  EXPECT_EQ(get.Text(), "<none>");
}

TEST_F(WindowProperties, TheSelectionTypeIsAChoice) {
  DesignerWindow window(0, 0, 20, 5);
  EXPECT_EQ(Get(window, 237), "Single 0");
  // The number alone makes the choice. The text that goes with it is read back from the row.
  Set(window, 237, nullptr, 2);
  EXPECT_EQ(window.selectionType, 2);
  EXPECT_EQ(Get(window, 237), "Extended 2");
  Set(window, 237, nullptr, 1);
  EXPECT_EQ(Get(window, 237), "Multiple 1");
}

// While the window is shown its live flags are the design-time ones; the
// rows set and show the designed ones, which a store writes.
TEST_F(WindowProperties, FlagsSetWhileShownAreTheDesignedOnes) {
  struct Flag {
    int16_t id;
    // A pointer to the member lets one loop run the same steps on all eight flags.
    uint8_t HuxWindow::*field;
    uint8_t designTime;
  };
  const Flag flags[] = {
      {235, &HuxWindow::sizeable, 1},  {230, &HuxWindow::destroyable, 1}, {231, &HuxWindow::locked, 0},
      {234, &HuxWindow::moveable, 1},  {239, &HuxWindow::modal, 0},       {232, &HuxWindow::maximized, 0},
      {233, &HuxWindow::minimized, 0}, {236, &HuxWindow::temporary, 0},
  };
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.id);
    // The designed value is the opposite of the design-time one, so the two can't be mixed up. For
    // sizeable, which is 1 at design time, the row sets 0 and shows "False 0". For locked, which
    // is 0, it sets 1 and shows "True 1".
    const int32_t designed = f.designTime ? 0 : 1;
    const char* shown = designed ? "True 1" : "False 0";
    // Not shown: the row sets the window's own flag.
    DesignerWindow hidden(0, 0, 20, 5);
    Set(hidden, f.id, nullptr, designed);
    EXPECT_EQ(hidden.*f.field, designed);
    EXPECT_EQ(Get(hidden, f.id), shown);
    // Shown: the flag stays the design-time one until the window goes.
    DesignerWindow window(0, 0, 20, 5);
    window.SetStringID("Main");
    HuxEventStruct prepare(S_PREPARE_OBJECT, 0);
    // From this event on the window counts as shown, and its flags hold the design-time values
    // until S_NATIVE_WINDOW_GONE arrives.
    window.HandleEvent(prepare);
    Set(window, f.id, nullptr, designed);
    EXPECT_EQ(window.*f.field, f.designTime);
    EXPECT_EQ(Get(window, f.id), shown);
    // Stored as designed, and read back so.
    auto& storage = *control->documentStorage;
    // The copy is read back under a path that ends in the string ID, "~HuxWindow~Main", which is
    // why the window was named before.
    StoreDesignerCopy(&storage, control->documentPersistence, "UNDO", "~HuxWindow", &window);
    std::unique_ptr<HuxWindowObject> read(
        ReadDesignerCopy(&storage, control->documentPersistence, "UNDO", "~HuxWindow~Main"));
    ASSERT_NE(read, nullptr);
    // The copy that was read has not been shown, so its own field holds the designed value.
    EXPECT_EQ(static_cast<HuxWindow&>(*read).*f.field, designed);
    // Storing must not disturb the window on screen: its live flag is still the design-time one.
    EXPECT_EQ(window.*f.field, f.designTime);
    HuxEventStruct gone(S_NATIVE_WINDOW_GONE, 0);
    window.HandleEvent(gone);
    // Once the native window has gone, the designed value moves into the flag itself, as in a
    // window that was never shown.
    EXPECT_EQ(window.*f.field, designed);
  }
}

TEST_F(WindowProperties, RowsPastTheDefaultButtonChangeNothing) {
  DesignerWindow window(0, 0, 20, 5);
  const std::string before = Names(window.SupportObjects());
  // These rows answer a set with P_SET but keep nothing.
  for (int16_t id : {247, 248, 249}) {
    EXPECT_EQ(Set(window, id, "x", 1), P_SET) << id;
    // The request is filled beforehand, so getting "kept 5" back proves that the row wrote neither
    // text nor number.
    Request get(id, "kept", 5);
    propertytest::Send(window, P_GET, get);
    EXPECT_EQ(get.Text() + " " + std::to_string(get.value.number), "kept 5") << id;
  }
  EXPECT_EQ(Names(window.SupportObjects()), before);
  EXPECT_EQ(window.compareFunctionName, nullptr);
}

}  // namespace
