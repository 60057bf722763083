// The index of a symbol table: for each name (without regard to case) the
// one symbol that answers it. Open addressing over a power-of-two array of
// slots that hold the name's hash and a view of the symbol's own name, so a
// lookup reads one slot and the name it compares; at most half the slots are
// used.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class HuxSymbol;

class HuxSymbolIndex {
 public:
  HuxSymbol* Find(std::string_view name) const;
  // Enters the symbol under its name unless the name has one; answers the
  // symbol the name has then.
  HuxSymbol* Insert(HuxSymbol* symbol);
  void Replace(HuxSymbol* symbol);  // the symbol now answers its name
  void Erase(std::string_view name);
  void Clear();

 private:
  struct Slot {
    size_t hash;
    const char* name;  // the symbol's stringID; null for an empty slot
    HuxSymbol* symbol;
  };
  static size_t Hash(std::string_view name);
  size_t SlotOf(std::string_view name, size_t hash) const;  // its slot or the empty one
  void Grow();

  std::vector<Slot> slots;
  size_t used = 0;
};
