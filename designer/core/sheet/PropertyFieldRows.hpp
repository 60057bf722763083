// Rows that show one field of the edited object and set it through one
// setter, written as tables beside a handler: a flag row (the boolean
// convention) and a choice row (its number and the text of its choice). A
// handler finds the row of the request's ID and lets it answer the event;
// other events change nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/app/DesignerEvents.hpp"
#include "core/sheet/PropertyValues.hpp"

template <class Object>
struct PropertyFlagRow {
  int16_t propertyID;
  uint8_t Object::*field;
  uint8_t (Object::*set)(uint8_t);
};

template <class Object>
struct PropertyChoiceRow {
  int16_t propertyID;
  int32_t Object::*field;
  int32_t (Object::*set)(int32_t);
  const PropertyChoice* choices;
};

// The row of that property ID, or null.
template <class Row, size_t count>
const Row* FindFieldRow(const Row (&rows)[count], int16_t propertyID) {
  for (const Row& row : rows)
    if (row.propertyID == propertyID) return &row;
  return nullptr;
}

// P_SET takes any non-zero number as true.
template <class Object>
void HandleFlagRow(Object& object, const PropertyFlagRow<Object>& row, int32_t code, PropertyValue& value) {
  if (code == P_SET) (object.*row.set)(value.number != 0 ? 1 : 0);
  if (code == P_GET) SetFlagValue(value, object.*row.field != 0);
}

template <class Object>
void HandleChoiceRow(Object& object, const PropertyChoiceRow<Object>& row, int32_t code, PropertyValue& value) {
  if (code == P_SET) (object.*row.set)(value.number);
  if (code == P_GET) SetChoiceValue(value, row.choices, object.*row.field);
}
