// A window's native messages on their way down: a key the top-level window
// received reaches the object it was pressed in level by level; what that
// object leaves moves the focus with Tab or an arrow, or goes out as a hot
// key; edit-mode mouse input is the designer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxInputConversion.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

namespace {

constexpr uint32_t kTab = 0x09;
constexpr uint32_t kShift = 0x10;
constexpr uint32_t kAlt = 0x12;
constexpr uint32_t kRight = 0x27;
constexpr int32_t kHotKey = -120;

std::vector<std::string> received;

// An object that notes the native messages and hot keys it gets, leaves
// keys it is not told to take (as a plain object does), and takes one code.
class KeyProbe : public HuxWindowObject {
 public:
  KeyProbe(const char* name, int32_t left, uint8_t support = 0) : HuxWindowObject(left, 0, 4, 1) {
    SetStringID(name);
    supportObject = support;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == 1 || event.type == kHotKey) {
      received.push_back(std::string(stringID) + " " + std::to_string(event.type));
      if (event.type == kHotKey) hotKeyByte = event.payload.bytes[4];
      return event.type == takes ? answer : -2;
    }
    return HuxWindowObject::HandleEvent(event);
  }
  int32_t takes = 0;
  int32_t answer = 0;
  uint8_t hotKeyByte = 0;
};

// The window records what it is asked as the designer's object would be.
class RecordingWindow : public HuxWindow {
 public:
  RecordingWindow() : HuxWindow(0, 0, 40, 10) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    codes.push_back(event.type);
    return HuxWindow::HandleEvent(event);
  }
  std::vector<int32_t> codes;
};

class HeldKeys : public HuxKeyStateProvider {
 public:
  uint16_t KeyState(int32_t virtualKey) override {
    for (int32_t key : held)
      if (key == virtualKey) return HUX_KEY_HELD;
    return 0;
  }
  std::vector<int32_t> held;
};

class WindowInput : public objecttest::ObjectTest {
 protected:
  WindowInput() : keyScope(keys) {
    received.clear();
    inner = new HuxWindow(10, 2, 20, 5);
    inner->SetStringID("inner");
    a = Probe(window, "a", 0);
    root.Add(inner);
    b = Probe(root, "b", 30);
    c = Probe(root, "c", 35);
    field = Probe(*inner, "field", 0);
  }
  KeyProbe* Probe(HuxWindow& into, const char* name, int32_t left, uint8_t support = 0) {
    return static_cast<KeyProbe*>(into.Add(new KeyProbe(name, left, support)));
  }
  int32_t Key(uint32_t message, uint32_t key, HuxWindowObject* target) {
    HuxNativeMessage native = {nullptr, message, key, 0, 0, 0, 0};
    HuxEventStruct event(1, &native);
    event.targetWindow = reinterpret_cast<HuxWindow*>(target);
    return root.HandleEvent(event);
  }
  // The object gets the focus in a window that is active with it current
  // (on Windows the window's activation gives its current child the focus).
  void Focus(HuxWindowObject* object) {
    for (HuxWindowObject* o = object; o->parent != nullptr; o = o->parent)
      static_cast<HuxWindow*>(o->parent)->current = o;
    object->SetFocus(1);
  }
  std::string CurrentName() {
    return root.current != nullptr ? root.current->stringID : "none";
  }

  HeldKeys keys;
  HuxKeyStateScope keyScope;
  // root: a, inner (field), b, c
  RecordingWindow root;
  HuxWindow& window = root;
  HuxWindow* inner;
  KeyProbe* a;
  KeyProbe* b;
  KeyProbe* c;
  KeyProbe* field;
};

TEST_F(WindowInput, KeysDescendLevelByLevelToTheirTarget) {
  field->takes = 1;
  field->answer = 7;
  EXPECT_EQ(Key(HUX_MESSAGE_KEY_DOWN, 'X', field), 7);
  EXPECT_EQ(received, std::vector<std::string>{"field 1"}) << "nobody else sees the key";
}

TEST_F(WindowInput, AKeyForNoObjectOfTheWindowIsNotTaken) {
  KeyProbe stranger("stranger", 0);
  EXPECT_EQ(Key(HUX_MESSAGE_KEY_DOWN, 'X', &stranger), -2);
  EXPECT_TRUE(received.empty());
}

// Moving the focus: headless the protocol runs at once; under Wine the
// focus follows the system's, which a test program running beside others
// is not always given (tests/gui/window_screen.sh presses the real keys).
#ifndef _WIN32
// From the child the key is pressed in, Tab or Shift+Tab moves the focus.
struct TabCase {
  const char* from;
  bool shift;
  const char* expected;
};

class WindowTab : public WindowInput, public ::testing::WithParamInterface<TabCase> {};

TEST_P(WindowTab, MovesTheFocusAndWrapsAtTheEnds) {
  const TabCase& t = GetParam();
  root.SendSelf(S_MAKE_NATIVE_WINDOW);
  HuxWindowObject* from = root.FindByStringID(t.from);
  ASSERT_NE(from, nullptr);
  Focus(from);
  ASSERT_EQ(CurrentName(), t.from);
  if (t.shift) keys.held.push_back(kShift);
  EXPECT_EQ(Key(HUX_MESSAGE_KEY_DOWN, kTab, from), 0);
  EXPECT_EQ(CurrentName(), t.expected);
  EXPECT_TRUE(root.FindByStringID(t.expected)->focus);
  EXPECT_FALSE(from->focus);
  root.SendSelf(S_RELEASE_NATIVE_WINDOW);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowTab,
                         ::testing::Values(TabCase{"a", false, "inner"}, TabCase{"c", false, "a"},
                                           TabCase{"a", true, "c"}, TabCase{"b", true, "inner"}));

TEST_F(WindowInput, TabInsideAnInnerWindowStaysThere) {
  root.SendSelf(S_MAKE_NATIVE_WINDOW);
  KeyProbe* second = Probe(*inner, "second", 5);
  Focus(field);
  ASSERT_EQ(inner->current, field);
  EXPECT_EQ(Key(HUX_MESSAGE_KEY_DOWN, kTab, field), 0);
  EXPECT_EQ(inner->current, second);
  EXPECT_EQ(CurrentName(), "inner");
  root.SendSelf(S_RELEASE_NATIVE_WINDOW);
}

TEST_F(WindowInput, ArrowMovesToTheNearestChildInItsDirection) {
  root.SendSelf(S_MAKE_NATIVE_WINDOW);
  Focus(b);
  EXPECT_EQ(Key(HUX_MESSAGE_KEY_DOWN, kRight, b), 0);
  EXPECT_EQ(CurrentName(), "c");
  root.SendSelf(S_RELEASE_NATIVE_WINDOW);
}
#endif

TEST_F(WindowInput, HotKeyGoesToTheCurrentChildFirstInUpperCase) {
  KeyProbe* menu = Probe(root, "menu", 0, 1);
  root.current = c;
  b->takes = kHotKey;
  b->answer = 5;
  EXPECT_EQ(Key(HUX_MESSAGE_SYSTEM_KEY_DOWN, 0xE4, field), 5);  // a-umlaut
  // The key went down to the field first; the inner window offered it to
  // its objects, then the top-level window to its current child, its
  // support objects and the other children (the inner window passing it on).
  EXPECT_EQ(received, (std::vector<std::string>{"field 1", "field -120", "c -120", "menu -120", "a -120",
                                                "field -120", "b -120"}));
  EXPECT_EQ(b->hotKeyByte, 0xC4);
  EXPECT_EQ(menu->hotKeyByte, 0xC4);
}

TEST_F(WindowInput, PlainKeysAreHotKeysOnlyWhenTheWindowSaysSo) {
  struct Row {
    uint32_t message;
    uint32_t key;
    uint8_t plain;
    bool offered;
  };
  const Row rows[] = {
      {HUX_MESSAGE_KEY_DOWN, 'K', 0, false},
      {HUX_MESSAGE_KEY_DOWN, 'K', 1, true},
      {HUX_MESSAGE_SYSTEM_KEY_DOWN, 'K', 0, true},
      {HUX_MESSAGE_SYSTEM_KEY_DOWN, kAlt, 0, false},  // Alt alone is no hot key
      {HUX_MESSAGE_KEY_UP, 'K', 1, false},
  };
  for (const Row& row : rows) {
    received.clear();
    root.plainHotKeys = row.plain;
    Key(row.message, row.key, &root);
    bool offered = false;
    for (const std::string& line : received) offered = offered || line == "a -120";
    EXPECT_EQ(offered, row.offered) << std::hex << row.message << " " << row.key;
  }
}

TEST_F(WindowInput, EditModeMouseIsTheDesignersAndNonClientMouseIsNotTheWindows) {
  HuxNativeMessage press = {nullptr, 0x201, 1, 0, 0, 0, 0};  // left button down
  HuxEventStruct pressed(1, &press);
  root.editMode = 1;
  root.HandleEvent(pressed);
  EXPECT_NE(std::find(root.codes.begin(), root.codes.end(), D_EDIT), root.codes.end());

  HuxNativeMessage outside = {nullptr, 0xA1, 1, 0, 0, 0, 0};  // left button down on the frame
  HuxEventStruct nonClient(1, &outside);
  EXPECT_EQ(root.ConvertInput(nonClient), 1) << "in edit mode the frame's mouse is converted";
  root.editMode = 0;
  HuxEventStruct again(1, &outside);
  EXPECT_EQ(root.ConvertInput(again), 0);
  EXPECT_EQ(again.routeObject, nullptr);
  HuxEventStruct client(1, &press);
  EXPECT_EQ(root.ConvertInput(client), 1);
}

}  // namespace
