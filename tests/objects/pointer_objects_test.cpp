// The window manager's pointer and drag objects as the window objects keep
// them: entering and leaving, the pointer-leave poll, and forgetting an
// object whose native window or whose self goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/HuxPointerObjects.hpp"
#include "objects_test_support.hpp"

using objecttest::FakeHandle;

namespace {

// Drives the shared huxPointerObjects record through moves, polls, lost windows and deletions, and
// checks which objects are told and which pointers remain. Two Noticing objects add their notices
// to this one list, and the tests compare it with the expected order. Both the list and the record
// outlive a test, so the fixture empties the list and tests that leave a pointer behind must clear
// it.
std::vector<std::string> notices;

// An object that writes the pointer notices it is told into one list
// shared by all, so their order across objects shows.
class Noticing : public HuxWindowObject {
 public:
  explicit Noticing(const char* name) : HuxWindowObject(0, 0, 4, 1), name(name) {}
  // The notice is written down before the base class handles the event, which still decides the
  // result. The raw code is kept for leaving only, to show which event caused it.
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_POINTER_ENTERED) notices.push_back(name + " entered");
    if (event.type == S_POINTER_LEFT) notices.push_back(name + " left " + std::to_string(event.rawCode));
    return HuxWindowObject::HandleEvent(event);
  }
  std::string name;
};

class PointerObjects : public objecttest::ObjectTest {
 protected:
  PointerObjects() { notices.clear(); }
  Noticing a{"a"};
  Noticing b{"b"};
};

TEST_F(PointerObjects, MovesTellTheObjectLeftBeforeTheOneEntered) {
  HuxEventStruct move(1, 7u);
  EXPECT_TRUE(HuxPointerMovedOver(a, move));
  EXPECT_FALSE(HuxPointerMovedOver(a, move)) << "moves inside one object enter nothing";
  EXPECT_TRUE(HuxPointerMovedOver(b, move));
  EXPECT_EQ(huxPointerObjects.pointerObject, &b);
  // The 7 is the raw code of the move that entered b: the object left is told with the event that
  // ended its turn.
  EXPECT_EQ(notices, (std::vector<std::string>{"a entered", "a left 7", "b entered"}));
}

TEST_F(PointerObjects, ANonClientMoveEndsThePointerObject) {
  HuxEventStruct move(1, 3u);
  HuxPointerLeft(move);
  EXPECT_TRUE(notices.empty()) << "nobody to tell";
  HuxPointerMovedOver(a, move);
  HuxPointerLeft(move);
  EXPECT_EQ(huxPointerObjects.pointerObject, nullptr);
  EXPECT_EQ(notices, (std::vector<std::string>{"a entered", "a left 3"}));
}

TEST_F(PointerObjects, PollKeepsTheTimerOnlyWhileThePointerIsStillOverTheObject) {
  struct Case {
    bool pointerObject;
    bool stillOver;
    bool keepsTimer;
    std::vector<std::string> told;
  };
  // The timer is kept only in the first case. In the second, the object is told it was left, with
  // raw code 0 because no pointer event stands behind a poll.
  const Case cases[] = {
      {true, true, true, {}},
      {true, false, false, {"a left 0"}},
      {false, true, false, {}},
      {false, false, false, {}},
  };
  for (const Case& c : cases) {
    notices.clear();
    // Set directly and not through a move, so no "entered" notice mixes with those the poll
    // causes.
    huxPointerObjects.pointerObject = c.pointerObject ? &a : nullptr;
    EXPECT_EQ(HuxPointerLeavePollTick(c.stillOver), c.keepsTimer) << c.pointerObject << c.stillOver;
    EXPECT_EQ(notices, c.told) << c.pointerObject << c.stillOver;
    EXPECT_EQ(huxPointerObjects.pointerObject, c.keepsTimer ? &a : nullptr);
  }
}

TEST_F(PointerObjects, TheNativeWindowGoingForgetsOnlyThePointerObject) {
  huxPointerObjects.pointerObject = &a;
  huxPointerObjects.dragObject = &a;
  {
    FakeHandle handle(b);
    b.SendSelf(S_NATIVE_WINDOW_GONE);
  }
  EXPECT_EQ(huxPointerObjects.pointerObject, &a) << "another object's window went";
  {
    FakeHandle handle(a);
    a.SendSelf(S_NATIVE_WINDOW_GONE);
  }
  EXPECT_EQ(huxPointerObjects.pointerObject, nullptr);
  EXPECT_EQ(huxPointerObjects.dragObject, &a) << "a drag ends with its button";
  // The lost window left the drag object in place, so the test ends the drag itself.
  huxPointerObjects.dragObject = nullptr;
}

// A later pointer move or poll would otherwise tell a deleted object.
TEST_F(PointerObjects, ADestroyedObjectIsForgotten) {
  auto* gone = new Noticing("gone");
  huxPointerObjects.pointerObject = gone;
  huxPointerObjects.dragObject = gone;
  // Unlike the loss of a native window, deletion clears the drag object as well as the pointer
  // object.
  delete gone;
  EXPECT_EQ(huxPointerObjects.pointerObject, nullptr);
  EXPECT_EQ(huxPointerObjects.dragObject, nullptr);
  EXPECT_FALSE(HuxPointerLeavePollTick(false));
  EXPECT_TRUE(notices.empty());
}

TEST_F(PointerObjects, ImagesGoToTheMouseDeviceWhenThereIsOne) {
  HuxSetPointerImage(HUX_POINTER_ARROW);  // no event manager: nothing happens
  objecttest::PointerImages images;
  // Only this image is expected in the list, as the arrow was set before the recorder existed.
  HuxSetPointerImage(HUX_POINTER_DROP_REFUSED);
  EXPECT_EQ(images.codes(), std::vector<int32_t>{HUX_POINTER_DROP_REFUSED});
}

}  // namespace
