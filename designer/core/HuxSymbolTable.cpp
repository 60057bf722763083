#include "core/HuxSymbolTable.hpp"

#include "foundation/HuxLatin1.hpp"

std::string HuxSymbolTable::Key(const char* name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(ToLatin1Lower(static_cast<unsigned char>(c)));
  return key;
}

// The symbol is in the list: it becomes its name's entry unless that entry
// comes before it.
void HuxSymbolTable::Indexed(HuxSymbol* symbol) {
  if (symbol->stringID == nullptr) return;  // an unnamed symbol is never found
  auto [entry, added] = index.emplace(Key(symbol->stringID), symbol);
  if (added || symbol->next == nullptr) return;
  for (HuxElement* e = symbol->next; e != nullptr; e = e->next)
    if (e == entry->second) {
      entry->second = symbol;
      return;
    }
}

HuxElement* HuxSymbolTable::Add(HuxSymbol* symbol) {
  if (HuxList::Add(symbol) != nullptr) Indexed(symbol);
  return symbol;
}

HuxElement* HuxSymbolTable::Add(HuxSymbol* symbol, HuxElement* position) {
  if (HuxList::Add(symbol, position) != nullptr) Indexed(symbol);
  return symbol;
}

HuxElement* HuxSymbolTable::Remove(HuxSymbol* symbol) {
  if (symbol == nullptr) return nullptr;
  HuxElement* following = HuxList::Remove(symbol);
  if (following == symbol || symbol->stringID == nullptr) return following;  // not in this list
  auto entry = index.find(Key(symbol->stringID));
  if (entry == index.end() || entry->second != symbol) return following;
  // The next symbol of the same name, if any, is now the first.
  for (HuxElement* e = following; e != nullptr; e = e->next)
    if (e->stringID != nullptr && Key(e->stringID) == entry->first) {
      entry->second = static_cast<HuxSymbol*>(e);
      return following;
    }
  index.erase(entry);
  return following;
}

void HuxSymbolTable::DeleteAll() {
  index.clear();
  HuxList::DeleteAll();
}

void HuxSymbolTable::Sort() {
  HuxList::Sort();
  index.clear();
  for (HuxElement* e = last; e != nullptr; e = e->previous)
    if (e->stringID != nullptr) index[Key(e->stringID)] = static_cast<HuxSymbol*>(e);
}

HuxSymbol* HuxSymbolTable::FindSymbol(const char* name) const {
  if (name == nullptr) return nullptr;
  auto entry = index.find(Key(name));
  return entry != index.end() ? entry->second : nullptr;
}
