// The value conventions every property handler follows, each helper owning
// "free the old text, store a copy":
// - a flag answers "True" and 1 or "False" and 0; a set takes any non-zero
//   number as true;
// - a choice answers its number and the text of the choice of that number
//   (the number itself as text when no choice has it);
// - a text answers a copy, or "<none>" when there is none; a set of
//   "<none>" (and, where the row says so, of an empty text) clears it;
// - a number answers the number alone, the text left as it is.
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"

extern const char* const kNoneText;  // "<none>"

void SetFlagValue(PropertyValue& value, bool flag);
void SetChoiceValue(PropertyValue& value, const PropertyChoice* choices, int32_t number);
// A copy of the text; "<none>" for a null or empty text.
void SetTextValue(PropertyValue& value, const char* text);
void SetNumberValue(PropertyValue& value, int32_t number);

// The text of the choice with that number; null when none has it.
const char* ChoiceText(const PropertyChoice* choices, int32_t number);
// True for "<none>"; with emptyIsNone also for a null or empty text.
bool IsNoneText(const char* text, bool emptyIsNone = true);
// The value's text as a setter takes it: null for "<none>" (and for an
// empty text with emptyIsNone).
const char* TextToSet(const PropertyValue& value, bool emptyIsNone = true);
