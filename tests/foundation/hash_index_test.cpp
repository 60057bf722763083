// The index beside the directories and the persistence tables, against a
// plain list of its entries in the order they were added: random adds and
// removals of a few keys, so that keys repeat, runs of slots wrap round the
// end of the array and the array grows while they do.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/HuxHashIndex.hpp"

namespace {

template <typename Key>
struct Entry {
  Key key;
  int value;
};

// A search is made with a copy of a name, so that the index must compare
// texts, not addresses.
std::string ProbeOf(const char* key) { return key; }
const char* KeyOf(const std::string& probe) { return probe.c_str(); }
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
int16_t ProbeOf(int16_t key) { return key; }
int16_t KeyOf(int16_t probe) { return probe; }
bool Same(int16_t a, int16_t b) { return a == b; }

// The first entry under the key that accept takes, as the index must find it.
template <typename Key, typename Accept>
const int* FirstInOrder(const std::vector<Entry<Key>>& entries, Key key, Accept accept) {
  for (const Entry<Key>& e : entries)
    if (Same(e.key, key) && accept(e.value)) return &e.value;
  return nullptr;
}

template <typename Key>
void AgreesWithTheEntriesInOrder(const std::vector<Key>& keys) {
  std::mt19937 random(2024);
  HuxHashIndex<Key, int> index;
  std::vector<Entry<Key>> entries;  // in the order added
  auto odd = [](int value) { return value % 2 != 0; };
  auto any = [](int) { return true; };
  for (int step = 0; step < 6000; ++step) {
    if (random() % 10 < 6 || entries.empty()) {
      Key key = keys[random() % keys.size()];
      index.Add(key, step);
      entries.push_back({key, step});
    } else {
      size_t at = random() % entries.size();
      ASSERT_TRUE(index.Remove(entries[at].key, entries[at].value)) << step;
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ASSERT_EQ(index.Count(), entries.size());
    if (step % 97 != 0) continue;
    for (const Key& key : keys) {
      const auto probe = ProbeOf(key);
      for (bool onlyOdd : {false, true}) {
        const int* expected = onlyOdd ? FirstInOrder(entries, key, odd) : FirstInOrder(entries, key, any);
        const int* found = onlyOdd ? index.Find(KeyOf(probe), odd) : index.Find(KeyOf(probe));
        ASSERT_EQ(found == nullptr, expected == nullptr) << step;
        if (found != nullptr) {
          ASSERT_EQ(*found, *expected) << step;
        }
      }
    }
  }
  EXPECT_FALSE(index.Remove(keys[0], -1)) << "no entry holds the value";
  index.Clear();
  EXPECT_EQ(index.Find(keys[0]), nullptr);
  EXPECT_EQ(index.Count(), 0u);
}

TEST(HashIndex, NamesAnswerTheFirstEntryAddedThroughGrowthAndRemovals) {
  std::vector<std::string> texts;
  for (int i = 0; i < 40; ++i) texts.push_back("key" + std::to_string(i));
  texts.push_back("");  // an empty name is a name like any other
  std::vector<const char*> keys;
  for (const std::string& t : texts) keys.push_back(t.c_str());
  AgreesWithTheEntriesInOrder(keys);
}

TEST(HashIndex, IdentifiersAnswerTheFirstEntryAddedThroughGrowthAndRemovals) {
  std::vector<int16_t> keys = {0, -1, 1, 2, 7, 1007, 3190, INT16_MAX, INT16_MIN};
  for (int16_t i = 100; i < 130; ++i) keys.push_back(i);
  AgreesWithTheEntriesInOrder(keys);
}

TEST(HashIndex, ANullNameIsNeverIndexed) {
  HuxHashIndex<const char*, int> index;
  index.Add(nullptr, 1);
  EXPECT_EQ(index.Count(), 0u);
  EXPECT_EQ(index.Find(nullptr), nullptr);
  EXPECT_FALSE(index.Remove(nullptr, 1));
}

TEST(HashIndex, ChangedValuesAreFoundUnderTheirKeys) {
  HuxHashIndex<const char*, int> index;
  const char* names[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) index.Add(names[i], i);
  index.ChangeValues([](int& value) { value *= 10; });
  EXPECT_EQ(*index.Find("b"), 10);
  EXPECT_EQ(*index.Find("c"), 20);
  EXPECT_TRUE(index.Remove("c", 20));
}

}  // namespace
