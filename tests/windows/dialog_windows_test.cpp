// The dialog window under Wine: its frame is of the system's dialog class and
// goes to the frames' procedure, the other top-level windows take no input
// while it runs, closing its frame ends the run, and a quit during the run
// ends the dialog and then the main loop.
#include <gtest/gtest.h>

#include <memory>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/exit_query_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindowProcedures.hpp"
#include "window_test_support.hpp"

namespace {

// What the native windows look like when the dialog gets its result.
struct SeenWhileRunning {
  char frameClass[64] = "";
  char clientClass[64] = "";
  LONG frameProcedure = 0;
  LONG frameStyle = 0;
  LONG frameExtendedStyle = 0;
  BOOL otherEnabled = TRUE;
  HWND frame = nullptr;
};

class CheckedDialog : public HuxDialogWindow {
 public:
  explicit CheckedDialog(HuxWindowObject* other) : HuxDialogWindow(2, 2, 20, 6), other(other) {
    visible = 0;  // Wine waits for a shown top-level window to leave the screen
    supportObjects.Add(windowtest::Decoration(-5));
    supportObjects.Add(windowtest::Decoration(-4));
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_DLG_OK) {
      seen.frame = windowtest::AsWindow(GetOSHandle(2));
      GetClassNameA(seen.frame, seen.frameClass, sizeof seen.frameClass);
      GetClassNameA(windowtest::AsWindow(osHandle), seen.clientClass, sizeof seen.clientClass);
      seen.frameProcedure = GetWindowLongA(seen.frame, GWL_WNDPROC);
      seen.frameStyle = GetWindowLongA(seen.frame, GWL_STYLE);
      seen.frameExtendedStyle = GetWindowLongA(seen.frame, GWL_EXSTYLE);
      seen.otherEnabled = IsWindowEnabled(windowtest::AsWindow(other->GetOSHandle(2)));
    }
    return HuxDialogWindow::HandleEvent(event);
  }
  HuxWindowObject* other;
  SeenWhileRunning seen;
};

class DialogWindows : public objecttest::ObjectTest {
 protected:
  DialogWindows() {
    i18ntest::ResetI18n();
    manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
    manager->SetExitFunction(objecttest::ExitAnswers::Exit);
    objecttest::ExitAnswers::Set({0});
    other = new HuxWindow(0, 0, 20, 8);
    other->visible = 0;
    manager->Add(other);
  }
  ~DialogWindows() override {
    application.reset();
    i18ntest::ResetI18n();
  }
  HWND OtherFrame() { return windowtest::AsWindow(other->GetOSHandle(2)); }

  char program[8] = "program";
  char* arguments[1] = {program};
  std::unique_ptr<HuxApplication> application{new HuxApplication(1, arguments)};
  HuxWindowManager* manager = nullptr;
  HuxWindow* other = nullptr;  // the window manager's
};

TEST_F(DialogWindows, RunsInADialogFrameWithTheOtherWindowsDisabled) {
  ASSERT_TRUE(IsWindowEnabled(OtherFrame()));
  CheckedDialog dialog(other);
  HuxEventManager::eventManager->Put(HuxEventStruct(S_DLG_OK, 0), HUX_GET_NEWEST);
  EXPECT_EQ(dialog.RunModal(0), S_DLG_OK);
  EXPECT_STREQ(dialog.seen.frameClass, "#32770");
  EXPECT_STREQ(dialog.seen.clientClass, "HuxWindow");
  EXPECT_EQ(dialog.seen.frameProcedure, reinterpret_cast<LONG>(FrameWindowProc));
  EXPECT_EQ(dialog.seen.frameStyle & WS_CAPTION, WS_CAPTION);
  EXPECT_NE(dialog.seen.frameStyle & WS_SYSMENU, 0);
  EXPECT_NE(dialog.seen.frameExtendedStyle & WS_EX_DLGMODALFRAME, 0);
  EXPECT_FALSE(dialog.seen.otherEnabled) << "the other window takes no input while the dialog runs";
  EXPECT_TRUE(IsWindowEnabled(OtherFrame())) << "and takes it again afterwards";
  EXPECT_FALSE(IsWindow(dialog.seen.frame));
  EXPECT_EQ(dialog.osHandle, nullptr);
}

// The user closes the frame once the dialog is up: the close goes through the
// system's queue to the frame's procedure and on to the closing protocol.
TEST_F(DialogWindows, ClosingTheFrameEndsTheRun) {
  struct ClosedDialog : CheckedDialog {
    using CheckedDialog::CheckedDialog;
    int32_t HandleEvent(HuxEventStruct& event) override {
      const int32_t answer = CheckedDialog::HandleEvent(event);
      if (frame == nullptr && osHandle != nullptr && GetOSHandle(2) != osHandle) {
        frame = windowtest::AsWindow(GetOSHandle(2));
        PostMessageA(frame, WM_CLOSE, 0, 0);
      }
      return answer;
    }
    HWND frame = nullptr;
  } dialog(other);
  EXPECT_EQ(dialog.RunModal(0), -3);
  ASSERT_NE(dialog.frame, nullptr);
  EXPECT_FALSE(IsWindow(dialog.frame));
  EXPECT_EQ(dialog.osHandle, nullptr);
  EXPECT_EQ(manager->first, other) << "taken out, not deleted";
  EXPECT_TRUE(IsWindowEnabled(OtherFrame()));
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 0);
}

TEST_F(DialogWindows, AQuitDuringTheRunEndsItAndThenTheMainLoop) {
  objecttest::ExitAnswers::Set({0, 1});
  CheckedDialog dialog(other);
  PostQuitMessage(0);
  EXPECT_EQ(dialog.RunModal(0), S_EXIT);
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 1);
  EXPECT_EQ(application->Run(0), S_EXIT) << "the quit comes back to the main loop";
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 1) << "without a second exit query";
  EXPECT_EQ(manager->first, other);
}

}  // namespace
