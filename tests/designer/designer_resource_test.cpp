// The built resource file of the designer, read back as the designer reads
// it: the main window "DesignerControl" through a persistence with the
// framework's tables and the tool-bar button class, with every child the
// main window looks up, each command's item and button sending its code,
// the menus that end with a separator, the tool-bar pictures, the object
// palette and the help topics; the property sheet's window with Apply and
// Undo; the password dialogs with their masked fields, OK and Cancel; and
// the builder giving the same bytes on every run.
#ifdef VORN_DESIGNER_RESOURCE

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../foundation/file_test_support.hpp"
#include "../objects/button_test_support.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/ui/CoolButton.hpp"
#include "editors/DesignerHelpTables.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxChartStub.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxHelpTopics.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxWindow.hpp"

namespace {

// The children the main window finds by name and enables or disables, its
// recent-file and window-list menus and its help bar.
const char* const kLookedUp[] = {
    "UNDO_OPTION", "UNDO_BUTTON", "FILE_SAVEAS_OPTION", "FILE_SAVE_OPTION", "FILE_CLOSE_OPTION",
    "PASSWORD_OPTION", "CODE_GENERATION_OPTION", "CUT_OBJECT_OPTION", "COPY_OBJECT_OPTION", "PASTE_OPTION",
    "CUT_OBJECT_BUTTON", "COPY_OBJECT_BUTTON", "PASTE_OBJECT_BUTTON", "DELETE_OBJECT_OPTION", "TAB_ORDER_OPTION",
    "HELP_CONTEXT_OPTION", "CREATE_IMAGE_OPTION", "CLEAR_WIN_OPTION", "RESTORE_WIN_OPTION",
    "MINIMIZE_WIN_OPTION", "TEST_RESOURCE_OPTION", "FILE_OPT", "WINDOW_OPTION", "HELP_OBJECT_STRING",
};

// What each command's item or button sends.
struct Command {
  // The string ID the object is found by, not the text it shows.
  const char* name;
  int32_t code;
};
// Cut, copy, paste and undo are listed twice, once for the menu item and once for the tool-bar
// button, so that both ways to a command are held to the same code.
const Command kCommands[] = {
    {"FILE_NEW_OPTION", D_FILE_NEW},
    {"FILE_OPEN_OPTION", D_FILE_OPEN},
    {"FILE_SAVE_OPTION", D_FILE_SAVE},
    {"FILE_SAVEAS_OPTION", D_FILE_SAVE_AS},
    {"FILE_CLOSE_OPTION", D_FILE_CLOSE},
    {"PASSWORD_OPTION", D_CHANGE_PASSWORD},
    {"CODE_GENERATION_OPTION", D_GENERATE_CODE},
    {"FILE_EXIT_OPTION", S_EXIT},
    {"UNDO_OPTION", D_UNDO},
    {"CUT_OBJECT_OPTION", D_CUT},
    {"COPY_OBJECT_OPTION", D_COPY},
    {"PASTE_OPTION", D_PASTE},
    {"DELETE_OBJECT_OPTION", D_DELETE},
    {"TAB_ORDER_OPTION", D_TAB_ORDER},
    {"APPLICATION_DATA_OPTION", D_APPLICATION_DATA},
    {"HELP_CONTEXT_OPTION", D_NEW_HELP_CONTEXT},
    {"CREATE_IMAGE_OPTION", D_NEW_IMAGE},
    {"NEW_WINDOW_OPTION", D_NEW_WINDOW},
    {"NEW_DIALOG_WINDOW_OPTION", D_NEW_DIALOG_WINDOW},
    {"NEW_MDI_WINDOW_OPTION", D_NEW_MDI_WINDOW},
    {"NEW_SCROLLED_WINDOW_OPTION", D_NEW_SCROLLED_WINDOW},
    {"NEW_MESSAGE_WINDOW_OPTION", D_NEW_MESSAGE_WINDOW},
    {"MINIMIZE_WIN_OPTION", D_MINIMIZE_ALL_WINDOWS},
    {"RESTORE_WIN_OPTION", D_RESTORE_ALL_WINDOWS},
    {"CLEAR_WIN_OPTION", D_CLOSE_ALL_WINDOWS},
    {"TEST_RESOURCE_OPTION", D_TEST_MODE},
    {"HELP_CONTENTS_OPTION", S_HELP},
    {"CUT_OBJECT_BUTTON", D_CUT},
    {"COPY_OBJECT_BUTTON", D_COPY},
    {"PASTE_OBJECT_BUTTON", D_PASTE},
    {"UNDO_BUTTON", D_UNDO},
};

// Every class the palette offers: what a designed window, bar, list, tree
// or menu accepts of the classes the designer makes new objects of.
const char* const kPlaceable[] = {
    "HuxPrompt", "HuxString", "HuxFormattedString", "HuxText", "HuxInteger", "HuxReal", "HuxBignum", "HuxDate",
    "HuxTime", "HuxUTime", "HuxButton", "HuxGroup", "HuxIcon", "HuxImage", "HuxComboBox", "HuxVtList", "HuxHzList",
    "HuxTreeList", "HuxTreeItem", "HuxTable", "HuxSpinControl", "HuxScrollBar", "HuxProgressBar", "HuxNotebook",
    "HuxWindow", "HuxScrolledWindow", "HuxToolBar", "HuxStatusBar", "HuxPullDownMenu", "HuxPullDownItem",
    "HuxPopUpItem", "HuxChart", "HuxWindowObject",
};

// These four are also in kCommands, which covers what they send; this list is for how they look,
// and its length is the number of different pictures expected.
const char* const kToolButtons[] = {"CUT_OBJECT_BUTTON", "COPY_OBJECT_BUTTON", "PASTE_OBJECT_BUTTON", "UNDO_BUTTON"};

// Every object of a window: its support objects and children, and the
// items of each menu item's own menu, at any depth.
void Visit(HuxWindowObject* object, const std::function<void(HuxWindowObject*)>& visit) {
  // Accepting null here lets the recursion hand on any pointer without a check of its own.
  if (object == nullptr) return;
  visit(object);
  // The menu is a member of its item, so it is visited as a window in its own right and its
  // entries are then reached through that window's lists. Without this step the options inside the
  // pull-down menus would be missed.
  if (auto* item = dynamic_cast<HuxMenuItem*>(object)) Visit(&item->menu, visit);
  if (auto* window = dynamic_cast<HuxWindow*>(object))
    for (HuxObjectRange<> objects : {window->SupportObjects(), window->Children()})
      for (HuxWindowObject* inner : objects) Visit(inner, visit);
}

// Menu items count as buttons here as well, since the cast accepts every class derived from
// HuxButton. The pointers still belong to the window and are good only while it lives.
std::vector<HuxButton*> Buttons(HuxWindow& window) {
  std::vector<HuxButton*> buttons;
  Visit(&window, [&](HuxWindowObject* object) {
    if (auto* button = dynamic_cast<HuxButton*>(object)) buttons.push_back(button);
  });
  return buttons;
}

// The colours a picture's pixels use, each one of the 16 or transparent.
std::set<uint8_t> PictureColours(const std::string& pixels, const std::string& name) {
  std::set<uint8_t> colours;
  for (char p : pixels) {
    // A plain char may be signed, in which case the transparent value 0xFF would read as -1; the
    // cast makes it 255 before it is compared and stored.
    const auto colour = static_cast<uint8_t>(p);
    // The value is printed as an int because a uint8_t would come out as a character. A bad colour
    // is reported but still added, so the callers' counts include it.
    EXPECT_TRUE(colour < 16 || colour == 0xFF) << name << " " << int{colour};
    colours.insert(colour);
  }
  return colours;
}

// Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
// string and no error, so a caller comparing two files must first make sure that one of them is
// not empty.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opens the built resource file afresh for each test and reads the main window from it. The
// persistence works on the storage and the window is read through the persistence, so they are set
// up in that order and released in reverse. Tests that need another window read it through the
// same persistence and own the result themselves.
class DesignerResource : public buttontest::ButtonTest {
 protected:
  void SetUp() override {
    storage.reset(new HuxStorage(VORN_DESIGNER_RESOURCE, HUX_STORAGE_READ));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use storage,
    // persistence and window without checking them again.
    ASSERT_EQ(storage->error, 0) << VORN_DESIGNER_RESOURCE;
    persistence.reset(new HuxObjectPersistence(storage.get(), frameworkDataTable, frameworkObjectTable));
    // Has to come before the window is read: the tool bar and the palette hold objects of this
    // class, and the persistence needs its read function to make them.
    persistence->AddObjectClass(CoolButton::className, CoolButton::classID, CoolButton::Read);
    // The cast is unchecked, so the name must be that of a window. A null result and an error left
    // in the window are separate failures, and both are tested below.
    window.reset(static_cast<HuxWindow*>(HuxWindow::Read("DesignerControl", persistence.get())));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->error, 0);
    // Several tests go on to read more objects through this persistence, so its level is expected
    // to be back at 0 once a read is over.
    EXPECT_EQ(persistence->level, 0);
  }
  void TearDown() override {
    // The window goes first and the storage last, so nothing outlives what it was read through;
    // the base class is torn down once all three are gone.
    window.reset();
    persistence.reset();
    storage.reset();
    ButtonTest::TearDown();
  }
  // Gives null both when no object has the name and when the object found is not a button, so one
  // null check in the caller covers the two cases.
  HuxButton* ButtonNamed(const char* name) { return dynamic_cast<HuxButton*>(window->FindByStringID(name)); }

  // Members are destroyed in reverse order of declaration, so this order also releases the window
  // before the persistence and the persistence before the storage.
  std::unique_ptr<HuxStorage> storage;
  std::unique_ptr<HuxObjectPersistence> persistence;
  std::unique_ptr<HuxWindow> window;
};

TEST_F(DesignerResource, HoldsEveryChildTheMainWindowLooksUp) {
  // A missing name does not stop the loop, so one run reports every child that is absent.
  for (const char* name : kLookedUp) EXPECT_NE(window->FindByStringID(name), nullptr) << name;
  // Being there is not enough for these three: the help bar must be a text object, and the two
  // menus must be pull-down items with a menu of their own.
  EXPECT_NE(dynamic_cast<HuxText*>(window->FindByStringID("HELP_OBJECT_STRING")), nullptr) << "the help bar";
  for (const char* name : {"FILE_OPT", "WINDOW_OPTION"})
    EXPECT_NE(dynamic_cast<HuxPullDownItem*>(window->FindByStringID(name)), nullptr) << name;
}

TEST_F(DesignerResource, EachCommandsItemAndButtonSendsItsCode) {
  for (const Command& command : kCommands) {
    HuxButton* button = ButtonNamed(command.name);
    // Fatal because the next lines dereference the button; the first missing command therefore
    // ends the test.
    ASSERT_NE(button, nullptr) << command.name;
    EXPECT_EQ(button->value, command.code) << command.name;
    // The code in value is checked together with this flag, so an object that has the right code
    // but does not send it fails too.
    EXPECT_EQ(button->sendMessage, 1) << command.name;
    EXPECT_NE(button->helpContext, nullptr) << command.name;
  }
}

TEST_F(DesignerResource, NoItemSendsACodeTheDesignerGivesOnlyToItemsItMakes) {
  std::vector<HuxButton*> buttons = Buttons(*window);
  // With no buttons at all the loop below would pass without checking anything.
  ASSERT_FALSE(buttons.empty());
  for (HuxButton* button : buttons)
    for (int32_t reserved : {D_FILE_OPEN_RECENT, D_ACTIVATE_WINDOW, D_END_TEST_MODE})
      EXPECT_NE(button->value, reserved) << (button->stringID != nullptr ? button->stringID : "?");
}

TEST_F(DesignerResource, TheFileAndWindowMenusEndWithASeparator) {
  for (const char* name : {"FILE_OPT", "WINDOW_OPTION"}) {
    auto* item = dynamic_cast<HuxPullDownItem*>(window->FindByStringID(name));
    ASSERT_NE(item, nullptr) << name;
    std::vector<HuxPopUpItem*> entries;
    // The children are gathered in a vector so that both the first and the last entry can be
    // looked at.
    for (HuxPopUpItem* entry : item->menu.Children<HuxPopUpItem>()) entries.push_back(entry);
    // With a single entry, front and back would be the same object and the two checks below would
    // contradict each other.
    ASSERT_GE(entries.size(), 2u) << name;
    EXPECT_EQ(entries.back()->menuType, HuxPopUpItem::kSeparator) << name;
    EXPECT_NE(entries.front()->menuType, HuxPopUpItem::kSeparator) << name;
  }
  // The other menus do not: nothing is added to them.
  for (const char* name : {"EDIT_OPT", "TEST_OPT", "HELP_OPT"}) {
    auto* item = dynamic_cast<HuxPullDownItem*>(window->FindByStringID(name));
    ASSERT_NE(item, nullptr) << name;
    HuxPopUpItem* last = nullptr;
    // Each pass overwrites the pointer, so it ends on the last entry and stays null for an empty
    // menu, which the next assertion catches.
    for (HuxPopUpItem* entry : item->menu.Children<HuxPopUpItem>()) last = entry;
    ASSERT_NE(last, nullptr) << name;
    EXPECT_NE(last->menuType, HuxPopUpItem::kSeparator) << name;
  }
}

TEST_F(DesignerResource, TheToolBarButtonsAreCoolButtonsWithPicturesOfTheirOwn) {
  // Holds the raw pixels of each button, so two buttons with the same picture leave only one
  // element.
  std::set<std::string> pictures;
  for (const char* name : kToolButtons) {
    auto* button = dynamic_cast<CoolButton*>(window->FindByStringID(name));
    ASSERT_NE(button, nullptr) << name;
    // The cast above would also accept a class derived from CoolButton; the class ID pins the
    // exact class.
    EXPECT_EQ(button->GetClassID(), 3999) << name;
    EXPECT_EQ(button->osDraw, 0) << name;
    EXPECT_EQ(button->bordered, 0) << name;
    EXPECT_NE(button->quickTip, nullptr) << name;
    ASSERT_NE(button->bitmapData, nullptr) << name;
    const HuxBitmapStruct& bitmap = button->bitmapData->image;
    // The size checks are fatal because exactly 16 * 16 bytes are copied from the array below.
    ASSERT_EQ(bitmap.width, 16) << name;
    ASSERT_EQ(bitmap.height, 16) << name;
    ASSERT_NE(bitmap.array, nullptr) << name;
    // The length is given explicitly, 256 bytes, because colour 0 is a zero byte and would end the
    // string early if the array were taken as text.
    const std::string pixels(reinterpret_cast<const char*>(bitmap.array), 16 * 16);
    const std::set<uint8_t> colours = PictureColours(pixels, name);
    // A picture of one colour is a blank square. Since one of the colours must be 0xFF, at least
    // two means that some pixel is really drawn.
    EXPECT_GE(colours.size(), 2u) << name << " draws something";
    EXPECT_TRUE(colours.count(0xFF)) << name << " has a transparent background";
    pictures.insert(pixels);
  }
  // Four buttons with different pictures give 4 here; if two shared one, the set would hold 3.
  EXPECT_EQ(pictures.size(), std::size(kToolButtons));
}

TEST_F(DesignerResource, ThePaletteHasOneFlatToolButtonForEachPlaceableClass) {
  for (const char* name : kPlaceable) {
    // The string ID of a palette button is the name of the class it places, so the same list
    // serves to find the buttons and to name the classes.
    HuxButton* button = ButtonNamed(name);
    ASSERT_NE(button, nullptr) << name;
    // The palette's buttons are the designer's flat tool buttons, usable
    // before a document is open.
    ASSERT_NE(dynamic_cast<CoolButton*>(button), nullptr) << name;
    EXPECT_EQ(button->GetClassID(), CoolButton::classID) << name;
    EXPECT_EQ(button->osDraw, 0) << name;
    EXPECT_EQ(button->bordered, 0) << name;
    EXPECT_FALSE(HuxWindowObject::IsDisabled(button, 0)) << name;
    EXPECT_EQ(button->noncurrent, 1) << name << " takes no keyboard focus";
    // All palette buttons send this one code, so the code alone does not say which class was
    // chosen; the buttons differ by their string IDs.
    EXPECT_EQ(button->value, D_PALETTE_CHOICE) << name;
    EXPECT_EQ(button->sendMessage, 1) << name;
    ASSERT_NE(button->helpObjectTip, nullptr) << name;
    EXPECT_STRNE(button->helpObjectTip, "") << name;
    ASSERT_NE(button->stringData, nullptr) << name;
    EXPECT_STRNE(button->stringData->text, "") << name << " shows a caption";
  }
  // The loop above proves that each class has a button; this count proves the reverse. With 33
  // names in the list, a 34th button sending D_PALETTE_CHOICE anywhere in the window fails.
  int choices = 0;
  for (HuxButton* button : Buttons(*window))
    if (button->value == D_PALETTE_CHOICE) ++choices;
  EXPECT_EQ(choices, static_cast<int>(std::size(kPlaceable))) << "no other button chooses a class";
}

TEST_F(DesignerResource, EachPaletteClassIsOneTheDesignerReads) {
  for (const char* name : kPlaceable) {
    // These two are accepted by name alone; every other class must have a row in the framework's
    // object table, which ends at class ID -1.
    bool known = std::string(name) == HuxChart::className || std::string(name) == HuxWindowObject::className;
    for (const HuxReadFunctionStruct* row = frameworkObjectTable; row->classID != -1; ++row)
      if (std::string(row->className) == name) known = true;
    EXPECT_TRUE(known) << name;
  }
}

TEST_F(DesignerResource, EveryHelpContextNamedHasItsTopic) {
  // A set of strings, so a context shared by an item and its button is looked up once and is
  // compared by its text, not by its address.
  std::set<std::string> contexts;
  Visit(window.get(), [&](HuxWindowObject* object) {
    if (object->helpContext != nullptr) contexts.insert(object->helpContext);
  });
  ASSERT_TRUE(contexts.count("HELP_DESIGNER")) << "the main window's own";
  // Shows that the walk really got into the menus and the tool bar: a command whose context is
  // missing from the set was not reached, and its topic would go unchecked.
  for (const Command& command : kCommands) EXPECT_TRUE(contexts.count(ButtonNamed(command.name)->helpContext));
  for (const std::string& context : contexts) {
    // Made anew for each context, so a title or text left from the topic before cannot satisfy the
    // checks.
    HuxHelpTopic topic;
    ASSERT_TRUE(HuxHelpTopics::FindByName(storage.get(), context.c_str(), topic)) << context;
    EXPECT_FALSE(topic.title.empty()) << context;
    EXPECT_FALSE(topic.text.empty()) << context;
    EXPECT_EQ(topic.label, topic.title) << context << ": the index shows the title";
  }
}

// Each row's attribute key is its help context on the property sheet: every
// key of the tables with topics has one, titled by the label of the first
// row that has the key.
TEST_F(DesignerResource, EveryPropertyRowKeyHasItsTopic) {
  // Remembers the keys met so far over all the tables, not per table, because different tables may
  // use the same key.
  std::set<std::string> seen;
  for (const PropertyDescriptor* const* table = helpTopicTables; *table != nullptr; ++table)
    for (const PropertyDescriptor* row = *table; row->editorType != -1; ++row) {
      // The key is used as a string by everything that follows, so a row without one ends the test
      // and is reported by its property ID.
      ASSERT_NE(row->attributeKey, nullptr) << row->propertyID;
      SCOPED_TRACE(row->attributeKey);
      HuxHelpTopic topic;
      ASSERT_TRUE(HuxHelpTopics::FindByName(storage.get(), row->attributeKey, topic));
      EXPECT_FALSE(topic.text.empty());
      // insert reports true only for a new key. If rows labelled A and B share a key, the topic
      // must be titled A; for B it only has to exist and have text.
      if (seen.insert(row->attributeKey).second) {
        EXPECT_EQ(topic.title, row->label);
      }
    }
  // Guards against a list of tables that has lost the shared rows, which the loop by itself would
  // not notice.
  EXPECT_TRUE(seen.count("QUICK_TIP")) << "the common rows are among them";
}

// The objects of one area lie side by side, none over another, inside the
// width the main window has on a screen 1024 pixels wide (673 pixels less
// its frame).
TEST_F(DesignerResource, NoObjectOfTheWindowLiesOverAnother) {
  auto* toolBar = dynamic_cast<HuxWindow*>(window->FindByStringID("DESIGNER_TOOL_BAR"));
  ASSERT_NE(toolBar, nullptr);
  // The main window and the tool bar are checked apart, since the children of each are placed
  // within their own parent and their regions cannot be compared across the two.
  for (HuxWindow* area : {window.get(), toolBar}) {
    std::vector<std::pair<std::string, HuxRegionStruct>> placed;
    for (HuxWindowObject* object : area->Children()) {
      if (object == toolBar) continue;  // docked: it takes its own strip
      HuxRegionStruct region = object->GetRegion();
      // The limits and the overlap test compare bare numbers, so every region must be in the same
      // coordinate type.
      ASSERT_EQ(region.coordinateType, 2) << object->stringID;
      EXPECT_GE(region.left, 0) << object->stringID;
      EXPECT_LE(region.right, 664) << object->stringID;
      // Each object is compared with those placed before it, which covers every pair once. Both
      // edges belong to a region, hence the strict comparisons: an object ending at 99 may have a
      // neighbour starting at 100, but one starting at 99 in the same rows overlaps it.
      for (const auto& [name, other] : placed)
        EXPECT_TRUE(region.right < other.left || other.right < region.left || region.bottom < other.top ||
                    other.bottom < region.top)
            << object->stringID << " lies over " << name;
      placed.emplace_back(object->stringID != nullptr ? object->stringID : "?", region);
    }
    // An area without children would pass the loop unseen.
    EXPECT_FALSE(placed.empty());
  }
}

// Each password dialog: its masked fields start empty, OK is the default
// and submits, Cancel (which Escape presses) cancels.
TEST_F(DesignerResource, ThePasswordDialogsHaveMaskedEmptyFieldsWithOkAndCancel) {
  struct Case {
    const char* dialog;
    std::vector<const char*> fields;
  } cases[] = {
      {"VerifyPassword", {"PASSWORD"}},
      {"ChangePassword", {"PASSWORD1", "PASSWORD2"}},
  };
  for (const Case& c : cases) {
    // The test owns the dialog, which is freed at the end of each pass while the persistence it
    // was read through is still alive.
    std::unique_ptr<HuxDialogWindow> dialog(
        static_cast<HuxDialogWindow*>(HuxDialogWindow::Read(c.dialog, persistence.get())));
    ASSERT_NE(dialog, nullptr) << c.dialog;
    ASSERT_EQ(dialog->error, 0) << c.dialog;
    // The static cast above proves nothing, so the class name confirms that the stored object is a
    // dialog window.
    EXPECT_STREQ(dialog->GetClassName(), HuxDialogWindow::className) << c.dialog;
    EXPECT_EQ(dialog->modal, 1) << c.dialog;
    ASSERT_NE(dialog->GetText(), nullptr) << c.dialog << " has a title";
    EXPECT_STRNE(dialog->GetText(), "") << c.dialog;
    for (const char* name : c.fields) {
      auto* field = dynamic_cast<HuxString*>(dialog->FindByStringID(name));
      ASSERT_NE(field, nullptr) << c.dialog << " " << name;
      EXPECT_EQ(field->password, 1) << c.dialog << " " << name << " is masked";
      EXPECT_STREQ(field->GetText(), "") << c.dialog << " " << name;
    }
    auto* ok = dynamic_cast<HuxButton*>(dialog->FindByStringID("OK"));
    ASSERT_NE(ok, nullptr) << c.dialog;
    EXPECT_EQ(ok->value, S_DLG_OK) << c.dialog;
    EXPECT_EQ(ok->sendMessage, 1) << c.dialog;
    EXPECT_EQ(dialog->GetDefaultButton(1), ok) << c.dialog << ": Return presses OK";
    // Found by the dialog's own search and not by a string ID, so this also shows that the dialog
    // recognises the button as its cancel button.
    HuxButton* cancel = dialog->FindCancelButton();
    ASSERT_NE(cancel, nullptr) << c.dialog;
    EXPECT_EQ(cancel->sendMessage, 1) << c.dialog;
    // Goes through the direct children only. The password fields and prompts give a null cast and
    // pass; a third button fails.
    for (HuxWindowObject* child : dialog->Children()) {
      auto* button = dynamic_cast<HuxButton*>(child);
      EXPECT_TRUE(button == nullptr || button == ok || button == cancel) << c.dialog << ": " << child->stringID;
    }
  }
}

TEST_F(DesignerResource, TheSignatureStampIsAStringThatFitsTheSignatureBlock) {
  // Changes the current directory of the storage, which affects no other test because each one
  // opens its own.
  ASSERT_EQ(storage->ChangeDirectory("~ApplicationData", nullptr, 0), 0);
  HuxFile* stamp = storage->OpenObject("SignatureStamp", HUX_FILE_READ, nullptr, 0);
  ASSERT_NE(stamp, nullptr);
  // Read allocates the text and hands it over through this pointer; the test must release it with
  // free.
  char* text = nullptr;
  stamp->Read(&text);
  EXPECT_EQ(stamp->error, 0);
  // Closed before the next fatal check, so a failure there does not leave the object open. The
  // error has to be read before this, while the object still exists.
  storage->CloseObject(stamp);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "Vorn Designer 32-bit Data File");
  // The stamp is 30 characters long; 63 characters and the closing zero would just fill the block.
  EXPECT_LE(std::string(text).size(), 63u) << "room for the end mark in 64 bytes";
  std::free(text);
}

TEST_F(DesignerResource, TheBrowserIsALockedWindowFilledByItsTreeList) {
  std::unique_ptr<HuxWindow> browser(static_cast<HuxWindow*>(HuxWindow::Read("HuxBrowser", persistence.get())));
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->error, 0);
  EXPECT_STREQ(browser->GetText(), "Object Browser");
  EXPECT_EQ(browser->locked, 1) << "the designer keeps its browser: it cannot be closed";
  auto* tree = dynamic_cast<HuxTreeList*>(browser->FindByStringID("TreeList"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->regionType, 2) << "it fills the client area as the window is sized";
  // The tree is stored empty. An item left in the resource would show up in the browser beside
  // those added at run time.
  EXPECT_EQ(tree->GetFirstItem(), nullptr);
  EXPECT_NE(tree->FindVerticalScrollBar(), nullptr);
  EXPECT_NE(tree->FindHorizontalScrollBar(), nullptr);
}

// The hierarchy editor's window: its tree list and one native button for
// each of its commands, framed and titled.
TEST_F(DesignerResource, TheHierarchyEditorHasItsTreeListAndAButtonForEachCommand) {
  std::unique_ptr<HuxWindow> editor(static_cast<HuxWindow*>(HuxWindow::Read("HuxHierarchyEditor", persistence.get())));
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->error, 0);
  EXPECT_NE(editor->FindBorder(), nullptr);
  EXPECT_NE(editor->FindTitle(), nullptr);
  EXPECT_NE(editor->FindSystemButton(), nullptr);
  auto* tree = dynamic_cast<HuxTreeList*>(editor->FindByStringID("TreeList"));
  ASSERT_NE(tree, nullptr);
  // No item may come with the window; the tree list is stored empty.
  EXPECT_EQ(tree->GetFirstItem(), nullptr);
  struct Case {
    const char* name;
    int32_t code;
    const char* text;
  } cases[] = {
      {"AddButton", D_HIERARCHY_ADD, "Add"},           {"DeleteButton", D_HIERARCHY_DELETE, "Delete"},
      {"MoveUpButton", D_HIERARCHY_MOVE_UP, "Move Up"}, {"MoveDownButton", D_HIERARCHY_MOVE_DOWN, "Move Down"},
      {"StoreButton", D_HIERARCHY_STORE, "Store"},     {"CloseButton", D_HIERARCHY_CLOSE, "Close"},
  };
  // Starts with the tree list, so the first button is already tested against it and the sixth
  // against the tree and five buttons.
  std::vector<HuxRegionStruct> placed = {tree->GetRegion()};
  for (const Case& c : cases) {
    auto* button = dynamic_cast<HuxButton*>(editor->FindByStringID(c.name));
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->value, c.code) << c.name;
    EXPECT_EQ(button->sendMessage, 1) << c.name;
    EXPECT_STREQ(button->GetText(), c.text) << c.name;
    const HuxRegionStruct region = button->GetRegion();
    for (const HuxRegionStruct& other : placed)
      EXPECT_TRUE(region.right < other.left || other.right < region.left || region.bottom < other.top ||
                  other.bottom < region.top)
          << c.name << " lies over another object";
    // Added only after its own comparison, otherwise the button would be found to overlap itself.
    placed.push_back(region);
  }
}

// The code view's window: its notebook of three pages, each with its text
// and the two buttons that show the template or the generated text, and
// Generate and Cancel below; every button sends the view's event.
TEST_F(DesignerResource, TheCodeViewHasThreePagesAndItsButtons) {
  std::unique_ptr<HuxWindow> view(static_cast<HuxWindow*>(HuxWindow::Read("CodeViewWindow", persistence.get())));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->error, 0);
  EXPECT_NE(view->FindTitle(), nullptr);
  auto* notebook = dynamic_cast<HuxNotebook*>(view->FindByStringID("CodeNotebook"));
  ASSERT_NE(notebook, nullptr);
  std::vector<std::string> pages;
  for (HuxWindowObject* page : notebook->Children()) pages.push_back(page->stringID);
  // Compares the order as well as the names, so swapped pages fail even though all three are
  // there.
  EXPECT_EQ(pages, std::vector<std::string>({"CPP_Page", "HPP_Page", "INC_Page"}));
  for (const char* prefix : {"CPP", "HPP", "INC"}) {
    SCOPED_TRACE(prefix);
    // The prefix ties a page to its parts: CPP gives CPP_Page, CPP_Text, CPP_Template and
    // CPP_Generated.
    auto* page = dynamic_cast<HuxWindow*>(notebook->FindByStringID((std::string(prefix) + "_Page").c_str()));
    ASSERT_NE(page, nullptr);
    auto* text = dynamic_cast<HuxText*>(page->FindByStringID((std::string(prefix) + "_Text").c_str()));
    ASSERT_NE(text, nullptr);
    // The search by name also reaches nested objects, so finding the text does not prove that it
    // sits directly on this page; the parent does.
    EXPECT_EQ(text->parent, page);
    for (const char* kind : {"_Template", "_Generated"}) {
      auto* button = dynamic_cast<HuxButton*>(page->FindByStringID((std::string(prefix) + kind).c_str()));
      ASSERT_NE(button, nullptr) << kind;
      EXPECT_EQ(button->parent, page);
    }
  }
  // The codes run in pairs, template first: -5500 and -5501 for CPP, then -5502 and -5503 for HPP.
  struct Case {
    const char* name;
    int32_t code;
  } cases[] = {{"CPP_Template", -5500}, {"CPP_Generated", -5501}, {"HPP_Template", -5502},
               {"HPP_Generated", -5503}, {"INC_Template", -5504}, {"INC_Generated", -5505},
               {"GenerateButton", -5520}, {"CancelButton", -5521}};
  for (const Case& c : cases) {
    // Asked of the view itself, although the template and generated buttons lie two levels down,
    // in a page of the notebook.
    auto* button = dynamic_cast<HuxButton*>(view->FindByStringID(c.name));
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->value, c.code) << c.name;
    EXPECT_EQ(button->sendMessage, 1) << c.name;
  }
  // These two belong to the window and not to a page, so they stay in view whichever page is
  // shown.
  for (const char* name : {"GenerateButton", "CancelButton"})
    EXPECT_EQ(view->FindByStringID(name)->parent, view.get()) << name;
}

// The sheet is placed in cells at run time and keeps the type it is read
// with; its buttons are laid out along its bottom, inside the row of cells
// the notebook leaves free.
TEST_F(DesignerResource, ThePropertySheetIsALockedToolWindowWithApplyThenUndo) {
  std::unique_ptr<HuxWindow> sheet(static_cast<HuxWindow*>(HuxWindow::Read("HuxPropertySheet", persistence.get())));
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->error, 0);
  EXPECT_STREQ(sheet->GetText(), "Property Sheet");
  EXPECT_EQ(sheet->locked, 1) << "the designer keeps its sheet: it cannot be closed";
  EXPECT_EQ(sheet->coordinateType, 0) << "in cells";
  EXPECT_NE(sheet->FindBorder(), nullptr);
  EXPECT_NE(sheet->FindSystemButton(), nullptr);
  EXPECT_NE(sheet->FindMinimizeButton(), nullptr);
  struct Expected {
    const char* name;
    const char* text;
    int32_t code;
  } expected[] = {{"APPLY_BUTTON", "Apply", P_APPLY}, {"UNDO_BUTTON", "Undo", P_UNDO}};
  std::vector<HuxWindowObject*> children;
  for (HuxWindowObject* child : sheet->Children()) children.push_back(child);
  // Fatal because the loop uses one index for both lists; a third child would read past the end of
  // expected.
  ASSERT_EQ(children.size(), std::size(expected)) << "the two buttons, Apply first";
  for (size_t i = 0; i < children.size(); ++i) {
    auto* button = dynamic_cast<HuxButton*>(children[i]);
    ASSERT_NE(button, nullptr) << expected[i].name;
    EXPECT_STREQ(button->stringID, expected[i].name);
    EXPECT_STREQ(button->GetText(), expected[i].text) << expected[i].name;
    EXPECT_EQ(button->value, expected[i].code) << expected[i].name;
    EXPECT_EQ(button->sendMessage, 1) << expected[i].name;
    // With automatic sizing on, the height checked below need not be the one the button ends up
    // with.
    EXPECT_EQ(button->autoSize, 0) << expected[i].name << " keeps the size it is laid out with";
    const HuxRegionStruct region = button->GetRegion();
    EXPECT_EQ(region.coordinateType, 1) << expected[i].name << " in mini cells";
    // Both edges count, hence the + 1: top 0 and bottom 8 make a height of 9 and pass, while
    // bottom 9 makes 10, a full cell, and fails.
    EXPECT_LT(region.bottom - region.top + 1, 10) << expected[i].name << " lower than a cell";
  }
}

// A picture for each folder and for every class the designer reads, each
// 16 by 16 in the standard colours; the two folders differ.
TEST_F(DesignerResource, TheBrowserHasAPictureForTheFoldersAndEveryClass) {
  // The class pictures are added from the tables below, so a class that gains a row there needs a
  // picture too. A row for HuxButton asks for the picture HuxButton16.
  std::vector<std::string> names = {"FolderClosed", "FolderOpen"};
  for (const HuxReadFunctionStruct* table : {designerObjectTable, designerDataTable})
    for (const HuxReadFunctionStruct* row = table; row->classID != -1; ++row)
      names.push_back(std::string(row->className) + "16");
  std::set<std::string> folders;
  for (const std::string& name : names) {
    // Read gives the general data type and the test owns it; the cast below only borrows the
    // pointer, so the picture is freed once, by data.
    std::unique_ptr<HuxData> data(HuxBitmapData::Read(name.c_str(), persistence.get()));
    auto* picture = dynamic_cast<HuxBitmapData*>(data.get());
    ASSERT_NE(picture, nullptr) << name;
    ASSERT_EQ(picture->error, 0) << name;
    ASSERT_EQ(picture->image.width, 16) << name;
    ASSERT_EQ(picture->image.height, 16) << name;
    ASSERT_NE(picture->image.array, nullptr) << name;
    const std::string pixels(reinterpret_cast<const char*>(picture->image.array), 16 * 16);
    // Asks for one colour more than the tool-bar pictures do; the call also checks that each pixel
    // is in range.
    EXPECT_GE(PictureColours(pixels, name).size(), 3u) << name << " draws something";
    // rfind with position 0 matches only at the start of the name, so this picks out the two
    // folder pictures and no class picture.
    if (name.rfind("Folder", 0) == 0) folders.insert(pixels);
  }
  EXPECT_EQ(folders.size(), 2u) << "the open folder looks open";
}

TEST_F(DesignerResource, TheBuilderWritesTheSameBytesOnEveryRun) {
  filetest::TempDirectory temp;
  const std::string first = temp.Path() + "/first.vrn", second = temp.Path() + "/second.vrn";
  // The quotes keep a path with spaces together as one argument. A run that does not end with
  // status 0 stops the test before any bytes are compared.
  for (const std::string& path : {first, second})
    ASSERT_EQ(std::system(("\"" VORN_DESIGNER_BUILDER "\" \"" + path + "\"").c_str()), 0) << path;
  const std::string built = Contents(VORN_DESIGNER_RESOURCE);
  // Contents gives an empty string for a file it cannot read, so without this check files that are
  // all missing would compare as equal.
  ASSERT_FALSE(built.empty());
  // Comparing inside EXPECT_TRUE reports just true or false on a failure, where EXPECT_EQ would
  // print both binary files.
  EXPECT_TRUE(Contents(first) == built) << "the first run";
  EXPECT_TRUE(Contents(second) == built) << "the second run";
}

}  // namespace

#endif  // VORN_DESIGNER_RESOURCE
