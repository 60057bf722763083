// The hierarchy editor over a document opened in the test's directory, with
// the designer's own resource file for its window and the browser's: a
// menu bar opened from the browser as a tree, adding, deleting and moving
// items with their objects, the deepest level, closing without storing,
// storing into the document and into the window open on the screen (found
// by its class directory and name), the one editor at a time, and the
// tab-order mode opened by the tab-order command (no adding or deleting;
// the order taken over by the open window, keeping what was placed since;
// Close All's "Yes" storing it).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/backup/DesignerBackupStore.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "core/hierarchy/HuxHierarchyItem.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_app_support.hpp"
#include "editors/DesignerWindows.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxTreeList.hpp"
#include "platform/headless/HuxHeadless.hpp"

#ifdef VORN_DESIGNER_RESOURCE

namespace {

constexpr int32_t kDoubleClick = 1012;
const char kMenuPath[] = "~HuxWindow~MAIN~HUX_NUMID_PULL_DOWN_MENU";

// The names (or texts) of the objects below an object of the edited tree.
std::vector<std::string> Names(HuxWindowObject* holder, bool texts = false) {
  std::vector<std::string> names;
  for (HuxWindowObject* child : HuxHierarchyItem::ChildObjects(holder)) {
    const char* shown = texts ? child->GetText() : child->stringID;
    names.push_back(shown != nullptr ? shown : "");
  }
  return names;
}

std::vector<std::string> ItemTexts(HuxWindow& holder) {
  std::vector<std::string> texts;
  for (HuxWindowObject* child : holder.Children()) texts.push_back(child->GetText() != nullptr ? child->GetText() : "");
  return texts;
}

class HierarchyEditorTest : public designertest::ControlTest {
 protected:
  HierarchyEditorTest() {
    Make();
    Show();
    resource.reset(new designertest::DesignerResourceScope());
    EXPECT_EQ(control->OpenFile(temp.Path("doc.vrn").c_str(), 0), 0);
  }
  ~HierarchyEditorTest() override {
    RunQueue();
    designertest::DeleteOpenedWindows(Manager(), control);
    resource.reset();
  }

  // A designed window MAIN, shown and stored: buttons A and B, and a menu
  // bar with the items File (holding the pop-up item Open) and Edit.
  DesignerWindow* ShowMain(const char* name = "MAIN") {
    auto* window = new DesignerWindow(2, 2, 30, 8);
    window->SetStringID(name);
    for (const char* button : {"A", "B"}) {
      auto* child = new HuxButton(0, 0, 8, 1, button);
      child->SetStringID(button);
      window->Add(child);
    }
    auto* menu = new HuxPullDownMenu();
    auto* file = new HuxPullDownItem("File");
    file->SetStringID("FILE");
    auto* open = new HuxPopUpItem("Open");
    open->SetStringID("OPEN");
    file->Add(open);
    auto* edit = new HuxPullDownItem("Edit");
    edit->SetStringID("EDIT");
    menu->Add(file);
    menu->Add(edit);
    window->Add(menu);
    Manager().Add(window, nullptr);
    window->SendSelf(D_STORE);
    // The browser reads the document's root level again.
    control->browser->AttachPersistence(control->documentPersistence);
    return window;
  }

  // The editor the browser opens on the path.
  HuxHierarchyEditor* OpenFromBrowser(const char* path) {
    control->browser->SelectItem(path);
    HuxBrowseItem* item = control->browser->FindItem(path);
    EXPECT_NE(item, nullptr) << path;
    if (item == nullptr) return nullptr;
    HuxEventStruct click(kDoubleClick, 0);
    HuxBrowseItem::LoadObject(item, click, kDoubleClick);
    return HuxHierarchyEditor::FindOpen();
  }

  // The window as the document holds it (owned by the caller).
  std::unique_ptr<HuxWindow> Stored(const char* name = "MAIN") {
    return std::unique_ptr<HuxWindow>(dynamic_cast<HuxWindow*>(
        ReadDesignerCopy(control->documentStorage, control->documentPersistence, "HuxWindow", name)));
  }

  // The item reached from the root by the texts of the items on the way.
  HuxHierarchyItem* ItemAt(HuxHierarchyEditor& editor, std::vector<std::string> texts) {
    HuxWindow* holder = editor.treeList;
    HuxHierarchyItem* item = nullptr;
    for (const std::string& text : texts) {
      item = nullptr;
      for (HuxWindowObject* child : holder->Children())
        if (child->GetText() != nullptr && text == child->GetText()) item = dynamic_cast<HuxHierarchyItem*>(child);
      if (item == nullptr) return nullptr;
      holder = item;
    }
    return item;
  }

  int32_t Command(HuxHierarchyEditor& editor, int32_t code, std::vector<std::string> at = {}) {
    if (!at.empty()) {
      HuxHierarchyItem* item = ItemAt(editor, at);
      EXPECT_NE(item, nullptr) << at.back();
      if (item != nullptr) editor.treeList->SetCurrentItem(item);
    }
    return editor.SendSelf(code);
  }

  // The queued requests handed to the window manager, as the main loop does.
  void RunQueue() {
    HuxEventStruct event;
    while (HuxEventManager::eventManager->Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0)
      Manager().HandleEvent(event);
  }

  // How many entries of the Window menu's list stand for the window.
  int Listed(const HuxWindowObject* window) {
    int count = 0;
    for (HuxWindowObject* listed : designertest::ListedWindows(*control)) count += listed == window;
    return count;
  }

  std::unique_ptr<designertest::DesignerResourceScope> resource;
};

// ---------------------------------------------------------------- hierarchy mode

TEST_F(HierarchyEditorTest, AMenuBarOpensFromTheBrowserAsAThreeLevelTree) {
  ShowMain();
  HuxHierarchyEditor* editor = OpenFromBrowser(kMenuPath);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->mode, HuxHierarchyEditor::kHierarchyMode);
  EXPECT_EQ(editor->path, kMenuPath);
  EXPECT_STREQ(editor->GetText(), "HuxPullDownMenu") << "titled with the class name";
  EXPECT_EQ(editor->classSet, HuxHierarchyEditor::menuClassSet);
  EXPECT_EQ(Manager().Children().begin().operator*(), editor) << "at the front";
  EXPECT_EQ(Listed(editor), 1);
  EXPECT_NE(editor->FindByStringID("AddButton"), nullptr);
  EXPECT_NE(editor->FindByStringID("DeleteButton"), nullptr);
  EXPECT_EQ(ItemTexts(*editor->treeList), std::vector<std::string>{"HUX_NUMID_PULL_DOWN_MENU"}) << "the root: its name";
  HuxHierarchyItem* root = ItemAt(*editor, {"HUX_NUMID_PULL_DOWN_MENU"});
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->object, editor->object);
  EXPECT_EQ(ItemTexts(*root), (std::vector<std::string>{"File", "Edit"})) << "the others: their texts";
  HuxHierarchyItem* file = ItemAt(*editor, {"HUX_NUMID_PULL_DOWN_MENU", "File"});
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ItemTexts(*file), std::vector<std::string>{"Open"});
  EXPECT_EQ(file->expandable, 1);
  EXPECT_EQ(ItemAt(*editor, {"HUX_NUMID_PULL_DOWN_MENU", "Edit"})->expandable, 0);
  // The same menu again only brings the editor forward.
  HuxWindowObject* object = editor->object;
  EXPECT_EQ(OpenFromBrowser(kMenuPath), editor);
  EXPECT_EQ(editor->object, object);
  int editors = 0;
  for (HuxWindowObject* window : Manager().Children()) editors += dynamic_cast<HuxHierarchyEditor*>(window) != nullptr;
  EXPECT_EQ(editors, 1);
}

// Each add makes an object of the class after the holder's in the class set.
TEST_F(HierarchyEditorTest, AddingMakesTheNextClassOfTheSetBelowTheCurrentItem) {
  ShowMain();
  HuxHierarchyEditor* editor = OpenFromBrowser(kMenuPath);
  ASSERT_NE(editor, nullptr);
  struct Case {
    std::vector<std::string> at;
    const char* added;
    size_t children;
  };
  const std::string root = "HUX_NUMID_PULL_DOWN_MENU";
  for (const Case& c : {Case{{root, "File", "Open"}, "HuxPopUpItem", 1}, Case{{root, "File"}, "HuxPopUpItem", 2},
                        Case{{root}, "HuxPullDownItem", 3}}) {
    const int32_t changes = editor->changeCount;
    EXPECT_EQ(Command(*editor, D_HIERARCHY_ADD, c.at), D_HIERARCHY_ADD);
    HuxHierarchyItem* holder = ItemAt(*editor, c.at);
    ASSERT_NE(holder, nullptr) << c.at.back();
    const std::vector<HuxWindowObject*> objects = HuxHierarchyItem::ChildObjects(holder->object);
    ASSERT_EQ(objects.size(), c.children) << c.at.back();
    EXPECT_STREQ(objects.back()->GetClassName(), c.added) << c.at.back();
    EXPECT_STREQ(objects.back()->GetText(), "Item") << c.at.back();
    EXPECT_EQ(std::string(objects.back()->stringID).rfind(c.added, 0), 0u) << "named by its class";
    auto* last = dynamic_cast<HuxHierarchyItem*>(holder->last);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->object, objects.back()) << "the item stands for the new object";
    EXPECT_EQ(holder->expandable, 1) << c.at.back() << " shows its expand mark";
    EXPECT_EQ(holder->expanded, 1);
    EXPECT_EQ(editor->treeList->GetCurrentItem(), holder) << "the holder stays current";
    EXPECT_EQ(editor->changeCount, changes + 1);
  }
  // Two made in one tick do not share a name: they would share an entry.
  std::vector<std::string> names = Names(editor->object);
  EXPECT_NE(names[2], names[1]);
  const std::vector<std::string> files = Names(ItemAt(*editor, {root, "File"})->object);
  EXPECT_NE(files[0], files[1]);
}

// A tree list 11 levels deep: the deepest item takes no child, the one
// above it does.
TEST_F(HierarchyEditorTest, NothingIsAddedAtTheEleventhLevel) {
  auto* tree = new HuxTreeList(0, 0, 10, 10);
  tree->SetStringID("TREE");
  HuxWindow* holder = tree;
  std::vector<std::string> path = {"TREE"};
  for (int level = 2; level <= 11; ++level) {
    auto* item = new HuxTreeItem(nullptr, nullptr, ("L" + std::to_string(level)).c_str());
    item->SetStringID(("L" + std::to_string(level)).c_str());
    holder->Add(item);
    holder = item;
    path.push_back("L" + std::to_string(level));
  }
  HuxHierarchyEditor editor(5, 5, "~HuxTreeList~TREE", tree, HuxHierarchyEditor::kHierarchyMode,
                            control->documentPersistence);
  EXPECT_EQ(editor.classSet, HuxHierarchyEditor::treeClassSet);
  Command(editor, D_HIERARCHY_ADD, path);
  EXPECT_EQ(editor.changeCount, 0);
  EXPECT_TRUE(Names(ItemAt(editor, path)->object).empty());
  path.pop_back();
  Command(editor, D_HIERARCHY_ADD, path);
  EXPECT_EQ(editor.changeCount, 1);
  EXPECT_EQ(Names(ItemAt(editor, path)->object, true), (std::vector<std::string>{"L11", "Tree item"}));
  auto* l10 = dynamic_cast<HuxTreeItem*>(ItemAt(editor, path)->object);
  ASSERT_NE(l10, nullptr);
  EXPECT_EQ(l10->expandable, 1);
}

TEST_F(HierarchyEditorTest, MovesAtTheEndsAndOfTheRootDoNothing) {
  ShowMain();
  HuxHierarchyEditor* editor = OpenFromBrowser(kMenuPath);
  ASSERT_NE(editor, nullptr);
  const std::string root = "HUX_NUMID_PULL_DOWN_MENU";
  struct Case {
    int32_t code;
    std::vector<std::string> at;
  };
  for (const Case& c : {Case{D_HIERARCHY_MOVE_UP, {root, "File"}}, Case{D_HIERARCHY_MOVE_DOWN, {root, "Edit"}},
                        Case{D_HIERARCHY_MOVE_UP, {root}}, Case{D_HIERARCHY_MOVE_DOWN, {root}},
                        Case{D_HIERARCHY_DELETE, {root}}, Case{D_HIERARCHY_MOVE_UP, {root, "File", "Open"}}}) {
    Command(*editor, c.code, c.at);
    EXPECT_EQ(editor->changeCount, 0) << c.code << " " << c.at.back();
    EXPECT_EQ(Names(editor->object), (std::vector<std::string>{"FILE", "EDIT"})) << c.code << " " << c.at.back();
    EXPECT_EQ(ItemTexts(*ItemAt(*editor, {root})), (std::vector<std::string>{"File", "Edit"}));
  }
  // Down on the first, by Ctrl+Down: the objects move with their items.
  editor->treeList->SetCurrentItem(ItemAt(*editor, {root, "File"}));
  HuxEventStruct down(HUX_KEYBOARD_DEVICE, 0x28u);
  down.modifiers = HUX_KEY_PRESSED | HUX_CTRL_HELD;
  EXPECT_EQ(editor->HandleEvent(down), D_HIERARCHY_MOVE_DOWN);
  EXPECT_EQ(Names(editor->object), (std::vector<std::string>{"EDIT", "FILE"}));
  EXPECT_EQ(ItemTexts(*ItemAt(*editor, {root})), (std::vector<std::string>{"Edit", "File"}));
  EXPECT_EQ(editor->treeList->GetCurrentItem(), ItemAt(*editor, {root, "File"})) << "the moved item stays current";
  Command(*editor, D_HIERARCHY_MOVE_UP, {root, "File"});
  EXPECT_EQ(Names(editor->object), (std::vector<std::string>{"FILE", "EDIT"}));
  EXPECT_EQ(editor->changeCount, 2);
}

TEST_F(HierarchyEditorTest, DeletingTheOnlyChildTakesAwayTheExpandMark) {
  ShowMain();
  HuxHierarchyEditor* editor = OpenFromBrowser(kMenuPath);
  ASSERT_NE(editor, nullptr);
  const std::string root = "HUX_NUMID_PULL_DOWN_MENU";
  Command(*editor, D_HIERARCHY_DELETE, {root, "File", "Open"});
  HuxHierarchyItem* file = ItemAt(*editor, {root, "File"});
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->first, nullptr);
  EXPECT_EQ(file->expandable, 0);
  EXPECT_TRUE(Names(file->object).empty()) << "its object is gone from the menu";
  EXPECT_EQ(ItemTexts(*ItemAt(*editor, {root})), (std::vector<std::string>{"File", "Edit"})) << "at its place";
  EXPECT_EQ(Names(editor->object), (std::vector<std::string>{"FILE", "EDIT"}));
  EXPECT_EQ(editor->changeCount, 1);
}

TEST_F(HierarchyEditorTest, ClosingWithoutStoringLeavesTheDocumentAndTheOpenWindow) {
  DesignerWindow* main = ShowMain();
  HuxHierarchyEditor* editor = OpenFromBrowser(kMenuPath);
  ASSERT_NE(editor, nullptr);
  EXPECT_NE(editor->SendSelf(D_QUERY_CHANGED), 0) << "nothing edited yet";
  Command(*editor, D_HIERARCHY_ADD, {"HUX_NUMID_PULL_DOWN_MENU"});
  EXPECT_EQ(editor->SendSelf(D_QUERY_CHANGED), 0) << "edited";
  EXPECT_EQ(editor->SendSelf(D_HIERARCHY_CLOSE), D_HIERARCHY_CLOSE);
  EXPECT_EQ(Listed(editor), 0);
  EXPECT_EQ(HuxHierarchyEditor::FindOpen(), editor) << "it goes when the queued request comes";
  RunQueue();
  EXPECT_EQ(HuxHierarchyEditor::FindOpen(), nullptr);
  std::unique_ptr<HuxWindow> stored = Stored();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(Names(HuxPullDownMenu::Find(*stored)), (std::vector<std::string>{"FILE", "EDIT"}));
  EXPECT_EQ(Names(HuxPullDownMenu::Find(*main)), (std::vector<std::string>{"FILE", "EDIT"}));
}

// The stored menu bar replaces the one of the window MAIN open on the
// screen, never that of a dialog window MAIN.
TEST_F(HierarchyEditorTest, StoringWritesTheMenuAndReplacesItInItsOpenWindowOnly) {
  DesignerWindow* main = ShowMain();
  auto* dialog = new HuxDialogWindow(0, 0, 10, 5);
  dialog->SetStringID("MAIN");
  auto* other = new HuxPullDownMenu();
  dialog->Add(other);
  Manager().Add(dialog, nullptr);
  HuxHierarchyEditor* editor = OpenFromBrowser(kMenuPath);
  ASSERT_NE(editor, nullptr);
  Command(*editor, D_HIERARCHY_ADD, {"HUX_NUMID_PULL_DOWN_MENU"});
  const std::vector<std::string> edited = Names(editor->object);
  ASSERT_EQ(edited.size(), 3u);
  const int32_t documentChanges = control->changeCount;
  const int32_t windowChanges = main->changeCount;
  EXPECT_EQ(editor->SendSelf(D_HIERARCHY_STORE), D_HIERARCHY_STORE);
  EXPECT_EQ(editor->changeCount, 0);
  EXPECT_EQ(control->changeCount, documentChanges + 1);
  std::unique_ptr<HuxWindow> stored = Stored();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(Names(HuxPullDownMenu::Find(*stored)), edited);
  HuxPullDownMenu* shown = HuxPullDownMenu::Find(*main);
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(static_cast<HuxWindowObject*>(shown), editor->object) << "a copy of the edited menu";
  EXPECT_EQ(Names(shown), edited);
  EXPECT_EQ(main->changeCount, windowChanges + 1);
  EXPECT_EQ(HuxPullDownMenu::Find(*dialog), other) << "another class directory's window";
  EXPECT_TRUE(Names(other).empty());
  RunQueue();
  EXPECT_EQ(HuxHierarchyEditor::FindOpen(), nullptr) << "D_HIERARCHY_STORE closes the editor";
}

// A top-level object replaced on the screen hands its window-list entry to
// its copy.
TEST_F(HierarchyEditorTest, AReplacedTopLevelWindowPassesItsWindowListEntryOn) {
  DesignerWindow* main = ShowMain();
  auto* editor = new HuxHierarchyEditor(5, 5, "~HuxWindow~MAIN", main->Duplicate(),
                                        HuxHierarchyEditor::kHierarchyMode, control->documentPersistence);
  Manager().Add(editor, nullptr);
  Command(*editor, D_HIERARCHY_MOVE_UP, {"MAIN", "B"});
  control->AddWindowListEntry(main);
  editor->SendSelf(D_STORE);
  HuxWindowObject* open = control->FindOpenObject("~HuxWindow~MAIN");
  ASSERT_NE(open, nullptr);
  EXPECT_NE(open, editor->object);
  EXPECT_EQ(Names(open), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(Listed(open), 1) << "the entry now opens the copy";
  EXPECT_EQ(Listed(main), 0);
  EXPECT_EQ(HuxHierarchyEditor::FindOpen(), editor) << "D_STORE leaves it open";
}

TEST_F(HierarchyEditorTest, ASecondEditorOnAnotherObjectStoresTheOpenOneFirst) {
  ShowMain();
  ShowMain("SECOND");
  HuxHierarchyEditor* first = OpenFromBrowser(kMenuPath);
  ASSERT_NE(first, nullptr);
  Command(*first, D_HIERARCHY_DELETE, {"HUX_NUMID_PULL_DOWN_MENU", "Edit"});
  HuxHierarchyEditor* second = OpenFromBrowser("~HuxWindow~SECOND~HUX_NUMID_PULL_DOWN_MENU");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->path, "~HuxWindow~SECOND~HUX_NUMID_PULL_DOWN_MENU");
  int editors = 0;
  for (HuxWindowObject* window : Manager().Children()) editors += dynamic_cast<HuxHierarchyEditor*>(window) != nullptr;
  EXPECT_EQ(editors, 1);
  std::unique_ptr<HuxWindow> stored = Stored();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(Names(HuxPullDownMenu::Find(*stored)), std::vector<std::string>{"FILE"}) << "the first one's edit";
}

// An editor that goes (stored away by another, Close All) leaves no
// selection pointing into the objects it deletes, nor a window-list entry.
TEST_F(HierarchyEditorTest, AnEditorThatGoesLetsGoOfTheSelectionInsideItsObjects) {
  ShowMain();
  HuxHierarchyEditor* editor = OpenFromBrowser(kMenuPath);
  ASSERT_NE(editor, nullptr);
  HuxWindowObject* entry = ItemAt(*editor, {"HUX_NUMID_PULL_DOWN_MENU", "Edit"})->object;
  control->SelectObject(entry);
  ASSERT_EQ(control->selection, entry);
  EXPECT_EQ(HuxHierarchyEditor::FindOpen(), editor) << "selecting in its own copy keeps it open";
  delete Manager().Subtract(editor);
  EXPECT_EQ(control->selection, nullptr);
  EXPECT_EQ(Listed(editor), 0);
}

// ---------------------------------------------------------------- tab-order mode

class TabOrderTest : public HierarchyEditorTest {
 protected:
  // The tab-order editor of MAIN, opened with its button A selected.
  HuxHierarchyEditor* OpenTabOrder() {
    main = ShowMain();
    control->SelectObject(main->FindByStringID("A"));
    EXPECT_EQ(Send(D_TAB_ORDER), D_TAB_ORDER);
    HuxHierarchyEditor* editor = HuxHierarchyEditor::FindOpen();
    EXPECT_NE(editor, nullptr);
    return editor;
  }
  DesignerWindow* main = nullptr;
};

TEST_F(TabOrderTest, TheEditorShowsTheChildrenByNameWithoutAddOrDelete) {
  HuxHierarchyEditor* editor = OpenTabOrder();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->mode, HuxHierarchyEditor::kTabOrderMode);
  EXPECT_EQ(editor->path, "~HuxWindow~MAIN");
  EXPECT_NE(editor->object, main) << "a copy";
  EXPECT_EQ(control->selection, main->FindByStringID("A")) << "selected again";
  EXPECT_EQ(editor->FindByStringID("AddButton"), nullptr);
  EXPECT_EQ(editor->FindByStringID("DeleteButton"), nullptr);
  EXPECT_NE(editor->FindByStringID("MoveUpButton"), nullptr);
  EXPECT_EQ(ItemTexts(*ItemAt(*editor, {"MAIN"})), (std::vector<std::string>{"A", "B"})) << "their string identifiers";
  EXPECT_EQ(Listed(editor), 0) << "the tab order is not listed";
  // The command again on the same window only brings it forward.
  EXPECT_EQ(Send(D_TAB_ORDER), D_TAB_ORDER);
  EXPECT_EQ(HuxHierarchyEditor::FindOpen(), editor);
}

TEST_F(TabOrderTest, MovingTheSecondChildUpMakesItFirstOnceStored) {
  HuxHierarchyEditor* editor = OpenTabOrder();
  ASSERT_NE(editor, nullptr);
  Command(*editor, D_HIERARCHY_MOVE_UP, {"MAIN", "B"});
  EXPECT_EQ(Names(main), (std::vector<std::string>{"A", "B"})) << "nothing changes before the store";
  EXPECT_EQ(Names(Stored().get()), (std::vector<std::string>{"A", "B"}));
  editor->SendSelf(D_HIERARCHY_STORE);
  EXPECT_EQ(control->FindOpenObject("~HuxWindow~MAIN"), main) << "the open window stays";
  EXPECT_EQ(Names(main), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(Names(Stored().get()), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(main->FindTabTarget(0), main->FindByStringID("B")) << "the focus reaches B first";
  EXPECT_EQ(main->SendSelf(D_QUERY_CHANGED), 0) << "the window counts the change";
}

// What was placed in the window after the editor opened stays at its place.
TEST_F(TabOrderTest, AnOrderStoredAfterALaterPlacementKeepsTheLaterObject) {
  HuxHierarchyEditor* editor = OpenTabOrder();
  ASSERT_NE(editor, nullptr);
  auto* later = new HuxButton(0, 2, 8, 1, "C");
  later->SetStringID("C");
  main->Add(later);
  main->SendSelf(D_STORE);
  Command(*editor, D_HIERARCHY_MOVE_UP, {"MAIN", "B"});
  editor->SendSelf(D_STORE);
  EXPECT_EQ(Names(main), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(main->FindByStringID("C"), later);
  EXPECT_EQ(Names(Stored().get()), (std::vector<std::string>{"B", "A", "C"}));
  // The window closed since: the stored one takes the order.
  Command(*editor, D_HIERARCHY_MOVE_DOWN, {"MAIN", "B"});
  delete Manager().Subtract(main);
  editor->SendSelf(D_STORE);
  EXPECT_EQ(Names(Stored().get()), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(TabOrderTest, CloseAllsYesStoresTheOrder) {
  HuxHierarchyEditor* editor = OpenTabOrder();
  ASSERT_NE(editor, nullptr);
  Command(*editor, D_HIERARCHY_MOVE_UP, {"MAIN", "B"});
  for (int answer = 0; answer < 3; ++answer) HuxHeadlessQueueModalAnswer(S_DLG_YES);
  HuxHeadless::state.modalWindows.clear();
  Send(D_CLOSE_ALL_WINDOWS);
  EXPECT_EQ(HuxHierarchyEditor::FindOpen(), nullptr);
  EXPECT_FALSE(HuxHeadless::state.modalWindows.empty()) << "asked about the changed editor";
  EXPECT_EQ(Names(Stored().get()), (std::vector<std::string>{"B", "A"}));
}

}  // namespace

#endif  // VORN_DESIGNER_RESOURCE
