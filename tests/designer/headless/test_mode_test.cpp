// Test mode with the main window, a document and designed windows: a device
// of the test's, polled on every pass of the event manager's Get, looks at
// the screen while test mode runs and then ends it the way a case names
// (End Test pressed, S_EXIT, event 1000, the last copy closed). Every way
// out gives back the designer's windows in their order, the main window as
// the window manager's main window, the selection, the help system, and
// leaves no default persistence behind; without a designed window nothing
// happens.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "designer_twin_support.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxDevice.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {

constexpr int32_t kScriptDevice = 90;

// Called with the number of the pass on every Get.
class ScriptDevice : public HuxDevice {
 public:
  explicit ScriptDevice(std::function<void(int)> step) : HuxDevice(kScriptDevice, S_DEVICE_ON), step(std::move(step)) {}
  int32_t HandleEvent(HuxEventStruct& event) override { return event.type; }
  void Poll() override { step(polls++); }
  int polls = 0;
  std::function<void(int)> step;
};

class TestModeTest : public designertest::ProtocolTest {
 protected:
  TestModeTest() {
    Open();
    globalDisplay->columns = 1024;
    globalDisplay->lines = 768;
    globalHelpSystem = &designerHelp;
  }
  ~TestModeTest() override {
    globalHelpSystem = nullptr;
    defaultObjectPersistence = nullptr;
  }

  DesignerWindow* Designed(const char* name) {
    auto* window = new DesignerWindow(2, 2, 30, 8);
    window->SetStringID(name);
    Manager().Add(window, nullptr);
    return window;
  }

  // The window manager's windows from the front: names, "*" for a window
  // that answers as a designed object.
  std::string Windows() {
    std::string names;
    for (HuxWindowObject* window : Manager().Children()) {
      if (!names.empty()) names += " ";
      names += window == control ? "CONTROL" : window == sheet ? "SHEET" : window->stringID;
      if (window != control && window->SendSelf(D_IS_DESIGNER_OBJECT) == 0) names += "*";
    }
    return names;
  }

  // Test mode run with the device in place; its step sees the screen at
  // pass 0 and ends test mode with the events it queues.
  void Run(const std::function<void()>& atFirstPass) {
    ScriptDevice* device = new ScriptDevice([&](int pass) {
      if (pass == 0) atFirstPass();
    });
    HuxEventManager::eventManager->AddDevice(device, nullptr);
    control->RunTestMode();
    polls = device->polls;
    HuxEventManager::eventManager->RemoveDevice(device);
    delete device;
  }
  void Queue(int32_t code, const char* text = nullptr) {
    HuxEventStruct event(code, 0);
    event.text = text != nullptr ? strdup(text) : nullptr;
    HuxEventManager::eventManager->Put(event, HUX_GET_NEWEST);
  }
  // The events left in the queue, taken out.
  std::vector<int32_t> LeftInQueue() {
    std::vector<int32_t> codes;
    HuxEventStruct left;
    while (HuxEventManager::eventManager->Get(left, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0)
      codes.push_back(left.type);
    return codes;
  }

  objecttest::HelpRecorder designerHelp;
  int polls = 0;
};

// Each way out, and what the screen showed meanwhile.
TEST_F(TestModeTest, EveryWayOutGivesTheDesignerBack) {
  struct Case {
    const char* what;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"End Test pressed",
       [this] {
         auto* testWindow = dynamic_cast<HuxWindow*>(Manager().FindByStringID("EndTestModeWindow"));
         ASSERT_NE(testWindow, nullptr);
         auto* button = dynamic_cast<HuxButton*>(static_cast<HuxWindowObject*>(testWindow->first));
         ASSERT_NE(button, nullptr);
         button->SendSelf(HuxButton::kAction);
       }},
      {"S_EXIT", [this] { Queue(S_EXIT); }},
      {"event 1000", [this] { Queue(1000); }},
      {"the last copy closed",
       [this] {
         Queue(A_CLOSE_WINDOW, "MAIN");
         Queue(A_CLOSE_WINDOW, "SECOND");
       }},
  };
  for (const Case& c : cases) {
    Open();
    globalHelpSystem = &designerHelp;
    DesignerWindow* main = Designed("MAIN");
    Designed("SECOND");
    auto* button = new DesignerWindowObject(1, 1, 8, 1);
    button->SetStringID("PART");
    main->Add(button);
    control->SelectObject(button);
    const std::string before = Windows();
    ASSERT_EQ(before, "SECOND* MAIN* SHEET CONTROL") << c.what;

    std::string during;
    bool documentPersistence = false;
    bool testHelp = false;
    HuxStorage* testHelpStorage = nullptr;
    int testModeFlag = -1;
    Run([&] {
      during = Windows();
      documentPersistence = defaultObjectPersistence == control->documentPersistence;
      auto* help = dynamic_cast<HuxHelpSystem*>(globalHelpSystem);
      testHelp = help != nullptr;
      if (help != nullptr) testHelpStorage = help->helpStorage;
      testModeFlag = control->testMode;
      c.end();
    });
    // The copies are plain windows, the designer's own are away.
    EXPECT_EQ(during, "EndTestModeWindow SECOND MAIN") << c.what;
    EXPECT_EQ(testModeFlag, 1) << c.what;
    EXPECT_TRUE(documentPersistence) << c.what << ": windows are opened from the document";
    EXPECT_TRUE(testHelp) << c.what << ": help shows the document's";
    EXPECT_EQ(testHelpStorage, control->documentStorage) << c.what;

    // The designer's windows in their order, the main window in front with
    // the focus.
    EXPECT_EQ(Windows(), "CONTROL SECOND* MAIN* SHEET") << c.what;
    EXPECT_EQ(Manager().current, control) << c.what;
    EXPECT_EQ(Manager().osHandle, control->osHandle) << c.what;
    EXPECT_NE(control->osHandle, nullptr) << c.what;
    EXPECT_EQ(control->selection, button) << c.what;
    EXPECT_EQ(control->testMode, 0) << c.what;
    EXPECT_EQ(defaultObjectPersistence, nullptr) << c.what;
    EXPECT_EQ(globalHelpSystem, &designerHelp) << c.what;
    EXPECT_EQ(Manager().FindByStringID("EndTestModeWindow"), nullptr) << c.what;
    // Test mode ended; nothing asks the program to end.
    for (int32_t code : LeftInQueue()) EXPECT_NE(code, 1) << c.what << ": no quit posted";
    control->SelectObject(nullptr);
  }
}

TEST_F(TestModeTest, TheTestWindowSitsInTheLowerRightCornerWithItsEndTestButton) {
  Designed("MAIN");
  std::string title, text;
  HuxRegionStruct region;
  int locked = -1, sizeable = -1;
  int32_t value = 0, sends = 0;
  Run([&] {
    auto* window = dynamic_cast<HuxWindow*>(Manager().FindByStringID("EndTestModeWindow"));
    ASSERT_NE(window, nullptr);
    title = window->GetText();
    region = HuxRegionStruct(window->region, 0);
    locked = window->locked;
    sizeable = window->sizeable;
    auto* button = dynamic_cast<HuxButton*>(static_cast<HuxWindowObject*>(window->first));
    ASSERT_NE(button, nullptr);
    text = button->GetText();
    value = button->value;
    sends = button->sendMessage;
    Queue(D_END_TEST_MODE);
  });
  EXPECT_EQ(title, "Test Mode");
  EXPECT_EQ(text, "End Test");
  EXPECT_EQ(value, D_END_TEST_MODE);
  EXPECT_EQ(value, -4601);
  EXPECT_EQ(sends, 1);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(sizeable, 0);
  // 1024 by 768 pixels in cells of 8 by 20: 128 columns, 38 lines.
  EXPECT_EQ(region.left, 128 - 15);
  EXPECT_EQ(region.top, 38 - 2);
}

TEST_F(TestModeTest, WithoutADesignedWindowNothingHappens) {
  struct Case {
    const char* what;
    std::function<void()> add;
  };
  const Case cases[] = {
      {"only the designer's windows", [] {}},
      {"only the hierarchy editor",
       [this] {
         Manager().Add(new designertest::DesignedWindow("HuxHierarchyEditor", false, nullptr), nullptr);
       }},
  };
  for (const Case& c : cases) {
    Open();
    c.add();
    const std::string before = Windows();
    Run([&] { Queue(D_END_TEST_MODE); });
    EXPECT_EQ(polls, 0) << c.what << ": no loop ran";
    EXPECT_EQ(Windows(), before) << c.what;
    EXPECT_EQ(control->testMode, 0) << c.what;
    EXPECT_EQ(defaultObjectPersistence, nullptr) << c.what;
    EXPECT_EQ(Manager().osHandle, control->osHandle) << c.what;
  }
}

// A queue that runs dry ends test mode as well: nothing will ever come.
TEST_F(TestModeTest, AnEmptyQueueEndsTestMode) {
  Designed("MAIN");
  Run([] {});
  EXPECT_GE(polls, 1);
  EXPECT_EQ(control->testMode, 0);
  EXPECT_EQ(defaultObjectPersistence, nullptr);
  EXPECT_EQ(Windows(), "CONTROL MAIN* SHEET");
}

}  // namespace
