// The styles of a window's frame and client window: what each support
// object adds, when a frame is needed, and which border a window gets on
// each platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

namespace {

// Builds a real HuxWindow for each row of a table, passes it to HuxComputeFrameStyles with a
// platform number and a 3-D flag, and compares the four results. Support objects reach the
// function as children of the window, while parent, size and border settings are fields or links
// set on the window before the call. The expected frame styles start from kBase and the expected
// client styles from kClient, so a row spells out what its set-up adds. A separate test outside
// the table covers the hidden, maximized and minimized states.
constexpr uint32_t kBase = HUX_WS_CLIPSIBLINGS | HUX_WS_CLIPCHILDREN;
constexpr uint32_t kClient = HUX_WS_CHILD | HUX_WS_VISIBLE;
constexpr int16_t kToolBar = 0;  // a support object with its own window

struct Case {
  const char* name;
  std::vector<int16_t> supports;  // numberIDs; kToolBar owns a native window
  bool hasParent;
  uint8_t sizeable;
  // The test body splits this into two fields: 0 gives bordered off, 1 gives bordered on with
  // osDraw on, and 2 gives bordered on with osDraw off.
  uint8_t bordered;  // 2: bordered and drawn by the framework
  // The rows use 3 for Windows NT, 2 for Windows 95, 1 for Win32s and 0 for an unknown platform.
  int32_t platformKind;
  bool draws3D;
  // Expected true for each row without a parent and, among the child windows, for the one with a
  // tool bar.
  bool frameNeeded;
  uint32_t frameStyle;
  uint32_t clientStyle;
  uint32_t extendedStyle;
};

// Neighbouring rows differ in few inputs, so a failing row points to the rule that broke. A
// top-level row expects HUX_WS_POPUP unless it has a title, which brings HUX_WS_CAPTION instead.
const Case kCases[] = {
    {"top-level plain window is a pop-up", {}, false, 1, 0, 3, true, true, kBase | HUX_WS_POPUP | HUX_WS_VISIBLE,
     kClient, 0},
    {"decorations of a sizeable window",
     {HUX_NUMID_BORDER, HUX_NUMID_MAXIMIZE, HUX_NUMID_MINIMIZE, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE},
     false, 1, 0, 3, true, true,
     kBase | HUX_WS_THICKFRAME | HUX_WS_MAXIMIZEBOX | HUX_WS_MINIMIZEBOX | HUX_WS_SYSMENU | HUX_WS_CAPTION |
         HUX_WS_VISIBLE,
     kClient, 0},
    {"fixed size: no maximize box, a dialog frame on Windows NT",
     {HUX_NUMID_BORDER, HUX_NUMID_MAXIMIZE, HUX_NUMID_TITLE}, false, 0, 0, 3, true, true,
     kBase | HUX_WS_CAPTION | HUX_WS_VISIBLE, kClient, HUX_WS_EX_DLGMODALFRAME},
    {"fixed size on Windows 95", {HUX_NUMID_BORDER, HUX_NUMID_TITLE}, false, 0, 0, 2, true, true,
     kBase | HUX_WS_CAPTION | HUX_WS_VISIBLE, kClient, HUX_WS_EX_DLGMODALFRAME},
    {"fixed size on Win32s: a plain border", {HUX_NUMID_BORDER, HUX_NUMID_TITLE}, false, 0, 0, 1, false, true,
     kBase | HUX_WS_BORDER | HUX_WS_CAPTION | HUX_WS_VISIBLE, kClient, 0},
    {"fixed size on an unknown platform", {HUX_NUMID_BORDER}, false, 0, 0, 0, false, true,
     kBase | HUX_WS_BORDER | HUX_WS_POPUP | HUX_WS_VISIBLE, kClient, 0},
    {"scroll bars go to the client window", {HUX_HORIZONTAL_SCROLL, HUX_VERTICAL_SCROLL}, true, 1, 0, 3, true,
     false, kBase | HUX_WS_VISIBLE | HUX_WS_CHILD, kClient | HUX_WS_HSCROLL | HUX_WS_VSCROLL, 0},
    {"a tool bar gives a child window a frame", {kToolBar}, true, 1, 0, 3, true, true,
     kBase | HUX_WS_VISIBLE | HUX_WS_CHILD, kClient, 0},
    {"bordered child with 3-D drawing: client edge", {}, true, 1, 1, 3, true, false,
     kBase | HUX_WS_VISIBLE | HUX_WS_CHILD, kClient, HUX_WS_EX_CLIENTEDGE},
    {"bordered child without 3-D drawing: plain border", {}, true, 1, 1, 3, false, false,
     kBase | HUX_WS_BORDER | HUX_WS_VISIBLE | HUX_WS_CHILD, kClient, 0},
    {"bordered top-level window: plain border", {}, false, 1, 1, 3, true, true,
     kBase | HUX_WS_BORDER | HUX_WS_POPUP | HUX_WS_VISIBLE, kClient, 0},
    {"bordered, drawn by the framework, nothing to frame: no border", {}, true, 1, 2, 3, true, false,
     kBase | HUX_WS_VISIBLE | HUX_WS_CHILD, kClient, 0},
    {"bordered and sized by its border: no second border", {HUX_NUMID_BORDER}, true, 1, 1, 3, true, false,
     kBase | HUX_WS_THICKFRAME | HUX_WS_VISIBLE | HUX_WS_CHILD, kClient, 0},
};

class FrameStyles : public objecttest::ObjectTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FrameStyles, FollowTheSupportObjectsAndThePlatform) {
  const Case& c = GetParam();
  HuxWindow holder(0, 0, 40, 20);
  auto* window = new HuxWindow(0, 0, 20, 10);
  if (c.hasParent) holder.Add(window);
  window->sizeable = c.sizeable;
  window->bordered = c.bordered != 0;
  window->osDraw = c.bordered != 2;
  for (int16_t number : c.supports) {
    auto* support = new HuxWindowObject(0, 0, 1, 1);
    support->supportObject = 1;
    support->numberID = number;
    // The flag, not the number, marks an object with a native window, so number 0 stands for the
    // tool bar without a real tool bar class.
    support->ownOSWindow = number == kToolBar;
    window->Add(support);
  }
  const HuxFrameStyles styles = HuxComputeFrameStyles(*window, c.platformKind, c.draws3D);
  EXPECT_EQ(styles.frameNeeded, c.frameNeeded) << c.name;
  EXPECT_EQ(styles.frameStyle, c.frameStyle) << c.name;
  EXPECT_EQ(styles.clientStyle, c.clientStyle) << c.name;
  EXPECT_EQ(styles.extendedStyle, c.extendedStyle) << c.name;
  // A window added to holder is left to holder. Deleting it here as well would free it twice, so
  // the test deletes only a window without a parent.
  if (!c.hasParent) delete window;
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStyles, ::testing::ValuesIn(kCases));

// TEST_F sets no parameter even though the fixture can carry one, so this body must not call
// GetParam.
TEST_F(FrameStyles, ShowStateReachesTheFrame) {
  HuxWindow window(0, 0, 20, 10);
  window.visible = 0;
  window.maximized = 1;
  EXPECT_EQ(HuxComputeFrameStyles(window, 3, true).frameStyle, kBase | HUX_WS_POPUP | HUX_WS_MAXIMIZE);
  // Maximized is cleared before minimized is set, so each expected style holds one show state
  // alone.
  window.maximized = 0;
  window.minimized = 1;
  EXPECT_EQ(HuxComputeFrameStyles(window, 3, true).frameStyle, kBase | HUX_WS_POPUP | HUX_WS_MINIMIZE);
}


}  // namespace
