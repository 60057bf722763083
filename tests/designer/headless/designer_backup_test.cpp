// The main window's backup and undo copies and the derived names it binds,
// over "backup.vrn" and a document of the test's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxPaletteData.hpp"

namespace {

using designertest::DesignedWindow;

// Checks that a window stored through the main window can be read back by path, that the copy is
// free of selection colours, and that a derived name keeps its first base class. Each test calls
// Make() first, since `control` is null until then; Designed() supplies the window to store and
// OpenDocument() the second map that names are bound in. The control is not shown, so the fixture
// deletes it after the test body, when the designed window is already gone.
class BackupTest : public designertest::ControlTest {
 protected:
  // A designed window "Dialog1" holding a button "OK".
  std::unique_ptr<DesignedWindow> Designed() {
    // The name decides the lookup key: the window answers D_GET_PATH with "~HuxWindow~Dialog1",
    // the path the tests read back. With no list given, its destructor records nothing.
    auto window = std::make_unique<DesignedWindow>("Dialog1", true, nullptr);
    auto* button = new HuxButton(1, 1, 8, 1, "OK");
    button->SetStringID("OK");
    window->Add(button);
    return window;
  }

  void OpenDocument() {
    // The storage is made first because the persistence is built over it. Both are handed to the
    // control as raw pointers, and the test does not delete them.
    control->documentStorage =
        new HuxDesignerStorage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    control->documentPersistence =
        new HuxDesignerPersistence(control->documentStorage, designerDataTable, designerObjectTable);
  }
};

TEST_F(BackupTest, ABackupAndAnUndoCopyReadBackThroughTheMainWindow) {
  Make();
  auto window = Designed();
  control->StoreBackup(window.get());
  // Changing the text between the two stores tells the copies apart: the backup must still say
  // "OK" and the undo copy "Changed", so neither may overwrite the other under their common path.
  window->FindByStringID("OK")->SetText("Changed");
  control->StoreUndo(window.get());
  std::unique_ptr<HuxWindowObject> backup(control->ReadBackup("~HuxWindow~Dialog1"));
  std::unique_ptr<HuxWindowObject> undo(control->ReadUndo("~HuxWindow~Dialog1"));
  ASSERT_NE(backup, nullptr);
  ASSERT_NE(undo, nullptr);
  auto* backupWindow = dynamic_cast<HuxWindow*>(backup.get());
  auto* undoWindow = dynamic_cast<HuxWindow*>(undo.get());
  ASSERT_NE(backupWindow, nullptr);
  ASSERT_NE(undoWindow, nullptr);
  EXPECT_STREQ(backupWindow->FindByStringID("OK")->GetText(), "OK");
  EXPECT_STREQ(undoWindow->FindByStringID("OK")->GetText(), "Changed");
  EXPECT_EQ(control->ReadBackup("~HuxWindow~Other"), nullptr);
}

TEST_F(BackupTest, TheCopyHoldsTheObjectsOwnColoursAndTheSelectionStaysShown) {
  Make();
  auto window = Designed();
  HuxWindowObject* button = window->FindByStringID("OK");
  auto* own = new HuxPaletteData(static_cast<uint8_t>(0));
  button->SetPaletteData(own);
  control->SelectObject(button);
  // Selecting has swapped the button's palette for the shared selection one, so storing now would
  // show whether the highlight leaks into the copy.
  ASSERT_EQ(button->paletteData, selectionPalette);
  control->StoreBackup(window.get());
  EXPECT_EQ(button->paletteData, selectionPalette) << "highlighted again";
  EXPECT_EQ(savedPalette, own);
  std::unique_ptr<HuxWindowObject> backup(control->ReadBackup("~HuxWindow~Dialog1"));
  ASSERT_NE(backup, nullptr);
  HuxWindowObject* copy = dynamic_cast<HuxWindow*>(backup.get())->FindByStringID("OK");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->paletteData, nullptr);
  EXPECT_EQ(copy->paletteData->GetPalette(32, 0).colorForeground, -2) << "not the selection's colours";
  // Ending the selection puts the button's own palette back, and happens while the button still
  // exists.
  control->SelectObject(nullptr);
  EXPECT_EQ(button->paletteData, own);
}

TEST_F(BackupTest, WithoutTheStoreNothingIsKept) {
  Make();
  // The persistence goes before the storage it works over. Both pointers are then nulled because
  // the calls below use the same control and must find no store, not freed memory.
  delete control->backupPersistence;
  delete control->backupStorage;
  control->backupPersistence = nullptr;
  control->backupStorage = nullptr;
  auto window = Designed();
  control->StoreBackup(window.get());
  control->StoreUndo(window.get());
  EXPECT_EQ(control->ReadBackup("~HuxWindow~Dialog1"), nullptr);
  EXPECT_EQ(control->ReadUndo("~HuxWindow~Dialog1"), nullptr);
}

TEST_F(BackupTest, ADerivedNameStaysBoundToTheClassItWasFirstBoundTo) {
  Make();
  OpenDocument();
  HuxWindow window(0, 0, 10, 5);
  HuxButton button(0, 0, 5, 1, "b");
  struct Case {
    HuxWindowObject* object;
    const char* name;
    bool answer;
    const char* base;  // the map's record of the name afterwards
  } cases[] = {
      {nullptr, "MyWindow", false, nullptr},
      {&window, "", true, nullptr},
      {&window, "MyWindow", true, "HuxWindow"},
      {&window, "MyWindow", true, "HuxWindow"},  // bound once
      {&button, "MyWindow", false, "HuxWindow"},
      {&button, "My~Button", false, nullptr},
  };
  // The rows build on each other: the third binds "MyWindow" to HuxWindow, so the fifth, offering
  // a button, is refused and the record stays HuxWindow.
  for (const Case& c : cases) {
    EXPECT_EQ(control->RegisterDerivedName(c.object, c.name), c.answer) << c.name;
    for (HuxDesignerPersistence* map : {control->documentPersistence, control->backupPersistence}) {
      const char* base = map->FindDerivedBase(c.name);
      EXPECT_EQ(base != nullptr ? std::string(base) : "", c.base != nullptr ? c.base : "") << c.name;
    }
  }
  int records = 0;
  // Two successful bindings of "MyWindow" must leave one record, not a duplicate.
  for (HuxElement* e = control->documentPersistence->derivedList->first; e != nullptr; e = e->next) ++records;
  EXPECT_EQ(records, 1);
}

}  // namespace

