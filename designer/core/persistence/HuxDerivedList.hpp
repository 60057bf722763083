// The derived-class map in memory: each record binds a derived class name,
// a class of the developer's own that a generated application creates in
// place of a framework class, to the class name it stands for (a framework
// class name or another derived name). The list keeps the records in the
// order they were loaded or added and owns them.
#pragma once

#include "foundation/HuxList.hpp"

class HuxDerivedElement : public HuxElement {
 public:
  char* baseName = nullptr;     // owned copy, or null
  char* derivedName = nullptr;  // owned copy, or null

  // Copies both names (null stays null).
  HuxDerivedElement(const char* derivedName, const char* baseName);
  HuxDerivedElement(const HuxDerivedElement&) = delete;
  HuxDerivedElement& operator=(const HuxDerivedElement&) = delete;
  ~HuxDerivedElement() override;

  // The neighbouring records; null at either end.
  HuxDerivedElement* Previous() const { return static_cast<HuxDerivedElement*>(previous); }
  HuxDerivedElement* Next() const { return static_cast<HuxDerivedElement*>(next); }
};

// Unsorted (no compare function); holds only HuxDerivedElements.
class HuxDerivedList : public HuxList {
 public:
  HuxDerivedList() = default;
  ~HuxDerivedList() override;

  // The first record, null when the list is empty.
  HuxDerivedElement* First() const { return static_cast<HuxDerivedElement*>(first); }
};
