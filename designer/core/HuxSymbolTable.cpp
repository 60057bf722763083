#include "core/HuxSymbolTable.hpp"

#include "core/HuxTemplateText.hpp"

size_t HuxSymbolTable::NoCaseHash::operator()(std::string_view name) const {
  size_t hash = 2166136261u;  // FNV-1a over the lower-case bytes
  for (char c : name) hash = (hash ^ LowerTemplateByte(c)) * 16777619u;
  return hash;
}

bool HuxSymbolTable::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
  return EqualNoCase(a, b);
}

// The symbol is in the list: it becomes its name's entry unless that entry
// comes before it.
void HuxSymbolTable::Indexed(HuxSymbol* symbol) {
  if (symbol->stringID == nullptr) return;  // an unnamed symbol is never found
  auto [entry, added] = index.emplace(symbol->stringID, symbol);
  if (added || symbol->next == nullptr) return;
  for (HuxElement* e = symbol->next; e != nullptr; e = e->next)
    if (e == entry->second) {
      index.erase(entry);
      index.emplace(symbol->stringID, symbol);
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
  auto entry = index.find(symbol->stringID);
  if (entry == index.end() || entry->second != symbol) return following;
  index.erase(entry);
  // The next symbol of the same name, if any, is now the first.
  for (HuxElement* e = following; e != nullptr; e = e->next)
    if (e->stringID != nullptr && EqualNoCase(e->stringID, symbol->stringID)) {
      index.emplace(e->stringID, static_cast<HuxSymbol*>(e));
      break;
    }
  return following;
}

void HuxSymbolTable::DeleteAll() {
  index.clear();
  HuxList::DeleteAll();
}

void HuxSymbolTable::Sort() {
  HuxList::Sort();
  index.clear();
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (e->stringID != nullptr) index.emplace(e->stringID, static_cast<HuxSymbol*>(e));
}

HuxSymbol* HuxSymbolTable::FindSymbol(const char* name) const {
  return name != nullptr ? FindSymbol(std::string_view(name)) : nullptr;
}

HuxSymbol* HuxSymbolTable::FindSymbol(std::string_view name) const {
  auto entry = index.find(name);
  return entry != index.end() ? entry->second : nullptr;
}
