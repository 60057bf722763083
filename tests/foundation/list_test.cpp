/*
 * Exercises a doubly linked list whose elements carry their own links, a block form that lends out
 * the elements of an array, and the class identity and naming of elements. The tests add Item
 * objects, whose key drives the order and whose tag tells equal keys apart, then read the chain
 * back as vectors and check its links. A list deletes the elements it still holds, so a test
 * deletes by hand just those it has removed, and Items on the stack stay out of the lists. Two
 * global counters, for destroyed Items and for compares, must be reset before a test measures with
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/HuxList.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

// An element with a key and a tag, to tell equal keys apart.
struct Item : HuxElement {
  int key;
  int tag;
  // Shared by all Items of the program, so a test sets it to 0 before it counts deletions.
  static int destroyed;
  explicit Item(int k = 0, int t = 0) : key(k), tag(t) {}
  ~Item() override { ++destroyed; }
};
int Item::destroyed = 0;

// Negative means the element in the list sorts before the one being placed, 0 that the keys are
// equal. The subtraction cannot overflow with the small keys used here.
int CompareKeys(HuxElement* inList, HuxElement* placed) {
  return static_cast<Item*>(inList)->key - static_cast<Item*>(placed)->key;
}

std::vector<int> Keys(const HuxList& list) {
  std::vector<int> keys;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) keys.push_back(static_cast<Item*>(e)->key);
  return keys;
}

// With the keys alone, two equal elements in swapped places would look the same; the tags show
// which one stands first.
std::vector<int> Tags(const HuxList& list) {
  std::vector<int> tags;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) tags.push_back(static_cast<Item*>(e)->tag);
  return tags;
}

// Walks both directions so a broken previous link shows.
void ExpectConsistent(const HuxList& list) {
  // Trails the walk by one element. On an empty list it stays null, so last must be null and the
  // count 0.
  HuxElement* before = nullptr;
  int n = 0;
  for (HuxElement* e = list.first; e != nullptr; e = e->next, ++n) {
    EXPECT_EQ(e->previous, before);
    before = e;
  }
  EXPECT_EQ(list.last, before);
  EXPECT_EQ(list.Count(), n);
}

}  // namespace

TEST(ListSortedAdd, EqualKeysGoBehindOnTheRightAndBeforeTheFirst) {
  HuxList list(CompareKeys);
  list.Add(new Item(3, 1));
  list.Add(new Item(1, 1));
  list.Add(new Item(2, 1));
  EXPECT_EQ(Keys(list), (std::vector<int>{1, 2, 3}));
  // The list is 1, 2, 3 at this point, so the two additions meet an equal key at the last and at
  // the first place.
  list.Add(new Item(3, 2));  // behind the first 3
  list.Add(new Item(1, 2));  // in front of the first 1
  EXPECT_EQ(Keys(list), (std::vector<int>{1, 1, 2, 3, 3}));
  // Read with the keys 1, 1, 2, 3, 3: the later 1 (tag 2) leads its pair, while the later 3 (tag
  // 2) ends its pair.
  EXPECT_EQ(Tags(list), (std::vector<int>{2, 1, 1, 1, 2}));
  ExpectConsistent(list);
}

TEST(ListSortedAdd, BisectionKeepsOrderForEveryInsertionPlace) {
  // Every permutation-ish order of many keys, including duplicates in the middle.
  const int orders[][12] = {{5, 3, 8, 1, 9, 2, 7, 4, 6, 0, 5, 5},
                            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 4},
                            {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 6, 6},
                            {4, 4, 4, 1, 9, 4, 2, 8, 3, 7, 5, 6}};
  for (const auto& order : orders) {
    HuxList list(CompareKeys);
    std::vector<int> expected;
    for (int i = 0; i < 12; ++i) {
      // The tag is the insertion index, but just the keys are compared below, because the place
      // among equal keys depends on where the search meets them.
      list.Add(new Item(order[i], i));
      expected.push_back(order[i]);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Keys(list), expected);
    ExpectConsistent(list);
    // Stable: equal keys keep insertion order except at the front (before the first equal one).
  }
}

TEST(ListSortedAdd, EqualKeyInTheMiddleGoesBehindTheEqualRunMember) {
  HuxList list(CompareKeys);
  // Leaves a gap for 3 with neighbours on both sides, so neither new element lands at an end of
  // the list.
  for (int k : {1, 2, 4, 5}) list.Add(new Item(k, 0));
  list.Add(new Item(3, 1));
  list.Add(new Item(3, 2));
  EXPECT_EQ(Keys(list), (std::vector<int>{1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(Tags(list), (std::vector<int>{0, 0, 1, 2, 0, 0}));
}

TEST(ListAdd, PositionalAddAndAppend) {
  HuxList list;
  Item* a = new Item(1);
  // A null position means the end of the list, and Add answers the element it has linked.
  EXPECT_EQ(list.Add(a, nullptr), a);
  EXPECT_EQ(list.first, a);
  EXPECT_EQ(list.last, a);
  Item* b = new Item(2);
  list.Add(b, nullptr);  // appends
  Item* c = new Item(3);
  list.Add(c, b);  // before b
  Item* d = new Item(4);
  list.Add(d, a);  // before the first
  // Step by step the keys read 1, then 1 2, then 1 3 2, then 4 1 3 2.
  EXPECT_EQ(Keys(list), (std::vector<int>{4, 1, 3, 2}));
  ExpectConsistent(list);
  Item* e = new Item(5);
  list.Add(e);  // no compare function: appends
  EXPECT_EQ(list.last, e);
}

TEST(ListAdd, PositionIgnoredInEmptyList) {
  HuxList list;
  // Lives on the stack and belongs to no list. Were it taken as the position, the list would link
  // to an element it must not delete.
  Item stray(9);
  Item* a = new Item(1);
  list.Add(a, &stray);
  EXPECT_EQ(list.first, a);
  EXPECT_EQ(list.last, a);
  EXPECT_EQ(a->previous, nullptr);
  EXPECT_EQ(a->next, nullptr);
}

TEST(ListRemove, UnlinksAndAnswersTheFollowingElement) {
  HuxList list;
  Item* a = new Item(1);
  Item* b = new Item(2);
  Item* c = new Item(3);
  list.Add(a);
  list.Add(b);
  list.Add(c);
  // Points at the element about to go, so that the test sees current cleared instead of left on an
  // unlinked element.
  list.current = b;
  EXPECT_EQ(list.Remove(b), c);
  EXPECT_EQ(list.current, nullptr);
  EXPECT_EQ(b->previous, nullptr);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(list.Remove(c), nullptr);
  EXPECT_EQ(list.last, a);
  EXPECT_EQ(list.Remove(a), nullptr);
  EXPECT_EQ(list.first, nullptr);
  EXPECT_EQ(list.last, nullptr);
  // Remove hands ownership back to the caller, so these three are no longer deleted by the list.
  delete a;
  delete b;
  delete c;
  EXPECT_EQ(list.Remove(nullptr), nullptr);
}

TEST(ListRemove, ElementOfAnotherListIsLeftAlone) {
  HuxList mine;
  HuxList other;
  mine.Add(new Item(1));
  Item* x = new Item(7);
  Item* y = new Item(8);
  other.Add(x);
  other.Add(y);
  // Getting the same element back is the sign that nothing was unlinked; a successful Remove
  // answers the following element or null. Here y has a real previous link and is the last of the
  // other list, so unlinking it blindly would damage that list.
  EXPECT_EQ(mine.Remove(y), y);
  EXPECT_EQ(Keys(other), (std::vector<int>{7, 8}));
  EXPECT_EQ(Keys(mine), (std::vector<int>{1}));
  Item loose(3);
  EXPECT_EQ(mine.Remove(&loose), &loose);
  EXPECT_EQ(mine.Count(), 1);
}

TEST(ListQueries, IndexingAndCounting) {
  HuxList list;
  Item* items[3];
  for (int i = 0; i < 3; ++i) list.Add(items[i] = new Item(i));
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetAt(0), items[0]);
  EXPECT_EQ(list.GetAt(2), items[2]);
  EXPECT_EQ(list.GetAt(-1), nullptr);
  EXPECT_EQ(list.GetAt(3), nullptr);
  EXPECT_EQ(list.IndexOf(items[1]), 1);
  EXPECT_EQ(list.IndexOf(nullptr), -1);
  Item loose(5);
  EXPECT_EQ(list.IndexOf(&loose), -1);
  EXPECT_EQ(items[2]->GetListIndex(), 2);
  // An element without a list also answers 0, the same as a first element. IndexOf is the one that
  // tells them apart, with -1.
  EXPECT_EQ(loose.GetListIndex(), 0);
}

TEST(ListFind, TriesCurrentFirst) {
  HuxList list;
  Item* a = new Item(1);
  Item* b = new Item(1);
  list.Add(a);
  list.Add(b);
  // A match function answers 0 for a hit, as a compare function does for equality.
  auto keyIsOne = [](HuxElement* e, void*) { return static_cast<Item*>(e)->key == 1 ? 0 : 1; };
  EXPECT_EQ(list.Find(keyIsOne, nullptr), a);
  list.current = b;
  // Both elements match, and a comes first in the chain, so getting b proves that current is asked
  // before the walk.
  EXPECT_EQ(list.Find(keyIsOne, nullptr), b);
  int wanted = 2;
  auto keyIs = [](HuxElement* e, void* data) {
    return static_cast<Item*>(e)->key == *static_cast<int*>(data) ? 0 : 1;
  };
  // No key is 2, so after current fails the whole list is searched without a hit. The pointer to
  // wanted reaches the function as its data argument.
  EXPECT_EQ(list.Find(keyIs, &wanted), nullptr);
}

TEST(ListFind, ByNumberAndName) {
  HuxList list;
  Item* a = new Item(1);
  Item* b = new Item(2);
  a->SetNumberID(-5);
  b->SetNumberID(7);
  a->SetStringID("alpha");
  list.Add(a);
  list.Add(b);
  EXPECT_EQ(list.FindByNumberID(7), b);
  EXPECT_EQ(list.FindByNumberID(-5), a);
  EXPECT_EQ(list.FindByNumberID(3), nullptr);
  EXPECT_EQ(list.FindByStringID("alpha"), a);
  EXPECT_EQ(list.FindByStringID("Alpha"), nullptr);  // exact, case matters
  // b has no name: a null and an empty text count as equal
  EXPECT_EQ(list.FindByStringID(""), b);
}

TEST(ListSort, ResortsAfterCompareChangeAndNotWithout) {
  HuxList list;
  for (int k : {3, 1, 2}) list.Add(new Item(k));
  // Without a compare function there is no order to apply, and Sort leaves the elements where they
  // are.
  list.Sort();
  EXPECT_EQ(Keys(list), (std::vector<int>{3, 1, 2}));
  list.SetCompareFunction(CompareKeys);
  EXPECT_EQ(Keys(list), (std::vector<int>{3, 1, 2}));  // setting does not re-sort
  EXPECT_EQ(list.GetCompareFunction(), &CompareKeys);
  // This is the element with key 1. Sorting moves it from index 1 to index 0, and current must
  // follow the element, not the index.
  HuxElement* keep = list.GetAt(1);
  list.current = keep;
  list.Sort();
  EXPECT_EQ(Keys(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.current, keep);
  ExpectConsistent(list);
}

// Sorting keeps elements of equal keys in their order, whatever the list's
// length (the runs of the merge meet at every power of two).
TEST(ListSort, IsStableAndOrdersEveryLength) {
  // A fixed start value makes each run produce the same keys, so a failure can be repeated.
  uint32_t seed = 12345;
  // The multiplication wraps modulo 2^32, which is well defined for unsigned values. The keys fall
  // in 0 to 6, so from length 8 on there must be duplicates for the stability check.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, static_cast<int>((seed >> 16) % 7); };
  for (int length : {1, 2, 3, 5, 8, 31, 32, 33, 100, 1000}) {
    HuxList list(CompareKeys);
    std::vector<std::pair<int, int>> expected;
    // Appended unsorted (Add with a position), then sorted at once.
    for (int tag = 0; tag < length; ++tag) {
      int key = next();
      list.Add(new Item(key, tag), nullptr);
      expected.emplace_back(key, tag);
    }
    // Compares the keys alone, so equal keys keep their rising tags and give the reference order
    // for a stable sort.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    list.Sort();
    std::vector<int> keys, tags;
    for (const auto& pair : expected) {
      keys.push_back(pair.first);
      tags.push_back(pair.second);
    }
    EXPECT_EQ(Keys(list), keys) << length;
    EXPECT_EQ(Tags(list), tags) << length;
    ExpectConsistent(list);
  }
}

// Global because a compare function is a plain function pointer and has no data argument to carry
// a counter.
int compares = 0;
int CountedCompare(HuxElement* inList, HuxElement* placed) {
  ++compares;
  return CompareKeys(inList, placed);
}

// A sort costs O(n log n) compares: 10,000 elements take fewer than
// 10,000 x 14 of them.
TEST(ListSort, TakesFewComparesPerElement) {
  HuxList list(CountedCompare);
  // 10007 is prime and larger than the number of elements, so the keys are all different and well
  // scattered: 0, 7919, 5831 and so on. The largest product, 9999 x 7919, still fits an int.
  for (int i = 0; i < 10000; ++i) list.Add(new Item((i * 7919) % 10007), nullptr);
  // Starts the count after the list is built, so that just the compares of Sort are measured.
  compares = 0;
  list.Sort();
  // The base-2 logarithm of 10,000 is about 13.3, so a merge sort stays below the limit while a
  // quadratic one would exceed it by far.
  EXPECT_LT(compares, 10000 * 14);
  HuxElement* e = list.first;
  for (; e != nullptr && e->next != nullptr; e = e->next)
    ASSERT_LE(static_cast<Item*>(e)->key, static_cast<Item*>(e->next)->key);
  ExpectConsistent(list);
}

TEST(ListOwnership, DeleteAllAndDestructorDeleteEveryElement) {
  Item::destroyed = 0;
  {
    HuxList list;
    for (int i = 0; i < 4; ++i) list.Add(new Item(i));
    list.current = list.first;
    list.DeleteAll();
    EXPECT_EQ(Item::destroyed, 4);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);
    EXPECT_EQ(list.current, nullptr);
    // Left in the list on purpose: the destructor has to delete it, which raises the count from 4
    // to 5.
    list.Add(new Item(9));
  }
  EXPECT_EQ(Item::destroyed, 5);
}

namespace {
// A block over an array of Items. It starts with all of them on freeList; Add moves one into the
// list and Remove gives it back.
struct Block : HuxListBlock {
  Item* items;
  explicit Block(int n, HuxCompareFunction compare = nullptr) : HuxListBlock(n, compare) {
    items = new Item[n];
    block = items;
    // The null position appends, so the items are lent in array order.
    for (int i = 0; i < n; ++i) freeList.Add(&items[i], nullptr);
  }
  ~Block() override {
    // Unlink before the base destructors run; the array is ours.
    first = last = nullptr;
    // Items that were not lent out belong to the array as well, so the free list must let go of
    // them before delete[] runs.
    freeList.first = freeList.last = nullptr;
    delete[] items;
  }
};
}  // namespace

TEST(ListBlock, LendsElementsAndTakesThemBack) {
  Block b(3);
  HuxElement* x = b.Add(nullptr);
  HuxElement* y = b.Add(nullptr);
  // The argument is the place, not the element: the block picks the free item itself. The list now
  // reads z, x, y.
  HuxElement* z = b.Add(x);  // before x
  EXPECT_EQ(b.Count(), 3);
  EXPECT_EQ(b.first, z);
  EXPECT_EQ(b.freeList.Count(), 0);
  EXPECT_EQ(b.Add(nullptr), nullptr);  // none free
  EXPECT_EQ(b.Remove(x), y);
  EXPECT_EQ(b.freeList.last, x);
  EXPECT_EQ(b.Count(), 2);
  // The free element comes back first in, first out.
  EXPECT_EQ(b.Add(nullptr), x);
  // An element that is not in use is not put on the free list twice.
  Item loose(0);
  // As with a plain list, the element comes back unchanged when it is not a member.
  EXPECT_EQ(b.Remove(&loose), &loose);
  EXPECT_EQ(b.freeList.Count(), 0);
}

TEST(ListBlock, SortedFormUsesTheCompareFunction) {
  Block b(3, CompareKeys);
  // The keys are set while the items are still free, since the sorted Add compares them at the
  // moment it lends them.
  b.items[0].key = 5;
  b.items[1].key = 1;
  b.items[2].key = 3;
  // The items come off the free list as 5, 1, 3, and each is placed by its key.
  b.Add();
  b.Add();
  b.Add();
  EXPECT_EQ(Keys(b), (std::vector<int>{1, 3, 5}));
}

TEST(ListBlock, DestroyingTheBlockDeletesNoElement) {
  Item::destroyed = 0;
  {
    Block b(4);
    // Two items are lent and two stay free, so the destructor is tested with elements in both
    // lists.
    b.Add(nullptr);
    b.Add(nullptr);
  }
  // Only the array's own delete[] destroys the four items, exactly once each.
  EXPECT_EQ(Item::destroyed, 4);
}

namespace {
// Two levels below HuxElement, to test identity down the line.
struct Base : HuxElement {
  HUX_DECLARE_CLASS();
};
struct Derived : Base {
  HUX_DECLARE_CLASS();
};
struct Plain : Derived {};  // adds no identity of its own
HUX_DEFINE_CLASS(Base, HuxElement, 3100, "Base")
HUX_DEFINE_CLASS(Derived, Base, 3117, "Derived")
}  // namespace

TEST(ClassIdentity, IsAAnswersForTheClassAndEveryBase) {
  Derived d;
  // Covers the ids just below and between the class ids too, so an answer based on a range would
  // fail.
  for (int id = -1; id < 4000; ++id) {
    bool expected = id == 0 || id == 3100 || id == 3117;
    EXPECT_EQ(d.IsA(static_cast<int16_t>(id)), expected) << id;
  }
  EXPECT_EQ(d.GetClassID(), 3117);
  EXPECT_STREQ(d.GetClassName(), "Derived");
  // Compares the pointers: the name is the class's own static text, which IsAByName relies on.
  EXPECT_EQ(d.GetClassName(), Derived::className);
  EXPECT_EQ(d.CastTo(3100), &d);
  EXPECT_EQ(d.CastTo(5), nullptr);
  Plain p;
  EXPECT_EQ(p.GetClassID(), 3117);
}

TEST(ClassIdentity, IsAByNameComparesAddressesNotTexts) {
  Derived d;
  EXPECT_TRUE(d.IsAByName(Derived::className));
  EXPECT_TRUE(d.IsAByName(Base::className));
  EXPECT_TRUE(d.IsAByName(HuxElement::className));
  // Has the same characters as the name of Base but another address, so it must not match.
  char copy[] = "Base";
  EXPECT_FALSE(d.IsAByName(copy));
  HuxElement e;
  EXPECT_FALSE(e.IsAByName(Base::className));
  EXPECT_TRUE(e.IsA(0));
  EXPECT_FALSE(e.IsA(3100));
}

TEST(Element, IdentifiersAndCopies) {
  HuxElement e;
  EXPECT_EQ(e.numberID, 0);
  EXPECT_EQ(e.stringID, nullptr);
  EXPECT_EQ(e.SetNumberID(-12), -12);
  char* stored = e.SetStringID("name");
  EXPECT_STREQ(stored, "name");
  // The argument is the very text that is being replaced, so freeing the old name before looking
  // at the new one would read released memory.
  EXPECT_EQ(e.SetStringID(e.stringID), e.stringID);  // setting its own name keeps it
  EXPECT_STREQ(e.stringID, "name");
  HuxElement copy(e);
  EXPECT_EQ(copy.numberID, -12);
  EXPECT_STREQ(copy.stringID, "name");
  // The copy has its own text, so either element can change or free its name without touching the
  // other.
  EXPECT_NE(copy.stringID, e.stringID);
  EXPECT_EQ(copy.previous, nullptr);
  EXPECT_EQ(e.SetStringID(nullptr), nullptr);
  // The name was cleared just above, and a missing name matches an empty text. A match answers the
  // element itself, a miss null.
  EXPECT_EQ(e.MatchStringID(""), &e);
  EXPECT_EQ(e.MatchNumberID(-12), &e);
  EXPECT_EQ(e.MatchNumberID(12), nullptr);
}
