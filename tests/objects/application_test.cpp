// The application object: the services it makes and the order they find
// each other in, its teardown with services already gone, and the main
// loop's endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxI18nGlobals.hpp"
#include "foundation/HuxPath.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxCursor.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxMouse.hpp"
#include "objects/HuxWindowManager.hpp"
#include "exit_query_support.hpp"
#include "objects_test_support.hpp"
#include "objects/HuxDisplay.hpp"

namespace {

// Under Wine a shown window is waited for when it goes.
HuxWindow* HiddenWindow() {
  auto* window = new HuxWindow(0, 0, 10, 5);
  window->visible = 0;
  return window;
}

// The program's path lies in a directory of its own, where an i18n.vrn can
// be put.
class ApplicationTest : public objecttest::ObjectTest {
 protected:
  ApplicationTest() {
    i18ntest::ResetI18n();
    program = temp.Path("program");
    // The arguments are writable pointers into these two strings, so program must have its final
    // value before its address is taken.
    arguments = {&program[0], &second[0]};
  }
  ~ApplicationTest() override {
    // A quit left posted would end the next test's loop.
    HuxEventStruct left;
    // Get returns 0 for each event it takes, so this runs until the queue is empty. It has to come
    // before the reset, which takes the event manager away, and it is skipped when a test has
    // already deleted that manager.
    while (HuxEventManager::eventManager != nullptr && HuxEventManager::eventManager->Get(left, HUX_GET_NO_WAIT) == 0) {
    }
    application.reset();
    // The current sets were the data manager's.
    i18ntest::ResetI18n();
  }

  // The new application is built before reset deletes an old one, and both would use the same
  // globals. A test that starts twice must therefore reset in between.
  void Start() { application.reset(new HuxApplication(static_cast<int32_t>(arguments.size()), arguments.data())); }

  // Usable only after Start and while the window manager exists.
  HuxWindowManager& Manager() { return *dynamic_cast<HuxWindowManager*>(applicationWindowManager); }

  void Queue(int32_t code) {
    HuxEventManager::eventManager->Put(HuxEventStruct(code, 0), HUX_GET_NEWEST);
  }

  filetest::TempDirectory temp;
  std::string program;
  std::string second = "second";
  std::vector<char*> arguments;
  std::unique_ptr<HuxApplication> application;
};

TEST_F(ApplicationTest, EachServiceFindsTheOnesMadeBeforeIt) {
  Start();
  ASSERT_NE(globalDisplay, nullptr);
  ASSERT_NE(HuxEventManager::eventManager, nullptr);
  EXPECT_NE(dataManager, nullptr);
  EXPECT_NE(searchPath, nullptr);
  EXPECT_NE(errorSystem, nullptr);
  // The globals of the other classes must lead to the very same display and event manager, not to
  // ones of their own.
  EXPECT_EQ(HuxEventManager::deviceDisplay, globalDisplay);
  ASSERT_NE(applicationWindowManager, nullptr);
  EXPECT_EQ(rootWindowManager, applicationWindowManager);
  EXPECT_EQ(windowObjectDisplay, globalDisplay);
  EXPECT_EQ(windowObjectEventManager, HuxEventManager::eventManager);
  EXPECT_EQ(Manager().exitFunction, nullptr);
  ASSERT_EQ(application->argc, 2);
  EXPECT_STREQ(application->argv[0], program.c_str());
  EXPECT_STREQ(application->argv[1], "second");
  EXPECT_NE(application->argv[0], arguments[0]) << "the arguments are copies";
}

TEST_F(ApplicationTest, ErrorsShowInTheMessageWindowWhileItsWindowManagerExists) {
  // Null before Start shows that it is the application that sets it.
  EXPECT_EQ(windowReport, nullptr);
  Start();
  EXPECT_EQ(windowReport, HuxMessageWindow::Report);
  application.reset();
  EXPECT_EQ(windowReport, nullptr) << "without the window manager the platform's own report serves";
}

TEST_F(ApplicationTest, TheEventManagerHoldsTheFourDevicesByType) {
  Start();
  // The types are gathered in list order and compared with a sorted copy, which checks the order
  // without naming the types.
  std::vector<int32_t> types;
  for (HuxElement* e = HuxEventManager::eventManager->first; e != nullptr; e = e->next) {
    types.push_back(static_cast<HuxDevice*>(e)->deviceType);
    EXPECT_EQ(static_cast<HuxDevice*>(e)->state, S_DEVICE_ON);
  }
  std::vector<int32_t> sorted = types;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(types, sorted);
  ASSERT_EQ(types.size(), 4u);
  for (HuxElement* e = HuxEventManager::eventManager->first; e != nullptr; e = e->next) {
    // The list holds plain elements: the static cast leads to the device, and the dynamic cast
    // picks out the mouse and, below, the cursor.
    if (auto* m = dynamic_cast<HuxMouse*>(static_cast<HuxDevice*>(e))) {
      EXPECT_EQ(m->imageCode, -3200) << "the window manager shows the normal pointer";
    }
    if (auto* c = dynamic_cast<HuxCursor*>(static_cast<HuxDevice*>(e))) {
      EXPECT_EQ(c->imageCode, -3100);
    }
  }
}

TEST_F(ApplicationTest, TheInternationalisationFileIsOptional) {
  // The run without the file has to come first, since the file stays in the directory once it is
  // made.
  for (bool present : {false, true}) {
    if (present) {
      // The storage goes out of scope before Start, so the test no longer holds the file when the
      // application looks for it.
      HuxStorage file(temp.Path("i18n.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
      ASSERT_EQ(file.Save(0), 0);
    }
    Start();
    EXPECT_EQ(i18nStorage != nullptr, present);
    EXPECT_EQ(i18nPersistence != nullptr, present);
    application.reset();
  }
}

// ---------------------------------------------------------------- teardown

// A window that notes which services still exist when it is deleted.
class WitnessWindow : public HuxWindow {
 public:
  explicit WitnessWindow(std::string& seen) : HuxWindow(0, 0, 10, 5), seen(seen) { visible = 0; }
  ~WitnessWindow() override {
    // This runs in the middle of the application's teardown and names the services whose globals
    // are still set. "events display" thus means that the error system had gone and the other two
    // had not.
    seen = std::string(errorSystem == nullptr ? "" : "errors ") +
           (HuxEventManager::eventManager != nullptr ? "events " : "") + (globalDisplay != nullptr ? "display" : "");
  }
  // Refers to a string of the test, because the result is read after the window is gone.
  std::string& seen;
};

TEST_F(ApplicationTest, WindowsGoAfterTheErrorSystemAndBeforeEventsAndDisplay) {
  Start();
  std::string seen;
  Manager().Add(new WitnessWindow(seen));
  application.reset();
  EXPECT_EQ(seen, "events display");
}

// A service to take away between Start and the teardown; the name becomes part of the test's name,
// so it must be a valid identifier part without spaces.
struct MissingService {
  const char* name;
  void (*take)();
};

// The first entry takes nothing away and so covers the ordinary teardown with every service in
// place.
const MissingService kMissing[] = {
    {"Nothing", [] {}},
    {"ErrorSystem", [] { delete errorSystem; }},
    {"WindowManager", [] {
       delete applicationWindowManager;
       applicationWindowManager = nullptr;
     }},
    {"EventManager", [] {
       delete HuxEventManager::eventManager;
       // Start gives this global the same address as the event manager's own, so it must not go on
       // pointing at the deleted object.
       windowObjectEventManager = nullptr;
     }},
    {"SearchPath", [] {
       delete searchPath;
       searchPath = nullptr;
     }},
    {"DataManager", [] {
       i18ntest::ResetI18n();
     }},
    {"Display", [] {
       delete globalDisplay;
       windowObjectDisplay = nullptr;
     }},
};

class ApplicationTeardown : public ApplicationTest, public ::testing::WithParamInterface<MissingService> {};

TEST_P(ApplicationTeardown, SkipsWhatIsGoneAndClearsEveryService) {
  Start();
  // The storage stays the test's own and is deleted only after the application, whose teardown
  // clears the persistence that was built on it.
  HuxStorage* storage = new HuxStorage(temp.Path("objects.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  defaultObjectPersistence = new HuxObjectPersistence(storage);
  // The window is added before the service is taken, so the teardown has a window to deal with
  // while something is missing.
  Manager().Add(HiddenWindow());
  GetParam().take();
  application.reset();
  delete storage;
  EXPECT_EQ(errorSystem, nullptr);
  EXPECT_EQ(defaultObjectPersistence, nullptr);
  EXPECT_EQ(i18nPersistence, nullptr);
  EXPECT_EQ(searchPath, nullptr);
  EXPECT_EQ(i18nStorage, nullptr);
  EXPECT_EQ(applicationWindowManager, nullptr);
  EXPECT_EQ(rootWindowManager, nullptr);
  EXPECT_EQ(HuxEventManager::eventManager, nullptr);
  EXPECT_EQ(dataManager, nullptr);
  EXPECT_EQ(globalDisplay, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Services, ApplicationTeardown, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- main loop

struct RunCase {
  const char* name;
  int windows;  // the first is the main window when mainWindow is set
  bool mainWindow;
  // What the exit function answers, in turn: 1 refuses the exit and 0 allows it.
  std::vector<int32_t> exit;
  std::vector<int32_t> queued;
  // The result of Run: -3 when no window is left, S_EXIT when an allowed exit ended the loop.
  int32_t answer;
  // How often the exit function must have been asked.
  int queries;
  bool windowLeft;
};

// In the refused case the first S_CLOSE is answered with 1 and the loop goes on; the second gets 0
// and ends it with S_EXIT, which makes two queries with a window still there. LastWindowClosed
// asks nothing, because its window is not the main one.
const RunCase kRuns[] = {
    {"NoWindowEndsAtOnce", 0, false, {0}, {S_CLOSE}, -3, 0, false},
    {"LastWindowClosed", 1, false, {0}, {S_CLOSE}, -3, 0, false},
    // With nothing left the loop ends before the quit comes back.
    {"LastWindowMainClosed", 1, true, {0}, {S_CLOSE}, -3, 1, false},
    {"MainWindowClosed", 2, true, {0}, {S_CLOSE}, S_EXIT, 1, true},
    {"RefusedExitKeepsTheLoopRunning", 2, true, {1, 0}, {S_CLOSE, S_CLOSE}, S_EXIT, 2, true},
    {"ExitAsksWhenTheQuitComesBack", 1, true, {0}, {S_EXIT}, S_EXIT, 1, true},
};

class ApplicationRun : public ApplicationTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ApplicationRun, EndsWithTheWindowManagersAnswer) {
  const RunCase& c = GetParam();
  Start();
  objecttest::ExitAnswers::Set(c.exit);
  // The window manager is made by Start, so the exit function can only be set after it.
  Manager().SetExitFunction(objecttest::ExitAnswers::Exit);
  for (int i = 0; i < c.windows; ++i) Manager().Add(HiddenWindow(), nullptr);
  // The main window stays the front window: the one S_CLOSE closes.
  if (c.mainWindow) Manager().osHandle = static_cast<HuxWindowObject*>(Manager().first)->osHandle;
  // All events are queued beforehand, since Run keeps control until the loop ends.
  for (int32_t code : c.queued) Queue(code);
  EXPECT_EQ(application->Run(0), c.answer);
  EXPECT_EQ(objecttest::ExitAnswers::queries(), c.queries);
  EXPECT_EQ(Manager().first != nullptr, c.windowLeft);
  HuxEventStruct left;
  // With no window the queued S_CLOSE must still be there, so Get returns 0. With windows the
  // first condition is false, Get is not called, and the comparison below holds by itself.
  const bool untouched = c.windows == 0 && HuxEventManager::eventManager->Get(left, HUX_GET_NO_WAIT) == 0;
  EXPECT_EQ(untouched, c.windows == 0) << "without a window no event is read";
  // The handle was borrowed from a window, so it is taken back before the fixture tears the window
  // manager down.
  Manager().osHandle = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationRun, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
