// Construction, copies, the settings of the native window and the finds of
// a window object.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxCollate.hpp"
#include "objects_test_support.hpp"

using objecttest::FakeHandle;
using objecttest::GlobalsScope;
using objecttest::StandInWindow;
using objecttest::StoredFields;

namespace {

// Exercises HuxWindowObject mostly on stack objects, reading its fields directly after each call.
// Setters and name lookups run from tables, kSettings and kFinds, where each row becomes its own
// parameterized test. A FakeHandle puts an object into the state it has with a native window, and
// a StandInWindow serves as parent or as the window manager, recording the names it is asked for.
// Tests that attach a handle or set rootWindowManager open a GlobalsScope first. The last test
// covers CollateCompare, a free function that needs no object.
TEST(WindowObject, PlainConstructorGivesTheDefaults) {
  HuxWindowObject object(3, 4, 10, 2);
  EXPECT_EQ(object.region.coordinateType, 0);
  EXPECT_EQ(object.region.left, 3);
  EXPECT_EQ(object.region.top, 4);
  // Edges are inclusive, so the right edge is 3 + 10 - 1 = 12 and the bottom is 4 + 2 - 1 = 5.
  EXPECT_EQ(object.region.right, 12);
  EXPECT_EQ(object.region.bottom, 5);
  EXPECT_EQ(object.previousRegion, HuxWindowObject::UnsetRegion());
  // Pins a number of the unset region itself; the comparison before would hold for whatever
  // UnsetRegion answered.
  EXPECT_EQ(object.previousRegion.right, -2);
  // The sum is 4 only when all four flags are on, given that each holds 0 or 1; a failure does not
  // tell which one is off.
  EXPECT_EQ(object.osDraw + object.ownOSWindow + object.visible + object.automaticUpdate, 4);
  EXPECT_EQ(object.userFunctionDispatcher, &HuxWindowObject::DispatchUserFunction);
  EXPECT_EQ(object.GetClassID(), 18);
  EXPECT_TRUE(object.IsA(18));
  EXPECT_TRUE(object.IsA(0));
  EXPECT_FALSE(object.IsA(1007));
  EXPECT_TRUE(object.IsAByName(HuxWindowObject::className));
  EXPECT_TRUE(object.IsAByName(HuxElement::className));
  EXPECT_FALSE(object.IsAByName("HuxWindowObject")) << "names are told by the address of the class name";
  EXPECT_EQ(HuxWindowObject::repeatDelay, 250);
  EXPECT_EQ(HuxWindowObject::repeatRate, 50);
}

TEST(WindowObject, CopyTakesAllButTheLiveState) {
  GlobalsScope globals;
  StandInWindow window;
  HuxWindowObject source(1, 2, 3, 4);
  source.SetStringID("source");
  source.numberID = 5;
  source.parent = &window;
  // Focus and automatic update get the opposite of what the copy must show, so a copied value
  // cannot pass for a reset one.
  source.focus = 1;
  source.automaticUpdate = 0;
  source.bordered = 1;
  source.error = 17;
  source.userText = DuplicateString("text");
  source.SetHelpContext("help");
  source.SetQuickTip("tip");
  FakeHandle handle(source);

  HuxWindowObject copy(source);
  EXPECT_EQ(copy.parent, nullptr);
  EXPECT_EQ(copy.osHandle, nullptr);
  EXPECT_EQ(copy.focus, 0);
  EXPECT_EQ(copy.automaticUpdate, 1);
  EXPECT_EQ(copy.userText, nullptr) << "a copy has no user text";
  // The error code is carried over, unlike the parent, handle, focus and user text.
  EXPECT_EQ(copy.error, 17);
  EXPECT_EQ(copy.numberID, 5);
  EXPECT_STREQ(copy.stringID, "source");
  EXPECT_STREQ(copy.helpContext, "help");
  // Equal text at another address: the copy holds its own duplicate, not the source's pointer.
  EXPECT_NE(copy.helpContext, source.helpContext);
  EXPECT_EQ(copy.bordered, 1);
  EXPECT_EQ(copy.previousRegion, HuxWindowObject::UnsetRegion());
  std::unique_ptr<HuxWindowObject> duplicate(source.Duplicate());
  // Compared with the copy, not the source, so Duplicate must give the same stored fields as the
  // copy constructor.
  EXPECT_EQ(StoredFields(*duplicate), StoredFields(copy));
}

TEST(WindowObject, CopyDuplicatesDestroyablePaletteDataAndSharesTheRest) {
  // Declared before the objects that observe it, so it is destroyed after them.
  HuxPaletteData kept(uint8_t{0});
  // The data lives on the stack, so its last observer must not delete it.
  kept.destroyable = 0;
  HuxWindowObject first(0, 0, 1, 1);
  first.SetPaletteData(&kept);
  {
    HuxWindowObject sharing(first);
    EXPECT_EQ(sharing.paletteData, &kept);
    EXPECT_EQ(kept.CountObservers(), 2);
  }
  EXPECT_EQ(kept.CountObservers(), 1) << "the copy stopped observing; the data stays";

  HuxWindowObject owner(0, 0, 1, 1);
  owner.SetTextColor(4, 1);
  HuxWindowObject own(owner);
  ASSERT_NE(own.paletteData, nullptr);
  // The colour setter made this data for the owner, and the copy gets a separate duplicate with
  // the same colour in it.
  EXPECT_NE(own.paletteData, owner.paletteData);
  EXPECT_EQ(own.paletteData->GetPalette(8, 32).colorForeground, 4);
  first.SetPaletteData(nullptr);
}

// The last observer of destroyable palette data deletes it; counted through
// a subclass that records its own deletion.
TEST(WindowObject, LastObserverDeletesDestroyablePaletteData) {
  // Static because the member functions of a local class cannot use an automatic variable of the
  // enclosing function.
  static int deleted;
  struct Counted : HuxPaletteData {
    Counted() : HuxPaletteData(uint8_t{0}) {}
    ~Counted() override { ++deleted; }
  };
  // A static keeps its value when the test is repeated in one process, so the count starts afresh
  // here.
  deleted = 0;
  // There is no delete in this test: once the data is set, its observers own it.
  auto* data = new Counted;
  {
    HuxWindowObject a(0, 0, 1, 1);
    {
      HuxWindowObject b(0, 0, 1, 1);
      a.SetPaletteData(data);
      b.SetPaletteData(data);
    }
    // The inner object is gone but the outer one still observes, so nothing may be deleted yet.
    EXPECT_EQ(deleted, 0);
  }
  EXPECT_EQ(deleted, 1);
}

TEST(WindowObject, ColourAndFontSettersWriteTheirRows) {
  HuxWindowObject object(0, 0, 1, 1);
  EXPECT_EQ(object.SetBackgroundColor(9, 1), 9);
  ASSERT_NE(object.paletteData, nullptr);
  EXPECT_EQ(object.paletteData->staticData, 0);
  EXPECT_EQ(object.SetTextColor(4, 0), 4);
  EXPECT_EQ(object.SetFont(3), 3);
  // Both rows are read after all three setters have run, which also shows that a later setter
  // leaves the earlier values alone.
  HuxPaletteStruct background = object.paletteData->GetPalette(2, 0);
  HuxPaletteStruct text = object.paletteData->GetPalette(8, 32);
  EXPECT_EQ(background.colorBackground, 9);
  // The second argument of a colour setter lands in the mono field: 1 for the background here, 0
  // for the text below.
  EXPECT_EQ(background.monoBackground, 1);
  EXPECT_EQ(text.colorForeground, 4);
  EXPECT_EQ(text.monoForeground, 0);
  EXPECT_EQ(text.font, 3);
  EXPECT_EQ(object.paletteData->GetPalette(8, 0).font, 3);
  EXPECT_EQ(HuxWindowObject::PaletteChanged(&object, 1), 0);
  EXPECT_EQ(HuxWindowObject::PaletteChanged(&object, 2), 0);
  EXPECT_EQ(HuxWindowObject::PaletteChanged(&object, 3), 1);
}

// Each setting: the value it sets, the default, and whether it stays at the
// default once the native window exists.
struct Setting {
  const char* name;
  std::function<int32_t(HuxWindowObject&)> set;  // answers the value in force
  // Must differ from byDefault, or a setter that does nothing would pass.
  int32_t value;
  int32_t byDefault;
  bool fixedWithNativeWindow;
};

const Setting kSettings[] = {
    {"Bordered", [](HuxWindowObject& o) { return o.SetBordered(1); }, 1, 0, true},
    {"OSDraw", [](HuxWindowObject& o) { return o.SetOSDraw(0); }, 0, 1, true},
    {"ParentDrawBorder", [](HuxWindowObject& o) { return o.SetParentDrawBorder(1); }, 1, 0, true},
    {"ParentDrawFocus", [](HuxWindowObject& o) { return o.SetParentDrawFocus(1); }, 1, 0, true},
    {"ParentPalette", [](HuxWindowObject& o) { return o.SetParentPalette(1); }, 1, 0, true},
    {"RegionType", [](HuxWindowObject& o) { return o.SetRegionType(2); }, 2, 0, true},
    {"CoordinateType", [](HuxWindowObject& o) { return o.SetCoordinateType(2); }, 2, 0, true},
    {"EditMode", [](HuxWindowObject& o) { return o.SetEditMode(1); }, 1, 0, true},
    {"AcceptDrop", [](HuxWindowObject& o) { return o.SetAcceptDrop(1); }, 1, 0, false},
    {"Changed", [](HuxWindowObject& o) { return o.SetChanged(1); }, 1, 0, false},
    {"CopyDraggable", [](HuxWindowObject& o) { return o.SetCopyDraggable(1); }, 1, 0, false},
    {"LinkDraggable", [](HuxWindowObject& o) { return o.SetLinkDraggable(1); }, 1, 0, false},
    {"MoveDraggable", [](HuxWindowObject& o) { return o.SetMoveDraggable(1); }, 1, 0, false},
    {"Noncurrent", [](HuxWindowObject& o) { return o.SetNoncurrent(1); }, 1, 0, false},
    {"Error", [](HuxWindowObject& o) { return o.SetError(17); }, 17, 0, false},
    {"Disabled", [](HuxWindowObject& o) { return o.SetDisabled(1); }, 1, 0, false},
    {"Visible", [](HuxWindowObject& o) { return o.SetVisible(0); }, 0, 1, false},
    {"AutomaticUpdate", [](HuxWindowObject& o) { return o.SetAutomaticUpdate(0); }, 0, 1, false},
};

class WindowObjectSetting : public ::testing::TestWithParam<Setting> {};

TEST_P(WindowObjectSetting, ChangesOnlyWhileAllowed) {
  GlobalsScope globals;
  const Setting& setting = GetParam();
  HuxWindowObject free(0, 0, 1, 1);
  EXPECT_EQ(setting.set(free), setting.value) << "without a native window every setting changes";
  // Setting the value already in force must answer it again.
  EXPECT_EQ(setting.set(free), setting.value);

  HuxWindowObject live(0, 0, 1, 1);
  // Taken before the handle is attached, as the state a refused setter has to leave untouched.
  std::string before = StoredFields(live);
  FakeHandle handle(live);
  if (setting.fixedWithNativeWindow) {
    EXPECT_EQ(setting.set(live), setting.byDefault) << "the flag in force is answered";
    EXPECT_EQ(StoredFields(live), before);
    // Holds for each refused row, including the EditMode row that asks for 1.
    EXPECT_EQ(live.editMode, 0);
  } else {
    EXPECT_EQ(setting.set(live), setting.value);
  }
}

// The row's name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, WindowObjectSetting, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowObject, CoordinateTypeKeepsTheNumbers) {
  HuxWindowObject object(1, 2, 3, 4);
  EXPECT_EQ(object.SetCoordinateType(2), 2);
  EXPECT_EQ(object.region.coordinateType, 2);
  EXPECT_EQ(object.region.left, 1);
  // The edges are not converted to the new type: the bottom is still 2 + 4 - 1 = 5.
  EXPECT_EQ(object.region.bottom, 5);
}

TEST(WindowObject, SupportObjectIsPinnedOffAndTextsAreCopies) {
  HuxWindowObject object(0, 0, 1, 1);
  // Written past the setter, so the next call must actively bring the flag back to 0 although it
  // is asked for 1.
  object.supportObject = 1;
  EXPECT_EQ(object.SetSupportObject(1), 0);
  EXPECT_EQ(object.supportObject, 0);
  // The setter answers 1, yet this class keeps no text, so the getter still gives null.
  EXPECT_EQ(object.SetText("x"), 1);
  EXPECT_EQ(object.GetText(), nullptr);
  // A writable array, so that changing it after the call shows whether the object kept a copy.
  char text[] = "context";
  EXPECT_STREQ(object.SetHelpContext(text), "context");
  text[0] = 'X';
  EXPECT_STREQ(object.helpContext, "context");
  EXPECT_EQ(object.SetHelpContext(nullptr), nullptr);
  EXPECT_EQ(object.SetQuickTip(nullptr), nullptr);
  EXPECT_STREQ(object.SetHelpObjectTip("bar"), "bar");
  EXPECT_EQ(HuxWindowObject::SetRepeatDelay(300), 300);
  // The delay belongs to the class, not to one object; left at 300 it would break the test of the
  // defaults when that runs later in the same process.
  EXPECT_EQ(HuxWindowObject::SetRepeatDelay(250), 250);
}

TEST(WindowObject, InheritedStatesAskTheAncestors) {
  StandInWindow window;
  HuxWindowObject object(0, 0, 1, 1);
  object.parent = &window;
  // The parent gets the opposite of the object's own defaults, so each answer shows whose state
  // was used. With 0 as second argument the object alone is asked, with 1 the parent counts too.
  window.disabled = window.noncurrent = 1;
  window.visible = window.automaticUpdate = 0;
  EXPECT_EQ(HuxWindowObject::IsDisabled(&object, 0), 0);
  EXPECT_EQ(HuxWindowObject::IsDisabled(&object, 1), 1);
  EXPECT_EQ(HuxWindowObject::IsAutomaticUpdate(&object, 0), 1);
  EXPECT_EQ(HuxWindowObject::IsAutomaticUpdate(&object, 1), 0);
  EXPECT_EQ(HuxWindowObject::IsNoncurrent(&object), 1);
  EXPECT_EQ(HuxWindowObject::IsVisible(&object), 0);
  EXPECT_EQ(object.GetRootWindow(), &window);
}

TEST(WindowObject, FindsByNumber) {
  HuxWindowObject object(0, 0, 1, 1);
  object.numberID = -3;
  EXPECT_EQ(object.FindByNumberID(-3), &object);
  EXPECT_EQ(object.FindByNumberID(3), nullptr);
}

// Names are compared whole; a path from the top goes to the window manager,
// and finds nothing while there is none.
struct Find {
  const char* name;
  const char* objectName;
  // The text the manager must receive, or null when it must not be asked at all.
  const char* asked;
  bool withManager;
  bool found;
};

// Both strings must be defined above kFinds, which keeps their c_str() pointers and is initialized
// after them in this file.
const std::string kLong(500, 'n');
const std::string kLongPath = "~" + std::string(499, 'n');

// Only a leading "~" makes a path: "dialog~ok" is a plain name that matches an object called
// exactly that, while "~Main~ok" fails without a manager even on an object of that very name. A
// null name matches only an object without a name.
const Find kFinds[] = {
    {"ok", "ok", nullptr, false, true},
    {"OK", "ok", nullptr, false, false},
    {"dialog~ok", "dialog", nullptr, false, false},
    {"dialog~ok", "dialog~ok", nullptr, false, true},
    {"a~~b", "a", nullptr, false, false},
    {"~Main~ok", "~Main~ok", nullptr, false, false},
    {"~Main~ok", "ok", "~Main~ok", true, true},
    {"~b", "a", "~b", true, true},
    {kLong.c_str(), kLong.c_str(), nullptr, false, true},
    {kLongPath.c_str(), "n", kLongPath.c_str(), true, true},
    {nullptr, nullptr, nullptr, false, true},
    {nullptr, "ok", nullptr, false, false},
};

class WindowObjectFind : public ::testing::TestWithParam<Find> {};

TEST_P(WindowObjectFind, FindsItselfOrAsksTheTop) {
  GlobalsScope globals;
  const Find& find = GetParam();
  HuxWindowObject object(0, 0, 1, 1);
  object.SetStringID(find.objectName);
  StandInWindow manager;
  // The manager gives this answer whatever it is asked, so "~b" finds an object named "a"; these
  // rows check the forwarding, not a search.
  manager.answer = &object;
  if (find.withManager) rootWindowManager = &manager;
  HuxWindowObject* found = object.FindByStringID(find.name);
  EXPECT_EQ(found, find.found ? &object : nullptr);
  if (find.asked != nullptr) {
    // Asserted, not expected, because the next line reads the first element.
    ASSERT_EQ(manager.askedNames.size(), 1u);
    EXPECT_EQ(manager.askedNames[0], find.asked) << "the whole text goes to the top";
  } else {
    EXPECT_TRUE(manager.askedNames.empty());
  }
}

// No name generator here: the names hold "~" or are null, which test names cannot take, so the
// rows go by their index.
INSTANTIATE_TEST_SUITE_P(Names, WindowObjectFind, ::testing::ValuesIn(kFinds));

TEST(WindowObject, TheWindowManagerDoesNotAskItselfForAPath) {
  GlobalsScope globals;
  HuxWindowObject manager(0, 0, 1, 1);
  // The object is itself the manager, so handing the path to the top would call the same method
  // again without end.
  rootWindowManager = &manager;
  EXPECT_EQ(manager.FindByStringID("~Main~ok"), nullptr);
}

struct Collation {
  const char* a;
  const char* b;
  int sign;
};

// Null counts as empty text, so it equals "" and sorts before "a". Byte 0xE9 is 233 unsigned and
// sorts after "z" at 122; as a signed char it would be -23 and sort before it.
const Collation kCollations[] = {
    {"", "a", -1}, {"a", "a", 0}, {"b", "a", 1}, {"\xE9", "z", 1}, {"a", "", 1},
    {nullptr, "a", -1}, {"", nullptr, 0}, {"ab", "a", 1}, {"A", "a", -1},
};

TEST(CollateCompare, OrdersUnsignedBytesAndEmptyTextFirst) {
  for (const Collation& c : kCollations) {
    int answer = CollateCompare(c.a, c.b);
    // Only the sign of the answer is fixed, so it is reduced to -1, 0 or 1: an answer of 7 gives 1
    // - 0 = 1, and -3 gives 0 - 1 = -1.
    int sign = (answer > 0) - (answer < 0);
    EXPECT_EQ(sign, c.sign) << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
  }
}

}  // namespace
