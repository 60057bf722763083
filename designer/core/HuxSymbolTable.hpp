// The symbols of the template language, in the order they were added; the
// table owns them. FindSymbol answers the first symbol from the front whose
// name equals the given one without regard to case. An index by lower-case
// name, kept beside the list, answers it without walking the list; it stays
// right as long as symbols enter and leave through the table's own Add,
// Remove and DeleteAll, and keep the name they had when added.
#pragma once

#include <string_view>

#include "foundation/HuxList.hpp"
#include "core/HuxSymbol.hpp"
#include "core/HuxSymbolIndex.hpp"

class HuxSymbolTable : public HuxList {
 public:
  HuxSymbolTable() = default;

  HuxElement* Add(HuxSymbol* symbol);                          // at the end
  HuxElement* Add(HuxSymbol* symbol, HuxElement* position);    // before position
  HuxElement* Remove(HuxSymbol* symbol);                       // the caller owns it then
  void DeleteAll() override;
  void Sort() override;

  HuxSymbol* FindSymbol(const char* name) const;
  HuxSymbol* FindSymbol(std::string_view name) const;

 private:
  void Indexed(HuxSymbol* symbol);
  HuxSymbolIndex index;  // the first symbol of each name
};
