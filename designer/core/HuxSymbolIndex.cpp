/*
 * Maps names to symbols by linear probing: the hash picks a home slot, and the search walks on,
 * wrapping at the end, to a match or an empty slot. No gap may therefore open between an entry's
 * home and its slot. Slots borrow the symbol's name, so an entry has to leave before its symbol is
 * deleted or renamed.
 */
#include "core/HuxSymbolIndex.hpp"

#include "core/HuxSymbol.hpp"
#include "core/HuxTemplateText.hpp"

size_t HuxSymbolIndex::Hash(std::string_view name) {
  size_t hash = 2166136261u;  // FNV-1a over the lower-case bytes
  for (char c : name) hash = (hash ^ LowerTemplateByte(c)) * 16777619u;
  return hash;
}

size_t HuxSymbolIndex::SlotOf(std::string_view name, size_t hash) const {
  size_t mask = slots.size() - 1;
  size_t i = hash & mask;
  // Ends because at least half the slots are empty. The hash is compared first, which spares most
  // name comparisons.
  while (slots[i].name != nullptr && !(slots[i].hash == hash && EqualNoCase(slots[i].name, name)))
    i = (i + 1) & mask;
  return i;
}

HuxSymbol* HuxSymbolIndex::Find(std::string_view name) const {
  if (slots.empty()) return nullptr;
  return slots[SlotOf(name, Hash(name))].symbol;
}

HuxSymbol* HuxSymbolIndex::Insert(HuxSymbol* symbol) {
  // Growing comes first because it would invalidate the slot reference taken below. With 64 slots,
  // the 33rd name gives 66 > 64 and doubles them.
  if ((used + 1) * 2 > slots.size()) Grow();
  size_t hash = Hash(symbol->stringID);
  Slot& slot = slots[SlotOf(symbol->stringID, hash)];
  if (slot.name == nullptr) {
    slot = {hash, symbol->stringID, symbol};
    ++used;
  }
  return slot.symbol;
}

void HuxSymbolIndex::Replace(HuxSymbol* symbol) {
  Erase(symbol->stringID);
  Insert(symbol);
}

// Backward-shift deletion: the slots after the emptied one move up when
// their own place is not between the emptied slot and where they stand.
void HuxSymbolIndex::Erase(std::string_view name) {
  if (slots.empty()) return;
  size_t mask = slots.size() - 1;
  size_t hole = SlotOf(name, Hash(name));
  if (slots[hole].name == nullptr) return;
  slots[hole] = {0, nullptr, nullptr};
  --used;
  for (size_t j = (hole + 1) & mask; slots[j].name != nullptr; j = (j + 1) & mask) {
    size_t home = slots[j].hash & mask;
    // With 64 slots, hole 62 and j 1, an entry with home 63 stays, while one with home 62 moves
    // into the hole; left behind, it would no longer be found.
    bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (stays) continue;
    slots[hole] = slots[j];
    slots[j] = {0, nullptr, nullptr};
    hole = j;
  }
}

void HuxSymbolIndex::Clear() {
  slots.clear();
  used = 0;
}

void HuxSymbolIndex::Grow() {
  std::vector<Slot> old;
  old.swap(slots);
  slots.assign(old.empty() ? 64 : old.size() * 2, Slot{0, nullptr, nullptr});
  size_t mask = slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.name == nullptr) continue;
    size_t i = slot.hash & mask;
    while (slots[i].name != nullptr) i = (i + 1) & mask;
    slots[i] = slot;
  }
}
