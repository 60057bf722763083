// The persistence's tables with many rows: every row found by name (and, in
// the class tables, by identifier) after thousands of adds, after removals in
// between and after the table was cleared, each lookup answering the row a
// walk through the table in its order would find first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence_test_support.hpp"
#include "foundation/HuxObjectPersistence.hpp"

namespace {

using persisttest::Names;

std::string Name(int i) { return "Object" + std::to_string(i); }

// Names that lead to the wrong object, or to one when none is held; and, for
// every tenth object (finding a name by its object walks the table), objects
// that lead to the wrong name.
int Misses(const HuxObjectPersistence& p, const std::vector<int>& objects, const std::vector<bool>& held) {
  int misses = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    const std::string name = Name(static_cast<int>(i));
    void* object = const_cast<int*>(&objects[i]);
    misses += p.GetUserObject(name.c_str()) != (held[i] ? object : nullptr);
    if (i % 10 != 0) continue;
    const char* found = p.GetUserObjectName(object);
    misses += held[i] ? found == nullptr || found != name : found != nullptr;
  }
  return misses;
}

// The rows after a removed one move up a place: each name must still lead to
// its own row, also in a copy, after names come back and after a clear.
TEST(PersistenceTable, ThousandsOfNamesLeadToTheirOwnRowsThroughRemovals) {
  constexpr int kCount = 3000;
  std::vector<int> objects(kCount);
  std::vector<bool> held(kCount, true);
  HuxObjectPersistence p;
  std::vector<std::string> order;
  for (int i = 0; i < kCount; ++i) {
    p.AddUserObject(Name(i).c_str(), &objects[i]);
    order.push_back(Name(i));
  }
  EXPECT_EQ(Misses(p, objects, held), 0);

  // Every third row, the first and the last included, from the back and
  // from the front alternately.
  std::vector<int> removed;
  for (int i = 0; i < kCount; i += 3) removed.push_back(i);
  removed.push_back(kCount - 1);
  for (size_t k = 0; k < removed.size(); ++k) {
    int i = k % 2 == 0 ? removed[k / 2] : removed[removed.size() - 1 - k / 2];
    if (!held[i]) continue;
    EXPECT_TRUE(p.RemoveUserObject(Name(i).c_str())) << i;
    held[i] = false;
  }
  std::vector<std::string> kept;
  for (int i = 0; i < kCount; ++i)
    if (held[i]) kept.push_back(Name(i));
  EXPECT_EQ(Names(p.userObjects), kept);
  EXPECT_EQ(Misses(p, objects, held), 0);
  EXPECT_FALSE(p.RemoveUserObject(Name(0).c_str()));

  // Names that come back go to the end.
  for (int i : {3, 0, 2997}) {
    p.AddUserObject(Name(i).c_str(), &objects[i]);
    held[i] = true;
    kept.push_back(Name(i));
  }
  EXPECT_EQ(Names(p.userObjects), kept);
  EXPECT_EQ(Misses(p, objects, held), 0);

  HuxObjectPersistence copy(p);
  EXPECT_EQ(Names(copy.userObjects), kept);
  EXPECT_EQ(Misses(copy, objects, held), 0);

  p.ClearUserObjects();
  EXPECT_EQ(Misses(p, objects, std::vector<bool>(kCount, false)), 0);
  p.AddUserObject(Name(7).c_str(), &objects[7]);
  EXPECT_EQ(p.GetUserObject(Name(7).c_str()), &objects[7]);
  EXPECT_EQ(Names(p.userObjects), std::vector<std::string>{Name(7)});
  EXPECT_EQ(Misses(copy, objects, held), 0) << "the copy has tables of its own";
}

HuxData* DataA(const char*, HuxDataPersistence*) { return nullptr; }
HuxData* DataB(const char*, HuxDataPersistence*) { return nullptr; }
HuxData* DataC(const char*, HuxDataPersistence*) { return nullptr; }
HuxElement* ObjectA(const char*, HuxObjectPersistence*) { return nullptr; }
HuxElement* ObjectB(const char*, HuxObjectPersistence*) { return nullptr; }
HuxElement* ObjectC(const char*, HuxObjectPersistence*) { return nullptr; }

// Two tables of classes behind one interface: which of the functions A, B
// and C a lookup answers (-1 for none).
struct ClassTable {
  const char* what;
  void (*add)(HuxObjectPersistence&, const char* name, int16_t id, int which);
  int (*find)(const HuxObjectPersistence&, int16_t id, const char* name);
  bool (*remove)(HuxObjectPersistence&, int16_t id, const char* name);
};

template <typename Function>
int Which(Function found, Function a, Function b, Function c) {
  return found == nullptr ? -1 : found == a ? 0 : found == b ? 1 : found == c ? 2 : 3;
}

const ClassTable kClassTables[] = {
    {"data classes",
     [](HuxObjectPersistence& p, const char* name, int16_t id, int which) {
       const HuxDataReadFunction functions[] = {DataA, DataB, DataC};
       p.AddDataClass(name, id, functions[which]);
     },
     [](const HuxObjectPersistence& p, int16_t id, const char* name) {
       return Which<HuxDataReadFunction>(p.GetDataReadFunction(id, name), DataA, DataB, DataC);
     },
     [](HuxObjectPersistence& p, int16_t id, const char* name) { return p.RemoveDataClass(id, name); }},
    {"object classes",
     [](HuxObjectPersistence& p, const char* name, int16_t id, int which) {
       const HuxObjectReadFunction functions[] = {ObjectA, ObjectB, ObjectC};
       p.AddObjectClass(name, id, functions[which]);
     },
     [](const HuxObjectPersistence& p, int16_t id, const char* name) {
       return Which<HuxObjectReadFunction>(p.GetObjectReadFunction(id, name), ObjectA, ObjectB, ObjectC);
     },
     [](HuxObjectPersistence& p, int16_t id, const char* name) { return p.RemoveObjectClass(id, name); }},
};

// Two rows may share an identifier; a lookup by identifier or name answers
// the first row that has either, also when the rows before it go.
TEST(PersistenceTable, ALookupAnswersTheFirstRowWithTheIdentifierOrTheName) {
  for (const ClassTable& t : kClassTables) {
    SCOPED_TRACE(t.what);
    HuxObjectPersistence p;
    for (int i = 0; i < 300; ++i) t.add(p, ("Before" + std::to_string(i)).c_str(), static_cast<int16_t>(2000 + i), 2);
    t.add(p, "First", 5, 0);
    t.add(p, "Second", 5, 1);
    t.add(p, "Third", 6, 2);
    for (int i = 0; i < 300; ++i) t.add(p, ("After" + std::to_string(i)).c_str(), static_cast<int16_t>(3000 + i), 0);
    struct Case {
      int16_t id;
      const char* name;
      int answer;
    };
    const Case cases[] = {
        {5, nullptr, 0}, {6, "Second", 1}, {5, "Third", 0},  {0, "Third", 2},      {7, "Second", 1},
        {0, "Before7", 2}, {3299, nullptr, 0}, {2000, "After0", 2}, {0, "Fourth", -1},
    };
    for (const Case& c : cases)
      EXPECT_EQ(t.find(p, c.id, c.name), c.answer) << c.id << " " << (c.name ? c.name : "(null)");
    EXPECT_STREQ(p.GetClassNameOf(5), "First");

    EXPECT_TRUE(t.remove(p, 0, "First"));
    EXPECT_EQ(t.find(p, 5, nullptr), 1);
    EXPECT_STREQ(p.GetClassNameOf(5), "Second");
    EXPECT_TRUE(t.remove(p, 5, nullptr));
    EXPECT_EQ(t.find(p, 5, nullptr), -1);
    EXPECT_EQ(p.GetClassNameOf(5), nullptr);
    EXPECT_EQ(t.find(p, 6, nullptr), 2);
    EXPECT_STREQ(p.GetClassNameOf(3299), "After299");
    EXPECT_STREQ(p.GetClassNameOf(2000), "Before0");
  }
}

// A name given twice keeps the place (and, for a class, the identifier) of
// its first row and takes the value of the last.
TEST(PersistenceTable, ARepeatedNameKeepsItsFirstRowAndTakesTheLastValue) {
  int a = 0, b = 0;
  const HuxNameStruct objects[] = {{"a", &a}, {"b", &b}, {"a", &b}, {}};
  HuxObjectPersistence p;
  p.SetUserObjectTable(objects);
  EXPECT_EQ(Names(p.userObjects), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p.GetUserObject("a"), &b);
  EXPECT_STREQ(p.GetUserObjectName(&b), "a") << "the first row with the object";

  const HuxReadFunctionStruct classes[] = {{1, "X", ObjectA}, {2, "Y", ObjectB}, {3, "X", ObjectC}, {}};
  p.SetObjectClassTable(classes);
  EXPECT_EQ(Names(p.objectClasses), (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(p.GetObjectReadFunction(1, nullptr), ObjectC);
  EXPECT_EQ(p.GetObjectReadFunction(3, nullptr), nullptr) << "the row keeps its first identifier";
  EXPECT_EQ(p.objectClasses[0].classID, 1);
}

}  // namespace
