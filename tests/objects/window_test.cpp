// The window as a container: adding and removing objects, copies, finds by
// number and by path, broadcasts, single selection, its settings and its
// keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using objecttest::FakeHandle;

namespace {

// A window object that notes the events it is sent.
class Listener : public HuxWindowObject {
 public:
  // The support flag decides which list Add puts the object in: 0 makes it a child, 1 a support
  // object. It has to be set before Add is called, as it is here.
  explicit Listener(const char* name, int16_t number = 0, uint8_t support = 0) : HuxWindowObject(0, 0, 1, 1) {
    SetStringID(name);
    numberID = number;
    supportObject = support;
  }
  // Copying with the copy constructor keeps the dynamic type, so a duplicated window again holds
  // Listeners. The copy also starts with the events noted so far.
  HuxWindowObject* Duplicate() const override { return new Listener(*this); }
  int32_t HandleEvent(HuxEventStruct& event) override {
    // The type is noted before the base class acts on the event, so events the base sends on to
    // this object come later in the vector than the one that caused them.
    events.push_back(event.type);
    return HuxWindowObject::HandleEvent(event);
  }
  std::vector<int32_t> events;
};

// A window passes as a HuxList of its children, so Names(window) leaves out the support objects,
// which need a call with window.supportObjects. Each element must have a name, because a
// std::string cannot be built from null.
std::vector<std::string> Names(const HuxList& list) {
  std::vector<std::string> names;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) names.push_back(e->stringID);
  return names;
}

// The caller owns the window until it is handed to Add.
HuxWindow* NamedWindow(const char* name) {
  auto* window = new HuxWindow(0, 0, 20, 10);
  window->SetStringID(name);
  return window;
}

using WindowTest = objecttest::ObjectTest;

TEST_F(WindowTest, AddsSupportObjectsApartFromChildren) {
  HuxWindow window(0, 0, 20, 10);
  auto* a = window.Add(new Listener("a"));
  window.Add(new Listener("border", -1, 1));
  auto* c = window.Add(new Listener("c"));
  // The second argument is the child to insert before: the list is a, c at this point and becomes
  // a, b, c.
  window.Add(new Listener("b"), c);
  window.Add(new Listener("title", -2, 1), a);  // a child's place is no support object's
  EXPECT_EQ(Names(window.supportObjects), (std::vector<std::string>{"border", "title"}));
  EXPECT_EQ(Names(window), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(a->parent, &window);

  HuxWindow other(0, 0, 5, 5);
  // Add answers the object whether it took it or not, so the answer does not tell a refusal; the
  // parent pointer and the empty child list do.
  EXPECT_EQ(other.Add(a), a) << "an object with a parent is refused";
  EXPECT_EQ(a->parent, &window);
  EXPECT_EQ(other.first, nullptr);
}

TEST_F(WindowTest, SortsChildrenByItsCompareFunction) {
  HuxWindow window(0, 0, 20, 10);
  // A negative result puts the first argument earlier. The int16_t numbers are widened to int
  // before the subtraction, so the difference cannot overflow.
  window.compareFunction = [](HuxElement* a, HuxElement* b) { return a->numberID - b->numberID; };
  for (int16_t number : {3, 1, 2}) window.Add(new Listener(std::to_string(number).c_str(), number));
  EXPECT_EQ(Names(window), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(WindowTest, SubtractUnlinksWithoutDeleting) {
  HuxWindow window(0, 0, 20, 10);
  auto* child = static_cast<Listener*>(window.Add(new Listener("child")));
  auto* border = window.Add(new Listener("border", -1, 1));
  // Set by hand so that Subtract has a current child to forget; otherwise the null check below
  // would prove nothing.
  window.current = child;
  EXPECT_EQ(window.Subtract(child), child);
  ASSERT_FALSE(child->events.empty());
  // The release event is the first one the child hears, even though no native window was ever made
  // here.
  EXPECT_EQ(child->events.front(), S_RELEASE_NATIVE_WINDOW);
  // Subtract gives ownership back to the caller. The child stays alive in this pointer, so its
  // fields can still be read and it can be passed to Subtract a second time.
  std::unique_ptr<HuxWindowObject> kept(child);
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_EQ(window.first, nullptr);
  EXPECT_EQ(window.current, nullptr);
  std::unique_ptr<HuxWindowObject> keptBorder(window.Subtract(border));
  EXPECT_EQ(window.supportObjects.first, nullptr);
  EXPECT_EQ(window.Subtract(nullptr), nullptr);
  EXPECT_EQ(window.Subtract(child), child) << "an object of no window is answered as it is";
}

#ifndef _WIN32
TEST_F(WindowTest, ObjectAddedToAWindowWithANativeWindowGetsItsOwn) {
  HuxWindow window(0, 0, 20, 10);
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  ASSERT_NE(window.osHandle, nullptr);
  auto* child = window.Add(new Listener("child"));
  EXPECT_NE(child->osHandle, nullptr);
  window.DeleteAll();
  EXPECT_EQ(window.first, nullptr);
  // The release is sent by hand because the window's destructor would run only after the check of
  // the live windows below.
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_TRUE(HuxHeadless::state.windowCounts.liveWindows.empty());
}
#endif

TEST_F(WindowTest, DeleteAllKeepsTheSupportObjects) {
  HuxWindow window(0, 0, 20, 10);
  window.Add(new Listener("child"));
  window.Add(new Listener("border", -1, 1));
  window.DeleteAll();
  EXPECT_EQ(window.first, nullptr);
  EXPECT_EQ(Names(window.supportObjects), std::vector<std::string>{"border"});
}

TEST_F(WindowTest, CopyDuplicatesEveryObjectAndTheSettings) {
  HuxWindow source(1, 2, 20, 10);
  source.Add(new Listener("border", -1, 1));
  source.Add(new Listener("a"));
  source.Add(new Listener("b"));
  source.sizeable = 0;
  source.temporary = 1;
  source.selectionType = 1;
  HuxWindow owner(0, 0, 1, 1);
  // The owner is a link to another window and not part of the settings: it is set on the source so
  // that the null in the copy shows it was left behind.
  source.owner = &owner;
  HuxWindow copy(source);
  EXPECT_EQ(Names(copy.supportObjects), std::vector<std::string>{"border"});
  EXPECT_EQ(Names(copy), (std::vector<std::string>{"a", "b"}));
  EXPECT_NE(copy.first, source.first);
  // Each duplicate must point to the copy as its parent. A parent pointer copied along from the
  // source would tie the new child to the wrong window.
  EXPECT_EQ(static_cast<HuxWindowObject*>(copy.first)->parent, &copy);
  EXPECT_EQ(copy.sizeable, 0);
  EXPECT_EQ(copy.temporary, 1);
  EXPECT_EQ(copy.selectionType, 1);
  EXPECT_EQ(copy.clientRegion, source.clientRegion);
  EXPECT_EQ(copy.owner, nullptr);
  std::unique_ptr<HuxWindowObject> duplicate(source.Duplicate());
  EXPECT_EQ(Names(*dynamic_cast<HuxWindow*>(duplicate.get())), (std::vector<std::string>{"a", "b"}));
}

// top: border (-1), ok (5), dialog { border (-1), ok (7), inner { ok (8) } }
class WindowFinds : public WindowTest {
 protected:
  // Only top is a member by value; the other objects are made with new and handed to a window, and
  // the pointers below merely refer to them. The names and numbers repeat across levels on
  // purpose, so a find that looks in the wrong level returns a different object.
  WindowFinds() : top(0, 0, 40, 20) {
    top.SetStringID("top");
    topBorder = top.Add(new Listener("border", -1, 1));
    topOk = top.Add(new Listener("ok", 5));
    dialog = static_cast<HuxWindow*>(top.Add(NamedWindow("dialog")));
    dialogBorder = dialog->Add(new Listener("border", -1, 1));
    dialogOk = dialog->Add(new Listener("ok", 7));
    inner = static_cast<HuxWindow*>(dialog->Add(NamedWindow("inner")));
    innerOk = inner->Add(new Listener("ok", 8));
  }
  HuxWindow top;
  HuxWindowObject* topBorder;
  HuxWindowObject* topOk;
  HuxWindow* dialog;
  HuxWindowObject* dialogBorder;
  HuxWindowObject* dialogOk;
  HuxWindow* inner;
  HuxWindowObject* innerOk;
};

TEST_F(WindowFinds, ByNumber) {
  EXPECT_EQ(top.FindByNumberID(-1), topBorder);
  // The same number asked of dialog gives dialog's own border, so the search for a reserved number
  // starts at the window it is called on.
  EXPECT_EQ(dialog->FindByNumberID(-1), dialogBorder);
  inner->numberID = 9;
  EXPECT_EQ(top.FindByNumberID(9), inner);
  EXPECT_EQ(top.FindByNumberID(7), dialogOk) << "other numbers are searched in depth";
  EXPECT_EQ(top.FindByNumberID(8), innerOk);
  // The border is taken straight out of the list, bypassing Subtract, so its parent has to be
  // cleared by hand below. Dialog still holds an object numbered -1, which is what makes the null
  // answer meaningful.
  top.supportObjects.Remove(topBorder);
  std::unique_ptr<HuxWindowObject> kept(topBorder);
  topBorder->parent = nullptr;
  EXPECT_EQ(top.FindByNumberID(-1), nullptr) << "reserved numbers are not looked for inside children";
}

TEST_F(WindowFinds, ByNameAndPath) {
  struct Case {
    std::string name;
    HuxWindowObject* expected;
  };
  const Case cases[] = {
      {"top", &top},
      {"ok", topOk},
      {"dialog~ok", dialogOk},
      {"dialog~inner~ok", innerOk},
      {"dialog~", dialog},
      {"inner~ok", nullptr},  // inner is no direct object of top
      {"dialog~missing", nullptr},
      {"a~~b", nullptr},
      {"~top~ok", nullptr},  // a path from the top needs the window manager
      {std::string(500, 'x') + "~ok", nullptr},
      {std::string(500, 'x'), nullptr},
  };
  // A name without a separator matches the window itself or a direct object. In a path each part
  // is looked up in the window found by the part before: dialog~inner~ok goes from top to dialog
  // to inner and ends at innerOk. An empty last part, as in dialog~, stays at dialog.
  for (const Case& c : cases) EXPECT_EQ(top.FindByStringID(c.name.c_str()), c.expected) << c.name.substr(0, 20);
  EXPECT_EQ(top.FindByStringID(nullptr), nullptr);
  // At 300 letters the name must be compared in full: cutting it short anywhere on the way would
  // make this find fail.
  std::string longName(300, 'n');
  dialogOk->SetStringID(longName.c_str());
  EXPECT_EQ(top.FindByStringID(("dialog~" + longName).c_str()), dialogOk);
}

TEST_F(WindowFinds, BroadcastReachesTheLevelsItIsToldTo) {
  struct Case {
    // Counts the levels below the window's own objects: 0 stops at topBorder and topOk, 1 goes on
    // to dialogOk, and -1 has no limit and gets to innerOk.
    int32_t depth;
    bool reachesDialog;
    bool reachesInner;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{-1, true, true}}) {
    // The listeners live through all three rounds, so what they heard earlier must go before the
    // counts are taken.
    for (auto* listener : {topBorder, topOk, dialogOk, innerOk}) static_cast<Listener*>(listener)->events.clear();
    HuxEventStruct event(5000, 0);
    top.Broadcast(event, c.depth);
    EXPECT_EQ(static_cast<Listener*>(topBorder)->events.size(), 1u) << c.depth;
    EXPECT_EQ(static_cast<Listener*>(topOk)->events.size(), 1u) << c.depth;
    EXPECT_EQ(static_cast<Listener*>(dialogOk)->events.size(), c.reachesDialog ? 1u : 0u) << c.depth;
    EXPECT_EQ(static_cast<Listener*>(innerOk)->events.size(), c.reachesInner ? 1u : 0u) << c.depth;
  }
}

TEST_F(WindowTest, SingleSelectionKeepsOneChildSelected) {
  HuxWindow window(0, 0, 20, 10);
  auto* a = window.Add(new Listener("a"));
  auto* b = window.Add(new Listener("b"));
  a->SetSelected(1);
  EXPECT_EQ(window.current, a);
  // Deselecting the only selected child is refused, whereas selecting b moves the selection: a
  // drops to 0 and b becomes current.
  a->SetSelected(0);
  EXPECT_EQ(a->selected, 1) << "the only selected child stays selected";
  b->SetSelected(1);
  EXPECT_EQ(a->selected, 0);
  EXPECT_EQ(window.current, b);

  // With type 1 the children are independent: both can be selected together, and the last one can
  // be deselected too, which type 0 refused above.
  window.selectionType = 1;
  a->SetSelected(1);
  EXPECT_EQ(b->selected, 1) << "multiple selection leaves the others";
  b->SetSelected(0);
  a->SetSelected(0);
  EXPECT_EQ(a->selected, 0);
}

TEST_F(WindowTest, SettingsOfTheNativeWindowHoldWhileItExists) {
  using Setter = uint8_t (HuxWindow::*)(uint8_t);
  struct Case {
    const char* name;
    Setter set;
    uint8_t HuxWindow::*field;
    bool native;  // changes only without a native window
  };
  const Case cases[] = {
      {"locked", &HuxWindow::SetLocked, &HuxWindow::locked, true},
      {"modal", &HuxWindow::SetModal, &HuxWindow::modal, true},
      {"moveable", &HuxWindow::SetMoveable, &HuxWindow::moveable, true},
      {"sizeable", &HuxWindow::SetSizeable, &HuxWindow::sizeable, true},
      {"temporary", &HuxWindow::SetTemporary, &HuxWindow::temporary, true},
      {"destroyable", &HuxWindow::SetDestroyable, &HuxWindow::destroyable, false},
      {"plainHotKeys", &HuxWindow::SetPlainHotKeys, &HuxWindow::plainHotKeys, false},
  };
  for (const Case& c : cases) {
    HuxWindow window(0, 0, 10, 5);
    uint8_t before = window.*c.field;
    // The opposite of the default, so an accepted change can be told from a refused one whichever
    // way the field starts.
    uint8_t wanted = before ? 0 : 1;
    {
      FakeHandle handle(window);
      // The setter answers the value in force afterwards. For a native setting that is the old
      // value as long as the handle of this block exists; the same call after the block succeeds.
      EXPECT_EQ((window.*c.set)(wanted), c.native ? before : wanted) << c.name;
    }
    EXPECT_EQ((window.*c.set)(wanted), wanted) << c.name;
  }
}

TEST_F(WindowTest, OwnerIsSetOnlyOnAFreeWindow) {
  HuxWindow owner(0, 0, 10, 5);
  HuxWindow window(0, 0, 10, 5);
  {
    FakeHandle handle(window);
    EXPECT_EQ(window.SetOwner(&owner), nullptr);
  }
  EXPECT_EQ(window.SetOwner(&owner), &owner);
  auto* child = static_cast<HuxWindow*>(owner.Add(new HuxWindow(0, 0, 2, 2)));
  // Neither window has a native window here, so the refusal comes from the child having a parent.
  EXPECT_EQ(child->SetOwner(&window), nullptr);
}

TEST_F(WindowTest, IsNeverDraggedOrSelected) {
  HuxWindow window(0, 0, 10, 5);
  for (auto set : {&HuxWindow::SetCopyDraggable, &HuxWindow::SetLinkDraggable, &HuxWindow::SetMoveDraggable,
                   &HuxWindow::SetParentDrawBorder, &HuxWindow::SetParentDrawFocus, &HuxWindow::SetSelected})
    EXPECT_EQ((window.*set)(1), 0);
  // The flags are joined with OR, so a single one left set makes the result nonzero.
  EXPECT_EQ(window.copyDraggable | window.linkDraggable | window.moveDraggable | window.parentDrawBorder |
                window.parentDrawFocus | window.selected,
            0);
}

TEST_F(WindowTest, ChangedFollowsTheChildrenButNotTheSupportObjects) {
  HuxWindow window(0, 0, 10, 5);
  auto* child = window.Add(new Listener("child"));
  auto* border = window.Add(new Listener("border", -1, 1));
  border->changed = 1;
  EXPECT_EQ(window.IsChanged(), 0);
  child->changed = 1;
  EXPECT_EQ(window.IsChanged(), 1);
  // Clearing runs down to the children but passes the support objects by, just as IsChanged does
  // when it asks.
  EXPECT_EQ(window.SetChanged(0), 0);
  EXPECT_EQ(child->changed, 0);
  EXPECT_EQ(border->changed, 1);
}

TEST_F(WindowTest, CoordinateTypeReachesTheClientRegion) {
  HuxWindow window(0, 0, 10, 5);
  // Right and bottom are the last cells inside the region, so a width of 10 from 0 ends at 9.
  EXPECT_EQ(window.clientRegion.right, 9);
  EXPECT_EQ(window.clientRegion.bottom, 4);
  EXPECT_EQ(window.SetCoordinateType(2), 2);
  EXPECT_EQ(window.clientRegion.coordinateType, 2);
}

TEST_F(WindowTest, MapsNavigationKeys) {
  struct Case {
    uint32_t key;
    uint32_t modifiers;
    int32_t logical;
  };
  const Case cases[] = {
      {0x09, 0x200, 1055}, {0x09, 0x203, 1054}, {0x28, 0x200, 1051}, {0x25, 0x200, 1052}, {0x27, 0x200, 1053},
      {0x26, 0x200, 1050}, {0x22, 0x200, 1059}, {0x21, 0x200, 1058}, {0x1B, 0x200, 1010},  // the object's map
  };
  HuxWindow window(0, 0, 10, 5);
  for (const Case& c : cases) {
    HuxEventStruct event(10, c.key);
    event.modifiers = c.modifiers;
    // The modifiers take part in the choice: key 0x09 gives 1055 with 0x200 but 1054 with 0x203.
    EXPECT_EQ(HuxWindow::MapClassEvent(&window, event), c.logical) << c.key << "/" << c.modifiers;
  }
}

// An object of the title's number that is no title: it keeps the text it is
// given and answers 0.
class TitleStandIn : public Listener {
 public:
  TitleStandIn() : Listener("title", -5, 1) {}
  const char* GetText() override { return text.c_str(); }
  // Had the window passed its text on to this object, the answer would be 0 and the text changed;
  // the test below sees 1 and the old text instead.
  int32_t SetText(const char* newText) override {
    text = newText;
    return 0;
  }
  std::string text = "Main";
};

TEST_F(WindowTest, TextIsTheTitles) {
  HuxWindow window(0, 0, 10, 5);
  EXPECT_EQ(window.GetText(), nullptr);
  EXPECT_EQ(window.SetText("ignored"), 1);
  auto* standIn = new TitleStandIn();
  window.Add(standIn);
  EXPECT_EQ(window.GetText(), nullptr) << "only a title gives the window its text";
  EXPECT_EQ(window.SetText("Other"), 1);
  EXPECT_EQ(standIn->text, "Main");
  // Taken out before the real title is added, so the two do not compete for the title's place.
  // Subtract hands the object back, hence the delete.
  window.Subtract(standIn);
  delete standIn;
  window.Add(new HuxTitle("Main"));
  EXPECT_STREQ(window.GetText(), "Main");
  EXPECT_EQ(window.SetText("Other"), 0);
  EXPECT_STREQ(window.GetText(), "Other");
  i18ntest::ResetI18n();
}

TEST_F(WindowTest, ComparesByText) {
  Listener a("a");
  Listener b("b");
  // Listeners have no text: the one asked about first comes first.
  EXPECT_EQ(HuxWindow::CompareByText(&a, &b), -1);
  EXPECT_EQ(HuxWindow::CompareByTextDescending(&a, &b), 1);
}

}  // namespace

namespace {

#ifndef _WIN32
// A support object drawn by the system changes the frame's styles: the
// window is made anew; one with its own window only gets its window.
TEST_F(WindowTest, SupportObjectAddedToAShownWindow) {
  struct Case {
    uint8_t ownWindow;
    bool rebuilt;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    HuxWindow window(0, 0, 20, 10);
    window.SendSelf(S_MAKE_NATIVE_WINDOW);
    HuxNativeHandle before = window.osHandle;
    auto* support = new Listener("bar", HUX_NUMID_TITLE, 1);
    // This has to be set before Add, which makes the native window at once because the parent
    // already has one.
    support->ownOSWindow = c.ownWindow;
    window.Add(support);
    EXPECT_NE(window.osHandle, nullptr);
    EXPECT_EQ(window.osHandle != before, c.rebuilt);
    EXPECT_NE(support->osHandle, nullptr);
    // Without a window of its own the support object shares its parent's handle; with one, the
    // handles differ.
    EXPECT_EQ(support->osHandle != window.osHandle, c.ownWindow != 0);
    EXPECT_EQ(support->visible, 1) << "shown again once in place";
    std::unique_ptr<HuxWindowObject> kept(window.Subtract(support));
    window.SendSelf(S_RELEASE_NATIVE_WINDOW);
    // Starts the next round with fresh counts.
    HuxHeadless::state.windowCounts = HuxHeadlessWindowCounts();
  }
}
#endif

TEST_F(WindowTest, AddedObjectsKeepTheirFocusAndSelection) {
  HuxWindow window(0, 0, 20, 10);
  auto* first = window.Add(new Listener("first"));
  first->SetSelected(1);
  auto* focused = new Listener("focused");
  // The flag is set directly on an object that has no parent yet. Add reads it, turns it into the
  // window's current child and clears it.
  focused->focus = 1;
  window.Add(focused);
  EXPECT_EQ(window.current, focused) << "the window has no focus: the object becomes current";
  EXPECT_EQ(focused->focus, 0);
  auto* selected = new Listener("selected");
  selected->selected = 1;
  window.Add(selected);
  EXPECT_EQ(selected->selected, 1);
  EXPECT_EQ(first->selected, 0) << "single selection: the new one is the selected one";
}

TEST_F(WindowTest, SwitchingToSingleSelectionKeepsOneSelectedChild) {
  struct Case {
    const char* current;
    std::vector<std::string> selected;
    const char* kept;
  };
  const Case cases[] = {
      {"b", {"b", "c", "d"}, "b"},  // the current child when it is selected
      {"a", {"c", "d"}, "c"},       // else the first selected child
      {nullptr, {"c", "d"}, "c"},
  };
  for (const Case& c : cases) {
    HuxWindow window(0, 0, 20, 10);
    window.selectionType = 1;
    for (const char* name : {"a", "b", "c", "d"}) window.Add(new Listener(name));
    // Writing the field directly avoids SetSelected, which could change the current child and
    // spoil the starting state of the case.
    for (const std::string& name : c.selected) window.FindByStringID(name.c_str())->selected = 1;
    window.current = c.current != nullptr ? window.FindByStringID(c.current) : nullptr;
    EXPECT_EQ(window.SetSelectionType(0), 0);
    std::vector<std::string> selectedNames;
    for (HuxElement* e = window.first; e != nullptr; e = e->next)
      if (static_cast<HuxWindowObject*>(e)->selected) selectedNames.push_back(e->stringID);
    // For current a with c and d selected, a does not qualify because it is not selected, so c,
    // the first selected in list order, stays and d is dropped.
    EXPECT_EQ(selectedNames, std::vector<std::string>{c.kept});
  }
  HuxWindow shown(0, 0, 20, 10);
  FakeHandle handle(shown);
  EXPECT_EQ(shown.SetSelectionType(2), 0) << "fixed while the native window exists";
}

TEST_F(WindowTest, ANewRegionLeavesTheClientAreaToTheNativeWindow) {
  HuxWindow window(0, 0, 20, 10);
  HuxRegionStruct place(window.region);
  place.right = 30;
  window.SetRegion(place);
  EXPECT_EQ(window.region.right, 30);
  EXPECT_EQ(window.clientRegion.left, 0);
  EXPECT_EQ(window.clientRegion.top, 0);
  // Since right is the last cell inside, -1 with left 0 means a width of 0: the client area is
  // empty until a native window reports its size.
  EXPECT_EQ(window.clientRegion.right, -1);
  EXPECT_EQ(window.clientRegion.bottom, -1);
}

TEST_F(WindowTest, AWindowDrawnIntoItsParentHasItsOwnSizeAsClientArea) {
  HuxWindow holder(0, 0, 40, 20);
  auto* inner = static_cast<HuxWindow*>(holder.Add(new HuxWindow(2, 3, 10, 4)));
  // Must come before the native windows are made, as it decides whether inner gets one.
  inner->ownOSWindow = 0;
  holder.SendSelf(S_MAKE_NATIVE_WINDOW);
  holder.SendSelf(S_SIZED);  // as the native window reports its size
  HuxRegionStruct pixels(inner->region, 2);
  EXPECT_EQ(inner->clientRegion.left, 0);
  EXPECT_EQ(inner->clientRegion.top, 0);
  // The client area starts at 0, so its last pixel is the difference of the two edges, without
  // adding 1: pixels 16 to 95 would give 0 to 79.
  EXPECT_EQ(inner->clientRegion.right, pixels.right - pixels.left);
  EXPECT_EQ(inner->clientRegion.bottom, pixels.bottom - pixels.top);
  holder.SendSelf(S_RELEASE_NATIVE_WINDOW);
}

}  // namespace
