// The walks over a window's children and support objects: list order, each
// list apart, typed objects, and a table of windows changed by the body of
// the walk (the current object taken out or deleted, objects added before,
// right after and beyond the next one).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "objects/HuxObjectRange.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

namespace {

// Builds small windows of named objects, edits the child list from inside a range-based for loop,
// and compares the names the walk reached with the names left in the list. The parameterised test
// plays one table row at a time: when its walk first reaches the row's object, the row's function
// edits the window, and the walk then runs to its end. The expected names rest on one rule: the
// walk takes the next object before the body runs, so the body may delete the current one. The
// fixture tests after it cover the two lists side by side and walks typed as the derived class.
class Named : public HuxWindowObject {
 public:
  // The flag is written to the field, since a window object's own setter keeps it at 0. It has to
  // be set before Add, because it decides which of the window's two lists receives the object.
  explicit Named(const char* name, uint8_t support = 0) : HuxWindowObject(0, 0, 1, 1) {
    SetStringID(name);
    supportObject = support;
  }
  HuxWindowObject* Duplicate() const override { return new Named(*this); }
  // Declared here and not in the base class, so counting it without a cast works only if the typed
  // walk really yields Named pointers.
  int32_t visits = 0;
};

// Copies each name into a string, so the result stays valid whatever later happens to the objects.
// Objects passed here need a name, as a string can't be built from null.
std::vector<std::string> Names(HuxObjectRange<> objects) {
  std::vector<std::string> names;
  for (HuxWindowObject* object : objects) names.push_back(object->stringID);
  return names;
}

// Finds the first child of that name, or gives null. The rows pass the result to Add as the
// position, and the new object lands in front of it: x added at d gives c, x, d.
HuxWindowObject* Child(HuxWindow& window, const char* name) {
  for (HuxWindowObject* child : window.Children())
    if (std::string(child->stringID) == name) return child;
  return nullptr;
}

// What the body does to the window when the walk reaches the object named
// at; what it takes out without deleting goes to kept.
using Change = void (*)(HuxWindow& window, HuxWindowObject* current,
                        std::vector<std::unique_ptr<HuxWindowObject>>& kept);

struct WalkCase {
  const char* what;
  const char* at;
  // A plain function pointer, so the lambdas in the table can't capture anything; what they need
  // comes in as arguments.
  Change change;
  std::vector<std::string> walked;
  std::vector<std::string> after;
};

// The test framework finds this by argument lookup and prints the sentence where it would
// otherwise dump the bytes of the row.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

// At b the walk already holds c. An x put before d comes after c and is met, giving a, b, c, x, d;
// an x put before c falls between b and the held c and is passed over. At d the held next is null,
// so an e appended then is missed. When b is taken out and appended, the walk goes c, d and meets
// b a second time.
const WalkCase kWalkCases[] = {
    {"nothing changes: the list's order", "a", [](HuxWindow&, HuxWindowObject*, auto&) {},
     {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
    {"the current object taken out: the walk goes on with the next", "b",
     [](HuxWindow& window, HuxWindowObject* current, auto& kept) { kept.emplace_back(window.Subtract(current)); },
     {"a", "b", "c", "d"}, {"a", "c", "d"}},
    {"the current object deleted", "b",
     [](HuxWindow& window, HuxWindowObject* current, auto&) { delete window.Subtract(current); },
     {"a", "b", "c", "d"}, {"a", "c", "d"}},
    {"the first object deleted", "a",
     [](HuxWindow& window, HuxWindowObject* current, auto&) { delete window.Subtract(current); },
     {"a", "b", "c", "d"}, {"b", "c", "d"}},
    {"the last object deleted ends the walk", "d",
     [](HuxWindow& window, HuxWindowObject* current, auto&) { delete window.Subtract(current); },
     {"a", "b", "c", "d"}, {"a", "b", "c"}},
    {"an object added at the end is walked", "a",
     [](HuxWindow& window, HuxWindowObject*, auto&) { window.Add(new Named("e")); },
     {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
    {"an object added beyond the next one is walked", "b",
     [](HuxWindow& window, HuxWindowObject*, auto&) { window.Add(new Named("x"), Child(window, "d")); },
     {"a", "b", "c", "x", "d"}, {"a", "b", "c", "x", "d"}},
    {"an object added right after the current one is not: the next was taken", "b",
     [](HuxWindow& window, HuxWindowObject*, auto&) { window.Add(new Named("x"), Child(window, "c")); },
     {"a", "b", "c", "d"}, {"a", "b", "x", "c", "d"}},
    {"an object added before the current one is not walked", "c",
     [](HuxWindow& window, HuxWindowObject*, auto&) { window.Add(new Named("x"), Child(window, "a")); },
     {"a", "b", "c", "d"}, {"x", "a", "b", "c", "d"}},
    {"nothing added at the last object is walked", "d",
     [](HuxWindow& window, HuxWindowObject*, auto&) { window.Add(new Named("e")); },
     {"a", "b", "c", "d"}, {"a", "b", "c", "d", "e"}},
    {"the current object taken out and added again at the end is walked again", "b",
     [](HuxWindow& window, HuxWindowObject* current, auto&) { window.Add(window.Subtract(current)); },
     {"a", "b", "c", "d", "b"}, {"a", "c", "d", "b"}},
};

class ObjectRangeWalks : public objecttest::ObjectTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ObjectRangeWalks, WalksWhatTheBodyLeavesAndAdds) {
  const WalkCase& c = GetParam();
  HuxWindow window(0, 0, 20, 10);
  for (const char* name : {"a", "b", "c", "d"}) window.Add(new Named(name));
  // A support object is present in each case, to show that neither the walk nor the edits to the
  // children touch the other list.
  window.Add(new Named("border", 1));
  // Lives outside the loop, so an object that was taken out but not deleted stays alive until the
  // walk is over.
  std::vector<std::unique_ptr<HuxWindowObject>> kept;
  std::vector<std::string> walked;
  bool changed = false;
  for (HuxWindowObject* child : window.Children()) {
    // The name is copied before the change runs, because the change may delete the child; nothing
    // reads child after that call.
    walked.push_back(child->stringID);
    // The change is made once only. In the row that appends b again the walk returns to b, and
    // without the flag it would be moved to the end again and again, with no end to the loop.
    if (changed || walked.back() != c.at) continue;
    changed = true;
    c.change(window, child, kept);
  }
  // Catches a row whose object is never reached, which would otherwise test nothing but a plain
  // walk.
  EXPECT_TRUE(changed) << c.what;
  EXPECT_EQ(walked, c.walked) << c.what;
  EXPECT_EQ(Names(window.Children()), c.after) << c.what;
  EXPECT_EQ(Names(window.SupportObjects()), std::vector<std::string>{"border"}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Changes, ObjectRangeWalks, ::testing::ValuesIn(kWalkCases));

using ObjectRange = objecttest::ObjectTest;

TEST_F(ObjectRange, WalksTheChildrenAndTheSupportObjectsApartInListOrder) {
  HuxWindow window(0, 0, 20, 10);
  EXPECT_TRUE(Names(window.Children()).empty());
  EXPECT_TRUE(Names(window.SupportObjects()).empty());
  window.Add(new Named("b"));
  window.Add(new Named("title", 1));
  window.Add(new Named("a"), Child(window, "b"));
  // The first support object is title at this point, so border goes in front of it although it was
  // added later. The cast is needed because the list's first pointer has a more general type.
  window.Add(new Named("border", 1), static_cast<HuxWindowObject*>(window.supportObjects.first));
  window.Add(new Named("c"));
  EXPECT_EQ(Names(window.Children()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Names(window.SupportObjects()), (std::vector<std::string>{"border", "title"}));
  // Any list of window objects walks the same way.
  EXPECT_EQ(Names(HuxObjectRange<>(window.supportObjects)), (std::vector<std::string>{"border", "title"}));
}

TEST_F(ObjectRange, GivesTheChildrenAsTheClassTheListHolds) {
  HuxWindow window(0, 0, 20, 10);
  for (const char* name : {"a", "b"}) window.Add(new Named(name));
  // Two rounds show that each call starts a fresh walk at the head of the list; a count of 2 means
  // one visit per round.
  for (int round = 0; round < 2; ++round)
    for (Named* child : window.Children<Named>()) ++child->visits;
  for (HuxWindowObject* child : window.Children()) EXPECT_EQ(static_cast<Named*>(child)->visits, 2);
}

}  // namespace
