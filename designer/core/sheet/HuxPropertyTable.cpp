#include "core/sheet/HuxPropertyTable.hpp"

#include <cstdlib>

#include "core/app/DesignerEvents.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxEvent.hpp"

namespace {
constexpr int16_t kShownOnly = 4000;
}

HuxPropertyTable::HuxPropertyTable() : HuxTable(0, 0, 0, 0, 0, 0, 0) {}

HuxPropertyTable::~HuxPropertyTable() {
  for (PropertyValue& value : values) std::free(value.text);
  values.clear();
  rows.DeleteAll();
}

void HuxPropertyTable::AddRow(HuxPropertyElement* element) {
  if (element == nullptr) return;
  rows.Add(element);
  if (!values.empty()) EnsureValues();
}

const PropertyDescriptor* HuxPropertyTable::RowAt(int32_t index) const {
  if (index < 0) return nullptr;
  int32_t i = 0;
  for (HuxElement* element = rows.first; element != nullptr; element = element->next, ++i)
    if (i == index) return static_cast<HuxPropertyElement*>(element)->descriptor;
  return nullptr;
}

int32_t HuxPropertyTable::IndexOf(int16_t propertyID) const {
  int32_t i = 0;
  for (HuxElement* element = rows.first; element != nullptr; element = element->next, ++i)
    if (static_cast<HuxPropertyElement*>(element)->descriptor->propertyID == propertyID) return i;
  return -1;
}

void HuxPropertyTable::EnsureValues() {
  const size_t count = static_cast<size_t>(RowCount());
  if (values.size() < count) values.resize(count, PropertyValue{nullptr, 0});
}

PropertyValue* HuxPropertyTable::FindValue(int16_t propertyID) {
  const int32_t index = IndexOf(propertyID);
  if (index < 0) return nullptr;
  EnsureValues();
  return &values[static_cast<size_t>(index)];
}

HuxPropertySheet* HuxPropertyTable::Sheet() {
  for (HuxWindowObject* object = parent; object != nullptr; object = object->parent)
    if (auto* sheet = dynamic_cast<HuxPropertySheet*>(object)) return sheet;
  return nullptr;
}

int32_t HuxPropertyTable::SendRowEvent(int32_t code, int32_t index, PropertyValue* value, HuxWindowObject* editor) {
  const PropertyDescriptor* row = RowAt(index);
  HuxPropertySheet* sheet = Sheet();
  if (row == nullptr || value == nullptr || sheet == nullptr) return -1;
  PropertyRequest request{row->propertyID, value};
  HuxEventStruct event(code, 0);
  event.SetPayloadPointer(&request);
  // The target field holds any object, as the framework's key routing does.
  event.targetWindow = reinterpret_cast<HuxWindow*>(editor);
  return sheet->SendToObject(event);
}

PropertyValue* HuxPropertyTable::FetchValue(int16_t propertyID, int32_t index) {
  if (index < 0) index = IndexOf(propertyID);
  if (RowAt(index) == nullptr) return nullptr;
  EnsureValues();
  PropertyValue* value = &values[static_cast<size_t>(index)];
  SendRowEvent(P_GET, index, value);
  ShowRow(index);
  return value;
}

void HuxPropertyTable::FetchAll() {
  for (int32_t i = 0; i < RowCount(); ++i) FetchValue(RowAt(i)->propertyID, i);
}

void HuxPropertyTable::ApplyRows() {
  if (!enabled) return;
  EnsureValues();
  for (int32_t i = 0; i < RowCount(); ++i)
    if (RowAt(i)->editorType != kShownOnly) SendRowEvent(P_SET, i, &values[static_cast<size_t>(i)]);
}

void HuxPropertyTable::SetValue(const PropertyRequest& request) {
  const int32_t index = IndexOf(request.propertyID);
  if (index < 0 || request.value == nullptr) return;
  EnsureValues();
  PropertyValue& value = values[static_cast<size_t>(index)];
  value.number = request.value->number;
  SetPropertyText(value, request.value->text);
  ShowRow(index);
}

HuxWindowObject* HuxPropertyTable::SetEditorType(int16_t propertyID, int16_t editorType) {
  const int32_t index = IndexOf(propertyID);
  if (index < 0) return nullptr;
  const PropertyDescriptor* row = RowAt(index);
  const_cast<PropertyDescriptor*>(row)->editorType = editorType;
  return nullptr;
}

uint8_t HuxPropertyTable::SetEnabled(uint8_t flag) {
  enabled = flag != 0 ? 1 : 0;
  return enabled;
}

void HuxPropertyTable::ShowRow(int32_t) {}
