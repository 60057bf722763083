/*
 * Chooses the locale record that date-time values work with and replaces a missing text by an
 * empty one, so callers can walk it unchecked.
 */
#include "foundation/HuxDateTimeLocale.hpp"

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"

const HuxLocaleStruct& DateTimeLocale() {
  return currentLocale != nullptr ? currentLocale->record : usLocaleRecord;
}

const HuxLocaleStruct& DateTimeLocaleForText() {
  // If this leaves no current locale, the "US" record still answers.
  if (currentLocale == nullptr) InitializeI18n(nullptr);
  return DateTimeLocale();
}

const char* DateTimeLocaleText(const HuxLocaleStruct& record, size_t text) {
  const char* value = GetLocaleText(record, text);
  return value != nullptr ? value : "";
}
