// The symbols of the template language, in the order they were added; the
// table owns them. FindSymbol answers the first symbol from the front whose
// name equals the given one without regard to case. An index by lower-case
// name, kept beside the list, answers it without walking the list; it stays
// right as long as symbols enter and leave through the table's own Add,
// Remove and DeleteAll, and keep the name they had when added.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "foundation/HuxList.hpp"
#include "core/HuxSymbol.hpp"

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
  struct NoCaseHash {
    size_t operator()(std::string_view name) const;
  };
  struct NoCaseEqual {
    bool operator()(std::string_view a, std::string_view b) const;
  };
  void Indexed(HuxSymbol* symbol);
  // The first symbol of each name; the keys view the symbols' own names.
  std::unordered_map<std::string_view, HuxSymbol*, NoCaseHash, NoCaseEqual> index;
};
