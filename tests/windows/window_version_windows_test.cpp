// A window's frame as the system Wine reports under the "win31" override
// (Win32s) gets it: a plain border round a window that cannot be sized. A
// bordered child has the system's 3-D edge, and a plain border where the
// system draws none (a state Wine never reports, set here).
#include <gtest/gtest.h>

#include "objects/HuxPlatformState.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "window_test_support.hpp"

namespace {

using windowtest::AsWindow;
using windowtest::Decoration;

TEST(Windows31, IsReportedAsWin32s) { EXPECT_EQ(HuxGetPlatformState().kind, 1); }

TEST(Windows31, AFixedSizeWindowHasAPlainBorder) {
  HuxWindow window(0, 0, 20, 5);
  window.visible = 0;
  window.sizeable = 0;
  window.Add(Decoration(HUX_NUMID_BORDER));
  window.Add(Decoration(HUX_NUMID_TITLE));
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = AsWindow(window.GetOSHandle(2));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(GetWindowLongA(frame, GWL_STYLE) & WS_BORDER, WS_BORDER);
  EXPECT_EQ(GetWindowLongA(frame, GWL_STYLE) & WS_THICKFRAME, 0);
  EXPECT_EQ(GetWindowLongA(frame, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME, 0);
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
}

TEST(Windows31, ABorderedChildWindowHasAnEdgeWhereTheSystemDrawsOne) {
  for (uint8_t draws3D : {1, 0}) {
    HuxPlatformState state = HuxGetPlatformState();
    state.systemDraws3D = draws3D;
    const HuxPlatformState saved = HuxSetPlatformState(state);
    HuxWindow holder(0, 0, 40, 10);
    holder.visible = 0;
    auto* inner = static_cast<HuxWindow*>(holder.Add(new HuxWindow(1, 1, 10, 3)));
    inner->bordered = 1;
    holder.SendSelf(S_MAKE_NATIVE_WINDOW);
    HWND window = AsWindow(inner->GetOSHandle(2));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ((GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, draws3D != 0);
    EXPECT_EQ((GetWindowLongA(window, GWL_STYLE) & WS_BORDER) != 0, draws3D == 0);
    holder.SendSelf(S_RELEASE_NATIVE_WINDOW);
    HuxSetPlatformState(saved);
  }
}

}  // namespace
