// The designer's start-up, main loop and shut-down.
#include "core/app/DesignerMain.hpp"

#include <cctype>
#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/ui/CoolButton.hpp"
#include "core/ui/DesignerHelpTips.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxI18nGlobals.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxPath.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr const char* kResourceName = "vdesign.vrn";
constexpr const char* kMissingResource =
    "Could not open the required file vdesign.vrn.\nPlease make sure this file is in the HUX_PATH or path.";
constexpr size_t kPathSize = DesignerControl::kPathSize;

// "vdesign.vrn" in the program's directory, else in a directory of
// HUX_PATH; never in the current directory, since the file's templates go
// into the sources the designer generates. False when none can be read.
bool FindResourceFile(const HuxApplication& application, char* path, size_t size) {
  const char* program = application.argc > 0 && application.argv != nullptr ? application.argv[0] : nullptr;
  HuxPath directories(program, false);
  for (HuxElement* e = directories.first; e != nullptr; e = e->next) {
    const char* directory = static_cast<HuxPathElement*>(e)->directory;
    // An empty piece of HUX_PATH would name the current directory.
    if (*directory == '\0') continue;
    if (JoinPath(path, size, directory, kResourceName, nullptr) && TestFileAccess(path, false)) return true;
  }
  path[0] = '\0';
  return false;
}

// A drive ("C:"), a UNC name or a leading separator.
bool IsAbsolute(const char* path) {
  if (path[0] == '/' || path[0] == '\\') return true;
  return std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// The document named on the command line: an absolute path as given, a
// relative one joined with the current directory. A join that does not fit
// gives the empty path, which opens nothing.
void OpenArgument(const char* argument) {
  if (IsAbsolute(argument)) {
    designerControl->OpenFile(argument, 1);
    return;
  }
  char directory[kPathSize];
  char path[kPathSize];
  if (QueryCurrentDirectory(directory, sizeof directory) == nullptr ||
      !JoinPath(path, sizeof path, directory, argument, nullptr))
    path[0] = '\0';
  designerControl->OpenFile(path, 1);
}

// The framework's help-tips device makes way for the designer's.
void ReplaceHelpTips() {
  HuxEventManager* events = HuxEventManager::eventManager;
  if (events == nullptr) return;
  if (HuxDevice* framework = events->FindDevice("HuxHelpTips")) {
    events->RemoveDevice(framework);
    delete framework;
  }
  designerHelpTips = new DesignerHelpTips();
  events->AddDevice(designerHelpTips, nullptr);
}

// Shared data objects are found in the resource file too: a second storage
// over it joins the internationalisation persistence.
HuxStorage* JoinSharedData(const char* path) {
  auto* shared = new HuxStorage(path, HUX_STORAGE_READ);
  auto* persistence = new HuxDataPersistence(shared, frameworkDataTable);
  if (i18nPersistence != nullptr) {
    i18nPersistence->Merge(persistence);
    delete persistence;
  } else {
    i18nPersistence = persistence;
  }
  return shared;
}

void LeaveSharedData(HuxStorage* shared) {
  if (i18nPersistence != nullptr) i18nPersistence->RemoveFileSystem(shared);
  delete shared;
}
}  // namespace

int32_t DesignerMain(HuxApplication* application) {
  BeginApplicationMain(application);
  HuxErrorSystem startErrors{HuxErrorSystem::Detached()};
  DesignerLog::Open();
  designerColor = globalDisplay != nullptr ? globalDisplay->DefineColor(-2, 192, 220, 192) : -2;

  char resourcePath[kPathSize];
  if (!FindResourceFile(*application, resourcePath, sizeof resourcePath)) {
    startErrors.ReportError(nullptr, "Error", HUX_BUTTON_OK, "%s", kMissingResource);
    DesignerLog::Close();
    return 0;
  }
  resourceStorage = new HuxStorage(resourcePath, HUX_STORAGE_READ);
  if (resourceStorage->error != 0) {
    startErrors.ReportError(nullptr, "Error", HUX_BUTTON_OK, "%s", kMissingResource);
    delete resourceStorage;
    resourceStorage = nullptr;
    DesignerLog::Close();
    return 0;
  }
  globalHelpSystem = new HuxHelpSystem(resourceStorage);
  ReplaceHelpTips();
  HuxStorage* shared = JoinSharedData(resourcePath);
  resourcePersistence = new HuxObjectPersistence(resourceStorage, frameworkDataTable, frameworkObjectTable);
  resourcePersistence->AddObjectClass(CoolButton::className, CoolButton::classID, CoolButton::Read);

  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  auto* control = new DesignerControl("DesignerControl", resourcePersistence);
  if (manager != nullptr) {
    manager->Add(control, nullptr);
    manager->osHandle = control->osHandle;  // closing it ends the program
  }
  if (control->osHandle != nullptr) HuxPaintNow(*control);
  DesignerLog::Ready(*control);
  if (application->argc > 1 && application->argv[1] != nullptr && designerControl != nullptr)
    OpenArgument(application->argv[1]);
  application->Run(0);

  delete globalHelpSystem;
  globalHelpSystem = nullptr;
  LeaveSharedData(shared);
  delete resourcePersistence;
  resourcePersistence = nullptr;
  delete resourceStorage;
  resourceStorage = nullptr;
  designerHelpTips = nullptr;  // the event manager's, until it goes
  DesignerLog::Close();
  return 0;
}
