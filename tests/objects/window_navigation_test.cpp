// The children Tab and the arrow keys move the focus to: wrapping at the
// ends, the far child when none is near, the earlier child of equals, and
// never a disabled or noncurrent one.
#include <gtest/gtest.h>

#include <string>

#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

namespace {

constexpr uint32_t kLeft = 0x25;
constexpr uint32_t kUp = 0x26;
constexpr uint32_t kRight = 0x27;
constexpr uint32_t kDown = 0x28;
// Stand-ins for the two Tab keys in the table below.
constexpr uint32_t kTab = 0x09;
constexpr uint32_t kShiftTab = 0x109;

// a b f e      f lies where b lies, after it; e is disabled
// c d
class WindowNavigation : public objecttest::ObjectTest {
 protected:
  WindowNavigation() : window(0, 0, 40, 10) {
    Place("a", 0, 0);
    Place("b", 10, 0);
    Place("c", 0, 2);
    Place("d", 10, 2);
    Place("e", 20, 0)->disabled = 1;
    Place("f", 10, 0);
  }
  HuxWindowObject* Place(const char* name, int32_t left, int32_t top) {
    auto* object = new HuxWindowObject(left, top, 5, 1);
    object->SetStringID(name);
    return window.Add(object);
  }
  std::string NameOf(HuxWindowObject* object) { return object != nullptr ? object->stringID : "none"; }
  void MakeCurrent(const char* name) { window.current = name != nullptr ? window.FindByStringID(name) : nullptr; }

  HuxWindow window;
};

// From the child named (none for null), a key: Tab, Shift+Tab or an arrow.
struct Move {
  const char* from;
  uint32_t key;
  const char* expected;
};

class WindowNavigationMoves : public WindowNavigation, public ::testing::WithParamInterface<Move> {};

TEST_P(WindowNavigationMoves, FindTheChildTheFocusGoesTo) {
  const Move& m = GetParam();
  MakeCurrent(m.from);
  HuxWindowObject* found = m.key == kTab        ? window.FindTabTarget(0)
                           : m.key == kShiftTab ? window.FindTabTarget(1)
                                                : window.FindArrowTarget(m.key);
  EXPECT_EQ(NameOf(found), m.expected) << (m.from != nullptr ? m.from : "none") << " key " << m.key;
}

const Move kMoves[] = {
    {"a", kRight, "b"},  // b and f tie: the earlier
    {"b", kRight, "a"},  // nothing to the right that can take the focus: wraps
    {"a", kLeft, "b"},   // wraps to the farthest right, the earlier of b and f
    {"b", kLeft, "a"},
    {"a", kDown, "c"},
    {"c", kDown, "a"},
    {"d", kUp, "b"},
    {"b", kDown, "d"},
    {"d", kRight, "c"},
    {"c", kRight, "d"},
    {nullptr, kDown, "none"},  // arrows need a current child
    {"d", kTab, "f"},          // past the disabled e
    {"f", kTab, "a"},          // wraps to the first
    {"a", kShiftTab, "f"},     // wraps to the last
    {"f", kShiftTab, "d"},     // back past e
    {nullptr, kTab, "a"},      // no current child: the first
    {nullptr, kShiftTab, "f"}, // or the last
};

INSTANTIATE_TEST_SUITE_P(Keys, WindowNavigationMoves, ::testing::ValuesIn(kMoves));

TEST_F(WindowNavigation, NoncurrentChildrenAreSkippedAndOtherKeysFindNothing) {
  window.FindByStringID("f")->noncurrent = 1;
  MakeCurrent("d");
  EXPECT_EQ(NameOf(window.FindTabTarget(0)), "a");
  EXPECT_EQ(NameOf(window.FindArrowTarget(kUp)), "b");
  EXPECT_EQ(window.FindArrowTarget(0x09), nullptr);
}

TEST_F(WindowNavigation, NothingWhenNoChildCanTakeTheFocus) {
  HuxWindow empty(0, 0, 10, 5);
  EXPECT_EQ(empty.FindTabTarget(0), nullptr);
  window.disabled = 1;
  EXPECT_EQ(window.FindTabTarget(0), nullptr) << "a disabled window's children are disabled with it";
}

}  // namespace
