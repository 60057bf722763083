// The window manager under Wine: a top-level window closed by the system
// (WM_CLOSE to its frame) reaches the closing protocol through S_CLOSE, and
// the main loop ends with the window manager's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/exit_query_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxWindowManager.hpp"
#include "window_test_support.hpp"

namespace {

// Counts its closing queries.
class QueriedWindow : public HuxWindow {
 public:
  QueriedWindow() : HuxWindow(0, 0, 20, 8) {
    // Hidden: Wine waits for a shown top-level window to leave the screen.
    visible = 0;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_QUERY_CLOSE) ++closeQueries;
    return HuxWindow::HandleEvent(event);
  }
  int closeQueries = 0;
};

class WindowManagerWindows : public objecttest::ObjectTest {
 protected:
  WindowManagerWindows() {
    i18ntest::ResetI18n();
  }
  ~WindowManagerWindows() override {
    application.reset();
    i18ntest::ResetI18n();
  }
  char program[8] = "program";
  char* arguments[1] = {program};
  std::unique_ptr<HuxApplication> application{new HuxApplication(1, arguments)};
};

TEST_F(WindowManagerWindows, SystemCloseOfTheMainWindowEndsTheLoop) {
  struct {
    int windows;
    int32_t answer;
  } const cases[] = {
      {1, -3},      // nothing left: the loop ends before the quit comes back
      {2, S_EXIT},  // the quit comes back and ends it without asking again
  };
  for (const auto& c : cases) {
    auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
    ASSERT_NE(manager, nullptr);
    manager->SetExitFunction(objecttest::ExitAnswers::Exit);
    objecttest::ExitAnswers::Set({0});
    std::vector<QueriedWindow*> windows;
    for (int i = 0; i < c.windows; ++i) windows.push_back(new QueriedWindow);
    for (QueriedWindow* w : windows) manager->Add(w);
    QueriedWindow* main = windows.front();
    manager->osHandle = main->osHandle;
    HWND frame = windowtest::AsWindow(main->GetOSHandle(2));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PostMessageA(frame, WM_CLOSE, 0, 0));
    EXPECT_EQ(application->Run(0), c.answer) << c.windows;
    EXPECT_EQ(objecttest::ExitAnswers::queries(), 1) << c.windows;
    EXPECT_FALSE(IsWindow(frame)) << "the main window is gone";
    EXPECT_EQ(manager->first != nullptr, c.windows > 1);
    manager->osHandle = nullptr;
    // What is still queued (the quit of the first case) must not reach the
    // next one.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    HuxEventStruct left;
    while (HuxEventManager::eventManager->Get(left, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
    }
    while (manager->first != nullptr) delete manager->Subtract(static_cast<HuxWindowObject*>(manager->first));
  }
}

}  // namespace
