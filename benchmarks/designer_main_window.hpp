// What the benchmarks of the designer's own work share: its main window
// read from its resource file as at start-up (the resource's storage and
// persistence, which the designer's globals name as at start-up, and the
// window's class of tool buttons), added to the window manager, with its
// document closed again at the end.
#pragma once

#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/ui/CoolButton.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxWindowManager.hpp"

namespace benchdesigner {

class MainWindow {
 public:
  explicit MainWindow(const std::string& resource) {
    ::resourceStorage = new HuxStorage(resource.c_str(), HUX_STORAGE_READ);
    if (::resourceStorage->error != 0) return;
    ::resourcePersistence = new HuxObjectPersistence(::resourceStorage, frameworkDataTable, frameworkObjectTable);
    ::resourcePersistence->AddObjectClass(CoolButton::className, CoolButton::classID, CoolButton::Read);
    manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
    control = new DesignerControl("DesignerControl", ::resourcePersistence);
    if (manager != nullptr) manager->Add(control, nullptr);
  }
  ~MainWindow() {
    if (control != nullptr && control->documentStorage != nullptr) control->CloseFile();
    // The window manager deletes the main window with the application.
    delete ::resourcePersistence;
    ::resourcePersistence = nullptr;
    delete ::resourceStorage;
    ::resourceStorage = nullptr;
  }
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  bool Usable() const { return control != nullptr && manager != nullptr; }

  HuxWindowManager* manager = nullptr;
  DesignerControl* control = nullptr;
};

}  // namespace benchdesigner
