// The rows a property sheet builds its pages from: an ordered list of
// descriptor copies, filled from a class's table and merged with the tables
// that refine it (a row of a property ID already there replaces that row in
// its place; any other row is appended).
#pragma once

#include "core/sheet/PropertyTypes.hpp"
#include "foundation/HuxElement.hpp"
#include "foundation/HuxList.hpp"

class HuxPropertyElement : public HuxElement {
 public:
  PropertyDescriptor* descriptor;  // an owned copy

  explicit HuxPropertyElement(const PropertyDescriptor& row);
  HuxPropertyElement(const HuxPropertyElement&) = delete;
  HuxPropertyElement& operator=(const HuxPropertyElement&) = delete;
  ~HuxPropertyElement() override;
  // Replaces the held copy; answers its argument.
  const PropertyDescriptor& SetDescriptor(const PropertyDescriptor& row);
};

class HuxPropertyList : public HuxList {
 public:
  // One element per row up to the row whose editor type is -1; empty for a
  // null table.
  explicit HuxPropertyList(const PropertyDescriptor* table = nullptr);
  void Merge(const PropertyDescriptor* table);
};
