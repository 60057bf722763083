/*
 * Fills a row's value slot and reads it back in the form a setter takes. Whatever writes text goes
 * through SetPropertyText, which frees what the slot held, so that must be null or malloc'ed text.
 */
#include "core/sheet/PropertyValues.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* const kNoneText = "<none>";

// The copy is made before the old text goes, so a value may be given its
// own text.
char* SetPropertyText(PropertyValue& value, const char* text) {
  char* copy = nullptr;
  if (text != nullptr) {
    const size_t size = std::strlen(text) + 1;
    copy = static_cast<char*>(std::malloc(size));
    // When the allocation fails, the old text still goes and the slot is left with null.
    if (copy != nullptr) std::memcpy(copy, text, size);
  }
  std::free(value.text);
  value.text = copy;
  return copy;
}

void SetFlagValue(PropertyValue& value, bool flag) {
  SetPropertyText(value, flag ? "True" : "False");
  value.number = flag ? 1 : 0;
}

void SetChoiceValue(PropertyValue& value, const PropertyChoice* choices, int32_t number) {
  value.number = number;
  if (const char* text = ChoiceText(choices, number)) {
    SetPropertyText(value, text);
    return;
  }
  // The longest 32-bit number, -2147483648, takes eleven characters and the terminator.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(number));
  SetPropertyText(value, digits);
}

void SetTextValue(PropertyValue& value, const char* text) {
  SetPropertyText(value, text != nullptr && text[0] != '\0' ? text : kNoneText);
}

void SetNumberValue(PropertyValue& value, int32_t number) { value.number = number; }

const char* ChoiceText(const PropertyChoice* choices, int32_t number) {
  for (; choices != nullptr && choices->text != nullptr; ++choices)
    if (choices->value == number) return choices->text;
  return nullptr;
}

bool IsNoneText(const char* text, bool emptyIsNone) {
  if (text == nullptr || text[0] == '\0') return emptyIsNone;
  return std::strcmp(text, kNoneText) == 0;
}

const char* TextToSet(const PropertyValue& value, bool emptyIsNone) {
  // A null text answers null whatever emptyIsNone says; with it false, an empty text comes back as
  // it is.
  if (value.text == nullptr) return nullptr;
  return IsNoneText(value.text, emptyIsNone) ? nullptr : value.text;
}
