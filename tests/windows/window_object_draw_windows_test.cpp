// A window object's drawing-side native operations on real windows: its
// entry in a native list or combo box, its native font, positions on the
// screen, the system's colours, and the move-or-size loop ending when
// another window takes the capture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// A list stand-in over a real LISTBOX or COMBOBOX: 1001 a list, 1008 a
// combo box.
class List : public HuxWindowObject {
 public:
  explicit List(bool combo) : HuxWindowObject(0, 0, 10, 5), combo(combo) {}
  bool IsA(int16_t id) const override { return id == 1001 || (combo && id == 1008) || HuxWindowObject::IsA(id); }
  bool combo;
};

// An entry of the list: it shares the list's native window.
class Entry : public HuxWindowObject {
 public:
  Entry() : HuxWindowObject(0, 0, 10, 1) { ownOSWindow = 0; }
  const char* GetText() override { return text.c_str(); }
  std::string text;
};

class WindowObjectDrawWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = CreateWindowExA(0, "STATIC", "frame", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(frame, nullptr);
  }
  void TearDown() override { DestroyWindow(frame); }

  // Three entries "a", "b", "c" in a list of the class and style, each
  // entry an object of the list stand-in.
  HWND MakeList(const char* nativeClass, DWORD style, List& list, Entry (&entries)[3]) {
    HWND window = CreateWindowExA(0, nativeClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 100, frame, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    const bool combo = list.combo;
    for (int i = 0; i < 3; ++i) {
      entries[i].text = std::string(1, static_cast<char>('a' + i));
      SendMessageA(window, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i].GetText()));
      entries[i].parent = &list;
      entries[i].osHandle = window;
      if (i > 0) {
        entries[i].previous = &entries[i - 1];
        entries[i - 1].next = &entries[i];
      }
    }
    list.osHandle = window;
    return window;
  }
  static void Unlink(List& list, Entry (&entries)[3]) {
    list.osHandle = nullptr;
    for (Entry& e : entries) {
      e.osHandle = nullptr;
      e.previous = e.next = nullptr;
    }
  }
  static std::string Item(HWND list, bool combo, int index) {
    char text[16] = {};
    SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
  }

  HWND frame = nullptr;
};

struct ListCase {
  const char* name;
  const char* nativeClass;
  DWORD style;
  bool combo;
};

const ListCase kLists[] = {
    {"SingleSelectionList", "LISTBOX", 0, false},
    {"MultipleSelectionList", "LISTBOX", LBS_MULTIPLESEL, false},
    {"ExtendedSelectionList", "LISTBOX", LBS_EXTENDEDSEL, false},
    {"ComboBox", "COMBOBOX", CBS_DROPDOWNLIST, true},
};

class WindowObjectListEntry : public WindowObjectDrawWindows, public ::testing::WithParamInterface<ListCase> {};

// The entry is deleted and inserted again at its place with its new text;
// the selection it had comes back with it, and the others keep theirs.
TEST_P(WindowObjectListEntry, RewritesItsEntryAndKeepsItsSelection) {
  const ListCase& c = GetParam();
  List list(c.combo);
  Entry entries[3];
  HWND window = MakeList(c.nativeClass, c.style, list, entries);
  ASSERT_NE(window, nullptr);
  const bool multiple = (c.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  auto selected = [&](int index) {
    if (c.combo) return SendMessageA(window, CB_GETCURSEL, 0, 0) == index;
    return SendMessageA(window, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
  };
  if (c.combo) SendMessageA(window, CB_SETCURSEL, 1, 0);
  else if (multiple) SendMessageA(window, LB_SETSEL, TRUE, 1);
  else SendMessageA(window, LB_SETCURSEL, 1, 0);
  ASSERT_TRUE(selected(1));

  entries[1].text = "changed";
  EXPECT_EQ(entries[1].UpdateListItem(), 0);
  EXPECT_EQ(Item(window, c.combo, 0), "a");
  EXPECT_EQ(Item(window, c.combo, 1), "changed");
  EXPECT_EQ(Item(window, c.combo, 2), "c");
  EXPECT_TRUE(selected(1)) << "the entry's selection is put back";

  entries[2].text = "other";
  EXPECT_EQ(entries[2].UpdateListItem(), 0);
  EXPECT_EQ(Item(window, c.combo, 2), "other");
  EXPECT_FALSE(selected(2)) << "an entry that was not selected is not selected now";
  EXPECT_TRUE(selected(1));
  if (c.combo) {
    char shown[16] = {};
    GetWindowTextA(window, shown, sizeof shown);
    EXPECT_STREQ(shown, "changed") << "the combo box shows the rewritten selection";
  }
  Unlink(list, entries);
  DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowObjectListEntry, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

// An object whose own native window the system draws takes the text
// palette's font from the display's font table.
TEST_F(WindowObjectDrawWindows, PaletteChangeGivesTheSystemDrawnWindowItsFont) {
  HuxDisplay display;
  HuxWindowObject parent(0, 0, 40, 10);
  parent.osHandle = frame;
  // A static control keeps the font it is given.
  struct Label : HuxWindowObject {
    Label() : HuxWindowObject(1, 1, 10, 1) {}
    HuxNativeHandle CreateOSWindow() override {
      return osHandle = CreateOSHandle("STATIC", WS_CHILD | WS_VISIBLE, "label", nullptr, 0, nullptr, nullptr);
    }
  } object;
  object.parent = &parent;
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  object.HandleEvent(make);
  auto window = static_cast<HWND>(object.osHandle);
  ASSERT_NE(window, nullptr);
  object.SetFont(4);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), HuxDisplay::fontTable.handles[4]);
  object.SetFont(0);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), HuxDisplay::fontTable.handles[0]);
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  object.HandleEvent(release);
  parent.osHandle = nullptr;
}

TEST_F(WindowObjectDrawWindows, PositionsGoToTheScreenAndBack) {
  SetWindowPos(frame, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  HuxWindowObject window(0, 0, 40, 10);
  window.region.coordinateType = 2;
  window.region.left = 7;
  window.region.top = 9;
  window.ownOSWindow = 0;
  window.osHandle = frame;
  HuxWindowObject object(0, 0, 1, 1);
  object.parent = &window;
  object.osHandle = frame;
  object.ownOSWindow = 0;
  POINT expected = {7 + 5, 9 + 6};
  ClientToScreen(frame, &expected);
  HuxPositionStruct at;
  at.coordinateType = 2;
  at.column = 5;
  at.line = 6;
  HuxPositionStruct screen = object.PositionToScreen(at);
  EXPECT_EQ(screen.column, expected.x);
  EXPECT_EQ(screen.line, expected.y);
  HuxPositionStruct back = object.PositionFromScreen(screen);
  EXPECT_EQ(back.column, 5);
  EXPECT_EQ(back.line, 6);
  object.osHandle = window.osHandle = nullptr;
}

// An object drawn into its parent's window that moves by 5 pixels has its
// old and its new place drawn again, and is told it moved, not resized.
TEST_F(WindowObjectDrawWindows, MovedSharedObjectRedrawsItsOldAndNewPlace) {
  ShowWindow(frame, SW_SHOWNOACTIVATE);
  UpdateWindow(frame);
  struct Shared : HuxWindowObject {
    Shared() : HuxWindowObject(0, 0, 1, 1) { ownOSWindow = 0; }
    int32_t HandleEvent(HuxEventStruct& event) override {
      codes.push_back(event.type);
      return HuxWindowObject::HandleEvent(event);
    }
    std::vector<int32_t> codes;
  } object;
  HuxWindowObject parent(0, 0, 40, 10);
  parent.osHandle = frame;
  object.parent = &parent;
  object.osHandle = frame;
  HuxRegionStruct place;
  place.coordinateType = 2;
  place.left = 10;
  place.top = 10;
  place.right = 29;
  place.bottom = 19;
  object.SetRegion(place);
  ValidateRect(frame, nullptr);
  object.codes.clear();
  place.left += 5;
  place.right += 5;
  object.SetRegion(place);
  EXPECT_EQ(object.codes, std::vector<int32_t>{S_MOVED});
  HRGN invalid = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(frame, invalid, FALSE);
  EXPECT_TRUE(PtInRegion(invalid, 10, 10)) << "the old place";
  EXPECT_TRUE(PtInRegion(invalid, 34, 19)) << "the new place";
  EXPECT_FALSE(PtInRegion(invalid, 35, 15)) << "right of the new place";
  EXPECT_FALSE(PtInRegion(invalid, 20, 20)) << "below both";
  DeleteObject(invalid);
  object.osHandle = parent.osHandle = nullptr;
}

// The platform Wine reports has the 3-D light and dark shadow colours.
TEST_F(WindowObjectDrawWindows, SystemColoursAreTheSystemsOwn) {
  HuxWindowObject object(0, 0, 1, 1);
  struct Case {
    uint16_t type;
    uint16_t state;
    int foreground;
    int background;
  };
  for (Case c : {Case{2, 0x20, COLOR_BTNFACE, COLOR_BTNFACE}, Case{8, 0x10, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
                 Case{32, 0x20, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT},
                 Case{64, 0x20, COLOR_BTNSHADOW, COLOR_3DDKSHADOW}}) {
    HuxPaletteStruct palette;
    palette.colorForeground = palette.colorBackground = -3;
    object.MapSystemColors(palette, c.type, c.state);
    EXPECT_EQ(static_cast<COLORREF>(palette.rgbForeground), GetSysColor(c.foreground)) << c.type;
    EXPECT_EQ(static_cast<COLORREF>(palette.rgbBackground), GetSysColor(c.background)) << c.type;
  }
}

// The system tells a lost capture to the window, not through the queue:
// the loop sees it and ends without a release. A timer takes the capture
// away; a second tick would post the release the loop must not need.
int ticks = 0;
HWND thief = nullptr;
HWND tracked = nullptr;
void CALLBACK TakeCapture(HWND, UINT, UINT_PTR, DWORD) {
  if (++ticks == 1) SetCapture(thief);
  else PostMessageA(tracked, WM_LBUTTONUP, 0, 0);
}

TEST_F(WindowObjectDrawWindows, MoveSizeLoopEndsWhenTheCaptureIsLost) {
  HuxDisplay display;
  HuxEventManager manager(16);
  HuxEventManager* saved = windowObjectEventManager;
  windowObjectEventManager = &manager;
  ShowWindow(frame, SW_SHOWNOACTIVATE);
  HuxWindowObject parent(0, 0, 40, 10);
  parent.osHandle = frame;
  HuxWindowObject object(1, 1, 10, 2);
  object.parent = &parent;
  object.SetEditMode(1);
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  object.HandleEvent(make);
  tracked = static_cast<HWND>(object.osHandle);
  ASSERT_NE(tracked, nullptr);
  thief = CreateWindowExA(0, "STATIC", "thief", WS_CHILD | WS_VISIBLE, 200, 0, 10, 10, frame, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  const HuxRegionStruct before = object.region;
  ticks = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 20, TakeCapture);
  SetCapture(tracked);
  HuxNativeMessage press = {tracked, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10), 0, 0, 0};
  HuxEventStruct event(1, &press);
  object.TrackMoveSize(event);
  KillTimer(nullptr, timer);
  EXPECT_EQ(ticks, 1) << "the loop ended on the lost capture, not on a release";
  EXPECT_EQ(object.region, before);
  ReleaseCapture();
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  object.HandleEvent(release);
  DestroyWindow(thief);
  parent.osHandle = nullptr;
  windowObjectEventManager = saved;
}

}  // namespace
