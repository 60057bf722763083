// The main window's editing commands on twins in a document of the test's:
// new designed windows, placing from the palette, paste, new names that
// collide, copy and cut, delete, the commands the selection enables, the
// hierarchy editor's lifetime and the window list; and, over the designer's
// own resource file, a new window listed and an object placed in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/browser/HuxBrowser.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "core/ui/CoolButton.hpp"
#include "designer_twin_support.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxSpinControl.hpp"

namespace {

using designertest::NewButton;
using designertest::NewWindow;
using designertest::TwinButton;
using designertest::TwinWindow;

// Declared ahead because PlacedButton hands out this function and the function itself makes a
// PlacedButton.
HuxElement* ReadButton(const char* name, HuxObjectPersistence* persistence);

// A twin button whose class reads as ReadButton: a write registers it again.
class PlacedButton : public TwinButton {
 public:
  using TwinButton::TwinButton;
  // Twin would hand out Twin::Read here. As a write registers the class with what this returns,
  // the palette's next HuxButton would then no longer come from ReadButton, and its name and 15 x
  // 1 size would be lost.
  HuxObjectReadFunction GetReadFunction() const override { return &ReadButton; }
};

// A new twin button as a designer class's read function makes one without
// a name: "button" at 0, 0, 15 x 1, named by its class and the time stamp.
HuxElement* ReadButton(const char* name, HuxObjectPersistence* persistence) {
  // With a name the button is read back from the store, as a plain twin. A null name is the
  // palette's request for a new object.
  if (name != nullptr) return TwinButton::Read(name, persistence);
  auto* button = new PlacedButton(0, 0, 15, 1, "button");
  // The name depends on the clock alone, so two buttons made at the same fixed time ask for the
  // same name. The tests of colliding names count on that.
  button->SetStringID((std::string("HuxButton") + DesignerControl::MakeTimeStamp()).c_str());
  return button;
}

// Declared ahead for the same circle: the class returns the function that makes it.
HuxElement* ReadUnnamedButton(const char*, HuxObjectPersistence*);

// A class whose read function names nothing.
class UnnamedButton : public TwinButton {
 public:
  using TwinButton::TwinButton;
  // Keeps the class reading through ReadUnnamedButton after a write, so that the second object
  // placed comes without a name too.
  HuxObjectReadFunction GetReadFunction() const override { return &ReadUnnamedButton; }
};

// "button" is the text, not the string ID. The object arrives unnamed, and the name it has after
// placing must have come from the placing.
HuxElement* ReadUnnamedButton(const char*, HuxObjectPersistence*) { return new UnnamedButton(0, 0, 15, 1, "button"); }

// A class no designed window takes (a pop-up item belongs in a menu).
HuxElement* ReadPopUpItem(const char*, HuxObjectPersistence*) {
  // The fixed name lets the refusal test work out the path, "~HuxWindow~W~Item", at which nothing
  // may have been stored.
  auto* item = new HuxPopUpItem("Item");
  item->SetStringID("Item");
  return item;
}

// A long name: the class's read function names its object so.
HuxElement* ReadLongNamedButton(const char*, HuxObjectPersistence*);

// Gives names over the limit of 63 characters, so that both the cutting and the suffix that must
// fit inside the limit are exercised.
class LongNamedButton : public TwinButton {
 public:
  using TwinButton::TwinButton;
  HuxObjectReadFunction GetReadFunction() const override { return &ReadLongNamedButton; }
};

HuxElement* ReadLongNamedButton(const char*, HuxObjectPersistence*) {
  auto* button = new LongNamedButton(0, 0, 15, 1, "button");
  // 70 characters, 7 more than a placed object keeps: the first object placed is expected with 63
  // of them.
  button->SetStringID(std::string(70, 'B').c_str());
  return button;
}

// A hierarchy editor in tab-order mode on the window at the path, noting a
// store instead of writing.
class FakeEditor : public HuxHierarchyEditor {
 public:
  // The flag belongs to the test and is not owned here. It lives outside the editor because the
  // control closes the editor after storing it, and the test looks at the flag after that.
  FakeEditor(const std::string& path, bool* stored)
      : HuxHierarchyEditor(0, 0, path.c_str(), nullptr, kTabOrderMode, nullptr), stored(stored) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    // Answers with the event's own code, as a store that succeeded does, so the caller goes on as
    // if the editor had written. Other events take the editor's normal path.
    if (event.type == D_STORE) {
      *stored = true;
      return event.type;
    }
    return HuxHierarchyEditor::HandleEvent(event);
  }
  bool* stored;
};

// Opens a document with twins for each test and replaces the palette classes by the read functions
// above. Tests of several cases call Open again for a fresh application; because that also makes a
// new document persistence, a case that places HuxButton or HuxPopUpItem has to register its read
// function again.
class EditingTest : public designertest::ProtocolTest {
 protected:
  EditingTest() {
    // The numbers expected below rest on cells of 8 x 16: 120 x 16 in the finer unit is 15 x 1 in
    // cells. The size is set before Open makes the first windows.
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 16;
    Open();
    // Takes the place of TwinButton::Read, which Open registered for this class. It has to follow
    // Open, which makes the persistence.
    control->documentPersistence->AddObjectClass("HuxButton", 2, &ReadButton);
    control->documentPersistence->AddObjectClass("HuxPopUpItem", 19, &ReadPopUpItem);
  }
  ~EditingTest() override {
    // The browser belongs to the window manager's list; the control lets go of it before the base
    // class takes the application down. The control is null when no main window was made.
    if (control != nullptr) control->browser = nullptr;
    // Back to what it was, also when that was none: the sheet a later
    // test makes reads its window through it.
    if (swappedResource) resourcePersistence = savedResource;
  }

  // A stored window "W", shown and selected.
  TwinWindow* StoredWindow(const char* name = "W") {
    // The window gets its entry in the document before it is selected, so a test starts from a
    // written window that the next placing or paste goes into.
    TwinWindow* window = Shown(NewWindow(name));
    EXPECT_EQ(window->SendSelf(D_STORE), D_STORE);
    control->SelectObject(window);
    return window;
  }
  void Choose(const char* type) {
    std::snprintf(control->paletteType, sizeof control->paletteType, "%s", type);
    // Emptied so that a type found here after a placing was put there by that placing and is not
    // left from an earlier choice.
    control->previousPaletteType[0] = '\0';
  }
  // Places the palette's type at the cell.
  void Place(int32_t column = 1, int32_t line = 1) {
    HuxPositionStruct position;
    position.column = column;
    position.line = line;
    // Calls the control directly, without a mouse press. The target is the current selection, so a
    // test selects it first.
    control->PlaceObject(position, D_PLACE_OBJECT);
  }
  bool Disabled(const char* name) {
    HuxWindowObject* option = control->FindByStringID(name);
    // An option that cannot be found counts as disabled. An expectation of false therefore shows
    // as well that the option exists.
    return option == nullptr || option->disabled != 0;
  }
  // Lists the named twin buttons in child order, including those of the three classes above, which
  // derive from TwinButton. Decorations, spin controls and unnamed children are passed over, so a
  // test can compare the result with the placed names directly.
  std::vector<std::string> ChildNames(HuxWindow& window) {
    std::vector<std::string> names;
    for (HuxWindowObject* child : window.Children())
      if (child->stringID != nullptr && dynamic_cast<TwinButton*>(child) != nullptr) names.push_back(child->stringID);
    return names;
  }
  // Counts in everything recorded so far; a test that wants the questions of one command clears
  // modalWindows first.
  int DeleteQuestions() const {
    int count = 0;
    for (const HuxHeadlessModalWindow& window : HuxHeadless::state.modalWindows)
      count += window.title == "Delete" && window.className == "HuxMessageWindow";
    return count;
  }

  // The object browser over the document, from a resource of the test's.
  HuxBrowser& Browser() {
    const std::string path = temp.Path("browser.vrn");
    designertest::WriteBrowserResource(path);
    browserStorage.reset(new HuxStorage(path.c_str(), HUX_STORAGE_READ));
    browserResource.reset(new HuxObjectPersistence(browserStorage.get(), frameworkDataTable, frameworkObjectTable));
    // Saved on the first call alone: a second call would otherwise save the test's own resource,
    // and the destructor would put back a pointer to an object about to be destroyed.
    if (!swappedResource) savedResource = resourcePersistence;
    swappedResource = true;
    // Swapped before the browser is constructed, so that the browser is made from the test's
    // resource and not from the one in place before.
    resourcePersistence = browserResource.get();
    auto* browser = new HuxBrowser(control->documentPersistence);
    control->browser = browser;
    Manager().Add(browser, nullptr);
    return *browser;
  }

  // Declared before the persistence that reads from it: members are destroyed in reverse order, so
  // the storage outlives its reader.
  std::unique_ptr<HuxStorage> browserStorage;
  std::unique_ptr<HuxObjectPersistence> browserResource;
  HuxObjectPersistence* savedResource = nullptr;
  bool swappedResource = false;
};

// The commands that act on listed windows. They are enabled together when the first window is
// listed and disabled together when the last one leaves.
const char* const kListOptions[] = {"CLEAR_WIN_OPTION", "MINIMIZE_WIN_OPTION", "RESTORE_WIN_OPTION",
                                    "TEST_RESOURCE_OPTION"};

// ---------------------------------------------------------------- new windows

TEST_F(EditingTest, ANewWindowTakesItsPlaceFromTheDisplaysWidthInCells) {
  // The width is half the display's cells and the left edge about a third of them. For 1000 there
  // are 1000 / 8 = 125 cells: half is 62.5, giving 62, and a third is 41.67, giving 42. For 1024
  // there are 128 cells, giving 64 and, from 42.67, 43.
  struct Case {
    int32_t screen;
    int32_t left, width;
  } cases[] = {{1024, 43, 64}, {640, 27, 40}, {1000, 42, 62}};
  for (const Case& c : cases) {
    Open();
    globalDisplay->columns = c.screen;
    EXPECT_EQ(Send(D_NEW_WINDOW), D_NEW_WINDOW);
    // The manager keeps the newest window first, which is how the test gets at a window that the
    // command made.
    auto* window = dynamic_cast<DesignerWindow*>(Manager().first);
    ASSERT_NE(window, nullptr) << c.screen;
    // Converted to type 0, cells, whatever unit the window uses. Right and bottom belong to the
    // region, hence the + 1 in the width and height below.
    const HuxRegionStruct cells(window->GetRegion(), 0);
    EXPECT_EQ(cells.left, c.left) << c.screen;
    EXPECT_EQ(cells.top, 6);
    EXPECT_EQ(cells.right - cells.left + 1, c.width);
    EXPECT_EQ(cells.bottom - cells.top + 1, 7);
    const std::string name = window->stringID;
    EXPECT_EQ(name.rfind("HuxWindow", 0), 0u) << name;
    EXPECT_NE(Entry("~HuxWindow~" + name), nullptr) << "written at once";
    EXPECT_EQ(sheet->editedObject, window);
    EXPECT_EQ(control->selection, window);
    // The new window counts as one change even though its entry has already been written.
    EXPECT_EQ(Changes(window), 1);
    // An entry reads as its number and the window's title, then, after the bar, the window's
    // string ID.
    EXPECT_EQ(designertest::WindowListEntries(*control), std::vector<std::string>{"1 Edit Window|" + name});
  }
}

TEST_F(EditingTest, ANewWindowMakesTheSheetWhenThereIsNone) {
  // Subtract hands the sheet back and the test deletes it. Both pointers to it, the control's and
  // the fixture's, are then cleared so that neither refers to the deleted sheet.
  delete Manager().Subtract(sheet);
  control->propertySheet = sheet = nullptr;
  Send(D_NEW_WINDOW);
  ASSERT_NE(control->propertySheet, nullptr);
  EXPECT_NE(Manager().IndexOf(control->propertySheet), -1);
  EXPECT_EQ(control->propertySheet->editedObject, Manager().first);
}

TEST_F(EditingTest, TheOtherWindowKindsBeepAndMakeNothingYet) {
  // These codes are accepted, since each comes back as its own answer, but the one effect expected
  // is a beep. A kind that starts to make a window has to leave this list.
  for (int32_t code : {D_NEW_DIALOG_WINDOW, D_NEW_MESSAGE_WINDOW, D_NEW_MDI_WINDOW, D_NEW_SCROLLED_WINDOW}) {
    const int windows = Manager().Count();
    const int beeps = Beeps();
    EXPECT_EQ(Send(code), code);
    EXPECT_EQ(Manager().Count(), windows) << code;
    EXPECT_EQ(Beeps(), beeps + 1) << code;
  }
}

TEST_F(EditingTest, TwoNewWindowsInOneTickGetTwoNamesAndTwoEntries) {
  const HuxLocalTimeStruct now = {2026, 1, 11, 9, 5, 4, 12};
  // The state keeps a pointer to a local variable, so it must be cleared before the test returns.
  // An ASSERT between here and the clearing would return early and leave the pointer to a dead
  // variable; the tests that fix the time use EXPECT there.
  HuxHeadless::state.fixedLocalTime = &now;
  Send(D_NEW_WINDOW);
  const std::string first = Manager().first->stringID;
  Send(D_NEW_WINDOW);
  const std::string second = Manager().first->stringID;
  // The stamp runs the values after the year together without padding and ends in 0: 1, 11, 9, 5,
  // 4, 12 give 111954120.
  EXPECT_EQ(first, "HuxWindow11195412" "0");
  // The name is already taken in the same place, so the second window gets a suffix; counting
  // starts at 2.
  EXPECT_EQ(second, first + "_2");
  EXPECT_NE(Entry("~HuxWindow~" + first), nullptr);
  EXPECT_NE(Entry("~HuxWindow~" + second), nullptr);
  HuxHeadless::state.fixedLocalTime = nullptr;
}

// ---------------------------------------------------------------- placing

TEST_F(EditingTest, APlacedObjectIsAddedWrittenSelectedAndThePaletteSwapped) {
  TwinWindow* window = StoredWindow();
  Choose("HuxButton");
  const int32_t changes = Changes(window);
  Place(3, 2);
  // ASSERT, because the next line takes the first name from the list.
  ASSERT_EQ(ChildNames(*window).size(), 1u);
  HuxWindowObject* button = window->FindByStringID(ChildNames(*window)[0].c_str());
  const HuxRegionStruct cells(button->GetRegion(), 0);
  EXPECT_EQ(cells.left, 3);
  EXPECT_EQ(cells.top, 2);
  EXPECT_EQ(cells.right - cells.left + 1, 15) << "its size kept";
  EXPECT_EQ(Changes(window), changes + 1);
  EXPECT_NE(Entry(std::string("~HuxWindow~W~") + button->stringID), nullptr);
  EXPECT_EQ(control->selection, button);
  EXPECT_EQ(sheet->editedObject, button);
  // A choice is good for one placing: the type moves to the previous one, from where a secondary
  // press can bring it back.
  EXPECT_STREQ(control->paletteType, "");
  EXPECT_STREQ(control->previousPaletteType, "HuxButton");
}

// A press on the selected designed window: in edit mode the framework's
// handling of the press asks for the selection and the placing itself, so
// the object is placed once and stays selected, and a secondary press
// swaps the palette once.
TEST_F(EditingTest, APressOnTheSelectedDesignedWindowPlacesOnceAndTheNewObjectStaysSelected) {
  // The real designed window instead of a twin, because the path under test is its own handling of
  // a press in edit mode.
  auto* window = new DesignerWindow(0, 0, 40, 10);
  window->SetStringID("W");
  Manager().Add(window, nullptr);
  ASSERT_EQ(window->SendSelf(D_STORE), D_STORE);
  // D_EDIT both selects the window and sets its edit mode; SelectObject alone is not relied on for
  // the edit mode.
  window->SendSelf(D_EDIT);
  ASSERT_EQ(control->selection, window);
  ASSERT_EQ(window->editMode, 1);
  Choose("HuxButton");
  HuxEventStruct press(30, 0x1100u, 2, 16, 20);
  EXPECT_EQ(window->HandleEvent(press), 1003);
  const std::vector<std::string> placed = ChildNames(*window);
  ASSERT_EQ(placed.size(), 1u) << "one press, one object";
  EXPECT_EQ(control->selection, window->FindByStringID(placed[0].c_str()));
  EXPECT_EQ(sheet->editedObject, control->selection);
  EXPECT_STREQ(control->paletteType, "");

  // The placing moved the selection to the new button, so the window has to be put into edit mode
  // again before the second press.
  window->SendSelf(D_EDIT);
  ASSERT_EQ(window->editMode, 1);
  HuxEventStruct secondary(30, 0x2200u, 2, 16, 20);
  EXPECT_EQ(window->HandleEvent(secondary), 1006);
  // After the placing the chosen type is empty and the previous one is HuxButton. One swap brings
  // HuxButton back; a second swap for the same press would leave the choice empty again.
  EXPECT_STREQ(control->paletteType, "HuxButton") << "the type placed last comes back";
  EXPECT_EQ(ChildNames(*window).size(), 1u);
}

TEST_F(EditingTest, PlacingIntoAnObjectThatRefusesBeepsAndStoresNothing) {
  const HuxLocalTimeStruct now = {2026, 3, 7, 9, 5, 4, 12};
  HuxHeadless::state.fixedLocalTime = &now;
  // One object the window does not take, and one object offered to a button. In both cases the
  // place refuses after the object has been made, so the test checks that neither memory,
  // document, counts nor palette keep a trace of the attempt.
  struct Case {
    const char* type;
    bool inButton;  // the selection is a button, which holds nothing
    const char* name;
  } cases[] = {{"HuxPopUpItem", false, "Item"}, {"HuxButton", true, "HuxButton37954120"}};
  for (const Case& c : cases) {
    Open();
    // Open made a new persistence that knows plain twins, so the test's read functions are
    // registered again.
    control->documentPersistence->AddObjectClass("HuxButton", 2, &ReadButton);
    control->documentPersistence->AddObjectClass("HuxPopUpItem", 19, &ReadPopUpItem);
    auto* window = new DesignerWindow(0, 0, 40, 10);
    window->SetStringID("W");
    Manager().Add(window, nullptr);
    window->SendSelf(D_STORE);
    HuxWindowObject* target = window;
    if (c.inButton) {
      target = NewButton("B");
      window->Add(target);
    }
    control->SelectObject(target);
    Choose(c.type);
    const int32_t changes = Changes(window);
    // The document's own count, kept by the control apart from the window's; a refusal must move
    // neither.
    const int32_t documentChanges = control->changeCount;
    const int beeps = Beeps();
    const int children = window->Count();
    Place();
    EXPECT_EQ(Beeps(), beeps + 1) << c.type;
    EXPECT_EQ(window->Count(), children);
    EXPECT_EQ(Changes(window), changes) << c.type;
    EXPECT_EQ(control->changeCount, documentChanges);
    EXPECT_EQ(control->selection, target);
    EXPECT_STREQ(control->paletteType, c.type) << "still chosen";
    // In the second case the selected button itself must still be in the window; in the first
    // there never was one.
    EXPECT_EQ(window->FindByStringID("B") != nullptr, c.inButton);
    // The object's entry would lie below the selection, so the path runs through the button B when
    // the button is the target.
    const std::string stored = std::string(c.inButton ? "~HuxWindow~W~B~" : "~HuxWindow~W~") + c.name;
    EXPECT_EQ(Entry(stored), nullptr) << stored;
  }
  HuxHeadless::state.fixedLocalTime = nullptr;
}

// Three reasons to place nothing: a selection without a type, a type without a selection, and a
// type that no class is registered for. The middle one also shows that placing copes with a null
// selection.
TEST_F(EditingTest, WithoutSelectionOrTypeNothingIsPlaced) {
  TwinWindow* window = StoredWindow();
  control->paletteType[0] = '\0';
  Place();
  control->SelectObject(nullptr);
  Choose("HuxButton");
  Place();
  Choose("HuxNoSuchClass");
  control->SelectObject(window);
  Place();
  EXPECT_TRUE(ChildNames(*window).empty());
}

TEST_F(EditingTest, NamesThatThePlaceHoldsGetASuffixWithinSixtyThreeCharacters) {
  const HuxLocalTimeStruct now = {2026, 11, 1, 9, 5, 4, 12};
  HuxHeadless::state.fixedLocalTime = &now;
  // The read functions cover a name that is free at first, one that is too long and none at all.
  // The suffix counts towards the limit of 63: "_2" takes 2 characters, so 61 of the 70 remain
  // before it. An unnamed object is named by its class and the time stamp, then treated like the
  // others.
  struct Case {
    HuxObjectReadFunction read;
    std::vector<std::string> names;
  } cases[] = {
      {&ReadButton, {"HuxButton11195412" "0", "HuxButton11195412" "0_2", "HuxButton11195412" "0_3"}},
      {&ReadLongNamedButton, {std::string(63, 'B'), std::string(61, 'B') + "_2", std::string(61, 'B') + "_3"}},
      {&ReadUnnamedButton, {"HuxButton11195412" "0", "HuxButton11195412" "0_2"}},
  };
  for (const Case& c : cases) {
    Open();
    control->documentPersistence->AddObjectClass("HuxButton", 2, c.read);
    TwinWindow* window = StoredWindow();
    for (size_t i = 0; i < c.names.size(); ++i) {
      // Placing selects the new button, which holds nothing, so the window is selected again
      // before the next one.
      control->SelectObject(window);
      Choose("HuxButton");
      Place(1, static_cast<int32_t>(i));
    }
    EXPECT_EQ(ChildNames(*window), c.names);
    for (const std::string& name : c.names) EXPECT_NE(Entry("~HuxWindow~W~" + name), nullptr) << name;
  }
  HuxHeadless::state.fixedLocalTime = nullptr;
}

// ---------------------------------------------------------------- paste

TEST_F(EditingTest, PasteGoesNearTheMiddleOfTheSelectionInTheClipboardsCoordinates) {
  struct Case {
    int32_t coordinateType;
    int32_t left, top;
  } cases[] = {{2, 136, 92}, {0, 17, 5}};
  for (const Case& c : cases) {
    Open();
    auto* window = new TwinWindow(0, 0, 400, 200);
    window->SetCoordinateType(2);
    window->SetStringID("W");
    Shown(window);
    window->SendSelf(D_STORE);
    control->SelectObject(window);
    auto* copied = new TwinButton(0, 0, c.coordinateType == 2 ? 120 : 15, c.coordinateType == 2 ? 16 : 1, "copied");
    copied->SetCoordinateType(c.coordinateType);
    // Put there directly, so the test depends on pasting alone and not on copy or cut. The object
    // carries no string ID, as after a real copy.
    control->clipboard = copied;
    EXPECT_EQ(Send(D_PASTE), D_PASTE);
    ASSERT_EQ(ChildNames(*window).size(), 1u) << c.coordinateType;
    const HuxRegionStruct placed = window->FindByStringID(ChildNames(*window)[0].c_str())->GetRegion();
    EXPECT_EQ(placed.coordinateType, c.coordinateType);
    EXPECT_EQ(placed.left, c.left) << c.coordinateType;
    EXPECT_EQ(placed.top, c.top) << c.coordinateType;
    EXPECT_EQ(control->clipboard, copied) << "pasting keeps the clipboard";
  }
}

TEST_F(EditingTest, TwoPastesInOneTickKeepBothObjects) {
  const HuxLocalTimeStruct now = {2026, 3, 7, 9, 5, 4, 12};
  HuxHeadless::state.fixedLocalTime = &now;
  TwinWindow* window = StoredWindow();
  control->clipboard = new TwinButton(0, 0, 15, 1, "copied");
  for (int i = 0; i < 2; ++i) {
    // Both pastes must go into the window and not into the object pasted first.
    control->SelectObject(window);
    Send(D_PASTE);
  }
  // Both copies take their name from the class and the same stamp, 3, 7, 9, 5, 4, 12 and 0 run
  // together. Without the suffix the second would claim the first one's entry in the document.
  EXPECT_EQ(ChildNames(*window), (std::vector<std::string>{"HuxButton37954120", "HuxButton37954120_2"}));
  EXPECT_NE(Entry("~HuxWindow~W~HuxButton37954120"), nullptr);
  EXPECT_NE(Entry("~HuxWindow~W~HuxButton37954120_2"), nullptr);
  HuxHeadless::state.fixedLocalTime = nullptr;
}

// ---------------------------------------------------------------- copy and cut

TEST_F(EditingTest, CutTakesTheObjectOutOfItsWindowTheDocumentAndTheBrowser) {
  // Made before the window and the button, so that the item found below was added by the placing.
  HuxBrowser& browser = Browser();
  TwinWindow* window = StoredWindow();
  Choose("HuxButton");
  Place();
  // Placing leaves the new object selected, which makes it the object that the cut takes.
  HuxWindowObject* button = control->selection;
  ASSERT_NE(button, nullptr);
  const std::string path = std::string("~HuxWindow~W~") + button->stringID;
  ASSERT_NE(browser.FindItem(path.c_str()), nullptr);
  const int32_t changes = Changes(window);
  EXPECT_EQ(Send(D_CUT), D_CUT);
  EXPECT_EQ(Entry(path), nullptr);
  EXPECT_EQ(browser.FindItem(path.c_str()), nullptr);
  EXPECT_TRUE(ChildNames(*window).empty());
  EXPECT_EQ(Changes(window), changes + 1);
  EXPECT_EQ(control->selection, nullptr);
  EXPECT_EQ(sheet->editedObject, nullptr);
  ASSERT_NE(control->clipboard, nullptr);
  EXPECT_EQ(control->clipboard->numberID, 0);
  // Nameless, as null or as empty text, so that a paste gives the object a name of its own instead
  // of bringing the old one back.
  EXPECT_TRUE(control->clipboard->stringID == nullptr || *control->clipboard->stringID == '\0');
  EXPECT_FALSE(Disabled("PASTE_OPTION"));
  EXPECT_FALSE(Disabled("PASTE_OBJECT_BUTTON"));
  // The placing had left HuxButton as the previous type. A cut empties both, so neither a press
  // nor a swap offers the palette's object while something waits to be pasted. The next test shows
  // the reverse: choosing a type empties the clipboard.
  EXPECT_STREQ(control->paletteType, "");
  EXPECT_STREQ(control->previousPaletteType, "");
}

TEST_F(EditingTest, CopyKeepsTheSelectionAndAPaletteChoiceEmptiesTheClipboard) {
  TwinWindow* window = StoredWindow();
  TwinButton* button = NewButton("B");
  window->Add(button);
  control->SelectObject(button);
  EXPECT_EQ(Send(D_COPY), D_COPY);
  EXPECT_EQ(control->selection, button);
  EXPECT_EQ(button->parent, window);
  ASSERT_NE(control->clipboard, nullptr);
  // The clipboard holds a duplicate; the original stays in its window.
  EXPECT_NE(control->clipboard, button);
  EXPECT_EQ(button->paletteData, selectionPalette) << "highlighted again";
  // The palette's button names the class by its string ID, so a button with that ID stands in as
  // the source of the event.
  HuxButton choice(0, 0, 5, 1, "palette");
  choice.SetStringID("HuxButton");
  Send(D_PALETTE_CHOICE, &choice);
  EXPECT_EQ(control->clipboard, nullptr);
  EXPECT_TRUE(Disabled("PASTE_OPTION"));
}

// ---------------------------------------------------------------- delete

TEST_F(EditingTest, DeletingAsksFirstAndOnlyYesDeletesLettingGoOfTheSelectionInside) {
  // Closing the question counts as No. The deletion goes ahead on Yes alone, and in the other
  // cases document, window, selection and sheet all stay as they were.
  struct Case {
    int32_t answer;
    bool deleted;
  } cases[] = {{S_DLG_NO, false}, {S_CLOSE, false}, {S_DLG_YES, true}};
  for (const Case& c : cases) {
    Open();
    control->documentPersistence->AddObjectClass("HuxButton", 2, &ReadButton);
    TwinWindow* window = StoredWindow();
    control->AddWindowListEntry(window);
    TwinButton* button = NewButton("B");
    window->Add(button);
    // Stored again because the button was added after StoredWindow had written the window; without
    // this it has no entry to delete.
    window->SendSelf(D_STORE);
    ASSERT_NE(Entry("~HuxWindow~W~B"), nullptr);
    // Puts the button into the sheet as well as into the selection, so that letting go of both can
    // be checked.
    button->SendSelf(D_EDIT);
    ASSERT_EQ(control->selection, button);
    HuxHeadless::state.modalWindows.clear();
    // Queued before the command, because the question is asked and answered while Send is still
    // running.
    HuxHeadlessQueueModalAnswer(c.answer);
    const int beeps = Beeps();
    EXPECT_EQ(Send(D_DELETE), D_DELETE);
    EXPECT_EQ(DeleteQuestions(), 1) << c.answer;
    ASSERT_FALSE(HuxHeadless::state.modalWindows.empty());
    EXPECT_EQ(HuxHeadless::state.modalWindows.back().message,
              "About to delete object B and all of its subobjects, if any.\n"
              "Are you sure you want to delete the object?");
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(Entry("~HuxWindow~W~B") == nullptr, c.deleted) << c.answer;
    EXPECT_EQ(window->FindByStringID("B") == nullptr, c.deleted);
    EXPECT_EQ(control->selection == nullptr, c.deleted) << c.answer;
    EXPECT_EQ(sheet->editedObject == nullptr, c.deleted) << c.answer;
    // The window itself, with the selection inside it.
    if (c.deleted) {
      TwinButton* other = NewButton("C");
      window->Add(other);
      other->SendSelf(D_EDIT);
      // DeleteObject asks by itself, also when called with a path, so this deletion needs an
      // answer of its own.
      HuxHeadlessQueueModalAnswer(S_DLG_YES);
      control->DeleteObject("~HuxWindow~W");
      EXPECT_EQ(Manager().IndexOf(window), -1);
      EXPECT_EQ(Entry("~HuxWindow~W"), nullptr);
      // The selection was C, a child of the deleted window and not the object named in the path.
      EXPECT_EQ(control->selection, nullptr);
      EXPECT_EQ(sheet->editedObject, nullptr);
      EXPECT_TRUE(designertest::WindowListEntries(*control).empty());
    }
  }
}

TEST_F(EditingTest, DeletingAnObjectOfAnotherClassDirectoryLeavesAWindowOfItsNameOpen) {
  TwinWindow* window = StoredWindow("MAIN");
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  // The last part of the path equals the window's name but the class directory differs. Open
  // windows must be matched by the whole path, not by the name.
  control->DeleteObject("~HuxBitmapData~MAIN");
  EXPECT_NE(Manager().IndexOf(window), -1);
  EXPECT_EQ(control->selection, window);
  EXPECT_NE(Entry("~HuxWindow~MAIN"), nullptr);
}

// A container shows an object read from the document apart from its window. When the window goes,
// the container over an object below it must go too, together with its entry in the window list.
TEST_F(EditingTest, DeletingClosesTheContainersShowingAnObjectBelow) {
  TwinWindow* window = StoredWindow();
  TwinButton* button = NewButton("B");
  window->Add(button);
  window->SendSelf(D_STORE);
  std::unique_ptr<HuxWindowObject> read(ReadStored("~HuxWindow~W"));
  auto* hosted = dynamic_cast<HuxWindow*>(read.get())->FindByStringID("B");
  // An object has one parent, so it leaves the window that was read before the container takes it.
  // That window is then destroyed at the end of the test without the button.
  dynamic_cast<HuxWindow*>(read.get())->Subtract(hosted);
  auto* container = new ObjectContainer(0, 0, 20, 5, hosted, "HuxWindow~W");
  container->Add(hosted);
  Manager().Add(container, nullptr);
  control->AddWindowListEntry(container);
  hosted->SendSelf(D_EDIT);
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  control->DeleteObject("~HuxWindow~W");
  EXPECT_EQ(Manager().IndexOf(container), -1);
  EXPECT_EQ(Manager().IndexOf(window), -1);
  EXPECT_EQ(sheet->editedObject, nullptr);
  EXPECT_TRUE(designertest::ListedWindows(*control).empty());
}

TEST_F(EditingTest, TheFieldOfASpinControlIsNotDeletedByItself) {
  TwinWindow* window = StoredWindow();
  auto* spin = new HuxSpinControl(1, 1, 10);
  spin->SetStringID("SPIN");
  TwinButton* field = NewButton("COUNT");
  spin->Add(field);
  window->Add(spin);
  control->SelectObject(field);
  HuxHeadless::state.modalWindows.clear();
  Send(D_DELETE);
  // The refusal comes before the question, so no answer is queued here.
  EXPECT_EQ(DeleteQuestions(), 0);
  EXPECT_EQ(field->parent, spin);
}

// ---------------------------------------------------------------- enabling

TEST_F(EditingTest, TheSelectionEnablesTheCommandsItsPlaceAllows) {
  // Each row gives the commands expected for one kind of selection. A window can be deleted and
  // copied here only while the hierarchy editor is open on it, and it is never cut. The tab order
  // belongs to a designed window, so it is off for an object hosted in a container.
  struct Case {
    const char* where;
    bool deleteAndCopy, cut, tabOrder;
  } cases[] = {
      {"window", false, false, true},  {"child", true, true, true},         {"spin field", false, false, true},
      {"hosted", true, false, false},  {"editor open, window", true, false, true},
  };
  for (const Case& c : cases) {
    Open();
    const std::string where = c.where;
    TwinWindow* window = StoredWindow();
    bool stored = false;
    // Tests for the prefix "editor". The editor is opened on the same window that gets selected,
    // so the selection must not close it.
    if (where.rfind("editor", 0) == 0) Manager().Add(new FakeEditor("~HuxWindow~W", &stored), nullptr);
    HuxWindowObject* selected = window;
    if (where == "child") {
      selected = NewButton("B");
      window->Add(selected);
    } else if (where == "spin field") {
      auto* spin = new HuxSpinControl(1, 1, 10);
      selected = NewButton("COUNT");
      spin->Add(selected);
      window->Add(spin);
    } else if (where == "hosted") {
      selected = NewButton("B");
      auto* container = new ObjectContainer(0, 0, 20, 5, selected, "HuxWindow~W");
      container->Add(selected);
      Manager().Add(container, nullptr);
    }
    // StoredWindow has already selected the window, before the editor was added. Going through no
    // selection makes the next call a real change, so the commands are worked out for the state
    // set up here.
    control->SelectObject(nullptr);
    control->SelectObject(selected);
    for (const char* name : {"DELETE_OBJECT_OPTION", "COPY_OBJECT_OPTION", "COPY_OBJECT_BUTTON"})
      EXPECT_EQ(Disabled(name), !c.deleteAndCopy) << c.where << " " << name;
    for (const char* name : {"CUT_OBJECT_OPTION", "CUT_OBJECT_BUTTON"})
      EXPECT_EQ(Disabled(name), !c.cut) << c.where << " " << name;
    EXPECT_EQ(Disabled("TAB_ORDER_OPTION"), !c.tabOrder) << c.where;
    EXPECT_FALSE(stored) << "the editor of the selection's window stays";
    control->SelectObject(nullptr);
    for (const char* name : {"DELETE_OBJECT_OPTION", "COPY_OBJECT_OPTION", "CUT_OBJECT_OPTION", "TAB_ORDER_OPTION"})
      EXPECT_TRUE(Disabled(name)) << c.where << " " << name << " without a selection";
  }
}

// The editor may stay while the selection remains in its window. Selecting in another window
// stores the editor first and then closes it, so the changes made in it are not lost.
TEST_F(EditingTest, SelectingInAnotherWindowStoresAndClosesTheHierarchyEditor) {
  TwinWindow* window = StoredWindow();
  TwinWindow* other = Shown(NewWindow("OTHER"));
  bool stored = false;
  auto* editor = new FakeEditor("~HuxWindow~W", &stored);
  Manager().Add(editor, nullptr);
  control->SelectObject(window);
  EXPECT_FALSE(stored);
  EXPECT_NE(Manager().IndexOf(editor), -1);
  control->SelectObject(other);
  EXPECT_TRUE(stored);
  // Looked up by its string ID, because the editor is gone and its pointer must not be used.
  EXPECT_EQ(Manager().FindByStringID("HuxHierarchyEditor"), nullptr);
  EXPECT_EQ(control->selection, other);
}

// ---------------------------------------------------------------- the window list

TEST_F(EditingTest, WindowListNumbersAreNotGivenAgainAndAnEmptyListDisablesItsCommands) {
  TwinWindow* a = Shown(NewWindow("A"));
  TwinWindow* b = Shown(NewWindow("B"));
  TwinWindow* c = Shown(NewWindow("C"));
  // The entries take their text from the title, and NewWindow gives none, so each window gets its
  // string ID as title.
  for (HuxWindow* window : {static_cast<HuxWindow*>(a), static_cast<HuxWindow*>(b), static_cast<HuxWindow*>(c)})
    window->AddDecorations(new HuxStringData(window->stringID));
  for (const char* name : kListOptions) EXPECT_TRUE(Disabled(name)) << name;
  control->AddWindowListEntry(a);
  for (const char* name : kListOptions) EXPECT_FALSE(Disabled(name)) << name;
  control->AddWindowListEntry(b);
  EXPECT_EQ(designertest::WindowListEntries(*control), (std::vector<std::string>{"1 A|A", "2 B|B"}));
  control->RemoveWindowListEntry(a);
  control->AddWindowListEntry(c);
  // B keeps its number when A leaves, and C, now the second entry, is numbered 2 as well. Entries
  // already listed are not numbered anew.
  EXPECT_EQ(designertest::WindowListEntries(*control), (std::vector<std::string>{"2 B|B", "2 C|C"}));
  control->RemoveWindowListEntry(a);  // no entry: nothing
  // The entry of b now stands for a and shows the title without a number. From here it is removed
  // through a, not b.
  control->RenameWindowListEntry(b, a);
  EXPECT_EQ(designertest::WindowListEntries(*control), (std::vector<std::string>{"A|A", "2 C|C"}));
  control->RemoveWindowListEntry(a);
  for (const char* name : kListOptions) EXPECT_FALSE(Disabled(name)) << name << " while one is listed";
  control->RemoveWindowListEntry(c);
  EXPECT_TRUE(designertest::WindowListEntries(*control).empty());
  for (const char* name : kListOptions) EXPECT_TRUE(Disabled(name)) << name;
}

TEST_F(EditingTest, AnEntryBringsItsWindowBackAndGivesItTheFocus) {
  auto* window = new designertest::DesignedWindow("A", false, nullptr);
  Manager().Add(window, nullptr);
  control->AddWindowListEntry(window);
  auto* windowMenu = dynamic_cast<HuxMenuItem*>(control->FindByStringID("WINDOW_OPTION"));
  // The newest entry is the last in the Window menu; the menu's own commands come before it.
  HuxWindowObject* entry = windowMenu->menu.last != nullptr ? static_cast<HuxWindowObject*>(windowMenu->menu.last)
                                                            : nullptr;
  ASSERT_NE(entry, nullptr);
  window->minimized = 1;
  EXPECT_EQ(Send(D_ACTIVATE_WINDOW, entry), D_ACTIVATE_WINDOW);
  // Sending the entry must reach the minimized window as a restore; the window notes the codes it
  // receives.
  EXPECT_NE(std::find(window->codes.begin(), window->codes.end(), S_RESTORE), window->codes.end());
  // An entry whose window went does nothing.
  delete Manager().Subtract(window);
  EXPECT_EQ(Send(D_ACTIVATE_WINDOW, entry), D_ACTIVATE_WINDOW);
}

}  // namespace

// ---------------------------------------------------------------- the real main window

#ifdef VORN_DESIGNER_RESOURCE

namespace {

// The designer's own main window, sheet and browser from its resource file:
// a new window listed in its Window menu and an object placed into it.
class RealEditingTest : public designertest::AppTest {
 protected:
  RealEditingTest() {
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 16;
    Start();
    globalDisplay->columns = 1024;
    storage.reset(new HuxStorage(VORN_DESIGNER_RESOURCE, HUX_STORAGE_READ));
    persistence.reset(new HuxObjectPersistence(storage.get(), frameworkDataTable, frameworkObjectTable));
    // Added on top of the framework's tables, and before the control is read, since reading needs
    // the class to be known.
    persistence->AddObjectClass(CoolButton::className, CoolButton::classID, CoolButton::Read);
    savedPersistence = resourcePersistence;
    savedStorage = resourceStorage;
    // The globals point to the designer's resource before the control is made, because the sheet
    // and browser that it opens are read through them.
    resourcePersistence = persistence.get();
    resourceStorage = storage.get();
    control = new DesignerControl("DesignerControl", persistence.get());
    Manager().Add(control, nullptr);
  }
  ~RealEditingTest() override {
    // Collected first, because Subtract changes the list that the loop walks. The opened windows
    // go while the control still exists, then the control lets go of the deleted browser and sheet
    // before it is deleted itself.
    std::vector<HuxWindowObject*> opened;
    for (HuxWindowObject* window : Manager().Children())
      if (window != control) opened.push_back(window);
    for (HuxWindowObject* window : opened) delete Manager().Subtract(window);
    control->browser = nullptr;
    control->propertySheet = nullptr;
    delete Manager().Subtract(control);
    application.reset();
    // Put back while the fixture's own storage and persistence still exist; those members are
    // destroyed after this body has run.
    resourcePersistence = savedPersistence;
    resourceStorage = savedStorage;
  }
  int32_t Send(int32_t code) {
    HuxEventStruct event(code, 0);
    return control->HandleEvent(event);
  }

  std::unique_ptr<HuxStorage> storage;
  // Declared after the storage it reads from, so it is destroyed first.
  std::unique_ptr<HuxObjectPersistence> persistence;
  HuxObjectPersistence* savedPersistence = nullptr;
  HuxStorage* savedStorage = nullptr;
  DesignerControl* control = nullptr;
};

TEST_F(RealEditingTest, ANewWindowIsListedInTheWindowMenuAndTakesAPlacedObject) {
  // The file does not exist yet in the temporary directory. Opening it also brings up the sheet
  // and the browser, which the test uses without making them.
  ASSERT_EQ(control->OpenFile(temp.Path("real.vrn").c_str(), 0), 0);
  ASSERT_NE(control->propertySheet, nullptr);
  Send(D_NEW_WINDOW);
  auto* window = dynamic_cast<DesignerWindow*>(Manager().first);
  ASSERT_NE(window, nullptr);
  const std::string name = window->stringID;
  EXPECT_EQ(designertest::WindowListEntries(*control), std::vector<std::string>{"1 Edit Window|" + name});
  EXPECT_FALSE(control->FindByStringID("CLEAR_WIN_OPTION")->disabled);
  EXPECT_EQ(control->propertySheet->editedObject, window);
  std::snprintf(control->paletteType, sizeof control->paletteType, "%s", "HuxWindowObject");
  HuxPositionStruct position;
  position.column = 2;
  position.line = 1;
  control->PlaceObject(position, D_PLACE_OBJECT);
  // As with the twins, the placed object becomes the selection, which is how the test finds it.
  HuxWindowObject* placed = control->selection;
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->parent, window);
  EXPECT_EQ(std::string(placed->stringID).rfind("HuxWindowObject", 0), 0u) << placed->stringID;
  EXPECT_EQ(control->propertySheet->editedObject, placed);
  EXPECT_NE(control->documentStorage->ResolvePath(("~HuxWindow~" + name + "~" + placed->stringID).c_str()),
            nullptr);
  // The browser has to follow the placing without being opened again: it was there before the
  // window existed.
  EXPECT_NE(control->browser->FindItem(("~HuxWindow~" + name + "~" + placed->stringID).c_str()), nullptr);
}

}  // namespace
#endif
