// The designed window and window object: identity and names, the keys, the
// containment of both, the decorations' order, the designed settings kept
// aside while shown, their copies and their stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../objects/objects_test_support.hpp"
#include "core/backup/DesignerBackupStore.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_store_support.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxFramework.hpp"
#include "objects/HuxFrameworkClassRows.hpp"

namespace {

// Every window-object class the framework stores (the constraints are no
// window objects) and its reader, which makes an object for an absent entry.
struct FrameworkClass {
  // The macro below spells the name from the class identifier, so it can be compared letter for
  // letter with the refused names and with GetClassName().
  const char* name;
  HuxObjectReadFunction read;
};
// The row list takes two row macros. Passing the same one twice gives both sorts of row the same
// shape, and the id is dropped.
#define FRAMEWORK_CLASS(id, Class) {#Class, Class::Read},
const std::vector<FrameworkClass> kAllClasses = {HUX_FRAMEWORK_OBJECT_ROWS(FRAMEWORK_CLASS, FRAMEWORK_CLASS)};
#undef FRAMEWORK_CLASS
// Filled by a lambda that runs during static initialisation. It reads kAllClasses, so it must stay
// below that definition: within one source file such objects are initialised from top to bottom.
const std::vector<FrameworkClass> kClasses = [] {
  std::vector<FrameworkClass> objects;
  for (const FrameworkClass& c : kAllClasses) {
    // As a std::string the name is compared by its characters; two plain char pointers would be
    // compared by address.
    const std::string name = c.name;
    if (name != "HuxAttachment" && name != "HuxDimensionConstraint" && name != "HuxRelativeConstraint")
      objects.push_back(c);
  }
  return objects;
}();

// Joins the class names with single blanks in the order of the range, so one string comparison
// checks both which objects are there and how they are ordered. An empty range gives an empty
// string.
std::string Names(HuxObjectRange<> objects) {
  std::string names;
  for (HuxWindowObject* object : objects) names += std::string(names.empty() ? "" : " ") + object->GetClassName();
  return names;
}

// Delivers the event directly to the object and hands back its answer. In these tests an accepted
// event answers its own code, while a refused containment event answers -1. What the payload
// points to depends on the code: a window object for S_ADD_CHILD, a PropertyRequest for P_GET and
// P_SET.
int32_t Send(HuxWindowObject& object, int32_t code, void* payload = nullptr) {
  HuxEventStruct event(code, 0);
  event.SetPayloadPointer(payload);
  return object.HandleEvent(event);
}

// The event starts out with the device code, so a key that no map takes can be recognised by
// HUX_KEYBOARD_DEVICE still being the answer.
HuxEventStruct Key(uint32_t key, uint32_t modifiers) {
  HuxEventStruct event(HUX_KEYBOARD_DEVICE, key);
  event.modifiers = modifiers;
  return event;
}

// A property request over a value the test owns.
struct Request {
  PropertyValue value{nullptr, 0};
  // Points at the value of this same object, so a Request is used where it stands. A copy would
  // still point at the original's value.
  PropertyRequest request{0, &value};
  // Without a text the value stays null, and Text() shows "(null)" unless the object answering the
  // request fills it in.
  explicit Request(int16_t id, const char* text = nullptr) {
    request.propertyID = id;
    if (text != nullptr) SetPropertyText(value, text);
  }
  // Clears the text whichever side set it: the constructor for a P_SET or the answering object for
  // a P_GET.
  ~Request() { SetPropertyText(value, nullptr); }
  std::string Text() const { return value.text != nullptr ? value.text : "(null)"; }
};

std::string Get(HuxWindowObject& object, int16_t id) {
  Request get(id);
  Send(object, P_GET, &get.request);
  return get.Text() + " " + std::to_string(get.value.number);
}

// The event's answer is dropped here; the tests look at the field afterwards or read the row back
// with Get().
void Set(HuxWindowObject& object, int16_t id, const char* text) {
  Request set(id, text);
  Send(object, P_SET, &set.request);
}

class DesignerWindows : public designerstore::StoreTest {};

TEST_F(DesignerWindows, NewObjectsAreNamedByTheirClassAndATimeStamp) {
  std::unique_ptr<DesignerWindow> window(new DesignerWindow(1, 2, 30, 8));
  std::unique_ptr<DesignerWindowObject> object(new DesignerWindowObject(0, 0, 15, 1));
  // Both pointers lead to the same object, seen once as the framework's window object and once as
  // the designer's part, where derivedName lives.
  struct Case {
    HuxWindowObject* made;
    DesignerObject* designer;
    const char* className;
    int16_t classID;
  };
  for (const Case& c : {Case{window.get(), window.get(), "HuxWindow", 1007},
                        Case{object.get(), object.get(), "HuxWindowObject", 18}}) {
    SCOPED_TRACE(c.className);
    const std::string name = c.made->stringID;
    // Has to stop the test on failure: with a name shorter than the class name, the substr() below
    // would throw.
    ASSERT_EQ(name.compare(0, std::strlen(c.className), c.className), 0) << name;
    const std::string stamp = name.substr(std::strlen(c.className));
    EXPECT_GE(stamp.size(), 6u) << name;
    // The cast keeps a negative char away from isdigit(), which is undefined for such values.
    for (char digit : stamp) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(digit))) << name;
    EXPECT_EQ(c.made->GetClassID(), c.classID);
    EXPECT_STREQ(c.made->GetClassName(), c.className);
    EXPECT_TRUE(c.made->IsA(c.classID));
    // A derived class name is what the object is known by, under 3500.
    c.designer->derivedName = "MyThing";
    EXPECT_EQ(c.made->GetClassID(), 3500);
    EXPECT_STREQ(c.made->GetClassName(), "MyThing");
    // The derived name changes what GetClassID() answers but not the IsA() test, so code that asks
    // IsA(1007) still recognises a window that now reports 3500.
    EXPECT_TRUE(c.made->IsA(c.classID));
  }
  // The arguments are left, top, width and height, and the region's far edges are inclusive: top 2
  // with height 8 ends at 2 + 8 - 1 = 9.
  EXPECT_EQ(window->region.left, 1);
  EXPECT_EQ(window->region.bottom, 9);
}

TEST_F(DesignerWindows, ANewWindowIsFramedInTheDecorationsOrder) {
  DesignerWindow window(0, 0, 40, 5);
  EXPECT_EQ(Names(window.SupportObjects()), "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle");
  EXPECT_STREQ(window.GetText(), "Edit Window");
  // The five decorations are support objects and are not counted as children.
  EXPECT_EQ(window.Count(), 0);
}

// With neither a name nor a persistence the reader builds a default object. The window is 40 by 5,
// so its inclusive edges are 39 and 4, and it has its five decorations; the window object is 15 by
// 1, which ends at 14 and 0.
TEST_F(DesignerWindows, ReadWithoutANameGivesTheClassDefaults) {
  struct Case {
    HuxObjectReadFunction read;
    const char* className;
    int32_t right;
    int32_t bottom;
    size_t supportObjects;
  };
  for (const Case& c : {Case{DesignerWindow::Read, "HuxWindow", 39, 4, 5},
                        Case{DesignerWindowObject::Read, "HuxWindowObject", 14, 0, 0}}) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<HuxElement> made(c.read(nullptr, nullptr));
    auto* object = dynamic_cast<HuxWindowObject*>(made.get());
    ASSERT_NE(object, nullptr);
    EXPECT_NE(dynamic_cast<DesignerObject*>(object), nullptr);
    EXPECT_STREQ(object->GetClassName(), c.className);
    EXPECT_EQ(object->region.left, 0);
    EXPECT_EQ(object->region.top, 0);
    EXPECT_EQ(object->region.right, c.right);
    EXPECT_EQ(object->region.bottom, c.bottom);
    auto* window = dynamic_cast<HuxWindow*>(object);
    // The cast gives null for the plain window object, which has no list of support objects and is
    // therefore counted as 0.
    EXPECT_EQ(window != nullptr ? static_cast<size_t>(window->supportObjects.Count()) : 0u, c.supportObjects);
    // The class name is the framework's, but the read function must be the designed class's own,
    // or the object could not be told from a plain framework one when it is read again.
    EXPECT_EQ(object->GetReadFunction(), c.read);
  }
}

// Each key is mapped for both classes. Plain 0x25 moves and shifted 0x25 sizes in either. Keys
// 0x09 and 0x22 are no designer keys: the window finds 1055 and 1059 in its own map, while the
// window object has no entry and keeps the device code.
TEST_F(DesignerWindows, TheDesignerKeysComeFirstThenTheClassesOwnMap) {
  constexpr uint32_t kPressed = HUX_KEY_PRESSED;
  constexpr uint32_t kShifted = HUX_KEY_PRESSED | HUX_SHIFT_HELD;
  constexpr uint32_t kControl = HUX_KEY_PRESSED | 0x04;
  struct Case {
    uint32_t key;
    uint32_t modifiers;
    int32_t window;  // the mapped code of a designed window
    int32_t object;  // and of a designed window object
  };
  const Case cases[] = {
      {0x25, kPressed, D_MOVE_LEFT, D_MOVE_LEFT},
      {0x25, kShifted, D_SIZE_NARROWER, D_SIZE_NARROWER},
      {0x27, kShifted, D_SIZE_WIDER, D_SIZE_WIDER},
      {0x28, kPressed, D_MOVE_DOWN, D_MOVE_DOWN},
      {0x26, kShifted, D_SIZE_SHORTER, D_SIZE_SHORTER},
      {0x2E, kPressed, D_DELETE, D_DELETE},
      {0x2E, kShifted, HUX_KEYBOARD_DEVICE, HUX_KEYBOARD_DEVICE},
      {0x25, kControl, HUX_KEYBOARD_DEVICE, HUX_KEYBOARD_DEVICE},
      {0x09, kPressed, 1055, HUX_KEYBOARD_DEVICE},
      {0x22, kPressed, 1059, HUX_KEYBOARD_DEVICE},
  };
  DesignerWindow window(0, 0, 20, 5);
  DesignerWindowObject object(0, 0, 5, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.modifiers));
    HuxEventStruct forWindow = Key(c.key, c.modifiers);
    EXPECT_EQ(DesignerWindow::MapClassEvent(&window, forWindow), c.window);
    // A fresh event for the second class, so nothing the first mapping may have written into the
    // event can influence this one.
    HuxEventStruct forObject = Key(c.key, c.modifiers);
    EXPECT_EQ(DesignerWindowObject::MapClassEvent(&object, forObject), c.object);
  }
}

// The key is still mapped, to 1055 plain and 1054 with shift, and the window answers that code,
// but the current child must not change.
TEST_F(DesignerWindows, TabAndShiftTabMoveNothingInADesignedWindow) {
  DesignerWindow window(0, 0, 20, 5);
  auto* first = new DesignerWindowObject(0, 0, 5, 1);
  auto* second = new DesignerWindowObject(0, 1, 5, 1);
  window.Add(first);
  // The second child gives the key somewhere to go. With a single child, an unchanged current
  // would prove nothing.
  window.Add(second);
  window.current = first;
  for (uint32_t modifiers : {HUX_KEY_PRESSED, HUX_KEY_PRESSED | HUX_SHIFT_HELD}) {
    HuxEventStruct tab = Key(0x09, modifiers);
    EXPECT_EQ(window.HandleEvent(tab), modifiers == HUX_KEY_PRESSED ? 1055 : 1054);
    EXPECT_EQ(window.current, first);
  }
}

// The containment of a designed window, class by class (a window read
// without a record holds no decorations yet, so they are accepted too).
TEST_F(DesignerWindows, ADesignedWindowAcceptsItsListOfClassesAndNoOther) {
  // Whatever is not listed here is expected to be accepted, so a class newly added to the
  // framework's rows fails this test until it is either accepted by the window or listed.
  const std::vector<std::string> refused = {
      "HuxPopUpItem",   "HuxPopUpMenu",       "HuxPullDownItem",   "HuxTableHeader",
      "HuxTableRecord", "HuxTreeItem",        "HuxDialogWindow",   "HuxMDIWindow",
      "HuxMessageWindow", "HuxGeometryManager",
  };
  objecttest::StoredObjects stored;
  // No entry named "absent" exists, so the reader makes a bare window. A window from the
  // constructor would already hold its decorations and refuse a second one of each kind.
  std::unique_ptr<HuxElement> made(DesignerWindow::Read("absent", &stored.persistence()));
  auto& window = dynamic_cast<DesignerWindow&>(*made);
  ASSERT_EQ(window.supportObjects.Count(), 0);
  size_t accepted = 0;
  for (const FrameworkClass& c : kClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<HuxElement> element(c.read("absent", &stored.persistence()));
    // The static_cast on the next line relies on this check.
    ASSERT_TRUE(element->IsA(HuxWindowObject::classID));
    auto* object = static_cast<HuxWindowObject*>(element.get());
    const bool expectRefused = std::find(refused.begin(), refused.end(), c.name) != refused.end();
    const int32_t answer = Send(window, S_ADD_CHILD, object);
    if (expectRefused) {
      EXPECT_EQ(answer, -1);
      // A refused object must be left without a parent; it still belongs to the unique_ptr, which
      // deletes it at the end of the round.
      EXPECT_EQ(object->parent, nullptr);
      continue;
    }
    EXPECT_EQ(answer, S_ADD_CHILD);
    EXPECT_EQ(object->parent, &window);
    element.release();  // the window's now
    ++accepted;
  }
  // Also catches a name in the refused list that matches no class: it would refuse nothing, and
  // the accepted count would come out one too high.
  EXPECT_EQ(accepted, kClasses.size() - refused.size());
}

TEST_F(DesignerWindows, AChildAlreadyThereOrADerivedClassIsNotAddedAgain) {
  DesignerWindow window(0, 0, 20, 5);
  auto* child = new DesignerWindowObject(0, 0, 5, 1);
  window.Add(child);
  // Adding a child that is already there counts as success, not as a refusal, yet the count stays
  // at 1.
  EXPECT_EQ(Send(window, S_ADD_CHILD, child), S_ADD_CHILD);
  EXPECT_EQ(window.Count(), 1);
  // May live on the stack because the window must refuse it. With the derived name set it reports
  // class 3500 instead of 18.
  DesignerWindowObject derived(0, 1, 5, 1);
  derived.derivedName = "MyObject";
  EXPECT_EQ(Send(window, S_ADD_CHILD, &derived), -1);
  EXPECT_EQ(derived.parent, nullptr);
  EXPECT_EQ(Send(window, S_ADD_CHILD, nullptr), -1);
  // A removal goes to the window.
  EXPECT_EQ(Send(window, S_REMOVE_CHILD, child), S_REMOVE_CHILD);
  EXPECT_EQ(child->parent, nullptr);
  // Removing the child gave it back to the caller, so the window's destructor no longer deletes
  // it.
  delete child;
}

// Unlike a designed window, the window object answers -1 to a removal as well as to an addition,
// for every class in the list. Each element stays with its unique_ptr throughout.
TEST_F(DesignerWindows, AWindowObjectHoldsNothing) {
  objecttest::StoredObjects stored;
  DesignerWindowObject holder(0, 0, 15, 1);
  for (const FrameworkClass& c : kClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<HuxElement> element(c.read("absent", &stored.persistence()));
    EXPECT_EQ(Send(holder, S_ADD_CHILD, element.get()), -1);
    EXPECT_EQ(Send(holder, S_REMOVE_CHILD, element.get()), -1);
    EXPECT_EQ(static_cast<HuxWindowObject*>(element.get())->parent, nullptr);
  }
}

// A decoration dropped into a window goes to its place among those there.
TEST_F(DesignerWindows, ADecorationTakesItsPlaceAndASecondOfAKindIsRefused) {
  struct Case {
    // These go in through Add() directly, not through the event, so each list must already be in
    // the proper order.
    std::vector<int16_t> present;  // made in this order
    int16_t added;
    int32_t answer;
    const char* order;
  };
  // The kinds rank as 1, 7, 8, 1006, 17, which is not their numeric order: 1006 comes before 17.
  // Adding 1006 to {1, 17} therefore lands between the two, and adding 7 to {8, 17} goes to the
  // front. A kind that is already present answers -1 and leaves the order alone.
  const Case cases[] = {
      {{}, 17, S_ADD_CHILD, "HuxTitle"},
      {{1, 7, 8, 1006}, 17, S_ADD_CHILD, "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle"},
      {{17}, 1, S_ADD_CHILD, "HuxBorder HuxTitle"},
      {{1, 7, 8, 1006, 17}, 17, -1, "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle"},
      {{1, 17}, 1006, S_ADD_CHILD, "HuxBorder HuxSystemButton HuxTitle"},
      {{7, 17}, 8, S_ADD_CHILD, "HuxMaximizeButton HuxMinimizeButton HuxTitle"},
      {{8, 17}, 7, S_ADD_CHILD, "HuxMaximizeButton HuxMinimizeButton HuxTitle"},
      {{7, 8, 1006, 17}, 1, S_ADD_CHILD, "HuxBorder HuxMaximizeButton HuxMinimizeButton HuxSystemButton HuxTitle"},
      {{1, 7}, 1, -1, "HuxBorder HuxMaximizeButton"},
  };
  auto make = [](int16_t kind) -> HuxWindowObject* {
    switch (kind) {
      case 1: return new HuxBorder();
      case 7: return new HuxMaximizeButton();
      case 8: return new HuxMinimizeButton();
      case 1006: return new HuxSystemButton(0);
      // Stands for 17. A number without a case of its own would also become a title.
      default: return new HuxTitle("title");
    }
  };
  objecttest::StoredObjects stored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // Read from an absent entry to get a window without decorations, so that the case alone
    // decides which are present.
    std::unique_ptr<HuxElement> made(DesignerWindow::Read("absent", &stored.persistence()));
    auto& window = dynamic_cast<DesignerWindow&>(*made);
    for (int16_t kind : c.present) window.Add(make(kind));
    std::unique_ptr<HuxWindowObject> added(make(c.added));
    EXPECT_EQ(Send(window, S_ADD_CHILD, added.get()), c.answer);
    // Ownership follows the parent: a decoration the window took must be released here or it would
    // be deleted twice, while a refused one is left for the unique_ptr to delete.
    if (added->parent == &window) added.release();
    EXPECT_EQ(Names(window.SupportObjects()), c.order);
    EXPECT_EQ(window.Count(), 0) << "a decoration is no child";
  }
}

TEST_F(DesignerWindows, PlacingADecorationRefusesOtherClasses) {
  DesignerWindow window(0, 0, 20, 5);
  HuxButton button(0, 0, 5, 1, "OK");
  // A refusal has to leave the button's parent untouched, since the button lives on the stack and
  // must not end up owned by the window.
  EXPECT_FALSE(PlaceDecoration(window, &button));
  EXPECT_FALSE(PlaceDecoration(window, nullptr));
  EXPECT_EQ(button.parent, nullptr);
  for (int16_t id : {1, 7, 8, 1006, 17}) EXPECT_TRUE(IsDecoration(id)) << id;
  for (int16_t id : {2, 1007, 18, 13, 0}) EXPECT_FALSE(IsDecoration(id)) << id;
}

// Designed as modal, not moveable and not sizeable; shown it is moved and
// sized freely, its rows show the designed values, and those are stored.
class ShownWindow : public DesignerWindows {
 protected:
  // Chooses the opposite of the design-time value for all three settings, so a mix-up between the
  // two sets shows in every one of them.
  void Design(DesignerWindow& window) {
    window.SetModal(1);
    window.SetMoveable(0);
    window.SetSizeable(0);
  }
  // Reads the fields of the window itself, one digit each in the order listed, and so shows what
  // is in force at the moment. Rows() asks for the same settings through the property rows.
  static std::string Live(const HuxWindow& w) {
    std::string flags;
    for (uint8_t flag : {w.sizeable, w.destroyable, w.locked, w.moveable, w.modal, w.maximized, w.minimized,
                         w.temporary})
      flags += flag ? '1' : '0';
    return flags;
  }
  // Goes through P_GET, which must answer with the designed values even while the live fields hold
  // the design-time ones.
  static std::string Rows(DesignerWindow& window) {
    return Get(window, 239) + ", " + Get(window, 234) + ", " + Get(window, 235);
  }
  static constexpr const char* kDesigned = "01001000";  // not sizeable, destroyable, not moveable, modal
  // Digit by digit: sizeable, destroyable, not locked, moveable, not modal, and neither maximized,
  // minimized nor temporary.
  static constexpr const char* kDesignTime = "11010000";
  static constexpr const char* kDesignedRows = "True 1, False 0, False 0";
};

// Follows one window through its whole cycle: preparing it puts the designed settings aside and
// makes the design-time ones live, and S_NATIVE_WINDOW_GONE brings the designed ones back. The
// rows must read the same at every stage.
TEST_F(ShownWindow, ItsDesignedSettingsStayAsideWhileItIsShown) {
  DesignerWindow window(0, 0, 20, 5);
  Design(window);
  EXPECT_EQ(Live(window), kDesigned);
  EXPECT_EQ(Rows(window), kDesignedRows);
  EXPECT_EQ(Send(window, S_PREPARE_OBJECT), S_PREPARE_OBJECT);
  EXPECT_EQ(Live(window), kDesignTime);
  EXPECT_EQ(Rows(window), kDesignedRows);
  {
    // The window counts as shown while this handle exists. If another preparation put the settings
    // aside again, it would save 11010000 as the designed values and 01001000 would be lost.
    objecttest::FakeHandle shown(window);
    // Once shown, a second preparation changes nothing.
    EXPECT_EQ(Send(window, S_PREPARE_OBJECT), S_PREPARE_OBJECT);
    EXPECT_EQ(Live(window), kDesignTime);
    EXPECT_EQ(Rows(window), kDesignedRows);
    // A store, whatever its answer, leaves the design-time values live.
    Send(window, D_STORE);
    EXPECT_EQ(Live(window), kDesignTime);
    EXPECT_EQ(Rows(window), kDesignedRows);
  }
  EXPECT_EQ(Send(window, S_NATIVE_WINDOW_GONE), S_NATIVE_WINDOW_GONE);
  EXPECT_EQ(Live(window), kDesigned);
  // A window that was never shown stores what it holds.
  Send(window, D_STORE);
  EXPECT_EQ(Live(window), kDesigned);
}

// A copy taken from a prepared window must start with the designed settings live, not with the
// design-time values the original has at that moment. It then has to go through the cycle of
// preparing and taking away by itself.
TEST_F(ShownWindow, CopiesKeepTheDesignedSettingsShownOrNot) {
  struct Case {
    const char* name;
    bool prepared;
  };
  for (const Case& c : {Case{"never prepared", false}, Case{"shown", true}}) {
    SCOPED_TRACE(c.name);
    DesignerWindow window(0, 0, 20, 5);
    Design(window);
    if (c.prepared) Send(window, S_PREPARE_OBJECT);
    std::unique_ptr<HuxWindowObject> copied(window.Duplicate());
    auto* copy = dynamic_cast<DesignerWindow*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Live(*copy), kDesigned);
    EXPECT_EQ(Rows(*copy), kDesignedRows);
    EXPECT_EQ(Names(copy->SupportObjects()), Names(window.SupportObjects()));
    // The copy is shown and taken away as the original.
    Send(*copy, S_PREPARE_OBJECT);
    EXPECT_EQ(Live(*copy), kDesignTime);
    Send(*copy, S_NATIVE_WINDOW_GONE);
    EXPECT_EQ(Live(*copy), kDesigned);
  }
}

// Takes the window through a full show and close before storing it, then checks that the window
// read back, and a copy of that one, start with the designed settings live.
TEST_F(ShownWindow, ReadWindowsStartFromTheirStoredSettings) {
  auto storage = NewStorage("doc.vrn");
  // Keeps the raw pointer to the storage, so it is declared after the storage and destroyed before
  // it.
  HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
  DesignerWindow window(0, 0, 20, 5);
  // Gives the window a known name in place of the time stamp, because the name is the last part of
  // the path it is read back by.
  window.SetStringID("Main");
  Design(window);
  Send(window, S_PREPARE_OBJECT);
  Send(window, S_NATIVE_WINDOW_GONE);
  // The parts make up the path: below BACKUP and ~HuxWindow the window is filed by its name, so it
  // is read back as ~HuxWindow~Main.
  StoreDesignerCopy(storage.get(), &persistence, "BACKUP", "~HuxWindow", &window);
  std::unique_ptr<HuxWindowObject> read(ReadDesignerCopy(storage.get(), &persistence, "BACKUP", "~HuxWindow~Main"));
  auto* back = dynamic_cast<DesignerWindow*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Live(*back), kDesigned);
  EXPECT_EQ(Rows(*back), kDesignedRows);
  std::unique_ptr<HuxWindowObject> copy(back->Duplicate());
  EXPECT_EQ(Live(static_cast<HuxWindow&>(*copy)), kDesigned);
}

// The undo copy of an apply is written while the window is shown: it holds
// what the developer designed, and the window stays as it was shown.
TEST_F(ShownWindow, ACopyWrittenWhileShownHoldsTheDesignedSettings) {
  auto storage = NewStorage("backup.vrn");
  HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
  DesignerWindow window(0, 0, 20, 5);
  window.SetStringID("Main");
  Design(window);
  Send(window, S_PREPARE_OBJECT);
  StoreDesignerCopy(storage.get(), &persistence, "UNDO", "~HuxWindow", &window);
  // The stored copy must hold 01001000, as the read below confirms, while the window on screen is
  // still at 11010000 after the store.
  EXPECT_EQ(Live(window), kDesignTime);
  EXPECT_EQ(Rows(window), kDesignedRows);
  std::unique_ptr<HuxWindowObject> read(ReadDesignerCopy(storage.get(), &persistence, "UNDO", "~HuxWindow~Main"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Live(static_cast<HuxWindow&>(*read)), kDesigned);
  // Once taken away, the window shows its designed values again.
  Send(window, S_NATIVE_WINDOW_GONE);
  EXPECT_EQ(Live(window), kDesigned);
}

TEST_F(DesignerWindows, TheNameRowsStoreTheirTextAndNoneClearsIt) {
  struct Case {
    int16_t id;
    // A pointer to member lets one loop check three different fields against their row numbers.
    char* DesignerObject::*name;
  };
  DesignerWindow window(0, 0, 20, 5);
  DesignerWindowObject object(0, 0, 5, 1);
  for (const Case& c : {Case{558, &DesignerObject::userFunctionName}, Case{562, &DesignerObject::userObjectName},
                        Case{240, &DesignerObject::compareFunctionName}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Get(window, c.id), "<none> 0");
    Set(window, c.id, "ByName");
    // Member access binds tighter than the .* operator, so this reads the field of the window that
    // c.name points to.
    ASSERT_NE(window.*c.name, nullptr);
    EXPECT_STREQ(window.*c.name, "ByName");
    EXPECT_EQ(Get(window, c.id), "ByName 0");
    for (const char* none : {"<none>", ""}) {
      // Set anew for each of the two spellings, so that there is a name to clear both times.
      Set(window, c.id, "ByName");
      Set(window, c.id, none);
      EXPECT_EQ(window.*c.name, nullptr) << none;
    }
    // The window object keeps no compare-function name.
    Set(object, c.id, "ByName");
    // For 558 and 562 the field must now be set; for 240 it must still be null.
    EXPECT_EQ(object.*c.name != nullptr, c.id != 240);
  }
  // A row outside every range answers its code and changes nothing.
  Request other(70, "x");
  EXPECT_EQ(Send(object, P_SET, &other.request), P_SET);
  // A request without a payload must be tolerated and answered with its own code.
  EXPECT_EQ(Send(object, P_GET, nullptr), P_GET);
}

TEST_F(DesignerWindows, ANotebooksPageShowsItsTabText) {
  HuxNotebook notebook(0, 0, 40, 20);
  auto* page = new DesignerWindow(0, 0, 30, 10);
  notebook.Add(page);
  ASSERT_EQ(page->parent, &notebook);
  // Stops the test before the std::string below would be built from a null pointer. Being added
  // was enough to give the page a tab text.
  ASSERT_NE(notebook.GetTabText(0), nullptr);
  EXPECT_EQ(Get(*page, 524), std::string(notebook.GetTabText(0)) + " 0");
  notebook.SetTabText("Page one", 0);
  // The text was changed at the notebook and not at the page, so the row has to ask the parent
  // each time instead of keeping a copy.
  EXPECT_EQ(Get(*page, 524), "Page one 0");
}

// Stored under a derived class name with 3500, with its user names, and
// read back as the same designed window holding its designed child.
TEST_F(DesignerWindows, AStoredWindowReadsBackWithItsDerivedNameAndUserNames) {
  auto storage = NewStorage("doc.vrn");
  HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
  // Ties the derived name to its base class before the window is stored under it.
  ASSERT_TRUE(persistence.AddDerivedName("MyWindow", "HuxWindow"));
  DesignerWindow window(0, 0, 20, 5);
  window.SetStringID("Main");
  window.derivedName = "MyWindow";
  window.SetUserFunctionName("OnMain");
  window.SetUserObjectName("mainObject");
  window.SetCompareFunctionName("ByName");
  // Left without a derived name, so the tree holds a derived and a plain designed object side by
  // side.
  auto* child = new DesignerWindowObject(1, 1, 5, 1);
  child->SetStringID("Spot");
  child->SetUserFunctionName("OnSpot");
  child->SetUserObjectName("spotObject");
  window.Add(child);
  StoreDesignerCopy(storage.get(), &persistence, "BACKUP", "~HuxWindow", &window);
  // The directory is still that of the base class, ~HuxWindow; the derived name and 3500 appear in
  // the entry's tag.
  EXPECT_EQ(designerstore::TreeUnder(*storage, "~BACKUP~HuxWindow~Main/"),
            (std::vector<std::string>{"~BACKUP~HuxWindow~Main/ MyWindow 3500"}));

  std::unique_ptr<HuxWindowObject> read(ReadDesignerCopy(storage.get(), &persistence, "BACKUP", "~HuxWindow~Main"));
  auto* back = dynamic_cast<DesignerWindow*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->derivedName, "MyWindow");
  EXPECT_EQ(back->GetClassID(), 3500);
  ASSERT_NE(back->userFunctionName, nullptr);
  EXPECT_STREQ(back->userFunctionName, "OnMain");
  ASSERT_NE(back->userObjectName, nullptr);
  EXPECT_STREQ(back->userObjectName, "mainObject");
  ASSERT_NE(back->compareFunctionName, nullptr);
  EXPECT_STREQ(back->compareFunctionName, "ByName");
  EXPECT_STREQ(back->GetText(), "Edit Window");
  // The child was stored as class 18 and must come back as the designed class, since the plain
  // framework class would have no user names.
  auto* spot = dynamic_cast<DesignerWindowObject*>(back->FindByStringID("Spot"));
  ASSERT_NE(spot, nullptr);
  EXPECT_TRUE(spot->derivedName.empty());
  EXPECT_EQ(spot->GetClassID(), 18);
  ASSERT_NE(spot->userFunctionName, nullptr);
  EXPECT_STREQ(spot->userFunctionName, "OnSpot");
  ASSERT_NE(spot->userObjectName, nullptr);
  EXPECT_STREQ(spot->userObjectName, "spotObject");
  EXPECT_EQ(spot->compareFunctionName, nullptr);
  // Writing and reading must leave as many directory levels as they entered.
  EXPECT_EQ(persistence.level, 0);
}

// The counterpart to the derived case: the entry carries the framework's name and 1007. Write() is
// called directly, so the path starts at the root and not below a backup directory.
TEST_F(DesignerWindows, WithoutADerivedNameAWindowIsFiledUnderItsClass) {
  auto storage = NewStorage("doc.vrn");
  HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
  DesignerWindow window(0, 0, 20, 5);
  window.SetStringID("Main");
  ASSERT_EQ(window.Write(&persistence), 0);
  EXPECT_EQ(designerstore::TreeUnder(*storage, "~HuxWindow~Main/"),
            (std::vector<std::string>{"~HuxWindow~Main/ HuxWindow 1007"}));
}

TEST_F(DesignerWindows, EditPropertiesWithoutTheMainWindowOnlySetsTheEditMode) {
  DesignerWindow window(0, 0, 20, 5);
  auto* child = new DesignerWindowObject(0, 0, 5, 1);
  window.Add(child);
  child->EditProperties();
  EXPECT_EQ(child->editMode, 1);
  // Editing the child must not put its parent into edit mode as well.
  EXPECT_EQ(window.editMode, 0);
  // Deselected, it leaves edit mode.
  EXPECT_EQ(Send(*child, D_DESELECT), D_DESELECT);
  EXPECT_EQ(child->editMode, 0);
}

// Three levels deep, so that an answer of the direct parent would be wrong for the innermost
// object. A window without a parent answers itself.
TEST_F(DesignerWindows, TheRootWindowIsTheOutermost) {
  DesignerWindow outer(0, 0, 40, 20);
  auto* inner = new DesignerWindow(1, 1, 20, 10);
  outer.Add(inner);
  auto* object = new DesignerWindowObject(0, 0, 5, 1);
  inner->Add(object);
  EXPECT_EQ(object->GetRootWindow(), &outer);
  EXPECT_EQ(inner->GetRootWindow(), &outer);
  EXPECT_EQ(outer.GetRootWindow(), &outer);
}

}  // namespace
