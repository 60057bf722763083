// The pen and brush cache's order of use and eviction, over a counting fake
// in place of the system's objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "objects/HuxCache.hpp"

namespace {

// Objects are numbered in the order they are made; a null creation is
// asked for with the value -1.
struct Fake {
  static int made;
  static std::vector<intptr_t> deleted;
  static void* Create(int32_t, int32_t value) {
    if (value == -1) return nullptr;
    return reinterpret_cast<void*>(static_cast<intptr_t>(++made));
  }
  static void Delete(int32_t, int32_t, void* object) {
    deleted.push_back(reinterpret_cast<intptr_t>(object));
  }
};
int Fake::made = 0;
std::vector<intptr_t> Fake::deleted;

void* Handle(intptr_t number) { return reinterpret_cast<void*>(number); }

class Cache : public ::testing::Test {
 protected:
  HuxCache cache{4, Fake::Create, Fake::Delete};
  void SetUp() override {
    Fake::made = 0;
    Fake::deleted.clear();
  }
  // The objects from front to end, and their reference counts.
  std::vector<intptr_t> Order() const {
    std::vector<intptr_t> order;
    for (HuxElement* e = cache.first; e != nullptr; e = e->next)
      order.push_back(reinterpret_cast<intptr_t>(static_cast<HuxCache::CacheElement*>(e)->object));
    return order;
  }
  std::vector<int32_t> References() const {
    std::vector<int32_t> counts;
    for (HuxElement* e = cache.first; e != nullptr; e = e->next)
      counts.push_back(static_cast<HuxCache::CacheElement*>(e)->referenceCount);
    return counts;
  }
  // Acquires values 1 to 4 (objects 1 to 4, front 4 3 2 1), then releases
  // the objects given, in that order.
  void FillAndRelease(const std::vector<intptr_t>& releases) {
    for (int32_t value = 1; value <= 4; ++value) cache.Acquire(1, value);
    for (intptr_t object : releases) EXPECT_EQ(cache.Release(Handle(object)), 0);
  }
};

TEST_F(Cache, TheSameKeyAndValueShareOneObject) {
  void* pen = cache.Acquire(1, 0x0000FF);
  EXPECT_EQ(cache.Acquire(2, 0x0000FF), Handle(2)) << "another key is another object";
  EXPECT_EQ(cache.Acquire(1, 0x00FF00), Handle(3)) << "another value is another object";
  EXPECT_EQ(cache.Acquire(1, 0x0000FF), pen);
  EXPECT_EQ(Order(), (std::vector<intptr_t>{1, 3, 2})) << "a match moves to the front";
  EXPECT_EQ(References().front(), 2);
  EXPECT_EQ(cache.Release(pen), 1);
  EXPECT_EQ(cache.Release(pen), 0);
  EXPECT_TRUE(Fake::deleted.empty()) << "an unreferenced object stays cached";
  EXPECT_EQ(cache.Acquire(1, 0x0000FF), pen);
  EXPECT_EQ(Fake::made, 3);
  EXPECT_EQ(cache.count, 3);
}

// A released object moves to just before the first unreferenced object
// behind it, so the unreferenced ones queue at the end in the order they
// were released; with none behind it, it keeps its place.
TEST_F(Cache, ReleasedObjectsQueueInFrontOfTheEarlierReleased) {
  struct Case {
    std::vector<intptr_t> releases;
    std::vector<intptr_t> order;
  } cases[] = {
      {{}, {4, 3, 2, 1}},
      {{4}, {4, 3, 2, 1}},        // everything behind it is in use
      {{1, 3}, {4, 2, 3, 1}},
      {{1, 4}, {3, 2, 4, 1}},
      {{1, 4, 2}, {3, 2, 4, 1}},  // its successor is unreferenced already
      {{1, 4, 3}, {2, 3, 4, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.releases));
    cache.DeleteAll();
    cache.count = 0;
    Fake::made = 0;
    FillAndRelease(c.releases);
    EXPECT_EQ(Order(), c.order);
  }
}

TEST_F(Cache, AFullCacheDeletesTheLeastRecentlyReleased) {
  for (int32_t value = 1; value <= 4; ++value) cache.Release(cache.Acquire(1, value));
  cache.Release(cache.Acquire(1, 1));  // released order now 2, 3, 4, 1
  EXPECT_EQ(Order(), (std::vector<intptr_t>{1, 4, 3, 2}));
  EXPECT_TRUE(Fake::deleted.empty());
  cache.Acquire(1, 99);
  EXPECT_EQ(Fake::deleted, std::vector<intptr_t>{2});
  EXPECT_EQ(cache.count, 4);
  EXPECT_EQ(Order(), (std::vector<intptr_t>{5, 1, 4, 3}));
}

TEST_F(Cache, AFullCacheOfObjectsInUseGrowsPastItsCapacity) {
  FillAndRelease({});
  cache.Acquire(1, 99);
  cache.Acquire(1, 98);
  EXPECT_TRUE(Fake::deleted.empty());
  EXPECT_EQ(cache.count, 6);
  // Only the end is looked at: a referenced last element blocks eviction
  // even when an unreferenced one lies in front of it.
  EXPECT_EQ(cache.Release(Handle(6)), 0);
  cache.Acquire(1, 97);
  EXPECT_TRUE(Fake::deleted.empty());
  EXPECT_EQ(cache.count, 7);
}

TEST_F(Cache, ReleasingWhatTheCacheDoesNotHoldChangesNothing) {
  cache.Acquire(1, -1);  // the making fails: an element holding null
  cache.Acquire(1, 7);
  std::vector<intptr_t> order = Order();
  std::vector<int32_t> references = References();
  EXPECT_EQ(cache.Release(nullptr), -1);
  EXPECT_EQ(cache.Release(Handle(42)), -1);
  EXPECT_EQ(Order(), order);
  EXPECT_EQ(References(), references);
  EXPECT_EQ(cache.Acquire(1, -1), nullptr) << "the failed element answers again";
}

TEST(CacheLifetime, DeletesEveryObjectReferencedOrNot) {
  Fake::made = 0;
  Fake::deleted.clear();
  {
    HuxCache cache(4, Fake::Create, Fake::Delete);
    cache.Acquire(1, 1);
    cache.Release(cache.Acquire(1, 2));
  }
  EXPECT_EQ(Fake::deleted, (std::vector<intptr_t>{2, 1}));
}

}  // namespace
