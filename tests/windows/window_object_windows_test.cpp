// A window object's real native window: made as a bound child of its
// parent's window, reached through the one window procedure, and released
// so that nothing of it reaches the object afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The frame and the test's own child windows use this class, so its procedure sees their messages
// when they are destroyed.
const char kTestClass[] = "VornWindowObjectTest";

// What the test class's own procedure saw of its windows while they went.
struct Observed {
  // Starts at -1 so that "never seen" differs from 0, the value expected of a window that was
  // unbound first.
  LONG userDataAtDestroy = -1;
  bool ownProcedureAtDestroy = false;
  bool ownProcedureAtNcDestroy = false;
  int destroys = 0;
};
// Global because a window procedure has no other way to reach the test; SetUp resets it for each
// test.
Observed observed;

LRESULT CALLBACK TestClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto own = reinterpret_cast<LONG>(TestClassProcedure);
  if (message == WM_DESTROY) {
    ++observed.destroys;
    observed.userDataAtDestroy = GetWindowLongA(window, GWL_USERDATA);
    // While an object is bound, the framework's procedure stands in the window's place for this
    // one. Finding its own address here means the original is back.
    observed.ownProcedureAtDestroy = GetWindowLongA(window, GWL_WNDPROC) == own;
  }
  // WM_NCDESTROY is the last message a window gets, so this is the final chance to see which
  // procedure it has.
  if (message == WM_NCDESTROY) observed.ownProcedureAtNcDestroy = GetWindowLongA(window, GWL_WNDPROC) == own;
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterTestClass() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = TestClassProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kTestClass;
  // Runs before every test; once the class exists, a further registration fails and changes
  // nothing.
  RegisterClassA(&windowClass);
}

// A window object that records the native messages it is handed, and can
// make its native window of the test class.
class Probe : public HuxWindowObject {
 public:
  // The size is in character cells: 5 wide and 2 high.
  explicit Probe(bool ofTestClass = false) : HuxWindowObject(0, 0, 5, 2), ofTestClass(ofTestClass) {}
  HuxNativeHandle CreateOSWindow() override {
    if (!ofTestClass) return HuxWindowObject::CreateOSWindow();
    // Takes the place of the base class's creation, so it has to store the handle in the object as
    // well as return it.
    osHandle = CreateOSHandle(kTestClass, WS_CHILD | WS_VISIBLE, nullptr, nullptr, 0, nullptr, nullptr);
    return osHandle;
  }
  int32_t HandleOSEvent(HuxEventStruct& event) override {
    // Recorded before the base class acts, so a message counts however it is then handled.
    messages.push_back(event.message.message);
    return HuxWindowObject::HandleOSEvent(event);
  }
  bool ofTestClass;
  std::vector<uint32_t> messages;
};

class WindowObjectWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cell size is shared by the whole program, so the old values are kept and put back in
    // TearDown. With cells of 8 by 20 the expected pixel sizes are fixed.
    savedCell[0] = HuxDisplay::cellWidth;
    savedCell[1] = HuxDisplay::cellHeight;
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    RegisterTestClass();
    observed = Observed();
    frame = CreateWindowExA(0, kTestClass, "frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(frame, nullptr);
    parent.osHandle = frame;
  }
  void TearDown() override {
    // Cleared before the frame is destroyed, so that the parent object holds no handle to a window
    // that is gone.
    parent.osHandle = nullptr;
    DestroyWindow(frame);
    HuxDisplay::cellWidth = savedCell[0];
    HuxDisplay::cellHeight = savedCell[1];
  }
  int32_t savedCell[2];
  HWND frame = nullptr;
  HuxWindowObject parent{0, 0, 40, 20};
};

TEST_F(WindowObjectWindows, MakesABoundChildWindowAndReleasesIt) {
  Probe object;
  object.parent = &parent;
  // The object's number becomes the native control id.
  object.numberID = 12;
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  object.HandleEvent(make);
  auto window = static_cast<HWND>(object.osHandle);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(GetParent(window), frame);
  EXPECT_EQ(GetDlgCtrlID(window), 12);
  // The window carries its object's address in its user data, which is how the shared window
  // procedure finds the object.
  EXPECT_EQ(GetWindowLongA(window, GWL_USERDATA), reinterpret_cast<LONG>(&object));
  // The window has a procedure other than its class's, so its messages pass through the framework
  // first.
  EXPECT_NE(GetWindowLongA(window, GWL_WNDPROC), GetClassLongA(window, GCL_WNDPROC));
  // The style bit is read directly because the frame is never shown, and IsWindowVisible would
  // answer no for any child of it.
  EXPECT_NE(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE, 0) << "its visibility is restored";
  RECT place;
  GetClientRect(window, &place);
  // 5 cells of 8 pixels make 40. Below, 2 cells of 20 make 40, of which 4 are kept free, leaving
  // 36.
  EXPECT_EQ(place.right, 40) << "the window was moved to the object's region";
  EXPECT_EQ(place.bottom, 36) << "a cell object keeps the space above and below its line";

  // Drops the messages that came with making the window.
  object.messages.clear();
  EXPECT_EQ(SendMessageA(window, WM_USER + 1, 0, 0), 0);
  EXPECT_EQ(object.messages, std::vector<uint32_t>{WM_USER + 1});

  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  object.HandleEvent(release);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(object.osHandle, nullptr);
}

TEST_F(WindowObjectWindows, NoObjectInTheWindowMeansTheClassProcedure) {
  Probe object;
  object.parent = &parent;
  object.CreateOSWindow();
  auto window = static_cast<HWND>(object.osHandle);
  ASSERT_NE(window, nullptr);
  // With no object to be found, the message must go to the class procedure and leave no record
  // here.
  SetWindowLongA(window, GWL_USERDATA, 0);
  EXPECT_EQ(SendMessageA(window, WM_USER + 2, 0, 0), 0);
  EXPECT_TRUE(object.messages.empty());
  // Bound again, so that the release further down recognises the window as the object's own.
  SetWindowLongA(window, GWL_USERDATA, reinterpret_cast<LONG>(&object));
  SendMessageA(window, WM_USER + 2, 0, 0);
  EXPECT_EQ(object.messages.size(), 1u);
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  object.HandleEvent(release);
}

TEST_F(WindowObjectWindows, AnObjectDeletedWithItsWindowUnbindsItFirst) {
  // On the heap, so that the destructor runs at a chosen moment with the window still open.
  auto* object = new Probe(true);
  object->parent = &parent;
  object->CreateOSWindow();
  auto window = static_cast<HWND>(object->osHandle);
  ASSERT_NE(window, nullptr);
  delete object;
  EXPECT_FALSE(IsWindow(window));
  // Read before TearDown, which destroys the frame and would raise the count to 2, since the frame
  // is of the same class.
  EXPECT_EQ(observed.destroys, 1);
  EXPECT_EQ(observed.userDataAtDestroy, 0) << "no object is reached while the window goes";
  EXPECT_TRUE(observed.ownProcedureAtDestroy) << "the class procedure is back first";
}

TEST_F(WindowObjectWindows, TheSystemDestroyingTheWindowPutsTheClassProcedureBack) {
  Probe object(true);
  object.parent = &parent;
  object.CreateOSWindow();
  auto window = static_cast<HWND>(object.osHandle);
  ASSERT_NE(window, nullptr);
  // Destroyed behind the object's back, so the release code has no chance to unbind the window
  // beforehand.
  DestroyWindow(window);
  EXPECT_TRUE(observed.ownProcedureAtNcDestroy);
  EXPECT_EQ(observed.userDataAtDestroy, reinterpret_cast<LONG>(&object)) << "bound until the end";
  // A window of the same handle that is not the object's stays alone.
  HWND other = CreateWindowExA(0, kTestClass, "other", WS_CHILD, 0, 0, 10, 10, frame, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  // This window does not hold the object's address. The release must forget the handle without
  // destroying the window, which goes later together with the frame.
  object.osHandle = other;
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  object.HandleEvent(release);
  EXPECT_TRUE(IsWindow(other));
  EXPECT_EQ(object.osHandle, nullptr);
}

// A top-level window sees every key first, with the object the key was
// pressed in as the event's target.
TEST_F(WindowObjectWindows, KeysGoToTheTopLevelWindowFirst) {
  struct Top : HuxWindowObject {
    Top() : HuxWindowObject(0, 0, 40, 20) {}
    int32_t HandleEvent(HuxEventStruct& event) override {
      // Type 1 marks an event made from a native message, so only then is the message in it looked
      // at.
      if (event.type == 1 && event.message.message == WM_KEYDOWN) targets.push_back(event.targetWindow);
      return HuxWindowObject::HandleEvent(event);
    }
    std::vector<void*> targets;
  } top;
  top.osHandle = frame;
  Probe object;
  object.parent = &top;
  object.CreateOSWindow();
  auto window = static_cast<HWND>(object.osHandle);
  ASSERT_NE(window, nullptr);
  object.messages.clear();
  // Sent to the child's window; the top-level object gets it with the child named as the target.
  SendMessageA(window, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(top.targets, std::vector<void*>{&object});
  EXPECT_TRUE(object.messages.empty()) << "the key reached the top-level window, not the object";
  // A message that is not a key goes straight to the object whose window received it.
  SendMessageA(window, WM_USER + 3, 0, 0);
  EXPECT_EQ(object.messages, std::vector<uint32_t>{WM_USER + 3});
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  object.HandleEvent(release);
  top.osHandle = nullptr;
}

// Native windows keep the order of the parent's list: an object whose next
// sibling has its window already goes behind the preceding sibling's.
TEST_F(WindowObjectWindows, LateSiblingsKeepTheListsOrder) {
  Probe first, middle, last;
  first.next = &middle;
  middle.previous = &first;
  middle.next = &last;
  last.previous = &middle;
  for (Probe* p : {&first, &middle, &last}) p->parent = &parent;
  // The middle object is made last, when both neighbours already have windows, so its place cannot
  // come from the order of creation.
  first.CreateOSWindow();
  last.CreateOSWindow();
  middle.CreateOSWindow();
  // GW_HWNDNEXT names the window just below in the stacking order, which should match the next
  // object in the list.
  auto below = [](HuxWindowObject& o) { return GetWindow(static_cast<HWND>(o.osHandle), GW_HWNDNEXT); };
  EXPECT_EQ(below(first), static_cast<HWND>(middle.osHandle));
  EXPECT_EQ(below(middle), static_cast<HWND>(last.osHandle));
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  for (Probe* p : {&first, &middle, &last}) p->HandleEvent(release);
  // The objects were linked by hand and are destroyed one after another, so the links are cut
  // before one could point to an object already gone.
  first.next = middle.next = nullptr;
  middle.previous = last.previous = nullptr;
}

}  // namespace
