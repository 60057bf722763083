// The skeleton's routing over a framework class that records what reaches
// it: what goes to the framework, what is refused, the key policies, and
// the edit mode around the attaching of a native window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "editors/DesignerSkeleton.hpp"
#include "foundation/HuxInputCodes.hpp"

namespace {

// A window object noting every event its own HandleEvent gets, with the
// edit mode it sees then.
class Recorder : public HuxWindowObject {
 public:
  Recorder(int32_t left, int32_t top, int32_t width, int32_t height) : HuxWindowObject(left, top, width, height) {}
  Recorder(const Recorder&) = default;
  Recorder(const char* name, HuxObjectPersistence* persistence) : HuxWindowObject(name, persistence) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    reached.push_back(event.type);
    editModes.push_back(editMode);
    return HuxWindowObject::HandleEvent(event);
  }
  std::vector<int32_t> reached;
  std::vector<uint8_t> editModes;
};

template <bool drops>
class TestTwin;

template <bool drops>
struct Row {
  using Framework = Recorder;
  using Twin = TestTwin<drops>;
  static constexpr const int16_t* allowedChildren = nullptr;
  static constexpr bool plainInTestMode = true;
  static constexpr bool keepsCompareName = false;
  static constexpr bool dropsKeyboard = drops;
  static constexpr const PropertyDescriptor* const* tables = nullptr;
  static constexpr const PropertyRoute* routes = nullptr;
  static auto Defaults() { return std::make_tuple(0, 0, 10, 1); }
};

template <bool drops>
class TestTwin : public DesignerSkeleton<Recorder, Row<drops>> {
 public:
  TestTwin() : DesignerSkeleton<Recorder, Row<drops>>(DesignerNewObject(), 0, 0, 10, 1) {}
  TestTwin(int32_t left, int32_t top, int32_t width, int32_t height)
      : DesignerSkeleton<Recorder, Row<drops>>(DesignerNewObject(), left, top, width, height) {}
  TestTwin(const char* name, HuxObjectPersistence* persistence) : DesignerSkeleton<Recorder, Row<drops>>(name, persistence) {}
};

HuxEventStruct Key(uint32_t key, uint32_t modifiers) {
  HuxEventStruct event(HUX_KEYBOARD_DEVICE, key);
  event.modifiers = modifiers;
  return event;
}

// A new object's time stamp starts the internationalisation service, which
// ends with the test.
class DesignerSkeletonTest : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

TEST_F(DesignerSkeletonTest, EventsGoToTheFrameworkOrAreRefusedByTheTable) {
  struct Case {
    const char* name;
    HuxEventStruct event;
    int32_t answer;
    bool reachesFramework;
  };
  HuxWindowObject other(0, 0, 1, 1);
  HuxEventStruct add(S_ADD_CHILD, 0);
  add.SetPayloadPointer(&other);
  HuxEventStruct remove(S_REMOVE_CHILD, 0);
  remove.SetPayloadPointer(&other);
  char buffer[DesignerControl::kPathSize] = {};
  HuxEventStruct derived(D_GET_DERIVED_NAME, 0);
  derived.SetPayloadPointer(buffer);
  const Case cases[] = {
      {"a child offered to a leaf", add, -1, false},
      {"a removal asked of a leaf", remove, -1, false},
      {"a designer event", derived, D_GET_DERIVED_NAME, false},
      {"a region", HuxEventStruct(S_SET_REGION, 0u, 0, 1, 1, 5, 1), S_SET_REGION, true},
      {"focus", HuxEventStruct(S_FOCUS_GAINED, 0), S_FOCUS_GAINED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestTwin<true> twin;
    HuxEventStruct event = c.event;
    EXPECT_EQ(twin.HandleEvent(event), c.answer);
    EXPECT_EQ(!twin.reached.empty(), c.reachesFramework);
  }
  TestTwin<true> moved;
  HuxEventStruct region(S_SET_REGION, 0u, 0, 2, 3, 6, 3);
  moved.HandleEvent(region);
  EXPECT_EQ(moved.region.left, 2);
  EXPECT_EQ(moved.region.top, 3);
}

TEST_F(DesignerSkeletonTest, KeysNoMapTakesAreDroppedOrPassedOnByTheRow) {
  constexpr uint32_t kControl = HUX_KEY_PRESSED | 0x04;
  TestTwin<true> dropping;
  TestTwin<false> passing;
  HuxEventStruct key = Key(0x25, kControl);
  EXPECT_EQ(dropping.HandleEvent(key), -2);
  EXPECT_TRUE(dropping.reached.empty());
  key = Key(0x25, kControl);
  passing.HandleEvent(key);
  EXPECT_EQ(passing.reached, std::vector<int32_t>{HUX_KEYBOARD_DEVICE});
  // A key the window object's own map takes (F1) is still keyboard input.
  key = Key(0x70, HUX_KEY_PRESSED);
  EXPECT_EQ(dropping.HandleEvent(key), -2);
  EXPECT_TRUE(dropping.reached.empty());
}

// A native window is made as the selection's is; the edit mode is then what
// it was, so a selected object stays editable once an apply put it back.
TEST_F(DesignerSkeletonTest, AttachingANativeWindowKeepsTheEditModeItFound) {
  for (uint8_t before : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(before));
    TestTwin<true> twin;
    twin.editMode = before;
    HuxEventStruct attach(S_ATTACH_NATIVE_WINDOW, 0);
    EXPECT_EQ(twin.HandleEvent(attach), S_ATTACH_NATIVE_WINDOW);
    EXPECT_EQ(twin.reached, std::vector<int32_t>{S_ATTACH_NATIVE_WINDOW});
    EXPECT_EQ(twin.editModes, std::vector<uint8_t>{1});
    EXPECT_EQ(twin.editMode, before);
    twin.SendSelf(S_RELEASE_NATIVE_WINDOW);
  }
}

TEST_F(DesignerSkeletonTest, CopiesAndReadObjectsAreTheTwinWithItsNames) {
  TestTwin<false> twin;
  twin.derivedName = "MyRecorder";
  twin.SetUserFunctionName("OnIt");
  std::unique_ptr<HuxWindowObject> copy(twin.Duplicate());
  auto* designed = dynamic_cast<TestTwin<false>*>(copy.get());
  ASSERT_NE(designed, nullptr);
  EXPECT_EQ(designed->derivedName, "MyRecorder");
  ASSERT_NE(designed->userFunctionName, nullptr);
  EXPECT_STREQ(designed->userFunctionName, "OnIt");
  EXPECT_NE(designed->userFunctionName, twin.userFunctionName);
  EXPECT_STREQ(designed->stringID, twin.stringID);
  std::unique_ptr<HuxElement> made(TestTwin<false>::Read(nullptr, nullptr));
  EXPECT_NE(dynamic_cast<TestTwin<false>*>(made.get()), nullptr);
}

}  // namespace
