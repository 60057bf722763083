#include "core/HuxSymbolTable.hpp"

#include "core/HuxTemplateText.hpp"

// The symbol is in the list: it becomes its name's entry unless that entry
// comes before it.
void HuxSymbolTable::Indexed(HuxSymbol* symbol) {
  if (symbol->stringID == nullptr) return;  // an unnamed symbol is never found
  HuxSymbol* entry = index.Insert(symbol);
  if (entry == symbol || symbol->next == nullptr) return;
  for (HuxElement* e = symbol->next; e != nullptr; e = e->next)
    if (e == entry) {
      index.Replace(symbol);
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
  if (index.Find(symbol->stringID) != symbol) return following;
  index.Erase(symbol->stringID);
  // The next symbol of the same name, if any, is now the first.
  for (HuxElement* e = following; e != nullptr; e = e->next)
    if (e->stringID != nullptr && EqualNoCase(e->stringID, symbol->stringID)) {
      index.Insert(static_cast<HuxSymbol*>(e));
      break;
    }
  return following;
}

void HuxSymbolTable::DeleteAll() {
  index.Clear();
  HuxList::DeleteAll();
}

void HuxSymbolTable::Sort() {
  HuxList::Sort();
  index.Clear();
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (e->stringID != nullptr) index.Insert(static_cast<HuxSymbol*>(e));
}

HuxSymbol* HuxSymbolTable::FindSymbol(const char* name) const {
  return name != nullptr ? FindSymbol(std::string_view(name)) : nullptr;
}

HuxSymbol* HuxSymbolTable::FindSymbol(std::string_view name) const {
  return index.Find(name);
}
