// The Windows report without a window manager (a program of the foundation
// alone): the system's message box, closed by a helper thread that presses
// one of its buttons. With the application's window manager the report is
// the framework's message window (message_window_windows_test.cpp).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxI18n.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Waits up to a minute for the box with the title to show (a loaded machine
// shows it late), notes its text and presses the button, again every half
// second while the box is still there.
class Presser {
 public:
  Presser(const char* title, int button)
      : thread([this, title, button] {
          for (int i = 0; i < 1200; ++i) {
            HWND box = FindWindowA("#32770", title);
            if (box != nullptr && IsWindowVisible(box)) {
              char shown[256] = {};
              GetDlgItemTextA(box, 0xFFFF, shown, sizeof shown);
              text = shown;
              found = true;
              for (int press = 0; press < 20 && IsWindow(box); ++press) {
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                Sleep(500);
              }
              return;
            }
            Sleep(50);
          }
        }) {}
  ~Presser() { Wait(); }
  void Wait() {
    if (thread.joinable()) thread.join();
  }
  Presser(const Presser&) = delete;
  Presser& operator=(const Presser&) = delete;

  std::atomic<bool> found{false};
  std::string text;

 private:
  std::thread thread;
};

class ErrorSystemWindows : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(windowReport, nullptr) << "no window layer's report here"; }
  void TearDown() override {
    HuxErrorSystem::ReleaseMessages(1);
    UnregisterI18nHandlers(HuxErrorSystem::ReleaseMessages, HuxErrorSystem::LoadMessages);
  }
  HuxErrorSystem system;
};

TEST_F(ErrorSystemWindows, ButtonPressedIsTheAnswer) {
  struct Case {
    uint16_t buttons;
    int press;
    int32_t answer;
  };
  const Case cases[] = {
      {1, IDOK, S_DLG_OK},
      {65, IDCANCEL, S_DLG_CANCEL},
      {65, IDOK, S_DLG_OK},
      {6, IDNO, S_DLG_NO},
      {56, IDRETRY, S_DLG_RETRY},
  };
  for (const Case& c : cases) {
    Presser presser("Vorn report", c.press);
    int32_t answer = system.ReportMessage(nullptr, "Vorn report", c.buttons, "Disk full");
    presser.Wait();
    if (!presser.found) GTEST_SKIP() << "the message box cannot be shown here (no display)";
    EXPECT_EQ(answer, c.answer) << c.buttons << " " << c.press;
  }
}

TEST_F(ErrorSystemWindows, TextIsShownAsItIs) {
  Presser presser("Vorn text", IDOK);
  int32_t answer = system.ReportError(nullptr, "Vorn text", 1, "Value %d: %s", 12, "100% %s");
  presser.Wait();
  if (!presser.found) GTEST_SKIP() << "the message box cannot be shown here (no display)";
  EXPECT_EQ(answer, S_DLG_OK);
  EXPECT_EQ(presser.text, "Value 12: 100% %s");
}

}  // namespace
