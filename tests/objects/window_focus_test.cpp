// The window's side of the focus protocol: its own focus through its parent,
// the current child letting go, and the child that becomes current.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using objecttest::StandInWindow;

namespace {

// A child that notes what it is asked and keeps the focus when told to.
class FocusChild : public HuxWindowObject {
 public:
  explicit FocusChild(int16_t classID = 0) : HuxWindowObject(0, 0, 1, 1), answersAs(classID) {}
  bool IsA(int16_t id) const override { return (answersAs != 0 && id == answersAs) || HuxWindowObject::IsA(id); }
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override {
    asked.push_back({object, gaining});
    return keeps ? this : nullptr;
  }
  std::vector<StandInWindow::Notice> asked;
  bool keeps = false;
  int16_t answersAs;
};

class WindowFocus : public objecttest::ObjectTest {
 protected:
  WindowFocus() : window(0, 0, 20, 10) {
    window.parent = &above;
    first = static_cast<FocusChild*>(window.Add(new FocusChild()));
    second = static_cast<FocusChild*>(window.Add(new FocusChild()));
  }
  ~WindowFocus() override { window.parent = nullptr; }

  StandInWindow above;
  HuxWindow window;
  FocusChild* first;
  FocusChild* second;
};

TEST_F(WindowFocus, ChildGainsThroughTheWindowAndBecomesCurrent) {
  EXPECT_EQ(window.NotifyFocus(first, 1), nullptr);
  EXPECT_EQ(above.focusNotices, (std::vector<StandInWindow::Notice>{{&window, 1}})) << "the window asks first";
  EXPECT_EQ(window.current, first);

  window.focus = 1;
  EXPECT_EQ(window.NotifyFocus(second, 1), nullptr);
  EXPECT_EQ(above.focusNotices.size(), 1u) << "a window holding the focus asks nobody";
  EXPECT_EQ(first->asked, (std::vector<StandInWindow::Notice>{{second, 0}})) << "the current child lets go";
  EXPECT_EQ(window.current, second);
}

TEST_F(WindowFocus, RefusalsKeepTheCurrentChild) {
  above.refusal = &above;
  EXPECT_EQ(window.NotifyFocus(first, 1), &above);
  EXPECT_EQ(window.current, nullptr);
  EXPECT_TRUE(first->asked.empty());

  above.refusal = nullptr;
  window.current = first;
  first->keeps = true;
  EXPECT_EQ(window.NotifyFocus(second, 1), first);
  EXPECT_EQ(window.current, first);
}

TEST_F(WindowFocus, LosingAsksTheCurrentChildFirst) {
  window.current = first;
  first->keeps = true;
  EXPECT_EQ(window.NotifyFocus(nullptr, 0), first);
  first->keeps = false;
  EXPECT_EQ(window.NotifyFocus(nullptr, 0), nullptr);
  EXPECT_EQ(first->asked.size(), 2u);
}

TEST_F(WindowFocus, MenuBarRemembersTheChildToGiveTheFocusBack) {
  window.current = first;
  auto* menuBar = static_cast<FocusChild*>(window.Add(new FocusChild(1004)));
  EXPECT_EQ(window.NotifyFocus(menuBar, 1), nullptr);
  EXPECT_EQ(menuBar->userObject, first);
  EXPECT_EQ(window.current, menuBar);
  EXPECT_EQ(window.NotifyFocus(second, 1), nullptr);
  EXPECT_EQ(second->userObject, nullptr) << "only a menu bar";
}

TEST_F(WindowFocus, FocusObjectIsTheFocusedCurrentChild) {
  EXPECT_EQ(window.GetFocusObject(), nullptr);
  window.focus = 1;
  EXPECT_EQ(window.GetFocusObject(), &window);
  window.current = first;
  EXPECT_EQ(window.GetFocusObject(), &window) << "a current child without the focus";
  first->focus = 1;
  EXPECT_EQ(window.GetFocusObject(), first);
}

// Giving a shown window the focus gives it to its current child; without
// one, the first child that can take it becomes current.
TEST(WindowSetFocus, GoesToTheCurrentChildOrTheFirstThatCanTakeIt) {
  objecttest::GlobalsScope globals;
  struct Case {
    bool firstDisabled;
    int current;  // index of the current child, -1 for none
    int expected;
  };
  for (const Case& c : {Case{false, -1, 0}, Case{true, -1, 1}, Case{false, 2, 2}}) {
    HuxWindow window(0, 0, 20, 10);
    HuxWindowObject* children[3];
    for (HuxWindowObject*& child : children) child = window.Add(new HuxWindowObject(0, 0, 1, 1));
    children[0]->disabled = c.firstDisabled;
    window.SendSelf(S_MAKE_NATIVE_WINDOW);
    window.current = c.current >= 0 ? children[c.current] : nullptr;
    window.SetFocus(1);
    EXPECT_EQ(window.current, children[c.expected]);
    EXPECT_EQ(children[c.expected]->focus, 1);
    EXPECT_EQ(window.focus, 1);
    window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  }
}

#ifndef _WIN32
// A child given the focus, as a press on it gives it, whether it has a
// window of its own (the system's focus message runs the protocol) or draws
// into the window's: the current child lets go and the new one is entered
// once. Headless the system's focus message comes at once; the Wine tests
// press real windows.
std::vector<std::pair<HuxWindowObject*, int32_t>> focusCodes;
int32_t NoteFocusCode(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  focusCodes.push_back({object, code});
  return 0;
}

TEST(WindowChildFocus, TheChildGivenTheFocusTakesItFromTheCurrentOne) {
  for (uint8_t own : {1, 0}) {
    objecttest::GlobalsScope globals;
    StandInWindow above;
    HuxWindow window(0, 0, 20, 10);
    window.parent = &above;
    HuxWindowObject* children[2];
    for (HuxWindowObject*& child : children) {
      child = window.Add(new HuxWindowObject(0, 0, 1, 1));
      child->ownOSWindow = own;
      child->SetUserFunction(NoteFocusCode);
    }
    window.SendSelf(S_MAKE_NATIVE_WINDOW);
    children[0]->SetFocus(1);
    focusCodes.clear();

    EXPECT_EQ(children[1]->SetFocus(1), 1) << "own window " << int(own);
    EXPECT_EQ(focusCodes, (std::vector<std::pair<HuxWindowObject*, int32_t>>{
                              {children[0], S_OBJECT_LEAVING}, {children[1], S_OBJECT_ENTERED}}))
        << "own window " << int(own);
    EXPECT_EQ(window.current, children[1]) << "own window " << int(own);
    EXPECT_EQ(children[0]->focus, 0) << "own window " << int(own);
    focusCodes.clear();
    children[1]->SetFocus(1);
    EXPECT_TRUE(focusCodes.empty()) << "own window " << int(own) << ": the focused child is not entered again";
    window.SendSelf(S_RELEASE_NATIVE_WINDOW);
    window.parent = nullptr;
  }
}
#endif

}  // namespace
