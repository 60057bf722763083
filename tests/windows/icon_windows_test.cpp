// The icon's native half under Wine: the minimize icon's picture becomes
// the big and small icon of its window's frame, an ordinary icon has a
// child window of its own, and a click calls the user function once, at
// the press with send on down click and else at the release; a double
// click gives the double-click action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../objects/button_test_support.hpp"
#include "foundation/HuxIconData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "window_test_support.hpp"

namespace {

using windowtest::AsWindow;
using windowtest::Decoration;

// The actions the user function was called with (the focus entering the
// icon reaches it too, and is left out).
std::vector<int32_t> calls;

int32_t Record(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  if (code == HuxButton::kAction || code == HuxButton::kDoubleAction) calls.push_back(code);
  return 0;
}

class IconWindows : public buttontest::ButtonTest {
 protected:
  void SetUp() override { calls.clear(); }
  // Test windows stay hidden: Wine waits for a shown top-level window to be
  // taken off the screen when it goes.
  static void Make(HuxWindowObject& object) {
    object.visible = 0;
    object.SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  HuxDisplay display;
};

HuxIconData* Picture() {
  auto* data = new HuxIconData(HuxIconStruct());
  std::string pixels(32 * 32, '\x04');
  data->SetIcon(32, 32, reinterpret_cast<const uint8_t*>(pixels.data()));
  return data;
}

TEST_F(IconWindows, TheMinimizeIconBecomesTheFramesIcon) {
  HuxWindow window(2, 2, 30, 10);
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_MINIMIZE, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE})
    window.Add(Decoration(number));
  auto* icon = new HuxIcon(0, 0, "", Picture(), 1);
  window.Add(icon);
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(icon->osHandle, window.GetOSHandle(2)) << "it shares the frame";
  HICON native = static_cast<HICON>(icon->iconData->image.iconHandle);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(frame, WM_GETICON, ICON_BIG, 0)), native);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(frame, WM_GETICON, ICON_SMALL, 0)), native);
  EXPECT_EQ(window.FindMinimizeIcon(), icon);
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_FALSE(IsWindow(frame));
}

TEST_F(IconWindows, AnOrdinaryIconHasAChildWindowOfItsOwn) {
  HuxWindow window(2, 2, 30, 10);
  auto* icon = new HuxIcon(1, 1, "Files", Picture());
  window.Add(icon);
  Make(window);
  HWND own = AsWindow(icon->osHandle);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(icon->osHandle, window.osHandle);
  EXPECT_EQ(GetParent(own), AsWindow(window.osHandle));
  EXPECT_NE(GetWindowLongA(own, GWL_STYLE) & WS_CHILD, 0);
  EXPECT_NE(GetWindowLongA(own, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY, 0);
  RECT place;
  GetClientRect(own, &place);
  EXPECT_EQ(place.right, 32) << "as wide as its picture";
  EXPECT_GT(place.bottom, 32 + 4) << "the title below the picture";
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
}

TEST_F(IconWindows, AClickCallsTheUserFunctionOnceAtThePressOrTheRelease) {
  struct Case {
    uint8_t downClick;
    std::vector<int32_t> afterPress, afterRelease;
  };
  const Case cases[] = {
      {0, {}, {HuxButton::kAction}},
      {1, {HuxButton::kAction}, {HuxButton::kAction}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downClick ? "send on down click" : "at the release");
    HuxWindow window(2, 2, 30, 10);
    auto* icon = new HuxIcon(1, 1, "Files", Picture());
    icon->SetSendOnDownClick(c.downClick);
    icon->SetUserFunction(Record);
    window.Add(icon);
    Make(window);
    HWND own = AsWindow(icon->osHandle);
    ASSERT_NE(own, nullptr);
    calls.clear();
    SendMessageA(own, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_EQ(calls, c.afterPress);
    SendMessageA(own, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(calls, c.afterRelease);
    calls.clear();
    SendMessageA(own, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    std::vector<int32_t> doubled = {HuxButton::kDoubleAction};
    EXPECT_EQ(calls, doubled) << "send on double click is the icon's own";
    window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  }
}

}  // namespace
