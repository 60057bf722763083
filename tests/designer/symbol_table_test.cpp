/*
 * Checks that looking up a symbol by name gives the first match from the front of the list,
 * whatever the case of the letters, while symbols are inserted, removed and sorted. Small tables
 * with known answers cover the single rules, and a large one is compared with a plain walk of the
 * list. A removed symbol belongs to the test again, which deletes it after the removal. The last
 * test covers the values of the symbol kinds themselves.
 */
#include "core/HuxSymbolTable.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/HuxSymbol.hpp"
#include "foundation/HuxStrings.hpp"

namespace {
// Passes null through, so a failed lookup can be compared with nullptr instead of crashing the
// test.
const char* ValueOf(HuxSymbol* symbol) { return symbol != nullptr ? symbol->GetText() : nullptr; }

TEST(SymbolTable, FindsTheFirstFromTheFrontWithoutRegardToCase) {
  HuxSymbolTable table;
  table.Add(new HuxMacro("Name", "first"));
  table.Add(new HuxMacro("NAME", "second"));
  table.Add(new HuxMacro("\xC4rger", "latin"));  // A with diaeresis
  table.Add(new HuxBoolSymbol(1));                // unnamed: never found
  struct Case {
    const char* name;
    const char* value;
  };
  // The bytes C4 and E4 are the upper and lower case of one Latin-1 letter, so folding has to
  // reach beyond ASCII. A prefix, an empty name and a null name find nothing, even with an unnamed
  // symbol in the table.
  const Case cases[] = {{"name", "first"}, {"nAmE", "first"}, {"\xE4RGER", "latin"},
                        {"nam", nullptr},   {"", nullptr},     {nullptr, nullptr}};
  for (const Case& c : cases) {
    const char* found = ValueOf(table.FindSymbol(c.name));
    if (c.value == nullptr)
      EXPECT_EQ(found, nullptr) << (c.name != nullptr ? c.name : "null");
    else
      EXPECT_STREQ(found, c.value) << c.name;
  }
}

TEST(SymbolTable, KeepsTheFirstAnswerWhenSymbolsComeAndGo) {
  HuxSymbolTable table;
  auto* first = new HuxMacro("k", "first");
  auto* second = new HuxMacro("K", "second");
  table.Add(first);
  table.Add(second);
  auto* front = new HuxMacro("k", "front");
  table.Add(front, first);  // placed before the first
  EXPECT_STREQ(ValueOf(table.FindSymbol("K")), "front");
  auto* middle = new HuxMacro("k", "middle");
  table.Add(middle, second);  // after the first one: not the answer
  EXPECT_STREQ(ValueOf(table.FindSymbol("K")), "front");

  // Remove only unlinks, so the delete must follow it; the other way round the table would still
  // refer to freed memory.
  table.Remove(front);
  delete front;
  EXPECT_STREQ(ValueOf(table.FindSymbol("k")), "first");
  table.Remove(first);
  delete first;
  // The list is now middle, second: the answer moves to the next symbol in list order, not in the
  // order of adding.
  EXPECT_STREQ(ValueOf(table.FindSymbol("k")), "middle");
  table.Remove(second);
  delete second;
  EXPECT_STREQ(ValueOf(table.FindSymbol("k")), "middle");

  // Lives on the stack and shares its name with symbols in the table: removing it must go by
  // identity, not by name, and leave the answer alone.
  HuxMacro stranger("k", "not in the table");
  table.Remove(&stranger);
  EXPECT_STREQ(ValueOf(table.FindSymbol("k")), "middle");
  table.Remove(middle);
  delete middle;
  EXPECT_EQ(table.FindSymbol("k"), nullptr);

  table.Add(new HuxMacro("again", "1"));
  table.DeleteAll();
  EXPECT_EQ(table.FindSymbol("again"), nullptr);
  EXPECT_EQ(table.first, nullptr);
}

// The first symbol of the name from the front, by walking the list.
HuxSymbol* WalkFor(const HuxSymbolTable& table, const std::string& name) {
  // The reference answer for the index; unnamed elements are skipped because their stringID is
  // null.
  for (HuxElement* e = table.first; e != nullptr; e = e->next)
    if (e->stringID != nullptr && CompareStringsNoCase(e->stringID, name.c_str()) == 0)
      return static_cast<HuxSymbol*>(e);
  return nullptr;
}

// Many names, each twice in different case, then every third symbol
// removed: the index answers as a walk of the list does.
TEST(SymbolTable, AnswersAsAWalkOfTheListDoes) {
  HuxSymbolTable table;
  const int names = 1000;
  // All lower-case names come first, so number i stands at positions i and 1000 + i.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < names; ++i) {
      std::string name = (round == 0 ? "name" : "NAME") + std::to_string(i);
      table.Add(new HuxMacro(name.c_str(), std::to_string(round).c_str()));
    }
  int n = 0;
  for (HuxElement* e = table.first; e != nullptr; ++n) {
    // Read before the element is removed and deleted, after which its next pointer can no longer
    // be used.
    HuxElement* following = e->next;
    // Positions count removed elements too. name0 at 0 goes but NAME0 at 1000 stays, so the answer
    // must move on; name2 at 2 stays while NAME2 at 1002 goes.
    if (n % 3 == 0) {
      table.Remove(static_cast<HuxSymbol*>(e));
      delete e;
    }
    e = following;
  }
  // The ten numbers past the end were never added, so both sides must answer null.
  for (int i = 0; i < names + 10; ++i) {
    std::string name = "Name" + std::to_string(i);
    EXPECT_EQ(table.FindSymbol(name.c_str()), WalkFor(table, name)) << name;
  }
}

TEST(SymbolTable, SortingKeepsTheFirstOfTheNewOrder) {
  HuxSymbolTable table;
  table.Add(new HuxMacro("b", "1"));
  table.Add(new HuxMacro("A", "2"));
  table.Add(new HuxMacro("a", "3"));
  table.SetCompareFunction([](HuxElement* inList, HuxElement* placed) {
    return -std::strcmp(static_cast<HuxMacro*>(inList)->value, static_cast<HuxMacro*>(placed)->value);
  });
  table.Sort();  // by value, descending: 3, 2, 1
  // Before sorting, "A" with value 2 was the first match; the answer has to follow the new order.
  EXPECT_STREQ(ValueOf(table.FindSymbol("a")), "3");
  table.Add(new HuxMacro("a", "4"));  // sorted to the front
  EXPECT_STREQ(ValueOf(table.FindSymbol("A")), "4");
}

TEST(Symbols, KindsAndValues) {
  HuxStringSymbol operand("text");
  EXPECT_EQ(operand.numberID, HUX_SYMBOL_STRING);
  // A string symbol has no separate value: its text is its stringID, so setting the value renames
  // it.
  EXPECT_EQ(operand.GetValue(), operand.stringID);
  operand.SetValue("other");
  EXPECT_STREQ(operand.stringID, "other");

  HuxBoolSymbol flag;
  EXPECT_EQ(flag.numberID, HUX_SYMBOL_BOOLEAN);
  EXPECT_EQ(flag.stringID, nullptr);
  EXPECT_EQ(flag.GetValue(), &flag.value);
  EXPECT_EQ(flag.GetText(), nullptr);
  uint8_t one = 1;
  flag.SetValue(&one);
  EXPECT_EQ(flag.value, 1);
  flag.SetValue(nullptr);
  EXPECT_EQ(flag.value, 0);

  HuxMacro macro("M", nullptr);
  EXPECT_EQ(macro.numberID, HUX_SYMBOL_STRING);
  EXPECT_EQ(macro.GetText(), nullptr);
  macro.SetValue("v");
  EXPECT_STREQ(macro.GetText(), "v");
  // The argument points into the string being replaced, so it must not be freed before it is
  // copied.
  macro.SetValue(macro.value);  // its own value
  EXPECT_STREQ(macro.GetText(), "v");
  EXPECT_STREQ(macro.stringID, "M");
}
}  // namespace
