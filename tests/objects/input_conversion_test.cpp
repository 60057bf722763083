// Input conversion over scripted key states: the raw codes and modifier
// words of key and mouse messages, and the event maps they then match.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "objects/HuxInputConversion.hpp"
#include "objects_test_support.hpp"

namespace {

// Keys named are held; every lock key is switched on, as with Num Lock lit.
class ScriptedKeys : public HuxKeyStateProvider {
 public:
  ScriptedKeys(std::set<int32_t> held, bool swapped = false) : held_(std::move(held)), swapped_(swapped) {}
  uint16_t KeyState(int32_t virtualKey) override {
    uint16_t state = held_.count(virtualKey) != 0 ? HUX_KEY_HELD : 0;
    // Lock keys report the toggled bit whether held or not. Code that took any nonzero state for a
    // held key would therefore fail the cases with no key held.
    if (virtualKey == 0x90 || virtualKey == 0x14 || virtualKey == 0x2D) state |= HUX_KEY_TOGGLED;
    return state;
  }
  bool AreButtonsSwapped() override { return swapped_; }

 private:
  std::set<int32_t> held_;
  bool swapped_;
};

// These are Windows virtual-key codes; the mouse buttons on the next line share the same
// numbering.
constexpr int32_t kShift = 0x10, kCtrl = 0x11, kAlt = 0x12, kNumLock = 0x90, kCaps = 0x14, kInsert = 0x2D;
constexpr int32_t kLeft = 0x01, kRight = 0x02, kMiddle = 0x04;

struct KeyCase {
  const char* name;
  uint32_t message;
  std::set<int32_t> held;
  uint32_t modifiers;
};

// The low bits are the keys held: 0x03 for Shift, 0x04 for Ctrl, 0x08 for Alt and 0xE0 for the
// three locks together. A press adds 0x200 and a release 0x400, so Shift and Ctrl on a press give
// 0x207.
const KeyCase kKeys[] = {
    {"DownWithLocksOn", 0x100, {}, 0x200},
    {"Up", 0x101, {}, 0x400},
    {"SysDown", 0x104, {kAlt}, 0x208},
    {"SysUp", 0x105, {}, 0x400},
    {"ShiftCtrlDown", 0x100, {kShift, kCtrl}, 0x207},
    {"LockKeysHeld", 0x100, {kNumLock, kCaps, kInsert}, 0x2E0},
};

class KeyConversion : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyConversion, ModifiersFromHeldKeys) {
  const KeyCase& k = GetParam();
  ScriptedKeys keys(k.held);
  HuxConvertedInput converted = HuxConvertKey(k.message, 0x41, keys);
  // The key code passes through unchanged whatever is held.
  EXPECT_EQ(converted.rawCode, 0x41u);
  EXPECT_EQ(converted.modifiers, k.modifiers);
}

// The names become part of the test names, so they must be unique and hold nothing but letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Keys, KeyConversion, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

struct MouseCase {
  const char* name;
  uint32_t message;
  uint32_t wParam;
  std::set<int32_t> held;
  bool swapped;
  uint32_t rawCode;
  uint32_t modifiers;
};

// In the raw code 0x1000, 0x2000 and 0x4000 name the button that changed, and 0x100, 0x200 and
// 0x400 the buttons down: a left press is 0x1100, its release 0x1000. A double click adds the
// modifier 0x800. Client moves take the buttons from wParam (1 | 2 | 0x10 gives 0x700). Non-client
// moves ask the key states instead, with left and right exchanged when the buttons are swapped.
const MouseCase kMouse[] = {
    {"LeftDown", 0x201, 0, {}, false, 0x1100, 0},
    {"LeftUp", 0x202, 0, {}, false, 0x1000, 0},
    {"LeftDouble", 0x203, 0, {}, false, 0x1100, 0x800},
    {"RightDown", 0x204, 0, {}, false, 0x2200, 0},
    {"RightUp", 0x205, 0, {}, false, 0x2000, 0},
    {"RightDouble", 0x206, 0, {}, false, 0x2200, 0x800},
    {"MiddleDown", 0x207, 0, {}, false, 0x4400, 0},
    {"MiddleUp", 0x208, 0, {}, false, 0x4000, 0},
    {"MiddleDouble", 0x209, 0, {}, false, 0x4400, 0x800},
    {"NonClientLeftDown", 0xA1, 0, {}, false, 0x1100, 0},
    {"NonClientMiddleDouble", 0xA9, 0, {}, false, 0x4400, 0x800},
    {"ShiftCtrlAltPress", 0x201, 0, {kShift, kCtrl, kAlt}, false, 0x1100, 0x0F},
    {"LockKeysIgnored", 0x201, 0, {kNumLock, kCaps, kInsert}, false, 0x1100, 0},
    {"MoveNoButton", 0x200, 0, {}, false, 0, 0},
    {"MoveButtonsFromWParam", 0x200, 0x01 | 0x02 | 0x10, {kLeft}, false, 0x700, 0},
    {"MoveIgnoresAsyncButtons", 0x200, 0x02, {kLeft, kMiddle}, false, 0x200, 0},
    {"NonClientMoveAsyncButtons", 0xA0, 0, {kLeft, kMiddle}, false, 0x500, 0},
    {"NonClientMoveSwapped", 0xA0, 0, {kLeft}, true, 0x200, 0},
    {"NonClientMoveSwappedRight", 0xA0, 0, {kRight}, true, 0x100, 0},
};

class MouseConversion : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseConversion, ButtonStateChangeAndModifiers) {
  const MouseCase& m = GetParam();
  ScriptedKeys keys(m.held, m.swapped);
  HuxConvertedInput converted = HuxConvertMouse(m.message, m.wParam, keys);
  EXPECT_EQ(converted.rawCode, m.rawCode);
  EXPECT_EQ(converted.modifiers, m.modifiers);
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseConversion, ::testing::ValuesIn(kMouse),
                         [](const auto& info) { return std::string(info.param.name); });

// The event keeps the address of the message, so the message must outlive it; hence the reference
// to a named variable.
HuxEventStruct NativeEvent(HuxNativeMessage& native) { return HuxEventStruct(1, &native); }

// Num Lock switched on is not a held key: a plain press still maps.
TEST(InputConversionMaps, NativeMessagesMatchTheObjectsMap) {
  objecttest::GlobalsScope globals;
  HuxWindowObject object(0, 0, 1, 1);
  struct Case {
    uint32_t message;
    uint32_t wParam;
    std::set<int32_t> held;
    int32_t mapped;
  };
  // A result of 1 is the native event's own type, meaning that nothing matched. F1 (0x70) maps to
  // 1009 alone but not with Shift, and Escape (0x1B) stops mapping when Num Lock is physically
  // held.
  for (const Case& c : {Case{0x100, 0x70, {}, 1009}, Case{0x100, 0x70, {kShift}, 1}, Case{0x100, 0x1B, {}, 1010},
                        Case{0x201, 0, {}, 1003}, Case{0x203, 0, {}, 1012}, Case{0x201, 0, {kCtrl}, 1},
                        Case{0x100, 0x1B, {kNumLock}, 1}, Case{0x200, 0x01, {}, 1004}}) {
    ScriptedKeys keys(c.held);
    // Conversion asks the provider installed by this scope, so it has to be alive during the
    // mapping call.
    HuxKeyStateScope scope(keys);
    HuxNativeMessage native = {nullptr, c.message, c.wParam, 0, 0, 0, 0};
    HuxEventStruct event = NativeEvent(native);
    EXPECT_EQ(HuxWindowObject::MapClassEvent(&object, event), c.mapped) << std::hex << c.message << " " << c.wParam;
    // The route object is set even when no map entry matched.
    EXPECT_EQ(event.routeObject, &object);
  }
}

TEST(InputConversionMaps, KeyEventIsConvertedOnceMouseEventByEachObject) {
  objecttest::GlobalsScope globals;
  HuxWindowObject dialog(0, 0, 10, 10), field(0, 0, 1, 1);
  ScriptedKeys shift({kShift});
  ScriptedKeys none({});
  HuxNativeMessage key = {nullptr, 0x100, 0x41, 0, 0, 0, 0};
  HuxEventStruct keyEvent = NativeEvent(key);
  {
    HuxKeyStateScope scope(shift);
    // The first conversion happens with Shift held, and the scope ends right after it.
    EXPECT_TRUE(dialog.ConvertInput(keyEvent));
  }
  HuxKeyStateScope scope(none);
  // No key is held any more, yet the second object converts nothing: the key event keeps its first
  // route object and the 0x203 taken while Shift was down.
  EXPECT_FALSE(field.ConvertInput(keyEvent));
  EXPECT_EQ(keyEvent.routeObject, &dialog);
  EXPECT_EQ(keyEvent.rawCode, 0x41u);
  EXPECT_EQ(keyEvent.modifiers, 0x203u);
  // The payload holds 3, the modifiers 0x203 without the press bit 0x200, and the key code follows
  // at byte 4.
  EXPECT_EQ(keyEvent.payload.values[0], 3);
  EXPECT_EQ(keyEvent.payload.bytes[4], 0x41);

  HuxNativeMessage press = {nullptr, 0x201, 0, 0, 0, 0, 0};
  HuxEventStruct mouseEvent = NativeEvent(press);
  EXPECT_TRUE(dialog.ConvertInput(mouseEvent));
  // Converting again for the same object is refused, but another object converts afresh, because a
  // mouse position is relative to the object that receives it.
  EXPECT_FALSE(dialog.ConvertInput(mouseEvent));
  EXPECT_TRUE(field.ConvertInput(mouseEvent));
  EXPECT_EQ(mouseEvent.routeObject, &field);
  EXPECT_EQ(mouseEvent.rawCode, 0x1100u);
}

TEST(InputConversionMaps, KeyScopePutsThePreviousProviderBack) {
  ScriptedKeys outer({kShift}), inner({});
  HuxKeyStateScope first(outer);
  {
    HuxKeyStateScope second(inner);
    // The innermost scope answers while it lives, so Shift held in the outer script does not show.
    EXPECT_EQ(HuxInputKeyStates(false).KeyState(kShift), 0);
  }
  // The outer provider is back, and it answers for the argument true just as the inner one did for
  // false.
  EXPECT_EQ(HuxInputKeyStates(true).KeyState(kShift), HUX_KEY_HELD);
}

}  // namespace

namespace {

// Headless every native window lies at the screen's origin, so a client
// point is its screen point and the object's place is what FromOSPosition
// takes off: the places of parents that draw into the object's window.
TEST(InputConversionMaps, MousePositionIsInTheObjectsPixelsRelativeToItsWindow) {
  objecttest::GlobalsScope globals;
  struct Case {
    const char* name;
    uint32_t message;
    int32_t lParam;
    bool handle;
    bool sharedParent;
    int32_t column, line;
  };
  // lParam packs y in the high half and x in the low half, so 40 << 16 | 30 is the point (30, 40).
  // Both halves are signed: 0xFFFEFFFD reads as -3 and -2, not 65533 and 65534. Where the parent
  // shares the window its place (16, 20) comes off, giving 14 and 20.
  const Case cases[] = {
      {"NoWindowScreenPixels", 0x200, 40 << 16 | 30, false, false, 30, 40},
      {"OwnWindow", 0x201, 40 << 16 | 30, true, false, 30, 40},
      {"ParentDrawsInto", 0x201, 40 << 16 | 30, true, true, 14, 20},
      {"NegativeHalves", 0x200, static_cast<int32_t>(0xFFFEFFFD), false, false, -3, -2},
      {"NonClient", 0xA1, 40 << 16 | 30, true, true, 14, 20},
  };
  for (const Case& c : cases) {
    HuxWindowObject window(0, 0, 10, 10), object(0, 0, 1, 1);
    window.region = HuxPixelRegion(16, 20, 100, 100);
    // Without a window of its own the parent draws into the object's, which is what makes its
    // place count.
    window.ownOSWindow = 0;
    if (c.sharedParent) object.parent = &window;
    // The optional lets a case go without a handle; being declared after the object, it is also
    // destroyed before it.
    std::optional<objecttest::FakeHandle> handle;
    if (c.handle) handle.emplace(object);
    HuxNativeMessage message = {nullptr, c.message, 0, c.lParam, 0, 0, 0};
    HuxEventStruct event(1, &message);
    ASSERT_TRUE(object.ConvertInput(event)) << c.name;
    // The first value is the coordinate type, 2 for pixels; column and line follow it.
    EXPECT_EQ(event.payload.values[0], 2) << c.name;
    EXPECT_EQ(event.payload.values[1], c.column) << c.name;
    EXPECT_EQ(event.payload.values[2], c.line) << c.name;
  }
}

}  // namespace
