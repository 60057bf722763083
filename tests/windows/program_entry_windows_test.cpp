// The platform application under Wine: the framework's window classes come
// and go with it, and the caret's blink time reaches the system.
#include <gtest/gtest.h>

#include <cstddef>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxCursor.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxWindowProcedures.hpp"
#include "platform/HuxWindows.hpp"

namespace {

const char* const kClasses[] = {"HuxWindow", "HuxMDIFrame", "HuxMDIChild"};

TEST(PlatformApplication, TheWindowClassesLiveAsLongAsItDoes) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HuxPlatformState before = HuxGetPlatformState();
  // The procedure each class is registered with: the system's default one
  // (the framework's own windows are told apart by it), and for the MDI
  // frames their own from the start, since the system sends them messages
  // before any object could set one.
  const WNDPROC procedures[] = {DefWindowProcA, MDIFrameWindowProc, MDIChildWindowProc};
  {
    HuxMSWindowsApp platform(instance);
    EXPECT_EQ(HuxGetPlatformState().instance, instance);
    for (size_t i = 0; i < sizeof kClasses / sizeof kClasses[0]; ++i) {
      const char* name = kClasses[i];
      SCOPED_TRACE(name);
      WNDCLASSA info = {};
      ASSERT_TRUE(GetClassInfoA(instance, name, &info));
      EXPECT_EQ(info.lpfnWndProc, procedures[i]);
      EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
      EXPECT_EQ(info.cbClsExtra, 0);
      EXPECT_EQ(info.cbWndExtra, 0);
      EXPECT_EQ(info.hbrBackground, nullptr);
      EXPECT_EQ(info.lpszMenuName, nullptr);
      EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    }
  }
  for (const char* name : kClasses) {
    SCOPED_TRACE(name);
    WNDCLASSA info = {};
    EXPECT_FALSE(GetClassInfoA(instance, name, &info));
  }
  HuxSetPlatformState(before);
}

TEST(PlatformApplication, AWindowMadeWithoutItStillFindsItsClass) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  { HuxMSWindowsApp platform(instance); }
  HuxRegisterWindowClasses(instance);
  HWND window = CreateWindowExA(0, "HuxWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
  EXPECT_NE(window, nullptr);
  DestroyWindow(window);
}

TEST(CaretDevice, TheBlinkTimeReachesTheSystemAndIsPutBack) {
  const UINT system = GetCaretBlinkTime();
  HuxCursor caret(S_DEVICE_ON, -3100);
  EXPECT_EQ(HuxCursor::caretBlinkTime, static_cast<int32_t>(system));
  const int32_t other = system == 320 ? 330 : 320;
  EXPECT_EQ(HuxCursor::SetCaretBlinkRate(other), other);
  EXPECT_EQ(GetCaretBlinkTime(), static_cast<UINT>(other));
  HuxCursor::SetCaretBlinkRate(static_cast<int32_t>(system));
  EXPECT_EQ(GetCaretBlinkTime(), system);
}

}  // namespace
