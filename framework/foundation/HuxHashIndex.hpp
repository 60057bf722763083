// An index from keys to values beside a container that owns the entries: a
// directory's children by name, a persistence table's rows by name and by
// class identifier. A key may be held by several entries; a search answers
// the one added first among those it accepts, so the index agrees with the
// container's own order as long as entries are only added at its end.
//
// Open addressing over a power-of-two array of slots, at most half of them
// used, each holding the key's hash beside the key and the value, so a search
// reads a slot or two and compares one key. A name key is a view of a text
// owned by the entry (it must live as long as the entry is indexed) and is
// matched byte for byte; a null name is never indexed.
//
// Entries of one key keep the order they were added in: a new one goes to the
// first free slot after them on its probe sequence, removal moves the later
// slots of a run back without passing each other, and growth moves every run
// over from its first slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace HuxHashKeys {

inline uint32_t HashOf(const char* name) {
  uint32_t hash = 2166136261u;  // FNV-1a over the bytes
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(name); *c != 0; ++c)
    hash = (hash ^ *c) * 16777619u;
  return hash;
}
inline bool SameKey(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
inline bool Indexable(const char* name) { return name != nullptr; }

inline uint32_t HashOf(int16_t number) {
  // Spreads neighbouring identifiers over the whole array.
  return static_cast<uint32_t>(static_cast<uint16_t>(number)) * 2654435761u;
}
inline bool SameKey(int16_t a, int16_t b) { return a == b; }
inline bool Indexable(int16_t) { return true; }

}  // namespace HuxHashKeys

template <typename Key, typename Value>
class HuxHashIndex {
 public:
  // After every entry already held under the key.
  void Add(Key key, Value value) {
    if (!HuxHashKeys::Indexable(key)) return;
    if ((used + 1) * 2 > slots.size()) Grow();
    Place(Slot{HuxHashKeys::HashOf(key), true, key, value});
  }

  // The value of the first entry under the key that accept (value) takes,
  // null when none.
  template <typename Accept>
  const Value* Find(Key key, Accept accept) const {
    const size_t i = FindSlot(key, accept);
    return i != npos ? &slots[i].value : nullptr;
  }
  const Value* Find(Key key) const {
    return Find(key, [](const Value&) { return true; });
  }

  // Takes out the first entry under the key with that value; false when
  // there is none.
  bool Remove(Key key, const Value& value) {
    size_t hole = FindSlot(key, [&](const Value& held) { return held == value; });
    if (hole == npos) return false;
    slots[hole].used = false;
    --used;
    // A slot of the run after the hole moves back into it unless its own
    // place lies between the hole and where it stands.
    for (size_t j = (hole + 1) & Mask(); slots[j].used; j = (j + 1) & Mask()) {
      const size_t home = slots[j].hash & Mask();
      const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (stays) continue;
      slots[hole] = slots[j];
      slots[j].used = false;
      hole = j;
    }
    return true;
  }

  // Lets change (value&) alter every value held, as when the entries after
  // a removed one move up a place. The keys stay.
  template <typename Change>
  void ChangeValues(Change change) {
    for (Slot& slot : slots)
      if (slot.used) change(slot.value);
  }

  void Clear() {
    slots.clear();
    used = 0;
  }

  size_t Count() const { return used; }

 private:
  struct Slot {
    uint32_t hash;
    bool used;
    Key key;
    Value value;
  };
  static constexpr size_t npos = static_cast<size_t>(-1);

  size_t Mask() const { return slots.size() - 1; }

  template <typename Accept>
  size_t FindSlot(Key key, Accept accept) const {
    if (slots.empty() || !HuxHashKeys::Indexable(key)) return npos;
    const uint32_t hash = HuxHashKeys::HashOf(key);
    for (size_t i = hash & Mask(); slots[i].used; i = (i + 1) & Mask())
      if (slots[i].hash == hash && HuxHashKeys::SameKey(slots[i].key, key) && accept(slots[i].value)) return i;
    return npos;
  }

  void Place(const Slot& slot) {
    size_t i = slot.hash & Mask();
    while (slots[i].used) i = (i + 1) & Mask();
    slots[i] = slot;
    ++used;
  }

  void Grow() {
    std::vector<Slot> old;
    old.swap(slots);
    slots.assign(old.empty() ? 8 : old.size() * 2, Slot{0, false, Key(), Value()});
    used = 0;
    if (old.empty()) return;
    // From a free slot on, so that each run is added again in its order.
    size_t start = 0;
    while (old[start].used) ++start;
    for (size_t k = 0; k < old.size(); ++k) {
      const Slot& slot = old[(start + k) & (old.size() - 1)];
      if (slot.used) Place(slot);
    }
  }

  std::vector<Slot> slots;
  size_t used = 0;
};
