/*
 * Copies descriptor rows into elements that own them, so a list stays valid and changeable apart
 * from the constant tables it came from. A list is filled from one table and can then be refined
 * by merging others.
 */
#include "core/sheet/HuxPropertyList.hpp"

#include <cstdlib>
#include <cstring>

HuxPropertyElement::HuxPropertyElement(const PropertyDescriptor& row) : descriptor(new PropertyDescriptor(row)) {}

HuxPropertyElement::~HuxPropertyElement() { delete descriptor; }

// The row passed in must not be the copy held here, which is deleted before the row is read.
const PropertyDescriptor& HuxPropertyElement::SetDescriptor(const PropertyDescriptor& row) {
  delete descriptor;
  descriptor = new PropertyDescriptor(row);
  return row;
}

HuxPropertyList::HuxPropertyList(const PropertyDescriptor* table) {
  if (table == nullptr) return;
  for (const PropertyDescriptor* row = table; row->editorType != -1; ++row) Add(new HuxPropertyElement(*row));
}

void HuxPropertyList::Merge(const PropertyDescriptor* table) {
  if (table == nullptr) return;
  for (const PropertyDescriptor* row = table; row->editorType != -1; ++row) {
    HuxPropertyElement* found = nullptr;
    // Rows appended earlier in this merge are searched too.
    for (HuxElement* element = first; element != nullptr && found == nullptr; element = element->next) {
      auto* property = static_cast<HuxPropertyElement*>(element);
      if (property->descriptor->propertyID == row->propertyID) found = property;
    }
    if (found != nullptr)
      found->SetDescriptor(*row);
    else
      Add(new HuxPropertyElement(*row));
  }
}
