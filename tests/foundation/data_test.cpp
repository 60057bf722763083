/*
 * Checks the observer rows of HuxNotification and, through a small subclass, the naming, copying,
 * updating and deletion of HuxData. A row joins an object, an update function and flags; a notice
 * walks the rows in the order they were added and calls those whose flags admit its kind, 1 before
 * a read and 2 after a change. A data object sends the change notice when its outermost update
 * ends. Several tests let an observer change the rows from inside its own call, because the walk
 * must survive that. Default names come from one static counter shared by the data objects, so the
 * tests that set it must put it back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HuxData.hpp"
#include "foundation/HuxEvent.hpp"
#include "foundation/HuxNotification.hpp"

namespace {

// An observer that counts its notices and may act on the data object while
// it is being called.
struct Observer {
  // The notices in the order they came, so a test can check both how many there were and which
  // kinds.
  std::vector<int32_t> kinds;
  // Runs inside the notice, while the walk over the rows is still going on. Left empty, the
  // observer only records.
  std::function<void()> action;
};

int32_t Update(void* object, int32_t kind) {
  auto* observer = static_cast<Observer*>(object);
  // The kind is recorded before the action runs, so an action can read kinds.back() to learn which
  // notice it is in.
  observer->kinds.push_back(kind);
  if (observer->action) observer->action();
  return 0;
}

// Does the same as Update but has its own address. Rows are told apart by object and function
// together, so the tests need several functions for one observer.
int32_t OtherUpdate(void* object, int32_t kind) { return Update(object, kind); }
int32_t ThirdUpdate(void* object, int32_t kind) { return Update(object, kind); }

// Gives GetReadFunction something to answer; it reads nothing.
HuxData* ReadTestData(const char*, HuxDataPersistence*) { return nullptr; }

class TestData : public HuxData {
 public:
  int32_t value = 0;
  TestData() = default;
  // The base copy constructor must be named here. A copy constructor that leaves it out would
  // build the base afresh, and the copy would lose its numberID.
  TestData(const TestData& other) : HuxData(other), value(other.value) {}
  HuxData* Duplicate() const override { return new TestData(*this); }
  void Clear() override {
    // The change is made between BeginUpdate and EndUpdate, so observers hear of it once, when the
    // outermost update closes.
    BeginUpdate();
    value = 0;
    EndUpdate(1);
  }
  HuxDataReadFunction GetReadFunction() const override { return ReadTestData; }
};

// ---------------------------------------------------------------- rows

TEST(Notification, SameObjectAndFunctionMakeOneRow) {
  HuxNotification n;
  Observer a;
  EXPECT_EQ(n.AddObserver(&a, Update, 3), &a);
  // The row is already there, so this add changes nothing, not even its flags, yet still answers
  // the object.
  EXPECT_EQ(n.AddObserver(&a, Update, 1), &a);
  EXPECT_EQ(n.CountObservers(), 1);
  EXPECT_EQ(n.GetObserverFlags(&a), 3);  // the first add's flags stay
  n.AddObserver(&a, OtherUpdate, 3);
  // A null function makes a row of its own. It is never called but counts as an observer.
  n.AddObserver(&a, nullptr, 3);
  EXPECT_EQ(n.CountObservers(), 3);
}

TEST(Notification, NullObjectIsRefused) {
  HuxNotification n;
  Observer a;
  EXPECT_EQ(n.AddObserver(nullptr, Update, 3), nullptr);
  // The refusal comes before an array is allocated, so the list stays as it was.
  EXPECT_EQ(n.observers, nullptr);
  n.AddObserver(&a, Update, 3);
  n.AddObserver(nullptr, Update, 3);
  EXPECT_EQ(n.CountObservers(), 1);
}

TEST(Notification, ArrayGrowsAtFifthAndTenthAndKeepsOrder) {
  HuxNotification n;
  Observer o[12];
  std::vector<int> grewAt;
  HuxObserverStruct* before = nullptr;
  for (int i = 0; i < 12; ++i) {
    n.AddObserver(&o[i], Update, i);
    // The first add is left out, since it creates the array and does not grow it.
    if (i > 0 && n.observers != before) grewAt.push_back(i + 1);
    before = n.observers;
  }
  // Room is taken five rows at a time, and one place is kept for the end row. Four observers fit
  // into five places, so the fifth add needs ten places and the tenth add fifteen.
  EXPECT_EQ(grewAt, (std::vector<int>{5, 10}));
  ASSERT_EQ(n.CountObservers(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(n.observers[i].object, &o[i]);
    EXPECT_EQ(n.observers[i].flags, i);
  }
  // The row after the last has a null object and function, which marks the end of the list.
  EXPECT_EQ(n.observers[12].object, nullptr);
  EXPECT_EQ(n.observers[12].function, nullptr);
}

struct RemoveCase {
  const char* name;
  int object;  // index into the observers, 3 is one that was never added
  HuxUpdateFunction function;
  // The object of the row that moved into the removed row's place. It is null when the last row
  // was removed, but also when nothing matched, so the answer alone does not tell these two apart.
  int answer;  // index of the object answered, -1 for null
  std::vector<std::pair<int, HuxUpdateFunction>> left;
};

TEST(Notification, RemoveObserverTable) {
  // Rows before each case: a/Update, b/Update, a/OtherUpdate, c/Update.
  const RemoveCase cases[] = {
      {"by function", 0, OtherUpdate, 2, {{0, Update}, {1, Update}, {2, Update}}},
      {"first of object", 0, nullptr, 1, {{1, Update}, {0, OtherUpdate}, {2, Update}}},
      {"last row", 2, Update, -1, {{0, Update}, {1, Update}, {0, OtherUpdate}}},
      {"unknown object", 3, nullptr, -1, {{0, Update}, {1, Update}, {0, OtherUpdate}, {2, Update}}},
      {"other function", 0, ThirdUpdate, -1,
       {{0, Update}, {1, Update}, {0, OtherUpdate}, {2, Update}}},
  };
  for (const RemoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Observer o[4];
    HuxNotification n;
    n.AddObserver(&o[0], Update, 3);
    n.AddObserver(&o[1], Update, 3);
    n.AddObserver(&o[0], OtherUpdate, 3);
    n.AddObserver(&o[2], Update, 3);
    // Without a function the first row of the object goes: removing o[0] takes row 0, b moves up,
    // and b is answered. With OtherUpdate row 2 goes and c is answered.
    void* answer = n.RemoveObserver(&o[c.object], c.function);
    EXPECT_EQ(answer, c.answer < 0 ? nullptr : &o[c.answer]);
    ASSERT_EQ(n.CountObservers(), static_cast<int32_t>(c.left.size()));
    // The remaining rows must have closed up without a change of order, since notices follow that
    // order.
    for (size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(n.observers[i].object, &o[c.left[i].first]);
      EXPECT_EQ(n.observers[i].function, c.left[i].second);
    }
  }
}

TEST(Notification, RemovingOnlyObserverFreesArray) {
  HuxNotification n;
  Observer a;
  EXPECT_EQ(n.RemoveObserver(&a, nullptr), nullptr);  // no array yet
  n.AddObserver(&a, Update, 3);
  EXPECT_EQ(n.RemoveObserver(&a, Update), nullptr);
  // The array is freed with its last row, so an empty list is a null pointer again.
  EXPECT_EQ(n.observers, nullptr);
  EXPECT_EQ(n.CountObservers(), 0);
  // With no array the notice answers 1, meaning that no walk took place.
  EXPECT_EQ(n.NotifyChanged(nullptr), 1);
  EXPECT_TRUE(a.kinds.empty());
  // The array comes back with room for five.
  n.AddObserver(&a, Update, 3);
  EXPECT_EQ(n.CountObservers(), 1);
}

TEST(Notification, ObserverFlagsOfFirstRow) {
  HuxNotification n;
  Observer a, b;
  EXPECT_EQ(n.GetObserverFlags(&a), 0);
  // Setting flags on an object that has no row adds none and answers 0.
  EXPECT_EQ(n.SetObserverFlags(&a, 2), 0);
  n.AddObserver(&a, Update, 1);
  n.AddObserver(&a, OtherUpdate, 2);
  EXPECT_EQ(n.GetObserverFlags(&a), 1);
  EXPECT_EQ(n.SetObserverFlags(&a, 0), 0);
  EXPECT_EQ(n.GetObserverFlags(&a), 0);
  // Both rows belong to the same object, but reading and setting flags by object reach only the
  // first of them.
  EXPECT_EQ(n.observers[1].flags, 2);  // only the first row changes
  EXPECT_EQ(n.GetObserverFlags(&b), 0);
  EXPECT_EQ(n.SetObserverFlags(&b, 3), 0);
  EXPECT_EQ(n.SetNotificationFlags(1), 1);
  EXPECT_EQ(n.notificationFlags, 1);
}

// ---------------------------------------------------------------- delivery

TEST(Notification, RowFlagsSelectTheKinds) {
  struct Case {
    int32_t rowFlags;
    bool beforeRead;  // called by NotifyBeforeRead
    bool changed;     // called by NotifyChanged
  };
  // Bit 1 admits the notice before a read and bit 2 the one after a change, so 3 takes both and 0
  // keeps a row silent.
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowFlags);
    HuxNotification n;
    Observer a;
    n.AddObserver(&a, Update, c.rowFlags);
    // The answer is 0 even when no row takes the notice, as with flags 0. It tells that the walk
    // was made, not that an observer was called.
    EXPECT_EQ(n.NotifyBeforeRead(nullptr), 0);
    EXPECT_EQ(a.kinds, c.beforeRead ? std::vector<int32_t>{1} : std::vector<int32_t>{});
    a.kinds.clear();
    EXPECT_EQ(n.NotifyChanged(nullptr), 0);
    EXPECT_EQ(a.kinds, c.changed ? std::vector<int32_t>{2} : std::vector<int32_t>{});
  }
}

TEST(Notification, ObjectArgumentSelectsItsRowsAndOrderIsKept) {
  HuxNotification n;
  std::vector<void*> order;
  Observer a, b;
  a.action = [&] { order.push_back(&a); };
  b.action = [&] { order.push_back(&b); };
  n.AddObserver(&a, Update, 3);
  n.AddObserver(&b, Update, 3);
  n.AddObserver(&a, OtherUpdate, 3);
  n.AddObserver(&b, nullptr, 3);  // a row without function is never called

  // An object given as argument limits the notice to its rows, here both rows of a and none of b.
  EXPECT_EQ(n.NotifyChanged(&a), 0);
  EXPECT_EQ(order, (std::vector<void*>{&a, &a}));
  EXPECT_TRUE(b.kinds.empty());
  order.clear();
  EXPECT_EQ(n.NotifyChanged(nullptr), 0);
  EXPECT_EQ(order, (std::vector<void*>{&a, &b, &a}));
}

TEST(Notification, ClearedGuardBitStopsThatKind) {
  HuxNotification n;
  Observer a;
  n.AddObserver(&a, Update, 3);
  // Leaves only bit 1 set in the guard flags of the list, so change notices are turned away with 1
  // while notices before a read still pass.
  n.SetNotificationFlags(1);
  EXPECT_EQ(n.NotifyChanged(nullptr), 1);
  EXPECT_EQ(n.NotifyBeforeRead(nullptr), 0);
  EXPECT_EQ(a.kinds, (std::vector<int32_t>{1}));
}

TEST(Notification, SameKindFromInsideAnswersOneOtherKindIsDelivered) {
  HuxNotification n;
  Observer a, b;
  std::vector<int32_t> inner;
  // While the change notice runs, its guard bit is off. Asking for the same kind again answers 1
  // and calls nobody, which prevents endless recursion; the other kind still has its guard bit and
  // reaches b at once.
  a.action = [&] {
    if (a.kinds.back() == 2) {
      inner.push_back(n.NotifyChanged(nullptr));
      inner.push_back(n.NotifyBeforeRead(&b));
    }
  };
  n.AddObserver(&a, Update, 3);
  n.AddObserver(&b, Update, 3);
  EXPECT_EQ(n.NotifyChanged(nullptr), 0);
  EXPECT_EQ(inner, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(a.kinds, (std::vector<int32_t>{2}));
  // The inner notice reaches b before the outer walk gets to its row, hence 1 comes before 2.
  EXPECT_EQ(b.kinds, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(n.notificationFlags, 3);  // both guards set again
  EXPECT_EQ(n.NotifyChanged(nullptr), 0);
}

// Update functions that change the rows during a walk: the walk must not
// read freed rows, skip a row or call a removed one.
TEST(NotificationWalk, ObserverRemovesItself) {
  HuxNotification n;
  Observer o[5];
  for (Observer& x : o) n.AddObserver(&x, Update, 3);  // grows at the fifth
  // Removing row 1 moves the later rows down, so o[2] now stands where the walk already is. A walk
  // that simply stepped on would miss it, and the count of one call each would fail.
  o[1].action = [&] { n.RemoveObserver(&o[1], Update); };
  EXPECT_EQ(n.NotifyChanged(nullptr), 0);
  for (Observer& x : o) EXPECT_EQ(x.kinds.size(), 1u);
  EXPECT_EQ(n.CountObservers(), 4);
}

TEST(NotificationWalk, ObserverRemovesLaterOne) {
  HuxNotification n;
  Observer o[3];
  for (Observer& x : o) n.AddObserver(&x, Update, 3);
  // o[1] is removed before its turn and must not be called, while o[2], which moves into its
  // place, must be.
  o[0].action = [&] { n.RemoveObserver(&o[1], nullptr); };
  n.NotifyChanged(nullptr);
  EXPECT_EQ(o[0].kinds.size(), 1u);
  EXPECT_TRUE(o[1].kinds.empty());
  EXPECT_EQ(o[2].kinds.size(), 1u);
}

TEST(NotificationWalk, OnlyObserverRemovesItselfAndFreesArray) {
  HuxNotification n;
  Observer a;
  // The array is freed while the walk is still under way, so the walk has to notice this and end
  // without touching the old rows.
  a.action = [&] { n.RemoveObserver(&a, nullptr); };
  n.AddObserver(&a, Update, 3);
  EXPECT_EQ(n.NotifyChanged(nullptr), 0);
  EXPECT_EQ(n.observers, nullptr);
  EXPECT_EQ(a.kinds.size(), 1u);
}

TEST(NotificationWalk, ObserverRemovesAll) {
  HuxNotification n;
  Observer o[3];
  for (Observer& x : o) n.AddObserver(&x, Update, 3);
  // The first observer empties the list, so the two after it must not be called although they were
  // there when the notice began.
  o[0].action = [&] { n.RemoveAllObservers(); };
  n.NotifyChanged(nullptr);
  EXPECT_EQ(o[0].kinds.size(), 1u);
  EXPECT_TRUE(o[1].kinds.empty());
  EXPECT_TRUE(o[2].kinds.empty());
}

TEST(NotificationWalk, ObserverAddsEnoughToMoveArray) {
  HuxNotification n;
  Observer o[3];
  Observer added[12];
  for (Observer& x : o) n.AddObserver(&x, Update, 3);
  o[0].action = [&] {
    // Twelve more rows after three make 15, so the array is replaced several times inside one
    // call. A walk holding a pointer into the old array would read freed memory.
    for (Observer& x : added) n.AddObserver(&x, Update, 3);
  };
  // The rows added take new arrays. Their addresses prove nothing: a later
  // one may be given the place an earlier one was freed from.
  n.NotifyChanged(nullptr);
  // The rows present at the start are each called once, whatever moves happen in between.
  for (Observer& x : o) EXPECT_EQ(x.kinds.size(), 1u);
  EXPECT_EQ(n.CountObservers(), 15);
  // Rows added during the walk hear the next notice.
  o[0].action = nullptr;
  n.NotifyChanged(nullptr);
  // Exactly one notice after two walks shows that the first walk did not go on to the rows added
  // during it.
  for (Observer& x : added) EXPECT_EQ(x.kinds.size(), 1u);
}

TEST(NotificationWalk, FlagsChangedByEarlierObserverApply) {
  HuxNotification n;
  Observer a, b;
  // The flags of b are read when its turn comes, not when the walk begins. With 1 it no longer
  // takes change notices, so it is not called.
  a.action = [&] { n.SetObserverFlags(&b, 1); };
  n.AddObserver(&a, Update, 3);
  n.AddObserver(&b, Update, 3);
  n.NotifyChanged(nullptr);
  EXPECT_TRUE(b.kinds.empty());
}

// ---------------------------------------------------------------- data

class Data : public ::testing::Test {
 protected:
  // The counter is static and outlives each test, so it is saved here and put back in TearDown.
  void SetUp() override { savedCounter = HuxData::dataStringCounter; }
  void TearDown() override { HuxData::dataStringCounter = savedCounter; }
  int32_t savedCounter = 0;
};

TEST_F(Data, NewObjectState) {
  HuxData::dataStringCounter = 0;
  TestData d;
  EXPECT_STREQ(d.stringID, "HuxData0");
  EXPECT_EQ(d.numberID, 0);
  EXPECT_EQ(d.error, 0);
  EXPECT_EQ(d.updateLevel, 0);
  EXPECT_EQ(d.destroyable, 1);
  EXPECT_EQ(d.observers, nullptr);
  EXPECT_EQ(d.notificationFlags, 3);
}

TEST_F(Data, DefaultNames) {
  struct Case {
    int32_t counter;
    std::vector<std::string> names;
  };
  // After INT32_MAX the counter starts again at 0 and does not go negative, so names never carry a
  // minus sign. The case from 9 to 10 covers the number growing by a digit.
  const Case cases[] = {
      {0, {"HuxData0", "HuxData1", "HuxData2"}},
      {9, {"HuxData9", "HuxData10"}},
      {INT32_MAX, {"HuxData2147483647", "HuxData0", "HuxData1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    HuxData::dataStringCounter = c.counter;
    for (const std::string& name : c.names) EXPECT_EQ(HuxData::NewDataStringID(), name);
  }
}

TEST_F(Data, CopyGetsFreshNameAndNoObservers) {
  TestData source;
  source.SetStringID("Source");
  source.SetNumberID(7);
  source.SetError(5);
  source.destroyable = 0;
  source.value = 42;
  // The source is left in the middle of an update, with an error, a cleared destroyable flag and
  // an observer. Each of these differs from the state of a new object, so the checks below show
  // what the copy does not take over.
  source.BeginUpdate();
  Observer a;
  source.AddObserver(&a, Update, 3);

  HuxData::dataStringCounter = 12;
  TestData copy(source);
  EXPECT_STREQ(copy.stringID, "HuxData12");
  // The number is carried over, unlike the name: each copy draws a fresh name from the counter, 12
  // here and 13 for the duplicate below.
  EXPECT_EQ(copy.numberID, 7);
  EXPECT_EQ(copy.error, 0);
  EXPECT_EQ(copy.updateLevel, 0);
  EXPECT_EQ(copy.destroyable, 1);
  EXPECT_EQ(copy.observers, nullptr);
  EXPECT_EQ(copy.value, 42);

  // Duplicate answers a new object that the caller must delete.
  HuxData* duplicate = source.Duplicate();
  EXPECT_STREQ(duplicate->stringID, "HuxData13");
  delete duplicate;
}

TEST_F(Data, OnlyOutermostEndUpdateNotifies) {
  TestData d;
  Observer a;
  d.AddObserver(&a, Update, 3);
  // BeginUpdate answers the new depth and EndUpdate the depth that is left. The notice goes out
  // only when that reaches 0.
  EXPECT_EQ(d.BeginUpdate(), 1);
  EXPECT_EQ(d.BeginUpdate(), 2);
  EXPECT_EQ(d.EndUpdate(1), 1);
  EXPECT_TRUE(a.kinds.empty());
  EXPECT_EQ(d.EndUpdate(1), 0);
  EXPECT_EQ(a.kinds, (std::vector<int32_t>{2}));

  a.kinds.clear();
  d.BeginUpdate();
  // An argument of 0 closes the update without a notice, even at the outermost level.
  EXPECT_EQ(d.EndUpdate(0), 0);
  EXPECT_TRUE(a.kinds.empty());
}

TEST_F(Data, Identity) {
  TestData d;
  // TestData does not override these methods, so it answers with the number and name of HuxData.
  EXPECT_EQ(d.GetClassID(), 3100);
  EXPECT_STREQ(d.GetClassName(), "HuxData");
  const struct {
    int16_t id;
    bool isA;
  } ids[] = {{3100, true}, {0, true}, {3101, false}, {3117, false}, {1, false}, {-1, false}};
  for (const auto& c : ids) EXPECT_EQ(d.IsA(c.id), c.isA) << c.id;
  EXPECT_TRUE(d.IsAByName(HuxData::className));
  EXPECT_TRUE(d.IsAByName(HuxElement::className));
  char copy[sizeof "HuxData"];
  // The copy has the same letters at another address. It is refused because class names are
  // compared by pointer, not by text.
  std::memcpy(copy, HuxData::className, sizeof copy);
  EXPECT_FALSE(d.IsAByName(copy));
}

TEST_F(Data, FindByIdentifiersAnswersItselfOrNull) {
  TestData d;
  d.SetNumberID(4);
  d.SetStringID("Total");
  EXPECT_EQ(d.FindByNumberID(4), &d);
  EXPECT_EQ(d.FindByNumberID(5), nullptr);
  EXPECT_EQ(d.FindByStringID("Total"), &d);
  // The text must match exactly, upper and lower case included.
  EXPECT_EQ(d.FindByStringID("total"), nullptr);
}

TEST_F(Data, HandleEventAnswersEventType) {
  TestData d;
  for (int32_t type : {517, -34, 0}) {
    // An event that the object does not deal with comes back as its own type, for negative values
    // and 0 as well.
    HuxEventStruct event(type, 7u);
    EXPECT_EQ(d.HandleEvent(event), type);
  }
}

TEST_F(Data, SetErrorAndDeletingObservedObject) {
  auto* d = new TestData;
  EXPECT_EQ(d->SetError(-3), -3);
  EXPECT_EQ(d->error, -3);
  Observer a;
  d->AddObserver(&a, Update, 3);
  // Deleting through the base pointer relies on a virtual destructor; without one the parts of the
  // derived class would not be destroyed properly.
  HuxElement* asElement = d;
  delete asElement;  // frees the rows without telling the observers
  EXPECT_TRUE(a.kinds.empty());
}

TEST_F(Data, DeleteIfUnusedTakesOnlyDestroyableObjectsNobodyObserves) {
  // Counts deletions through a pointer to a variable of the test, which can still be read once the
  // object itself is gone.
  struct Counted : TestData {
    int* deletions;
    explicit Counted(int* deletions) : deletions(deletions) {}
    ~Counted() override { ++*deletions; }
  };
  struct Case {
    const char* what;
    uint8_t destroyable;
    bool shown;      // a window's row with its update function
    bool keeperRow;  // an owner's row without one
    bool deleted;
  };
  // Only an object with its destroyable flag set and no rows at all is deleted. An owner can
  // therefore hold an object with a row that has no update function: it gets no calls, but it
  // counts.
  const Case cases[] = {
      {"destroyable, unobserved", 1, false, false, true},
      {"kept by its owner's flag", 0, false, false, false},
      {"still shown by a window", 1, true, false, false},
      {"kept by its owner's row", 1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int deletions = 0;
    auto* data = new Counted(&deletions);
    data->destroyable = c.destroyable;
    Observer window;
    // Only the address is used, to tell the row apart, so a plain int will do; with a null
    // function nothing ever reads it as an observer.
    int owner = 0;
    if (c.shown) data->AddObserver(&window, Update, 3);
    if (c.keeperRow) data->AddObserver(&owner, nullptr, 3);
    EXPECT_EQ(HuxData::DeleteIfUnused(data), c.deleted);
    EXPECT_EQ(deletions, c.deleted ? 1 : 0);
    // The objects that were kept still belong to the test. A plain delete heeds neither the flag
    // nor the rows.
    if (!c.deleted) delete data;
  }
  // A null pointer is accepted and answers false, since nothing was deleted.
  EXPECT_FALSE(HuxData::DeleteIfUnused(nullptr));
}

}  // namespace
