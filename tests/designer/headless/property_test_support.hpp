// Helpers for the tests of the property rows of the designed classes:
// property events over values the test owns, the sheet's apply as a
// sequence of pages, the texts a choice list holds, and pictures stored in
// the open document.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet/HuxPropertyNotebook.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "designer_twin_support.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxVtList.hpp"

namespace propertytest {

// A property request over a value the test owns.
struct Request {
  PropertyValue value{nullptr, 0};
  PropertyRequest request{0, &value};
  explicit Request(int16_t id, const char* text = nullptr, int32_t number = 0) {
    request.propertyID = id;
    value.number = number;
    if (text != nullptr) SetPropertyText(value, text);
  }
  ~Request() { SetPropertyText(value, nullptr); }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  std::string Text() const { return value.text != nullptr ? value.text : "(null)"; }
};

// The event for the object; for P_PREPARE_EDITOR the editor is its target.
inline int32_t Send(HuxWindowObject& object, int32_t code, Request& request, HuxWindowObject* editor = nullptr) {
  HuxEventStruct event(code, 0);
  event.SetPayloadPointer(&request.request);
  event.targetWindow = reinterpret_cast<HuxWindow*>(editor);
  return object.HandleEvent(event);
}

// "text number" of the row.
inline std::string Get(HuxWindowObject& object, int16_t id) {
  Request get(id);
  Send(object, P_GET, get);
  return get.Text() + " " + std::to_string(get.value.number);
}

inline int32_t Set(HuxWindowObject& object, int16_t id, const char* text, int32_t number = 0) {
  Request set(id, text, number);
  return Send(object, P_SET, set);
}

// What an apply sends: every row of every page in the sheet's order.
inline void ApplySheet(HuxPropertySheet& sheet) {
  HuxPropertyNotebook* notebook = sheet.Notebook();
  ASSERT_NE(notebook, nullptr);
  for (HuxElement* page = notebook->first; page != nullptr; page = page->next)
    if (HuxPropertyTable* table = HuxPropertyNotebook::TableOf(static_cast<HuxWindowObject*>(page))) table->ApplyRows();
}

// The sheet's row takes the text and the number, as typing does.
inline void Type(HuxPropertySheet& sheet, int16_t id, const char* text, int32_t number = 0) {
  PropertyValue value{const_cast<char*>(text), number};
  sheet.SetValue(PropertyRequest{id, &value});
}

// The choices' texts in the list's order.
inline std::vector<std::string> Choices(HuxComboBox& list) {
  std::vector<std::string> texts;
  for (HuxWindowObject* item : list.list->Children())
    texts.push_back(item->GetText() != nullptr ? item->GetText() : "(null)");
  return texts;
}

// A two-by-two picture of that name stored in the open document.
template <class Data>
void StorePicture(HuxDesignerPersistence& persistence, const char* name) {
  static const uint8_t pixels[] = {1, 2, 3, 4};
  HuxImageStruct image;
  image.width = 2;
  image.height = 2;
  image.array = const_cast<uint8_t*>(pixels);
  image.staticArray = 1;
  Data data(image);
  data.SetStringID(name);
  persistence.error = 0;
  ASSERT_EQ(data.Write(&persistence), 0) << name;
}

}  // namespace propertytest
