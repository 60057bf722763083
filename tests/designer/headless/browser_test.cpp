// The object browser over a small document: its levels read on expanding
// (hidden entries, "Empty", derived names, pictures), the items the main
// window adds, finds and selects, Delete, opening objects by a double click
// (top-level windows, containers, what is open already, tree lists in the
// hierarchy editor), the class-aware lookup of open objects, deleting a
// record of the class map, and the rows in the test log.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "designer_app_support.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxFile.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "platform/headless/HuxHeadless.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxPersistenceLevel.hpp"

namespace {

// LoadObject gets this number twice, as the type of the event and as its own argument; the same
// call with 1002 opens nothing.
constexpr int32_t kDoubleClick = 1012;

// What the twins below were told to edit, by name.
std::vector<std::string>& Edited() {
  // One list for the whole process, so it outlives a test. The fixture clears it when it is made
  // and when it goes, and tests clear it between steps to see only the latest edit.
  static std::vector<std::string> names;
  return names;
}

// A designed object of the framework class: it answers as the designer's
// objects do whether it is one, its paths (through a container standing in
// for its ancestors, as the protocol does) and notes D_EDIT.
template <class Base>
class Twin : public Base {
 public:
  using Base::Base;
  // The persistence calls this through kTwinTable for each object it reads from the document,
  // which is why objects opened by the browser record D_EDIT here.
  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence) { return new Twin(name, persistence); }
  // Writing registers the class with this reader.
  HuxObjectReadFunction GetReadFunction() const override { return &Twin::Read; }
  // Only the four designer events are answered here; the rest go to the framework class, so a twin
  // otherwise behaves like its base.
  int32_t HandleEvent(HuxEventStruct& event) override {
    switch (event.type) {
      case D_IS_DESIGNER_OBJECT:
        return 0;
      case D_EDIT:
        // An object without a name is recorded as an empty string, since a std::string must not be
        // built from a null pointer.
        Edited().push_back(this->stringID != nullptr ? this->stringID : "");
        return event.type;
      case D_GET_PATH:
      case D_GET_PARENT_PATH:
        // The sender's buffer must hold kPathSize characters; a longer path is cut, not written
        // past the end.
        std::snprintf(static_cast<char*>(event.GetPayloadPointer()), DesignerControl::kPathSize, "%s",
                      Path(event.type == D_GET_PATH).c_str());
        return event.type;
      default:
        return Base::HandleEvent(event);
    }
  }

 private:
  // Builds the path from the inside out. For a button OK in a group GROUP1 in a HuxWindow MAIN
  // without a parent, the full path grows from "~OK" over "~GROUP1~OK" and "~MAIN~GROUP1~OK" to
  // "~HuxWindow~MAIN~GROUP1~OK". Without full it starts empty and ends as
  // "~HuxWindow~MAIN~GROUP1". The string IDs along the way must be set.
  std::string Path(bool full) {
    std::string path = full ? "~" + std::string(this->stringID) : "";
    HuxWindowObject* top = this;
    for (HuxWindowObject* up = this->parent; up != nullptr; up = up->parent) {
      // A container ends the climb, because it already knows the rest. With class directory
      // HuxWindow, name MAIN and inner path GROUP1, a hosted OK goes from "~OK" to "~GROUP1~OK"
      // and then to "~HuxWindow~MAIN~GROUP1~OK". Its own class name must not appear in the path.
      if (auto* container = dynamic_cast<ObjectContainer*>(up)) {
        if (!container->innerPath.empty()) path = "~" + container->innerPath + path;
        return "~" + container->classDirectory + "~" + container->stringID + path;
      }
      path = "~" + std::string(up->stringID) + path;
      // The outermost object reached gives the class directory at the front of the path; for an
      // object without a parent that is the object itself.
      top = up;
    }
    return "~" + std::string(top->GetClassName()) + path;
  }
};

// A picture of the document as the designer's data objects answer: its
// path, and D_EDIT making it the current data object.
class DataTwin : public HuxBitmapData {
 public:
  using HuxBitmapData::HuxBitmapData;
  static HuxData* Read(const char* name, HuxDataPersistence* persistence) { return new DataTwin(name, persistence); }
  HuxDataReadFunction GetReadFunction() const override { return &DataTwin::Read; }
  // Data objects have no parents, so the path is always the class directory and the name.
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == D_GET_PATH) {
      std::snprintf(static_cast<char*>(event.GetPayloadPointer()), DesignerControl::kPathSize, "~HuxBitmapData~%s",
                    stringID);
      return event.type;
    }
    // Unlike the window twin, this one notes the edit and still passes the event on, so the return
    // value is that of HuxBitmapData.
    if (event.type == D_EDIT) {
      Edited().push_back(stringID);
      // A plain pointer to this object: whoever deletes the picture has to clear currentData as
      // well.
      designerControl->currentData = this;
    }
    return HuxBitmapData::HandleEvent(event);
  }
};

// The document's classes, read as twins.
const HuxReadFunctionStruct kTwinTable[] = {
    {1007, "HuxWindow", &Twin<HuxWindow>::Read},
    {22, "HuxDialogWindow", &Twin<HuxDialogWindow>::Read},
    {23, "HuxGroup", &Twin<HuxGroup>::Read},
    {2, "HuxButton", &Twin<HuxButton>::Read},
    {1024, "HuxTreeList", &Twin<HuxTreeList>::Read},
    {2003, "HuxGeometryManager", &Twin<HuxWindow>::Read},
    {-1, nullptr, nullptr},
};

// The name serves both as the button's text and as the string ID that paths are made of. The
// caller owns the button until it adds it to a parent.
HuxButton* NewButton(const char* name) {
  auto* button = new Twin<HuxButton>(0, 0, 8, 1, name);
  button->SetStringID(name);
  return button;
}

// Each test gets a running designer with a fresh document in a temporary directory, but no browser
// yet: it calls Browser() itself, so it can change the document first and have the browser read
// the result.
class BrowserTest : public designertest::ControlTest {
 protected:
  BrowserTest() {
    Edited().clear();
    Make();
    Show();
    WriteBrowserResource();
    // Kept so that the destructor can put the global pointer back; until then the framework reads
    // its resources from the small browser file.
    savedResource = resourcePersistence;
    resourcePersistence = browserResource.get();
    OpenDocument();
    // The names the browser's items look their pictures up by. The map only keeps the pointers, so
    // tests can compare an item's picture by address.
    for (const char* name : {"FolderClosed", "FolderOpen", "HuxWindow16", "HuxButton16", "HuxGroup16"}) {
      auto* picture = new HuxBitmapData(HuxImageStruct());
      picture->SetStringID(name);
      dataManager->Add(picture);
      pictures[name] = picture;
    }
  }
  // The designer closes the windows it opened itself (the window manager
  // deletes only destroyable ones).
  ~BrowserTest() override {
    // The windows are collected first and taken out afterwards, because Subtract changes the very
    // list the loop walks. The manager can be gone already when a test has shut the application
    // down.
    std::vector<HuxWindowObject*> opened;
    if (applicationWindowManager != nullptr)
      for (HuxWindowObject* window : Manager().Children())
        if (window != control) opened.push_back(window);
    for (HuxWindowObject* window : opened) delete Manager().Subtract(window);
    // The loop above has just deleted a shown browser, so the main window must not keep pointing
    // to it. A test that deleted the main window sets control to null to skip this.
    if (control != nullptr) control->browser = nullptr;
    // Has to happen in the body: browserResource is a member and is destroyed right after it,
    // which would leave the global pointer dangling.
    resourcePersistence = savedResource;
    Edited().clear();
  }

  // "HuxBrowser" with its tree list, as the designer's resource holds it.
  void WriteBrowserResource() {
    const std::string path = temp.Path("browser.vrn");
    // The qualified name calls the support function; without it the method would call itself or
    // fail to match.
    designertest::WriteBrowserResource(path);
    // Opened for reading only, once the file is complete.
    browserStorage.reset(new HuxStorage(path.c_str(), HUX_STORAGE_READ));
    browserResource.reset(new HuxObjectPersistence(browserStorage.get(), frameworkDataTable, frameworkObjectTable));
  }

  // The document: a window MAIN (a group GROUP1 holding OK, and CANCEL), a
  // window A and a dialog window A.
  void OpenDocument() {
    // Storage and persistence are handed to the main window, which the browser and the delete and
    // lookup functions then work through.
    control->documentStorage = new HuxDesignerStorage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    // Passing kTwinTable is what turns every window object read from this document into a twin.
    control->documentPersistence = new HuxDesignerPersistence(control->documentStorage, designerDataTable, kTwinTable);
    // The three windows live on the stack and serve only to fill the storage; what a test opens
    // later is a new object read from there.
    Twin<HuxWindow> main(0, 0, 40, 12);
    main.SetStringID("MAIN");
    auto* group = new Twin<HuxGroup>(2, 2, 20, 6, "Group");
    group->SetStringID("GROUP1");
    group->Add(NewButton("OK"));
    main.Add(group);
    main.Add(NewButton("CANCEL"));
    Store(main);
    Twin<HuxWindow> window(0, 0, 10, 5);
    window.SetStringID("A");
    Store(window);
    // Same name as the window before, in another class directory, so that lookups going by the
    // name alone are caught.
    Twin<HuxDialogWindow> dialog(0, 0, 10, 5);
    dialog.SetStringID("A");
    Store(dialog);
  }
  void Store(HuxWindowObject& object) {
    // Objects are written relative to the current directory, and an earlier step may have left the
    // storage in a deeper one.
    Document().ChangeDirectory("~", nullptr, 0);
    // ASSERT_EQ leaves only this function: after a failed write the test is marked as failed, but
    // OpenDocument goes on with the next object.
    ASSERT_EQ(object.Write(control->documentPersistence), 0) << object.stringID;
  }
  HuxDesignerStorage& Document() { return *control->documentStorage; }

  // The browser as the main window makes it, in the window manager.
  HuxBrowser& Browser(bool shown = true) {
    // Every call makes a new browser and replaces the pointer. A shown one belongs to the window
    // manager and goes with it; with shown false the caller has to delete it.
    browser = new HuxBrowser(control->documentPersistence);
    control->browser = browser;
    if (shown) Manager().Add(browser, nullptr);
    return *browser;
  }
  HuxTreeList& Tree() { return *browser->treeList; }
  // The texts of the items below the holder (the tree list: the root).
  std::vector<std::string> Names(HuxWindow& holder) {
    // Only the direct children are listed, so a collapsed item gives an empty list. A missing text
    // counts as an empty string.
    std::vector<std::string> names;
    for (HuxWindowObject* child : holder.Children()) names.push_back(child->GetText() != nullptr ? child->GetText() : "");
    return names;
  }
  // For levels where the tests check which entries are there but not the order the storage gives
  // them in.
  static std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  HuxBrowseItem& Item(const char* path) {
    // Selecting comes first because FindItem sees only levels already read. SelectItem expands the
    // items on the way, so "~HuxWindow~MAIN" opens the HuxWindow folder and leaves MAIN itself
    // collapsed.
    browser->SelectItem(path);
    HuxBrowseItem* item = browser->FindItem(path);
    EXPECT_NE(item, nullptr) << path;
    static HuxBrowseItem* none = nullptr;
    return item != nullptr ? *item : *none;
  }
  // Calls the item's callback directly, without the mouse or the window manager in between.
  int32_t DoubleClick(HuxBrowseItem& item) {
    HuxEventStruct click(kDoubleClick, 0);
    return HuxBrowseItem::LoadObject(&item, click, kDoubleClick);
  }
  // The result runs from front to back, as the manager's children do, so the first entry is the
  // window opened or raised last. Containers are found too: they carry the name of the window they
  // stand in for.
  std::vector<HuxWindowObject*> WindowsNamed(const char* name) {
    std::vector<HuxWindowObject*> found;
    for (HuxWindowObject* window : Manager().Children())
      if (window->stringID != nullptr && std::string(window->stringID) == name) found.push_back(window);
    return found;
  }
  // The entries of the window list standing for a window of that name.
  int Listed(const std::string& name) {
    int count = 0;
    // The list may hold empty entries and windows without a name; both are passed over before the
    // names are compared.
    for (HuxWindowObject* window : designertest::ListedWindows(*control))
      count += window != nullptr && window->stringID != nullptr && name == window->stringID;
    return count;
  }
  // The delete questions asked since the modal record was cleared.
  static int DeleteQuestions() {
    // Title and class must both match, so that other message boxes are not counted. Callers clear
    // the record before the step they look at.
    int count = 0;
    for (const HuxHeadlessModalWindow& window : HuxHeadless::state.modalWindows)
      count += window.title == "Delete" && window.className == "HuxMessageWindow";
    return count;
  }

  HuxObjectPersistence* savedResource = nullptr;
  // Declared before browserResource, which holds a pointer to it: members are destroyed in reverse
  // order, so the persistence goes first and the storage after it.
  std::unique_ptr<HuxStorage> browserStorage;
  std::unique_ptr<HuxObjectPersistence> browserResource;
  std::map<std::string, HuxBitmapData*> pictures;
  HuxBrowser* browser = nullptr;
};

// ---------------------------------------------------------------- levels

// At shut-down the window manager deletes its windows, the main window
// before the browser here: the browser's going touches neither.
TEST_F(BrowserTest, TheBrowserGoesWithTheWindowManagerAfterTheMainWindow) {
  Browser();
  // Gives the browser read levels and a current item, so that its destruction has something to
  // take down.
  browser->SelectItem("~HuxWindow~MAIN~GROUP1");
  // Adding the main window again puts it at index 0, which makes it the first to be deleted and
  // leaves the browser to go after it.
  Manager().Subtract(control);
  Manager().Add(control, nullptr);
  ASSERT_EQ(Manager().IndexOf(control), 0);
  EXPECT_EQ(browser->destroyable, 1);
  application.reset();
  EXPECT_EQ(designerControl, nullptr);
  // Both objects went with the application. Cleared here so that the fixture's destructor does not
  // touch them.
  control = nullptr;
  browser = nullptr;
}

TEST_F(BrowserTest, TheRootShowsOneFolderPerClassDirectoryWithTheFolderPictures) {
  Browser();
  ASSERT_NE(browser->treeList, nullptr);
  // Three objects in the document but two folders: MAIN and the window A share the HuxWindow
  // directory.
  EXPECT_EQ(Names(Tree()), (std::vector<std::string>{"HuxWindow", "HuxDialogWindow"}));
  for (HuxBrowseItem* folder : Tree().Children<HuxBrowseItem>()) {
    // An empty class name is what tells a folder from an object.
    EXPECT_TRUE(folder->className.empty()) << folder->GetText();
    EXPECT_EQ(folder->expandable, 1);
    EXPECT_EQ(folder->expanded, 0) << "read only when expanded";
    EXPECT_EQ(folder->normalBitmap, pictures["FolderClosed"]);
    EXPECT_EQ(folder->selectedBitmap, pictures["FolderOpen"]);
  }
}

TEST_F(BrowserTest, ExpandingReadsTheLevelWithoutHiddenEntriesAndCollapsingDropsIt) {
  // Entries the browser never shows beside one it does.
  Document().ChangeDirectory("~HuxWindow~MAIN", nullptr, 0);
  // Made straight in the storage, without objects behind them: whether an entry is hidden is
  // decided by its name.
  for (const char* hidden : {"HUX_NUMID_BORDER", "HUX_NUMID_TITLE7", "HUX_VERTICAL_SCROLL", "ApplicationData",
                             "objectData.en", "HuxData12"})
    ASSERT_EQ(Document().MakeDirectory(hidden, nullptr, 0), 0) << hidden;
  Browser();
  HuxBrowseItem& main = Item("~HuxWindow~MAIN");
  EXPECT_EQ(main.expanded, 0) << "only the items on the way are expanded";
  main.SetExpanded(1);
  EXPECT_EQ(Sorted(Names(main)), (std::vector<std::string>{"CANCEL", "GROUP1"}));
  HuxBrowseItem* group = browser->FindItem("~HuxWindow~MAIN~GROUP1");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->className, "HuxGroup");
  EXPECT_EQ(group->expandable, 1);
  EXPECT_EQ(group->normalBitmap, pictures["HuxGroup16"]);
  EXPECT_EQ(main.normalBitmap, pictures["HuxWindow16"]);
  EXPECT_TRUE(group->derivedName.empty());
  // Collapsing deletes the items below, so group must not be used from here on.
  main.SetExpanded(0);
  EXPECT_EQ(main.first, nullptr) << "the level is dropped";
  EXPECT_EQ(browser->FindItem("~HuxWindow~MAIN~GROUP1"), nullptr);
  // The tree keeps a running count of its visible items; dropping a level has to leave it equal to
  // a count made from scratch.
  EXPECT_EQ(Tree().CountVisibleItems(), Tree().RecountVisibleItems());
  main.SetExpanded(1);
  EXPECT_EQ(Sorted(Names(main)), (std::vector<std::string>{"CANCEL", "GROUP1"})) << "read again, once";
}

TEST_F(BrowserTest, AnEmptyStorageAndNoDocumentShowTheSingleItemEmpty) {
  // The first round attaches no persistence at all, the second one over an empty storage; the
  // browser has to look the same in both.
  for (bool document : {false, true}) {
    HuxDesignerStorage empty(temp.Path("empty.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDesignerPersistence over(&empty, designerDataTable, kTwinTable);
    Browser(false).AttachPersistence(document ? &over : nullptr);
    EXPECT_EQ(Names(Tree()), std::vector<std::string>{"Empty"}) << document;
    auto* item = dynamic_cast<HuxBrowseItem*>(Tree().GetFirstItem());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->className.empty());
    EXPECT_EQ(browser->FillLevel(nullptr), 0);
    EXPECT_EQ(DoubleClick(*item), 0);
    // Only the main window is counted, because this browser was never added to the manager.
    EXPECT_EQ(Manager().Count(), 1) << "nothing opens";
    // Not in the manager, so deleted by hand, and before the storage and persistence of this round
    // go out of scope.
    delete browser;
    control->browser = browser = nullptr;
  }
}

TEST_F(BrowserTest, ADerivedNameShowsAfterTheNameWithThePictureOfItsFrameworkClass) {
  ASSERT_TRUE(control->documentPersistence->AddDerivedName("MyButton", "HuxButton"));
  Twin<HuxButton> button(0, 0, 8, 1, "My");
  button.SetStringID("MINE");
  Document().ChangeDirectory("~HuxWindow~MAIN", nullptr, 0);
  {
    // The level lasts only for this block, so the persistence is back at its former level before
    // the browser reads.
    HuxPersistenceLevel level(control->documentPersistence, "MyButton", 3500, 2);
    ASSERT_EQ(Document().MakeDirectory("MINE", "MyButton", 3500), 0);
  }
  Browser();
  // Here the item's class name is the derived name itself; only the picture goes back to
  // HuxButton, the class that MyButton was registered for.
  HuxBrowseItem& mine = Item("~HuxWindow~MAIN~MINE");
  EXPECT_EQ(mine.className, "MyButton");
  EXPECT_EQ(mine.derivedName, "MyButton");
  EXPECT_EQ(mine.normalBitmap, pictures["HuxButton16"]);
  // The class map's record names the class the derived name stands for.
  HuxBrowseItem& record = Item("~HuxDerivedObject~MyButton");
  // The roles turn round for the record: its text is the derived name and its class name is the
  // framework class.
  EXPECT_EQ(record.className, "HuxButton");
  EXPECT_EQ(record.expandable, 0);
  EXPECT_TRUE(record.derivedName.empty());
  EXPECT_EQ(record.normalBitmap, pictures["HuxButton16"]);
}

// ---------------------------------------------------------------- items

TEST_F(BrowserTest, AddItemShowsANewObjectAsFarAsTheTreeIsOpen) {
  HuxDesignerStorage empty(temp.Path("empty.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  HuxDesignerPersistence over(&empty, designerDataTable, kTwinTable);
  // The browser first reads the fixture's document; attaching the empty storage has to replace
  // that tree by the single item "Empty".
  Browser().AttachPersistence(&over);
  // The first object replaces "Empty" by its class folder, collapsed.
  HuxWindowObject* folder = browser->AddItem("~HuxWindow~NEW", "HuxWindow", 1);
  EXPECT_EQ(Names(Tree()), std::vector<std::string>{"HuxWindow"});
  EXPECT_EQ(folder, Tree().GetFirstItem());
  // AddItem answers the deepest item it reached. In a collapsed folder it adds nothing, because
  // expanding will read the new entry from the storage anyway.
  EXPECT_EQ(browser->AddItem("~HuxWindow~OTHER", "HuxWindow", 1), folder) << "a collapsed folder";
  EXPECT_EQ(browser->AddItem("~HuxWindow~NEW~OK", "HuxButton", 0), folder) << "its object is not read yet";
  auto* item = dynamic_cast<HuxBrowseItem*>(folder);
  ASSERT_NE(item, nullptr);
  // The folder is now expanded with no children. From here on AddItem has to insert the item
  // itself, since the level is not read again.
  item->SetExpanded(1);  // the storage holds nothing yet
  HuxWindowObject* added = browser->AddItem("~HuxWindow~NEW", "HuxWindow", 1);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->parent, folder);
  // Adding a name that is there already answers the existing item, so a caller need not check
  // first.
  EXPECT_EQ(browser->AddItem("~HuxWindow~NEW", "HuxWindow", 1), added) << "no second item of the name";
  EXPECT_EQ(static_cast<HuxBrowseItem*>(added)->expandable, 1);
  EXPECT_EQ(browser->FindItem("~HuxWindow~NEW"), added);
  // No leading "~", no names at all, an empty object name and an empty path. FindItem is more
  // lenient and takes a path without the leading "~".
  for (const char* refused : {"NOTILDE", "~", "~HuxWindow~", ""})
    EXPECT_EQ(browser->AddItem(refused, "HuxWindow", 1), nullptr) << refused;
}

TEST_F(BrowserTest, FindItemAndSelectItemFollowEachNameAmongTheChildrenOfTheOneBefore) {
  Browser();
  // FindItem never expands anything: what has not been read counts as not found, even if the
  // storage holds it.
  EXPECT_EQ(browser->FindItem("~HuxWindow~MAIN"), nullptr) << "the folder is collapsed";
  browser->SelectItem("~HuxWindow~MAIN~GROUP1~OK");
  HuxBrowseItem* ok = browser->FindItem("~HuxWindow~MAIN~GROUP1~OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(Tree().GetCurrentItem(), ok);
  EXPECT_EQ(ok->selected, 1);
  EXPECT_EQ(ok->GetPath(), "~HuxWindow~MAIN~GROUP1~OK");
  EXPECT_EQ(browser->FindItem("HuxWindow~MAIN~GROUP1~OK"), ok) << "the leading ~ is optional";
  // A name is never found deeper than where the path puts it.
  EXPECT_EQ(browser->FindItem("~HuxWindow~MAIN~OK"), nullptr);
  EXPECT_EQ(browser->FindItem("~HuxWindow~OK"), nullptr);
  for (const char* none : {"", "~", "~HuxWindow~MAIN~NONE", "~NONE"}) EXPECT_EQ(browser->FindItem(none), nullptr);
  browser->SelectItem("~HuxWindow~MAIN~NONE");
  EXPECT_EQ(Tree().GetCurrentItem(), ok) << "a missing name selects nothing";
  EXPECT_EQ(browser->FindItem(nullptr), nullptr);
}

// In a list with the focus the selected row takes it from the row before.
TEST_F(BrowserTest, SelectItemMovesTheFocusOfAListThatHasIt) {
  Browser();
  // The list passes the focus on to its current row, as the two checks below make sure before the
  // selection moves.
  Tree().SetFocus(1);
  HuxTreeItem* first = Tree().GetCurrentItem();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(Tree().focus, 1);
  ASSERT_EQ(first->focus, 1);
  browser->SelectItem("~HuxWindow~MAIN~GROUP1");
  HuxBrowseItem* group = browser->FindItem("~HuxWindow~MAIN~GROUP1");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Tree().GetCurrentItem(), group);
  EXPECT_EQ(group->focus, 1);
  EXPECT_EQ(first->focus, 0);
}

TEST_F(BrowserTest, ChangeToDirectoryEntersTheItemsDirectoryAndAnswersItsDepth) {
  Browser();
  HuxBrowseItem& group = Item("~HuxWindow~MAIN~GROUP1");
  // The depth is the number of names after the class directory: MAIN and GROUP1 give 2, and the
  // folder HuxWindow alone gives 0.
  EXPECT_EQ(group.ChangeToDirectory(), 2);
  char path[256];
  ASSERT_EQ(Document().GetCurrentDirectoryPath(path, sizeof path), 0);
  EXPECT_STREQ(path, "~HuxWindow~MAIN~GROUP1");
  EXPECT_EQ(Item("~HuxWindow").ChangeToDirectory(), 0);
  // RemoveDirectory takes a name relative to the current directory. Removing the entry in the
  // storage leaves the item in the tree, so the item now points to nothing.
  Document().ChangeDirectory("~HuxWindow~MAIN", nullptr, 0);
  Document().RemoveDirectory("GROUP1", true);
  EXPECT_EQ(group.ChangeToDirectory(), -1) << "an entry gone since";
}

// ---------------------------------------------------------------- Delete

TEST_F(BrowserTest, DeleteGoesToTheMainWindowForObjectsButNotForFoldersOrParts) {
  Browser();
  HuxEventStruct key(HUX_KEYBOARD_DEVICE, 0x2Eu);
  key.modifiers = HUX_KEY_PRESSED;
  struct Case {
    const char* path;
    bool deleted;
  };
  // Answered No: the question is all that shows the delete was asked for.
  for (const Case& c : {Case{"~HuxWindow~MAIN~GROUP1", true}, Case{"~HuxWindow", false}}) {
    HuxHeadless::state.modalWindows.clear();
    // For the folder no question comes up and its answer stays in the queue; clearing it in each
    // round keeps it from answering a later question.
    HuxHeadless::state.modalAnswers.clear();
    HuxHeadlessQueueModalAnswer(S_DLG_NO);
    browser->SelectItem(c.path);
    // The browser reports the key as handled in both cases; only the question tells whether the
    // main window was asked to delete.
    EXPECT_EQ(browser->HandleEvent(key), HuxBrowser::kDeleteEvent) << c.path;
    EXPECT_EQ(DeleteQuestions(), c.deleted ? 1 : 0) << c.path;
  }
  EXPECT_NE(Document().ResolvePath("~HuxWindow~MAIN~GROUP1"), nullptr) << "No keeps it";
  // The parts of a combo box go only with it.
  HuxBrowseItem& group = Item("~HuxWindow~MAIN~GROUP1");
  // Only the item's class name is changed, not the document. That is enough, because the rule
  // looks at the class of the item above the selected one.
  group.SetClassName("HuxComboBox");
  HuxHeadless::state.modalWindows.clear();
  HuxHeadless::state.modalAnswers.clear();
  HuxHeadlessQueueModalAnswer(S_DLG_NO);
  browser->SelectItem("~HuxWindow~MAIN~GROUP1~OK");
  browser->HandleEvent(key);
  EXPECT_EQ(DeleteQuestions(), 0);
  // The answer was not used. The headless state is global, so it is removed before another test
  // asks something.
  HuxHeadless::state.modalAnswers.clear();
}

// ---------------------------------------------------------------- opening

TEST_F(BrowserTest, ATopLevelWindowOpensByItselfOnceAndIsBroughtForwardAfterwards) {
  Browser();
  HuxBrowseItem& main = Item("~HuxWindow~MAIN");
  EXPECT_EQ(DoubleClick(main), 0);
  std::vector<HuxWindowObject*> opened = WindowsNamed("MAIN");
  ASSERT_EQ(opened.size(), 1u);
  // A top-level window is opened as itself; containers are only for objects that lie inside one.
  EXPECT_EQ(dynamic_cast<ObjectContainer*>(opened[0]), nullptr);
  EXPECT_EQ(Manager().Children().begin().operator*(), opened[0]) << "at the front";
  EXPECT_EQ(Edited(), std::vector<std::string>{"MAIN"});
  EXPECT_EQ(Listed("MAIN"), 1);
  // ReadBackup hands over a new object, which the test has to delete.
  std::unique_ptr<HuxWindowObject> backup(control->ReadBackup("~HuxWindow~MAIN"));
  EXPECT_NE(backup, nullptr) << "a backup copy";
  // The second double click finds the open window: no new one is read and the window list does not
  // grow, but D_EDIT is sent again.
  DoubleClick(main);
  EXPECT_EQ(WindowsNamed("MAIN").size(), 1u) << "already open";
  EXPECT_EQ(Edited(), (std::vector<std::string>{"MAIN", "MAIN"})) << "edited again";
  EXPECT_EQ(Listed("MAIN"), 1);
}

// A dialog window and a window of the same name are two objects.
TEST_F(BrowserTest, OpeningADialogWindowNeverBringsAWindowOfItsNameForward) {
  Browser();
  DoubleClick(Item("~HuxWindow~A"));
  ASSERT_EQ(WindowsNamed("A").size(), 1u);
  Edited().clear();
  DoubleClick(Item("~HuxDialogWindow~A"));
  std::vector<HuxWindowObject*> opened = WindowsNamed("A");
  // The dialog window was opened last and so comes first; the window A stays behind it.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_STREQ(opened[0]->GetClassName(), "HuxDialogWindow");
  EXPECT_EQ(Edited(), std::vector<std::string>{"A"});
  EXPECT_EQ(control->FindOpenObject("~HuxDialogWindow~A"), opened[0]);
  EXPECT_EQ(control->FindOpenObject("~HuxWindow~A"), opened[1]);
}

TEST_F(BrowserTest, AnObjectInsideAWindowOpensInAContainerStandingInForItsAncestors) {
  Browser();
  DoubleClick(Item("~HuxWindow~MAIN~GROUP1"));
  std::vector<HuxWindowObject*> opened = WindowsNamed("MAIN");
  ASSERT_EQ(opened.size(), 1u);
  auto* container = dynamic_cast<ObjectContainer*>(opened[0]);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->classDirectory, "HuxWindow");
  // GROUP1 lies directly in MAIN, so there is nothing between the two to remember.
  EXPECT_TRUE(container->innerPath.empty());
  ASSERT_NE(container->hostedObject, nullptr);
  EXPECT_STREQ(container->hostedObject->stringID, "GROUP1");
  EXPECT_EQ(container->hostedObject->parent, container);
  // The group was designed at 2, 2 and now sits at 1, 1 in its container. Its size must survive
  // the move, and savedRegion keeps the original place so that it can be put back.
  const HuxRegionStruct inside(container->hostedObject->GetRegion(), 0);
  EXPECT_EQ(inside.left, 1);
  EXPECT_EQ(inside.top, 1);
  const HuxRegionStruct insidePixels(inside, 2), savedPixels(container->savedRegion, 2);
  EXPECT_EQ(insidePixels.right - insidePixels.left, savedPixels.right - savedPixels.left) << "size kept";
  EXPECT_EQ(HuxRegionStruct(container->savedRegion, 0).left, 2) << "its place in its window";
  EXPECT_EQ(Edited(), std::vector<std::string>{"GROUP1"});
  EXPECT_EQ(control->FindOpenObject("~HuxWindow~MAIN~GROUP1"), container->hostedObject);
  // The container carries the name MAIN, yet the lookup must not take it for the window.
  EXPECT_EQ(control->FindOpenObject("~HuxWindow~MAIN"), nullptr) << "the window itself is not open";
}

// A button inside a group opened by itself: the container's inner path is
// the group, and the lookup reaches the button through it only.
TEST_F(BrowserTest, AnObjectDeeperInsideKeepsThePathBetweenItsWindowAndItself) {
  Browser();
  DoubleClick(Item("~HuxWindow~MAIN~GROUP1~OK"));
  std::vector<HuxWindowObject*> opened = WindowsNamed("MAIN");
  ASSERT_EQ(opened.size(), 1u);
  auto* container = dynamic_cast<ObjectContainer*>(opened[0]);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->innerPath, "GROUP1");
  EXPECT_EQ(control->GetObjectPath(container->hostedObject, true), std::string("~HuxWindow~MAIN~GROUP1~OK"));
  EXPECT_EQ(control->FindOpenObject("~HuxWindow~MAIN~GROUP1~OK"), container->hostedObject);
  // The group is only a name in the inner path; no object stands for it, so there is nothing to
  // find.
  EXPECT_EQ(control->FindOpenObject("~HuxWindow~MAIN~GROUP1"), nullptr);
  EXPECT_EQ(control->FindOpenObject("~HuxDialogWindow~MAIN~GROUP1~OK"), nullptr);
  // The group holds the open button: it does not open around it.
  HuxHeadless::state.beepCount = 0;
  // Opening the group would read a second copy of the button that is being edited, so it is
  // refused with a beep.
  DoubleClick(Item("~HuxWindow~MAIN~GROUP1"));
  EXPECT_EQ(WindowsNamed("MAIN").size(), 1u);
  EXPECT_EQ(HuxHeadless::state.beepCount, 1);
}

// What lies inside or around an open container.
TEST_F(BrowserTest, WhatIsOpenInAContainerIsBroughtForwardAndWhatHoldsItIsRefused) {
  Browser();
  DoubleClick(Item("~HuxWindow~MAIN~GROUP1"));
  ASSERT_EQ(Manager().Count(), 3) << "the main window, the browser and the container";
  struct Case {
    const char* path;
    bool refused;
    const char* edited;
  };
  // The hosted group itself and the button inside it are already loaded, so each is edited where
  // it is. MAIN would bring a second GROUP1 with it and is refused.
  for (const Case& c : {Case{"~HuxWindow~MAIN~GROUP1", false, "GROUP1"}, Case{"~HuxWindow~MAIN~GROUP1~OK", false, "OK"},
                        Case{"~HuxWindow~MAIN", true, nullptr}}) {
    Edited().clear();
    HuxHeadless::state.beepCount = 0;
    HuxHeadless::state.modalWindows.clear();
    DoubleClick(Item(c.path));
    EXPECT_EQ(Manager().Count(), 3) << c.path << ": nothing new opens";
    EXPECT_EQ(HuxHeadless::state.beepCount, c.refused ? 1 : 0) << c.path;
    // ASSERT rather than EXPECT, because the next check reads the first entry.
    ASSERT_EQ(HuxHeadless::state.modalWindows.size(), c.refused ? 1u : 0u) << c.path;
    if (c.refused) {
      EXPECT_EQ(HuxHeadless::state.modalWindows[0].title, "Load");
    }
    EXPECT_EQ(Edited(), c.edited != nullptr ? std::vector<std::string>{c.edited} : std::vector<std::string>{}) << c.path;
  }
}

TEST_F(BrowserTest, ItemsThatAreNoObjectOrCannotBeReadOpenNothing) {
  // A tree list entry without a record, a geometry manager's entry.
  Document().ChangeDirectory("~HuxWindow~MAIN", nullptr, 0);
  // Only the directory entries are made and no object is written, so the browser shows items whose
  // contents cannot be read.
  ASSERT_EQ(Document().MakeDirectory("TREE", "HuxTreeList", 1024), 0);
  ASSERT_EQ(Document().MakeDirectory("GEOMETRY", "HuxGeometryManager", 2003), 0);
  ASSERT_EQ(Document().MakeDirectory("UNKNOWN", "HuxNothing", 77), 0);
  Browser();
  struct Case {
    const char* path;
    int beeps;
  };
  // The tree list is tried and fails, which gives a beep. The folder, the geometry manager and the
  // unknown class are passed over silently.
  for (const Case& c : {Case{"~HuxWindow", 0}, Case{"~HuxWindow~MAIN~TREE", 1}, Case{"~HuxWindow~MAIN~GEOMETRY", 0},
                        Case{"~HuxWindow~MAIN~UNKNOWN", 0}}) {
    HuxHeadless::state.beepCount = 0;
    DoubleClick(Item(c.path));
    // The main window and the browser, nothing else.
    EXPECT_EQ(Manager().Count(), 2) << c.path;
    EXPECT_EQ(HuxHeadless::state.beepCount, c.beeps) << c.path;
    EXPECT_TRUE(Edited().empty()) << c.path;
  }
  // Only a double click opens.
  HuxEventStruct click(1002, 0);
  HuxBrowseItem::LoadObject(&Item("~HuxWindow~A"), click, 1002);
  EXPECT_EQ(Manager().Count(), 2);
}

// A tree list opens in the hierarchy editor, once; a tree item opens its
// tree list's editor.
TEST_F(BrowserTest, ATreeListOrItsItemOpensTheHierarchyEditorOnTheTreeList) {
  Twin<HuxTreeList> tree(0, 0, 10, 5);
  tree.SetStringID("TREE");
  auto* item = new HuxTreeItem(nullptr, nullptr, "first");
  item->SetStringID("FIRST");
  item->Add(new HuxTreeItem(nullptr, nullptr, "inner"));
  tree.Add(item);
  // The tree list has to land below MAIN, and the level in the block tells the persistence so
  // while it is written.
  Document().ChangeDirectory("~HuxWindow~MAIN", nullptr, 0);
  {
    HuxPersistenceLevel level(control->documentPersistence, "HuxTreeList", 1024, 2);
    ASSERT_EQ(tree.Write(control->documentPersistence), 0);
  }
  Browser();
  // The first path opens the editor, the second reaches it through an item of the same tree, and
  // the third asks for the tree again; after each there must be exactly one editor.
  for (const char* path : {"~HuxWindow~MAIN~TREE", "~HuxWindow~MAIN~TREE~FIRST", "~HuxWindow~MAIN~TREE"}) {
    HuxHeadless::state.beepCount = 0;
    DoubleClick(Item(path));
    EXPECT_EQ(HuxHeadless::state.beepCount, 0) << path;
    std::vector<HuxWindowObject*> editors = WindowsNamed("HuxHierarchyEditor");
    ASSERT_EQ(editors.size(), 1u) << path;
    auto* editor = dynamic_cast<HuxHierarchyEditor*>(editors[0]);
    ASSERT_NE(editor, nullptr);
    // Even after the double click on FIRST the editor's path names the tree list, never the item.
    EXPECT_EQ(editor->path, "~HuxWindow~MAIN~TREE") << path;
    ASSERT_NE(editor->object, nullptr);
    EXPECT_STREQ(editor->object->stringID, "TREE");
  }
  // Edited when it opened (and again as its root item takes the focus).
  ASSERT_FALSE(Edited().empty());
  for (const std::string& edited : Edited()) EXPECT_EQ(edited, "TREE");
  EXPECT_EQ(Listed("HuxHierarchyEditor"), 1);
  std::unique_ptr<HuxWindowObject> backup(control->ReadBackup("~HuxWindow~MAIN~TREE"));
  EXPECT_EQ(backup, nullptr) << "no backup copy";
}

// A data object edits at once; the one being edited is not read twice.
TEST_F(BrowserTest, ADataObjectEditsAtOnceAndTheOneBeingEditedIsNotCopied) {
  // kTwinTable covers window objects only. Data classes are registered separately, and without
  // this the picture would be read as a plain HuxBitmapData that notes nothing.
  control->documentPersistence->AddDataClass("HuxBitmapData", HuxBitmapData::classID, &DataTwin::Read);
  DataTwin picture{HuxImageStruct()};
  picture.SetStringID("PIC");
  Document().ChangeDirectory("~", nullptr, 0);
  ASSERT_EQ(picture.Write(control->documentPersistence), 0);
  Browser();
  HuxBrowseItem& item = Item("~HuxBitmapData~PIC");
  EXPECT_EQ(item.className, "HuxBitmapData");
  DoubleClick(item);
  ASSERT_NE(control->currentData, nullptr);
  HuxData* edited = control->currentData;
  EXPECT_EQ(Edited(), std::vector<std::string>{"PIC"});
  // Differs from windows: a second double click on the current data object sends no further
  // D_EDIT.
  DoubleClick(item);
  EXPECT_EQ(control->currentData, edited);
  EXPECT_EQ(Edited(), std::vector<std::string>{"PIC"}) << "no second copy";
  EXPECT_EQ(Manager().Count(), 2) << "no window opens";
  // The object belongs to no window here, so the test deletes it, after taking it out of the
  // designer.
  control->currentData = nullptr;
  delete edited;
}

// ---------------------------------------------------------------- the lookup

TEST_F(BrowserTest, FindOpenObjectMatchesTheClassDirectoryAndTheName) {
  // Put into the manager directly, not read from the document: the lookup goes by the open windows
  // alone.
  auto* window = new Twin<HuxWindow>(0, 0, 10, 5);
  window->SetStringID("A");
  window->Add(NewButton("OK"));
  auto* dialog = new Twin<HuxDialogWindow>(0, 0, 10, 5);
  dialog->SetStringID("A");
  Manager().Add(window, nullptr);
  Manager().Add(dialog, nullptr);
  struct Case {
    const char* path;
    HuxWindowObject* found;
  };
  // Besides the two windows named A, the cases cover a child found under the right class only, a
  // class with no open window, an unknown name, a path without an object name, one without the
  // leading "~", an empty path and an empty class name.
  for (const Case& c : {Case{"~HuxWindow~A", window}, Case{"~HuxDialogWindow~A", dialog},
                        Case{"~HuxWindow~A~OK", window->FindByStringID("OK")}, Case{"~HuxDialogWindow~A~OK", nullptr},
                        Case{"~HuxMDIWindow~A", nullptr}, Case{"~HuxWindow~B", nullptr}, Case{"~HuxWindow", nullptr},
                        Case{"HuxWindow~A", nullptr}, Case{"", nullptr}, Case{"~~A", nullptr}})
    EXPECT_EQ(control->FindOpenObject(c.path), c.found) << c.path;
  EXPECT_EQ(control->FindOpenObject(nullptr), nullptr);
}

// ---------------------------------------------------------------- the class map

TEST_F(BrowserTest, DeletingARecordOfTheClassMapTakesItOutEverywhereOnlyWhenAnsweredYes) {
  // Only gives the two derived names their framework class, HuxButton; it is never put into the
  // document.
  std::unique_ptr<HuxButton> button(NewButton("X"));
  ASSERT_TRUE(control->RegisterDerivedName(button.get(), "MyButton"));
  ASSERT_TRUE(control->RegisterDerivedName(button.get(), "MyOther"));
  Browser();
  // No comes first, because Yes removes the record that both rounds need.
  for (int32_t answer : {S_DLG_NO, S_DLG_YES}) {
    ASSERT_NE(browser->FindItem("~HuxDerivedObject"), nullptr);
    // Called for its effect: it expands the folder, so that a record missing from the tree
    // afterwards means deleted and not merely unread.
    Item("~HuxDerivedObject~MyButton");
    const int32_t changes = control->changeCount;
    HuxHeadless::state.modalWindows.clear();
    HuxHeadlessQueueModalAnswer(answer);
    control->DeleteObject("~HuxDerivedObject~MyButton");
    ASSERT_EQ(HuxHeadless::state.modalWindows.size(), 1u);
    EXPECT_EQ(HuxHeadless::state.modalWindows[0].title, "Delete");
    const bool gone = answer == S_DLG_YES;
    // The record lives in four places: the maps of the document and of the backup persistence, the
    // storage and the tree. All must lose it together on Yes and keep it on No.
    EXPECT_EQ(control->documentPersistence->FindDerivedBase("MyButton") == nullptr, gone) << answer;
    EXPECT_EQ(control->backupPersistence->FindDerivedBase("MyButton") == nullptr, gone) << answer;
    EXPECT_EQ(Document().ResolvePath("~HuxDerivedObject~MyButton") == nullptr, gone) << answer;
    EXPECT_EQ(browser->FindItem("~HuxDerivedObject~MyButton") == nullptr, gone) << answer;
    EXPECT_EQ(control->changeCount, changes + (gone ? 1 : 0)) << answer;
    EXPECT_STREQ(control->documentPersistence->FindDerivedBase("MyOther"), "HuxButton") << "the other record stays";
    EXPECT_STREQ(control->backupPersistence->FindDerivedBase("MyOther"), "HuxButton");
  }
  // A later write of the map does not bring the record back.
  ASSERT_TRUE(control->documentPersistence->AddDerivedName("MyGroup", "HuxGroup"));
  EXPECT_EQ(Document().ResolvePath("~HuxDerivedObject~MyButton"), nullptr);
  EXPECT_TRUE(control->documentPersistence->LoadDerivedList());
  EXPECT_EQ(control->documentPersistence->FindDerivedBase("MyButton"), nullptr);
  EXPECT_STREQ(control->documentPersistence->FindDerivedBase("MyGroup"), "HuxGroup");
}

TEST_F(BrowserTest, OtherPathsAreObjectsAskedAboutAndNoPathAsksNothing) {
  HuxHeadless::state.modalWindows.clear();
  control->DeleteObject("");
  control->DeleteObject(nullptr);
  EXPECT_TRUE(HuxHeadless::state.modalWindows.empty()) << "nothing asked";
  // A record's path has exactly one name after HuxDerivedObject; with two, as in a~b, the path is
  // treated like that of any object.
  for (const char* path : {"~HuxWindow~MAIN", "~HuxDerivedObject~a~b"}) {
    HuxHeadless::state.modalWindows.clear();
    HuxHeadlessQueueModalAnswer(S_DLG_NO);
    control->DeleteObject(path);
    EXPECT_EQ(DeleteQuestions(), 1) << path;
  }
  EXPECT_NE(Document().ResolvePath("~HuxWindow~MAIN"), nullptr) << "No keeps it";
}

// ---------------------------------------------------------------- the test log

TEST_F(BrowserTest, TheLogTellsEachShownRowWhenTheRowsChange) {
  const std::string logPath = temp.Path("browser.log");
  // The variable must be set before DesignerLog::Open, which takes the file's path from it.
  filetest::EnvironmentGuard log("VORN_DESIGNER_LOG", logPath.c_str());
  DesignerLog::Open();
  Browser();
  browser->AttachPersistence(control->documentPersistence);
  browser->SelectItem("~HuxWindow~MAIN~GROUP1");
  HuxEventStruct redisplay(S_REDISPLAY, 0);
  browser->HandleEvent(redisplay);
  // The log is closed before it is read, so that all its rows are in the file.
  DesignerLog::Close();
  const std::string text = filetest::ReadFile(logPath);
  std::vector<std::string> rows;
  // Cuts the text at each line end and keeps the lines starting with "item "; other log lines are
  // skipped.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    if (text.compare(start, 5, "item ") == 0) rows.push_back(text.substr(start, end - start));
  ASSERT_FALSE(rows.empty());
  // Expanding and selecting move rows, so a path can be logged more than once; a later rectangle
  // replaces the earlier one.
  std::map<std::string, std::vector<int>> last;
  for (const std::string& row : rows) {
    char path[128];
    int l, t, r, b;
    // 127 characters plus the terminating zero fill the buffer exactly. The path must hold no
    // blank, or the numbers after it would not be read.
    ASSERT_EQ(std::sscanf(row.c_str(), "item %127s %d %d %d %d", path, &l, &t, &r, &b), 5) << row;
    EXPECT_LT(l, r) << row;
    EXPECT_LT(t, b) << row;
    last[path] = {l, t, r, b};
  }
  for (const char* shown : {"HuxWindow", "HuxWindow~MAIN", "HuxWindow~MAIN~GROUP1", "HuxWindow~A", "HuxDialogWindow"})
    EXPECT_TRUE(last.count(shown)) << shown;
  // Index 1 is the top edge, so HuxWindow has to start above its child MAIN.
  EXPECT_LT(last["HuxWindow"][1], last["HuxWindow~MAIN"][1]) << "a row below the one before";
  // Rows unchanged since are not written again.
  EXPECT_NE(rows.back().rfind("item HuxDialogWindow ", 0), std::string::npos) << "the last row of the last change";
}

}  // namespace
