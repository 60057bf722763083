// The designed window and window object with the main window running:
// plain objects in test mode, the property sheet and the selection, edit
// mode inside a container and through an apply's taking out and putting
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../../foundation/file_test_support.hpp"
#include "../designer_store_support.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/backup/DesignerBackupStore.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "core/sheet/HuxPropertyNotebook.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "designer_app_support.hpp"
#include "editors/DesignerWindows.hpp"
#include "objects/HuxScreenPlaces.hpp"

namespace {

class DesignerWindowsShown : public designertest::ControlTest {
 protected:
  void SetUp() override { Make(); }
  ~DesignerWindowsShown() override {
    if (control != nullptr) control->propertySheet = nullptr;
    delete sheet;
  }

  HuxPropertySheet* NewSheet() {
    sheet = new HuxPropertySheet();
    control->propertySheet = sheet;
    return sheet;
  }
  HuxPropertySheet* sheet = nullptr;
};

bool Designed(HuxElement* element) { return dynamic_cast<DesignerObject*>(element) != nullptr; }

TEST_F(DesignerWindowsShown, TestModeReadsAndCopiesWindowsPlainAndWindowObjectsDesigned) {
  DesignerWindow window(0, 0, 20, 5);
  DesignerWindowObject object(0, 0, 5, 1);
  for (uint8_t testMode : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(testMode));
    control->testMode = testMode;
    struct Case {
      const char* name;
      std::unique_ptr<HuxElement> made;
      bool designed;
      int16_t classID;
    };
    Case cases[] = {
        {"window read", std::unique_ptr<HuxElement>(DesignerWindow::Read(nullptr, nullptr)), !testMode, 1007},
        {"window copied", std::unique_ptr<HuxElement>(window.Duplicate()), !testMode, 1007},
        {"object read", std::unique_ptr<HuxElement>(DesignerWindowObject::Read(nullptr, nullptr)), true, 18},
        {"object copied", std::unique_ptr<HuxElement>(object.Duplicate()), true, 18},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_NE(c.made, nullptr);
      EXPECT_EQ(Designed(c.made.get()), c.designed);
      EXPECT_EQ(c.made->GetClassID(), c.classID);
    }
  }
  control->testMode = 0;
}

TEST_F(DesignerWindowsShown, AStoredWindowReadInTestModeIsPlainWithItsDesignedSettings) {
  auto storage = std::make_unique<HuxDesignerStorage>(temp.Path("store.vrn").c_str(),
                                                      HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  HuxDesignerPersistence store(storage.get(), designerDataTable, designerObjectTable);
  DesignerWindow window(0, 0, 20, 5);
  window.SetStringID("Main");
  window.SetModal(1);
  window.SetMoveable(0);
  window.Add(new DesignerWindowObject(0, 0, 5, 1));
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  ASSERT_NE(window.osHandle, nullptr);
  EXPECT_EQ(window.modal, 0);
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_EQ(window.modal, 1);
  StoreDesignerCopy(storage.get(), &store, "BACKUP", "~HuxWindow", &window);
  control->testMode = 1;
  std::unique_ptr<HuxWindowObject> read(ReadDesignerCopy(storage.get(), &store, "BACKUP", "~HuxWindow~Main"));
  control->testMode = 0;
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(Designed(read.get()));
  auto& plain = dynamic_cast<HuxWindow&>(*read);
  EXPECT_EQ(plain.modal, 1);
  EXPECT_EQ(plain.moveable, 0);
  ASSERT_EQ(plain.Count(), 1);
  // The window object stays designed.
  EXPECT_TRUE(Designed(plain.first));
}

TEST_F(DesignerWindowsShown, EditPropertiesShowsTheObjectOnceAndSelectsIt) {
  NewSheet();
  DesignerWindow window(0, 0, 20, 5);
  auto* child = new DesignerWindowObject(0, 0, 5, 1);
  window.Add(child);
  child->EditProperties();
  EXPECT_EQ(child->editMode, 1);
  EXPECT_EQ(sheet->editedObject, child);
  EXPECT_EQ(control->selection, child);
  // Shown already: only the edit mode is set. Selecting it again would
  // deselect it first, which clears the edit mode.
  child->editMode = 0;
  child->EditProperties();
  EXPECT_EQ(child->editMode, 1);
  EXPECT_EQ(control->selection, child);
  control->SelectObject(nullptr);
}

TEST_F(DesignerWindowsShown, InTestModeAWindowObjectShowsNoPages) {
  NewSheet();
  DesignerWindowObject object(0, 0, 5, 1);
  control->testMode = 1;
  object.EditProperties();
  control->testMode = 0;
  EXPECT_EQ(object.editMode, 0);
  EXPECT_EQ(sheet->editedObject, nullptr);
  EXPECT_EQ(control->selection, nullptr);
}

TEST_F(DesignerWindowsShown, AnObjectShownInAContainerKeepsItsEditModeClear) {
  NewSheet();
  auto* object = new DesignerWindowObject(0, 0, 5, 1);
  ObjectContainer container(0, 0, 20, 5, object, "HuxWindow~Main");
  container.Add(object);
  object->EditProperties();
  EXPECT_EQ(object->editMode, 0);
  EXPECT_EQ(sheet->editedObject, object);
  control->SelectObject(nullptr);
}

// An apply takes the selected object out of its shown window and puts it
// back: it comes back with a native window of its own, still editable.
TEST_F(DesignerWindowsShown, TheSelectionStaysEditableWhenAnApplyPutsItBack) {
  DesignerWindow window(0, 0, 20, 5);
  auto* selected = new DesignerWindowObject(0, 0, 5, 1);
  auto* other = new DesignerWindowObject(0, 1, 5, 1);
  window.Add(selected);
  window.Add(other);
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  selected->EditProperties();
  for (HuxWindowObject* object : {static_cast<HuxWindowObject*>(selected), static_cast<HuxWindowObject*>(other)}) {
    const uint8_t before = object->editMode;
    HuxWindowObject* next = static_cast<HuxWindowObject*>(object->next);
    window.Subtract(object);
    EXPECT_EQ(object->osHandle, nullptr);
    window.Add(object, next);
    EXPECT_NE(object->osHandle, nullptr);
    EXPECT_EQ(object->editMode, before);
  }
  EXPECT_EQ(selected->editMode, 1);
  EXPECT_EQ(other->editMode, 0);
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
}

// Selecting an object writes into the test log where its window's named
// objects are and where the sheet is; the sheet's places include its
// notebook's tabs, named by their texts, left to right: the places an end
// test clicks.
TEST_F(DesignerWindowsShown, SelectingAnObjectLogsThePlacesOfItsWindowAndOfTheSheet) {
  filetest::TempDirectory logs;
  const std::string logPath = logs.Path("places.log");
  filetest::EnvironmentGuard log("VORN_DESIGNER_LOG", logPath.c_str());
  DesignerLog::Open();
  Manager().Add(NewSheet(), nullptr);
  auto* window = new DesignerWindow(0, 0, 20, 5);
  window->SetStringID("W");
  auto* object = new DesignerWindowObject(2, 1, 5, 1);
  object->SetStringID("OBJECT");
  window->Add(object);
  Manager().Add(window, nullptr);
  object->EditProperties();
  // The tabs once the notebook is laid out, as its native window's first
  // placement lays it out.
  ASSERT_NE(sheet->Notebook(), nullptr);
  sheet->Notebook()->SendSelf(S_SIZED);
  DesignerLog::Shown(*sheet);
  DesignerLog::Close();
  Manager().Subtract(sheet);

  const std::string text = filetest::ReadFile(logPath);
  HuxScreenBox box;
  ASSERT_TRUE(HuxScreenBoxOf(*object, box));
  EXPECT_NE(text.find("\nplace W~OBJECT " + std::to_string(box.left) + " " + std::to_string(box.top) + " " +
                      std::to_string(box.right) + " " + std::to_string(box.bottom) + "\n"),
            std::string::npos)
      << text;
  std::vector<std::string> tabs;
  const std::regex tab("\nplace HuxPropertySheet~\\S*~(General|Presentation|Advanced|Region)( -?\\d+){4}");
  for (auto line = std::sregex_iterator(text.begin(), text.end(), tab); line != std::sregex_iterator(); ++line)
    tabs.push_back((*line)[1]);
  EXPECT_EQ(tabs, (std::vector<std::string>{"General", "Presentation", "Advanced", "Region"})) << text;
  EXPECT_NE(text.find("\nwindow OBJECT - <HuxWindowObject> "), std::string::npos) << "the sheet, titled\n" << text;
  control->SelectObject(nullptr);
}

}  // namespace
