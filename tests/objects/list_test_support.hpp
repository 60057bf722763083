// Helpers for the list tests: the three list windows made alike, the list
// that holds their items, and what an item shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxHzList.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"
#include "objects_test_support.hpp"

namespace listtest {

// String items (and a combo box's edit text) start the
// internationalisation service: each test leaves it as it found it.
class ListFixture : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

enum class Kind { vertical, horizontal, combo };

inline const char* NameOf(Kind kind) {
  return kind == Kind::vertical ? "HuxVtList" : kind == Kind::horizontal ? "HuxHzList" : "HuxComboBox";
}

inline std::unique_ptr<HuxListWindow> MakeList(Kind kind) {
  switch (kind) {
    case Kind::vertical:
      return std::make_unique<HuxVtList>(1, 2, 20, 8);
    case Kind::horizontal:
      return std::make_unique<HuxHzList>(1, 2, 20, 8, 10, 1);
    case Kind::combo:
      break;
  }
  return std::make_unique<HuxComboBox>(1, 2, 20, 8);
}

constexpr Kind kKinds[] = {Kind::vertical, Kind::horizontal, Kind::combo};

// The list that holds the window's items: its own children, or a combo
// box's embedded list.
inline HuxList& ItemsOf(HuxListWindow& window) {
  if (auto* combo = dynamic_cast<HuxComboBox*>(&window)) return *combo->list;
  return window;
}

// A string item of that text, named so (stored items need names of their
// own); an object without text for null.
inline HuxWindowObject* Item(const char* text) {
  if (text == nullptr) return new HuxWindowObject(0, 0, 5, 1);
  auto* item = new HuxString(0, 0, 5, text);
  item->SetStringID(text);
  return item;
}

// The items' texts in list order, "(none)" for an item without text.
inline std::vector<std::string> Texts(const HuxList& items) {
  std::vector<std::string> texts;
  for (HuxElement* e = items.first; e != nullptr; e = e->next) {
    const char* text = static_cast<HuxWindowObject*>(e)->GetText();
    texts.push_back(text != nullptr ? text : "(none)");
  }
  return texts;
}

}  // namespace listtest
