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

// Presses the button of every shown box with the title until the report it
// stands beside has returned (Wait). Pressing until then, not once, matters:
// the box of the report before may still be on its way out when this one
// starts looking, and a loaded machine shows the new box late. Gives up when
// no box showed within a minute (no display).
class Presser {
 public:
  Presser(const char* title, int button)
      : thread([this, title, button] {
          for (int i = 0; !done; ++i) {
            HWND box = FindWindowA("#32770", title);
            if (box != nullptr && IsWindowVisible(box)) {
              char shown[256] = {};
              GetDlgItemTextA(box, 0xFFFF, shown, sizeof shown);
              text = shown;
              found = true;
              PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            } else if (!found && i > 600) {
              return;
            }
            Sleep(100);
          }
        }) {}
  ~Presser() { Wait(); }
  void Wait() {
    done = true;
    if (thread.joinable()) thread.join();
  }
  Presser(const Presser&) = delete;
  Presser& operator=(const Presser&) = delete;

  std::atomic<bool> found{false};
  std::string text;

 private:
  std::atomic<bool> done{false};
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
