// Helpers for the tests of the designer's start-up and main window: a small
// resource file holding a window "DesignerControl" with the children the
// main window finds, an application object made natively, and designed
// windows that answer the designer's questions as a test sets them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../foundation/file_test_support.hpp"
#include "../../foundation/i18n_test_support.hpp"
#include "../../objects/objects_test_support.hpp"
#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/app/DesignerPending.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxWindowManager.hpp"

namespace designertest {

// The children of the main window that its commands enable and disable,
// and its help bar.
inline const std::vector<std::string>& OptionNames() {
  static const std::vector<std::string> names = {
      "UNDO_OPTION",        "UNDO_BUTTON",          "FILE_SAVEAS_OPTION",     "FILE_SAVE_OPTION",
      "FILE_CLOSE_OPTION",  "PASSWORD_OPTION",      "CODE_GENERATION_OPTION", "CUT_OBJECT_OPTION",
      "COPY_OBJECT_OPTION", "PASTE_OPTION",         "CUT_OBJECT_BUTTON",      "COPY_OBJECT_BUTTON",
      "PASTE_OBJECT_BUTTON", "DELETE_OBJECT_OPTION", "TAB_ORDER_OPTION",      "HELP_CONTEXT_OPTION",
      "CREATE_IMAGE_OPTION", "CLEAR_WIN_OPTION",    "RESTORE_WIN_OPTION",     "MINIMIZE_WIN_OPTION",
      "TEST_RESOURCE_OPTION",
  };
  return names;
}

// Writes a resource file: "DesignerControl", a window in pixels whose
// children are buttons of the option names and the help bar, framed and
// titled.
inline void WriteResource(const std::string& path, int32_t coordinateType = 2) {
  HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  HuxObjectPersistence persistence(&storage, frameworkDataTable, frameworkObjectTable);
  HuxWindow window(10, 20, 400, 300);
  window.SetStringID("DesignerControl");
  window.SetCoordinateType(coordinateType);
  window.AddDecorations(new HuxStringData("Designer"));
  int32_t top = 0;
  for (const std::string& name : OptionNames()) {
    auto* button = new HuxButton(0, top++, 10, 1, name.c_str());
    button->SetStringID(name.c_str());
    window.Add(button);
  }
  // The file menu: its commands, a separator, then the recent files.
  auto* fileMenu = new HuxPullDownItem("File");
  fileMenu->SetStringID("FILE_OPT");
  fileMenu->Add(new HuxPopUpItem("New"));
  fileMenu->Add(new HuxPopUpItem("", HuxPopUpItem::kSeparator));
  window.Add(fileMenu);
  // The window menu: its commands, a separator, then the window list.
  auto* windowMenu = new HuxPullDownItem("Window");
  windowMenu->SetStringID("WINDOW_OPTION");
  windowMenu->Add(new HuxPopUpItem("Close All"));
  windowMenu->Add(new HuxPopUpItem("", HuxPopUpItem::kSeparator));
  window.Add(windowMenu);
  auto* help = new HuxButton(0, top, 30, 1, "help");
  help->SetStringID("HELP_OBJECT_STRING");
  window.Add(help);
  ASSERT_EQ(window.Write(&persistence), 0);
  ASSERT_EQ(storage.Save(0), 0);
}

// Writes a resource file holding "HuxBrowser" with its tree list
// "TreeList", as the designer's resource holds it.
inline void WriteBrowserResource(const std::string& path) {
  HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  HuxObjectPersistence writing(&storage, frameworkDataTable, frameworkObjectTable);
  HuxWindow window(0, 0, 30, 20);
  window.SetStringID("HuxBrowser");
  auto* tree = new HuxTreeList(0, 0, 30, 20);
  tree->SetStringID("TreeList");
  window.Add(tree);
  ASSERT_EQ(window.Write(&writing), 0);
  // The hierarchy editor the browser opens on menus and trees.
  HuxWindow editor(0, 0, 30, 20);
  editor.SetStringID("HuxHierarchyEditor");
  editor.AddDecorations(new HuxStringData("Hierarchy"));
  auto* editorTree = new HuxTreeList(0, 0, 30, 20);
  editorTree->SetStringID("TreeList");
  editor.Add(editorTree);
  ASSERT_EQ(editor.Write(&writing), 0);
  ASSERT_EQ(storage.Save(0), 0);
}

// The recent files the main window's file menu shows after its last
// separator: each entry's text and the path it opens.
inline std::vector<std::string> RecentEntries(HuxWindow& control) {
  std::vector<std::string> entries;
  auto* fileMenu = dynamic_cast<HuxMenuItem*>(control.FindByStringID("FILE_OPT"));
  if (fileMenu == nullptr) return {"(no FILE_OPT)"};
  bool afterSeparator = false;
  for (HuxWindowObject* item : fileMenu->menu.Children()) {
    auto* popUp = dynamic_cast<HuxPopUpItem*>(item);
    if (popUp != nullptr && popUp->menuType == HuxPopUpItem::kSeparator) {
      entries.clear();
      afterSeparator = true;
      continue;
    }
    if (afterSeparator)
      entries.push_back(std::string(item->GetText() != nullptr ? item->GetText() : "") + "|" +
                        (item->userText != nullptr ? item->userText : ""));
  }
  return entries;
}

// The window list after the last separator of the Window menu: each
// entry's text and the name of the window it stands for.
inline std::vector<std::string> WindowListEntries(HuxWindow& control) {
  std::vector<std::string> entries;
  auto* windowMenu = dynamic_cast<HuxMenuItem*>(control.FindByStringID("WINDOW_OPTION"));
  if (windowMenu == nullptr) return {"(no WINDOW_OPTION)"};
  for (HuxWindowObject* item : windowMenu->menu.Children()) {
    auto* popUp = dynamic_cast<HuxPopUpItem*>(item);
    if (popUp != nullptr && popUp->menuType == HuxPopUpItem::kSeparator) {
      entries.clear();
      continue;
    }
    auto* window = static_cast<HuxWindowObject*>(item->userObject);
    entries.push_back(std::string(item->GetText() != nullptr ? item->GetText() : "") + "|" +
                      (window != nullptr && window->stringID != nullptr ? window->stringID : "(none)"));
  }
  return entries;
}

// The windows the entries of the window list stand for, in order.
inline std::vector<HuxWindowObject*> ListedWindows(HuxWindow& control) {
  std::vector<HuxWindowObject*> windows;
  auto* windowMenu = dynamic_cast<HuxMenuItem*>(control.FindByStringID("WINDOW_OPTION"));
  if (windowMenu == nullptr) return windows;
  for (HuxWindowObject* item : windowMenu->menu.Children()) {
    auto* popUp = dynamic_cast<HuxPopUpItem*>(item);
    if (popUp != nullptr && popUp->menuType == HuxPopUpItem::kSeparator)
      windows.clear();
    else
      windows.push_back(static_cast<HuxWindowObject*>(item->userObject));
  }
  return windows;
}

// A designed top-level window: it answers D_IS_DESIGNER_OBJECT with 0, and
// D_QUERY_CHANGED with 0 while changed; it notes the codes it gets and,
// when it goes, its name in the list it is given, with " stored" or
// " reverted" when it was sent D_STORE or D_REVERT.
class DesignedWindow : public HuxWindow {
 public:
  DesignedWindow(const char* name, bool changed, std::vector<std::string>* gone)
      : HuxWindow(0, 0, 20, 10), changedFlag(changed), gone(gone) {
    SetStringID(name);
    visible = 0;
  }
  ~DesignedWindow() override {
    if (gone != nullptr)
      gone->push_back(std::string(stringID) + (Got(D_STORE) ? " stored" : Got(D_REVERT) ? " reverted" : ""));
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    codes.push_back(event.type);
    if (event.type == D_IS_DESIGNER_OBJECT) return 0;
    if (event.type == D_QUERY_CHANGED) return changedFlag ? 0 : 1;
    if (event.type == D_GET_PATH || event.type == D_GET_PARENT_PATH) {
      std::string path = event.type == D_GET_PATH ? "~HuxWindow~" + std::string(stringID) : "~HuxWindow";
      std::snprintf(static_cast<char*>(event.GetPayloadPointer()), DesignerControl::kPathSize, "%s", path.c_str());
      return event.type;
    }
    return HuxWindow::HandleEvent(event);
  }
  bool Got(int32_t code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

  bool changedFlag;
  std::vector<std::string>* gone;
  std::vector<int32_t> codes;
};

// A test in a directory of its own (the current one, where the main window
// makes "backup.vrn" and "vdesign.cfg"), with an application object made
// from the arguments it is given, program first; the program's directory
// is the test's directory.
class AppTest : public objecttest::ObjectTest {
 protected:
  AppTest() {
    i18ntest::ResetI18n();
    DesignerPending::Clear();
    std::error_code ignored;
    std::filesystem::current_path(temp.Path(), ignored);
    program = temp.Path("vorned32");
  }
  ~AppTest() override {
    HuxEventStruct left;
    while (HuxEventManager::eventManager != nullptr &&
           HuxEventManager::eventManager->Get(left, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
    }
    application.reset();
    i18ntest::ResetI18n();
    DesignerPending::Clear();
  }

  void Start(std::vector<std::string> more = {}) {
    words = {program};
    for (std::string& word : more) words.push_back(word);
    arguments.clear();
    for (std::string& word : words) arguments.push_back(&word[0]);
    application.reset(new HuxApplication(static_cast<int32_t>(arguments.size()), arguments.data()));
  }

  HuxWindowManager& Manager() { return *dynamic_cast<HuxWindowManager*>(applicationWindowManager); }

  filetest::CurrentDirectoryGuard directory;
  filetest::TempDirectory temp;
  std::string program;
  std::vector<std::string> words;
  std::vector<char*> arguments;
  std::unique_ptr<HuxApplication> application;
};

// The main window read from a resource file of the test's, made as the
// start-up makes it, and added to the window manager.
class ControlTest : public AppTest {
 protected:
  void Make(int32_t screenWidth = 1024, int32_t coordinateType = 2) {
    Start();
    globalDisplay->columns = screenWidth;
    WriteResource(temp.Path("vdesign.vrn"), coordinateType);
    persistence.reset();  // before the storage it is over
    resource.reset(new HuxStorage(temp.Path("vdesign.vrn").c_str(), HUX_STORAGE_READ));
    persistence.reset(new HuxObjectPersistence(resource.get(), frameworkDataTable, frameworkObjectTable));
    control = new DesignerControl("DesignerControl", persistence.get());
  }
  void Show() { Manager().Add(control, nullptr); }
  ~ControlTest() override {
    if (control != nullptr && Manager().IndexOf(control) == -1) delete control;
    application.reset();
  }

  int32_t Send(int32_t code, void* payload = nullptr) {
    HuxEventStruct event(code, 0);
    event.SetPayloadPointer(payload);
    return control->HandleEvent(event);
  }

  std::unique_ptr<HuxStorage> resource;
  std::unique_ptr<HuxObjectPersistence> persistence;
  DesignerControl* control = nullptr;
};

#ifdef VORN_DESIGNER_RESOURCE
// The designer's own resource file in place of the test's while it lives:
// the windows the designer reads by name (the browser, the editors, the
// dialogs) come from it.
// The windows the designer opened (all but the main window) deleted, and
// the main window's pointers to the browser and the sheet among them
// cleared, before the main window goes; no modal answer is left over.
inline void DeleteOpenedWindows(HuxWindow& manager, DesignerControl* control) {
  std::vector<HuxWindowObject*> opened;
  for (HuxWindowObject* window : manager.Children())
    if (window != control) opened.push_back(window);
  for (HuxWindowObject* window : opened) delete manager.Subtract(window);
  if (control != nullptr) {
    control->browser = nullptr;
    control->propertySheet = nullptr;
  }
  HuxHeadless::state.modalAnswers.clear();
}

class DesignerResourceScope {
 public:
  DesignerResourceScope()
      : storage(new HuxStorage(VORN_DESIGNER_RESOURCE, HUX_STORAGE_READ)),
        persistence(new HuxObjectPersistence(storage.get(), frameworkDataTable, frameworkObjectTable)),
        savedPersistence(resourcePersistence),
        savedStorage(resourceStorage) {
    resourcePersistence = persistence.get();
    resourceStorage = storage.get();
  }
  ~DesignerResourceScope() {
    resourcePersistence = savedPersistence;
    resourceStorage = savedStorage;
  }
  DesignerResourceScope(const DesignerResourceScope&) = delete;
  DesignerResourceScope& operator=(const DesignerResourceScope&) = delete;

 private:
  std::unique_ptr<HuxStorage> storage;
  std::unique_ptr<HuxObjectPersistence> persistence;
  HuxObjectPersistence* savedPersistence;
  HuxStorage* savedStorage;
};
#endif

}  // namespace designertest
