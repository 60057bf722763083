// A window's real native windows under Wine: the frame and client window
// made with the styles of its support objects, the frame kept for a child
// window whose tool bar owns a native window, the layout when the frame is
// sized, the system menu, closing left to the window manager, and the
// notifications passed back to the controls that sent them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/HuxWindowProcedures.hpp"
#include "../objects/objects_test_support.hpp"
#include "window_test_support.hpp"

namespace {

using windowtest::AsWindow;
using windowtest::Decoration;

// A bar with a window of its own along the top of the window's area: it
// takes the top rows of the area the window gives it.
class Bar : public HuxWindowObject {
 public:
  Bar() : HuxWindowObject(0, 0, 1, 2) {
    supportObject = 1;
    regionType = 2;
    coordinateType = region.coordinateType = 2;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_COMPUTE_SIZE && parent != nullptr) {
      HuxRegionStruct area = parent->GetClientRegion(this);
      region = area;
      region.bottom = area.top + height - 1;
      return event.type;
    }
    return HuxWindowObject::HandleEvent(event);
  }
  int32_t height = 30;
};

// A child that notes the native messages it gets and answers what the
// control's own procedure answers.
class Control : public HuxWindowObject {
 public:
  Control() : HuxWindowObject(1, 1, 5, 1) {}
  int32_t HandleOSEvent(HuxEventStruct& event) override {
    messages.push_back(event.message.message);
    if (event.message.message == WM_NOTIFY) return notifyAnswer;
    return HuxWindowObject::HandleOSEvent(event);
  }
  std::vector<uint32_t> messages;
  int32_t notifyAnswer = 0;
};

class NoticeWindow : public HuxWindow {
 public:
  NoticeWindow(int32_t width, int32_t height) : HuxWindow(0, 0, width, height) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type <= -3500 && event.type >= -3520) notices.push_back(event.type);
    return HuxWindow::HandleEvent(event);
  }
  std::vector<int32_t> notices;
};

class WindowWindows : public objecttest::ObjectTest {
 protected:
  // Test windows stay hidden: Wine waits for a shown top-level window to be
  // taken off the screen when it goes.
  static void Make(HuxWindowObject& object, uint8_t shown = 0) {
    object.visible = shown;
    object.SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  static void Release(HuxWindowObject& object) { object.SendSelf(S_RELEASE_NATIVE_WINDOW); }
  static RECT ClientRect(HuxNativeHandle window) {
    RECT rect;
    GetClientRect(AsWindow(window), &rect);
    return rect;
  }
  // A window's rectangle in the client coordinates of another.
  static RECT RectIn(HuxNativeHandle window, HuxNativeHandle within) {
    RECT rect;
    GetWindowRect(AsWindow(window), &rect);
    MapWindowPoints(nullptr, AsWindow(within), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
};

TEST_F(WindowWindows, TopLevelWindowHasAFrameWithItsDecorationsStyles) {
  HuxWindow window(2, 2, 30, 10);
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_MAXIMIZE, HUX_NUMID_MINIMIZE, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE,
                         HUX_VERTICAL_SCROLL})
    window.Add(Decoration(number));
  Make(window, 1);
  HWND client = AsWindow(window.osHandle);
  HWND frame = AsWindow(window.GetOSHandle(2));
  ASSERT_NE(client, nullptr);
  ASSERT_NE(frame, client);
  EXPECT_EQ(GetParent(client), frame);
  const LONG frameStyle = GetWindowLongA(frame, GWL_STYLE);
  for (LONG bit : {WS_THICKFRAME, WS_CAPTION, WS_SYSMENU, WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_CLIPCHILDREN})
    EXPECT_EQ(frameStyle & bit, bit) << std::hex << bit;
  EXPECT_EQ(frameStyle & WS_POPUP, 0) << "a captioned window is no pop-up";
  EXPECT_NE(frameStyle & WS_VISIBLE, 0) << "shown once made";
  const LONG clientStyle = GetWindowLongA(client, GWL_STYLE);
  EXPECT_NE(clientStyle & WS_CHILD, 0);
  EXPECT_NE(clientStyle & WS_VSCROLL, 0) << "the scroll bar is the client window's";
  EXPECT_NE(GetWindowLongA(client, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY, 0);
  EXPECT_EQ(GetWindowLongA(frame, GWL_USERDATA), reinterpret_cast<LONG>(&window));
  EXPECT_EQ(GetWindowLongA(client, GWL_USERDATA), reinterpret_cast<LONG>(&window));
  EXPECT_EQ(GetWindowLongA(frame, GWL_WNDPROC), reinterpret_cast<LONG>(FrameWindowProc));
  EXPECT_EQ(GetWindowLongA(client, GWL_WNDPROC), reinterpret_cast<LONG>(ObjectWindowProc));
  // The client window is as large as the window's client area.
  RECT area = ClientRect(window.osHandle);
  EXPECT_EQ(area.bottom, 10 * 20);
  Release(window);
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_FALSE(IsWindow(client));
}

TEST_F(WindowWindows, AChildWindowWhoseToolBarOwnsAWindowGetsAFrame) {
  HuxWindow holder(0, 0, 40, 20);
  auto* inner = static_cast<HuxWindow*>(holder.Add(new HuxWindow(1, 1, 20, 10)));
  auto* plain = static_cast<HuxWindow*>(holder.Add(new HuxWindow(1, 12, 20, 5)));
  auto* bar = static_cast<Bar*>(inner->Add(new Bar()));
  Make(holder);
  HWND innerFrame = AsWindow(inner->GetOSHandle(2));
  ASSERT_NE(innerFrame, AsWindow(inner->osHandle)) << "a frame although it has a parent";
  EXPECT_EQ(GetParent(innerFrame), AsWindow(holder.osHandle));
  EXPECT_NE(GetWindowLongA(innerFrame, GWL_STYLE) & WS_CHILD, 0);
  EXPECT_EQ(GetParent(AsWindow(bar->osHandle)), innerFrame) << "the bar lies in the frame, beside the client";
  EXPECT_EQ(plain->GetOSHandle(2), plain->osHandle) << "without such a bar one window does";
  EXPECT_EQ(GetParent(AsWindow(plain->osHandle)), AsWindow(holder.osHandle));
  Release(holder);
}

// Sizing the frame places the bar first, then fits the client window into
// what it leaves; the children hear that the window was sized.
TEST_F(WindowWindows, SizingTheFrameLaysOutTheBarAndTheClientWindow) {
  NoticeWindow window(30, 10);
  window.Add(Decoration(HUX_NUMID_BORDER));
  window.Add(Decoration(HUX_NUMID_TITLE));
  auto* bar = static_cast<Bar*>(window.Add(new Bar()));
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  ASSERT_NE(bar->osHandle, nullptr);
  window.notices.clear();
  MoveWindow(frame, 40, 30, 400, 300, TRUE);
  const RECT frameArea = ClientRect(frame);
  const RECT barPlace = RectIn(bar->osHandle, frame);
  const RECT clientPlace = RectIn(window.osHandle, frame);
  EXPECT_EQ(barPlace.left, 0);
  EXPECT_EQ(barPlace.top, 0);
  EXPECT_EQ(barPlace.right, frameArea.right) << "the bar spans the frame";
  EXPECT_EQ(barPlace.bottom, bar->height);
  EXPECT_EQ(clientPlace.top, bar->height) << "the client window lies below the bar";
  EXPECT_EQ(clientPlace.bottom, frameArea.bottom);
  EXPECT_EQ(clientPlace.right, frameArea.right);
  EXPECT_EQ(window.clientRegion.bottom, frameArea.bottom - bar->height - 1);
  EXPECT_EQ(window.region.left, 40) << "the frame's place is the window's region";
  EXPECT_EQ(window.region.right, 40 + 400 - 1);
  EXPECT_NE(std::find(window.notices.begin(), window.notices.end(), S_SIZED), window.notices.end());
  EXPECT_NE(std::find(window.notices.begin(), window.notices.end(), S_MOVED), window.notices.end());

  // A taller bar: the window lays out round it again.
  bar->height = 50;
  window.LayOutFrame();
  EXPECT_EQ(RectIn(window.osHandle, frame).top, 50);
  Release(window);
}

// A region set on a placed top-level window is its frame's new place and
// size, read back as it was set; the client area follows the frame. The
// frame can go back to where it stood first.
TEST_F(WindowWindows, ARegionSetOnAPlacedFrameIsReadBackAsItWasSet) {
  HuxWindow window(2, 2, 30, 8);
  window.Add(Decoration(HUX_NUMID_BORDER));
  window.Add(Decoration(HUX_NUMID_TITLE));
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  const HuxRegionStruct first(window.region, 2);
  const RECT firstClient = ClientRect(window.osHandle);
  auto set = [&](const HuxRegionStruct& wanted) {
    HuxEventStruct place(S_SET_REGION, 0u, 2, wanted.left, wanted.top, wanted.right, wanted.bottom);
    window.HandleEvent(place);
  };
  auto frameAt = [&] {
    RECT rect;
    GetWindowRect(frame, &rect);
    return HuxPixelRegion(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
  };
  struct Case {
    const char* what;
    int32_t across, down, wider, taller;
  };
  const Case cases[] = {
      {"moved", 16, 8, 0, 0},
      {"moved back where it stood first", 0, 0, 0, 0},
      {"moved again", 16, 8, 0, 0},
      {"wider and taller", 16, 8, 40, 20},
      {"narrower and shorter", 16, 8, -20, -10},
      {"back where it stood first", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HuxRegionStruct wanted = HuxPixelRegion(first.left + c.across, first.top + c.down,
                                                  first.right + c.across + c.wider, first.bottom + c.down + c.taller);
    set(wanted);
    const HuxRegionStruct read(window.GetRegion(), 2);
    EXPECT_EQ(read.left, wanted.left);
    EXPECT_EQ(read.top, wanted.top);
    EXPECT_EQ(read.right, wanted.right);
    EXPECT_EQ(read.bottom, wanted.bottom);
    const HuxRegionStruct shown = frameAt();
    EXPECT_EQ(shown.left, wanted.left) << "the frame stands where the region says";
    EXPECT_EQ(shown.top, wanted.top);
    EXPECT_EQ(shown.right, wanted.right);
    EXPECT_EQ(shown.bottom, wanted.bottom);
    const RECT client = ClientRect(window.osHandle);
    EXPECT_EQ(client.right - firstClient.right, c.wider) << "the client area follows the frame";
    EXPECT_EQ(client.bottom - firstClient.bottom, c.taller);
    EXPECT_EQ(window.clientRegion.right - window.clientRegion.left + 1, client.right);
    EXPECT_EQ(window.clientRegion.bottom - window.clientRegion.top + 1, client.bottom);
  }
  Release(window);
}

// A bar added to a shown window takes its place at once, and the client
// window gives way; taken away again, the client window has the whole area.
TEST_F(WindowWindows, ABarAddedToAShownWindowMakesRoomForItself) {
  HuxWindow window(0, 0, 30, 10);
  window.Add(Decoration(HUX_NUMID_TITLE));
  window.Add(new Bar());  // the window has its frame from the start
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  auto* second = new Bar();
  second->height = 20;
  window.Add(second);
  ASSERT_NE(second->osHandle, nullptr);
  EXPECT_EQ(GetParent(AsWindow(second->osHandle)), frame);
  EXPECT_EQ(RectIn(second->osHandle, frame).top, 30) << "below the first bar";
  EXPECT_EQ(RectIn(window.osHandle, frame).top, 50) << "the client window below both";
  EXPECT_NE(GetWindowLongA(AsWindow(second->osHandle), GWL_STYLE) & WS_VISIBLE, 0)
      << "shown with the window, though the window is hidden now";
  std::unique_ptr<HuxWindowObject> removed(window.Subtract(second));
  EXPECT_EQ(RectIn(window.osHandle, frame).top, 30);
  Release(window);
}

// A mouse position in the client window counts from the client window's
// corner, not the frame's, however far bars push it into the frame.
TEST_F(WindowWindows, MousePositionsCountFromTheClientWindow) {
  HuxWindow window(0, 0, 30, 10);
  window.Add(new Bar());
  Make(window);
  ASSERT_NE(window.GetOSHandle(2), window.osHandle);
  ASSERT_EQ(RectIn(window.osHandle, window.GetOSHandle(2)).top, 30);
  HuxNativeMessage move = {window.osHandle, WM_MOUSEMOVE, 0, MAKELPARAM(5, 7), 0, 0, 0};
  HuxEventStruct event(1, &move);
  ASSERT_EQ(window.ConvertInput(event), 1);
  EXPECT_EQ(event.payload.values[0], 2);
  EXPECT_EQ(event.payload.values[1], 5);
  EXPECT_EQ(event.payload.values[2], 7);
  Release(window);
}

// An owned top-level window's frame is owned by its owner's frame.
TEST_F(WindowWindows, AnOwnedWindowsFrameHasItsOwnersFrameAsOwner) {
  HuxWindow owner(0, 0, 20, 5);
  owner.Add(Decoration(HUX_NUMID_TITLE));
  Make(owner);
  HuxWindow owned(2, 2, 10, 3);
  owned.Add(Decoration(HUX_NUMID_TITLE));
  owned.SetOwner(&owner);
  Make(owned);
  EXPECT_EQ(GetWindow(AsWindow(owned.GetOSHandle(2)), GW_OWNER), AsWindow(owner.GetOSHandle(2)));
  Release(owned);
  Release(owner);
}

TEST_F(WindowWindows, CloseOnlyQueuesTheRequest) {
  HuxEventManager manager(16);
  HuxEventManager* saved = windowObjectEventManager;
  windowObjectEventManager = &manager;
  HuxWindow window(0, 0, 20, 5);
  window.Add(Decoration(HUX_NUMID_TITLE));
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  EXPECT_EQ(SendMessageA(frame, WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(frame)) << "the window manager decides";
  HuxEventStruct queued;
  ASSERT_EQ(manager.Get(queued, HUX_GET_QUEUE_ONLY | HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(queued.type, S_CLOSE);
  EXPECT_EQ(queued.GetPayloadPointer(), static_cast<HuxWindowObject*>(&window));
  EXPECT_EQ(manager.Get(queued, HUX_GET_QUEUE_ONLY | HUX_GET_NO_WAIT), -2) << "once";
  windowObjectEventManager = nullptr;
  EXPECT_EQ(SendMessageA(frame, WM_CLOSE, 0, 0), 0) << "without a window manager nothing closes";
  EXPECT_TRUE(IsWindow(frame));
  windowObjectEventManager = saved;
  Release(window);
}

TEST_F(WindowWindows, SystemCommandsFollowTheWindowsFlags) {
  NoticeWindow window(20, 5);
  window.Add(Decoration(HUX_NUMID_TITLE));
  window.Add(Decoration(HUX_NUMID_SYSTEM));
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  SendMessageA(frame, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_EQ(window.maximized, 1);
  EXPECT_TRUE(IsZoomed(frame));
  SendMessageA(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(window.maximized, 0);
  EXPECT_EQ(window.notices.size() >= 2, true);
  EXPECT_NE(std::find(window.notices.begin(), window.notices.end(), S_BECAME_MAXIMIZED), window.notices.end());
  EXPECT_NE(std::find(window.notices.begin(), window.notices.end(), S_BECAME_RESTORED), window.notices.end());
  // The system menu greys what the window refuses.
  HMENU menu = GetSystemMenu(frame, FALSE);
  ASSERT_NE(menu, nullptr);
  window.locked = 1;
  SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, 1));
  EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);
  window.locked = 0;
  SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, 1));
  EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // An item the program put into the system menu is its object's.
  auto* item = static_cast<Control*>(window.Add(new Control()));
  item->numberID = 0x123;
  SendMessageA(frame, WM_SYSCOMMAND, 0x123, 0);
  EXPECT_EQ(std::count(item->messages.begin(), item->messages.end(), WM_SYSCOMMAND), 1);
  // A window that cannot be sized refuses the size command.
  window.sizeable = 0;
  EXPECT_EQ(SendMessageA(frame, WM_SYSCOMMAND, SC_SIZE, 0), 0);
  Release(window);
}

// A notification goes back to the control that sent it, and the control's
// own answer comes back: -2 would carry CDRF_SKIPDEFAULT to a custom-drawn
// control, which would then not draw itself.
TEST_F(WindowWindows, NotificationsAnswerWhatTheControlAnswers) {
  HuxWindow window(0, 0, 20, 5);
  auto* control = static_cast<Control*>(window.Add(new Control()));
  control->numberID = 5;
  auto* scrollBar = new Control();
  scrollBar->supportObject = 1;
  scrollBar->numberID = HUX_HORIZONTAL_SCROLL;
  window.Add(scrollBar);
  Make(window);
  struct Row {
    int32_t controlAnswer;
    LRESULT expected;
  };
  for (const Row& row : {Row{0, 0}, Row{0x20, 0x20}, Row{-2, 0}}) {
    control->notifyAnswer = row.controlAnswer;
    control->messages.clear();
    NMHDR header = {AsWindow(control->osHandle), 0, static_cast<UINT>(NM_CUSTOMDRAW)};
    EXPECT_EQ(SendMessageA(AsWindow(window.osHandle), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), row.expected)
        << row.controlAnswer;
    EXPECT_EQ(control->messages, std::vector<uint32_t>{WM_NOTIFY});
  }
  NMHDR stray = {nullptr, 0, static_cast<UINT>(NM_CUSTOMDRAW)};
  EXPECT_EQ(SendMessageA(AsWindow(window.osHandle), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&stray)), 0);
  // Commands and owner drawing go back to their controls too.
  control->messages.clear();
  SendMessageA(AsWindow(window.osHandle), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED),
               reinterpret_cast<LPARAM>(control->osHandle));
  DRAWITEMSTRUCT item = {};
  item.hwndItem = AsWindow(control->osHandle);
  SendMessageA(AsWindow(window.osHandle), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(control->messages, (std::vector<uint32_t>{WM_COMMAND, WM_DRAWITEM}));
  // A menu command and an item to measure go to the object of their number;
  // a scroll message from no control to the window's scroll bar.
  control->messages.clear();
  SendMessageA(AsWindow(window.osHandle), WM_COMMAND, MAKEWPARAM(5, 0), 0);
  MEASUREITEMSTRUCT measure = {};
  measure.CtlID = 5;
  SendMessageA(AsWindow(window.osHandle), WM_MEASUREITEM, 5, reinterpret_cast<LPARAM>(&measure));
  EXPECT_EQ(control->messages, (std::vector<uint32_t>{WM_COMMAND, WM_MEASUREITEM}));
  // A control's colours are its own object's.
  control->messages.clear();
  HDC context = GetDC(AsWindow(control->osHandle));
  SendMessageA(AsWindow(window.osHandle), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
               reinterpret_cast<LPARAM>(control->osHandle));
  ReleaseDC(AsWindow(control->osHandle), context);
  EXPECT_EQ(control->messages, std::vector<uint32_t>{WM_CTLCOLORSTATIC});
  scrollBar->messages.clear();
  SendMessageA(AsWindow(window.osHandle), WM_HSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(scrollBar->messages, std::vector<uint32_t>{WM_HSCROLL});
  Release(window);
}

// The frame's activation gives the window's current child the focus; a
// closing menu takes it from the system button, a highlighted item of the
// system menu is told to it.
TEST_F(WindowWindows, ActivationAndMenusReachTheWindowsObjects) {
  HuxWindow window(0, 0, 20, 5);
  window.Add(Decoration(HUX_NUMID_TITLE));
  auto* systemButton = new Control();
  systemButton->supportObject = 1;
  systemButton->ownOSWindow = 0;
  systemButton->numberID = HUX_NUMID_SYSTEM;
  window.Add(systemButton);
  auto* field = window.Add(new Control());
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  EXPECT_EQ(SendMessageA(frame, WM_ACTIVATE, WA_ACTIVE, 0), 0);
  EXPECT_EQ(window.current, field);
  EXPECT_EQ(field->focus, 1);

  systemButton->messages.clear();
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(SC_MOVE, MF_HILITE | MF_SYSMENU), 0);
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(SC_MOVE, MF_SYSMENU), 0);  // not highlighted: nobody
  EXPECT_EQ(systemButton->messages, std::vector<uint32_t>{WM_MENUSELECT});
  systemButton->focus = 1;
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(systemButton->focus, 0) << "the closed menu takes the focus from the system button";
  Release(window);
}

// Disabling the window disables the windows the system draws for its
// objects; enabling it enables them again, but not one disabled itself.
TEST_F(WindowWindows, DisablingReachesTheObjectsWindows) {
  HuxWindow window(0, 0, 20, 5);
  auto* first = window.Add(new Control());
  auto* second = window.Add(new Control());
  Make(window);
  second->disabled = 1;
  window.SetDisabled(1);
  EXPECT_FALSE(IsWindowEnabled(AsWindow(first->osHandle)));
  EXPECT_FALSE(IsWindowEnabled(AsWindow(window.GetOSHandle(2))));
  window.SetDisabled(0);
  EXPECT_TRUE(IsWindowEnabled(AsWindow(first->osHandle)));
  EXPECT_FALSE(IsWindowEnabled(AsWindow(second->osHandle)));
  EXPECT_TRUE(IsWindowEnabled(AsWindow(window.GetOSHandle(2))));
  Release(window);
}

// The palette change turns drawing off while the objects take their new
// palettes, and on again: the system hides a window whose drawing is off.
TEST_F(WindowWindows, AWindowStillDrawsAfterAPaletteChange) {
  HuxWindow window(0, 0, 20, 5);
  window.Add(new Control());
  Make(window, 1);
  ASSERT_TRUE(IsWindowVisible(AsWindow(window.osHandle)));
  EXPECT_EQ(window.UpdatePalette(0xFFFF, 0xFFFF), 0);
  EXPECT_TRUE(IsWindowVisible(AsWindow(window.osHandle)));
  Release(window);
}

// The system-drawn window's background is its background palette's, from
// the pen and brush cache.
TEST_F(WindowWindows, ErasingFillsTheClientAreaWithTheBackgroundPalette) {
  HuxDisplay display;
  HuxWindow window(0, 0, 10, 2);
  Make(window);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 60);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  PatBlt(memory, 0, 0, 100, 60, BLACKNESS);
  EXPECT_EQ(SendMessageA(AsWindow(window.osHandle), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0), 1);
  EXPECT_EQ(GetPixel(memory, 5, 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetPixel(memory, 79, 39), GetSysColor(COLOR_BTNFACE)) << "the whole client area";
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  Release(window);
}

TEST_F(WindowWindows, AFixedSizeBorderFollowsThePlatform) {
  HuxWindow window(0, 0, 20, 5);
  window.sizeable = 0;
  window.Add(Decoration(HUX_NUMID_BORDER));
  window.Add(Decoration(HUX_NUMID_TITLE));
  Make(window);
  HWND frame = AsWindow(window.GetOSHandle(2));
  // Wine reports Windows NT unless told otherwise: a dialog frame.
  EXPECT_NE(GetWindowLongA(frame, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME, 0);
  EXPECT_EQ(GetWindowLongA(frame, GWL_STYLE) & WS_THICKFRAME, 0);
  Release(window);
}

}  // namespace
