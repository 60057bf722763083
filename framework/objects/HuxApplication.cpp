// The application object: the services in their order, the main loop, the
// teardown.
#include "objects/HuxApplication.hpp"

#include <cstdlib>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxI18nGlobals.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxPath.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxCursor.hpp"
#include "objects/HuxHelpTips.hpp"
#include "objects/HuxProgramEntry.hpp"
#include "objects/HuxKeyboard.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxMouse.hpp"
#include "objects/HuxWindowManager.hpp"
#include "objects/HuxDisplay.hpp"

namespace {
constexpr int32_t kEventQueueSize = 100;
constexpr int32_t kArrowPointer = -3202;
constexpr int32_t kCaretImage = -3100;
constexpr int32_t kTipStyle = 2;

// The result is a separate copy with or without a code set, and the destructor releases it with
// std::free.
char* ToIso(const char* argument) {
  if (currentCodeSet == nullptr) return DuplicateString(argument);
  return currentCodeSet->LocalToIso(argument, nullptr, 0, 1);
}

void OpenI18nData() {
  // A data file that cannot be opened is not fatal: the storage is dropped, i18nPersistence is not
  // made here, and the application goes on with what InitializeI18n set up.
  i18nStorage = new HuxStorage("i18n.vrn", HUX_STORAGE_READ);
  if (i18nStorage->error != 0) {
    delete i18nStorage;
    i18nStorage = nullptr;
    return;
  }
  // The persistence works on the storage, so the destructor deletes it first. The three readers
  // are registered before ChangeI18nName, so the classes are known by the time a name is chosen.
  i18nPersistence = new HuxDataPersistence(i18nStorage, nullptr);
  i18nPersistence->AddDataClass("HuxLanguageData", HuxLanguageData::classID, HuxLanguageData::Read);
  i18nPersistence->AddDataClass("HuxLocaleData", HuxLocaleData::classID, HuxLocaleData::Read);
  i18nPersistence->AddDataClass("HuxCodeSetData", HuxCodeSetData::classID, HuxCodeSetData::Read);
  ChangeI18nName(nullptr);
}

template <typename T>
void DeleteService(T*& service) {
  // Taking the pointer by reference lets the global itself become null. Deleting null does
  // nothing, so a service that was never made needs no test.
  delete service;
  service = nullptr;
}
}  // namespace

HuxApplication::HuxApplication(int32_t count, char** arguments) : argc(count) {
  // The new object is not kept here: the teardown reaches it through globalDisplay, as it reaches
  // the data manager through dataManager.
  new HuxDisplay(count, arguments);
  new HuxDataManager();
  // Has to run before the arguments are converted, because ToIso chooses its path by
  // currentCodeSet.
  InitializeI18n(nullptr);
  if (argc > 0) {
    // Exactly argc slots with no null entry at the end, so loops over argv must count with argc.
    // For a count of 0 or less argv stays null.
    argv = static_cast<char**>(std::calloc(static_cast<size_t>(argc), sizeof(char*)));
    for (int32_t i = 0; i < argc; ++i) argv[i] = ToIso(arguments[i]);
  }
  searchPath = new HuxPath(argv != nullptr ? argv[0] : nullptr, true);
  OpenI18nData();
  new HuxEventManager(kEventQueueSize);
  // Each takes its place by device type.
  HuxEventManager* events = HuxEventManager::eventManager;
  events->AddDevice(new HuxKeyboard(S_DEVICE_ON), nullptr);
  events->AddDevice(new HuxMouse(S_DEVICE_ON, kArrowPointer), nullptr);
  events->AddDevice(new HuxCursor(S_DEVICE_ON, kCaretImage), nullptr);
  events->AddDevice(new HuxHelpTips(S_DEVICE_ON, kTipStyle), nullptr);
  applicationWindowManager = new HuxWindowManager(nullptr);
  // With a window manager, errors show in the framework's message window.
  windowReport = HuxMessageWindow::Report;
  new HuxErrorSystem();
}

HuxApplication::~HuxApplication() {
  if (argv != nullptr) {
    for (int32_t i = 0; i < argc; ++i) std::free(argv[i]);
    std::free(argv);
    argv = nullptr;
  }
  DeleteService(errorSystem);
  DeleteService(defaultObjectPersistence);
  DeleteService(i18nPersistence);
  DeleteService(searchPath);
  DeleteService(i18nStorage);
  // Cleared before the window manager goes, so that an error during the rest of the teardown is
  // not reported through a message window.
  windowReport = nullptr;
  DeleteService(applicationWindowManager);
  DeleteService(HuxEventManager::eventManager);
  // Handlers registered for shut-down, such as the release of the shared button images, run while
  // the data manager and the display still exist.
  RunI18nHandlers(1);
  DeleteService(dataManager);
  DeleteService(globalDisplay);
}

int32_t HuxApplication::Run(int32_t flags) {
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (manager == nullptr || manager->first == nullptr || HuxEventManager::eventManager == nullptr) return -3;
  HuxEventStruct event;
  for (;;) {
    // With HUX_GET_NO_WAIT a failed Get only means that nothing is there yet, so the loop polls
    // again without pausing. Without that flag the same failure ends the loop.
    if (HuxEventManager::eventManager->Get(event, flags) != 0) {
      if (!(flags & HUX_GET_NO_WAIT)) return -3;
      continue;
    }
    const int32_t answer = manager->HandleEvent(event);
    if (answer == S_EXIT || answer == -3) return answer;
  }
}

// An application main starts with nothing to prepare on any platform the
// framework runs on.
void BeginApplicationMain(HuxApplication*) {}
