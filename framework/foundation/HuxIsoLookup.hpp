// Tables that turn the platform's language and country settings into ISO
// codes, from which the system's internationalisation name is built. Keys
// are compared exactly (case matters); the first matching row answers.
#pragma once

#include <cstddef>
#include <cstdint>

// A text key and the ISO code it stands for.
struct HuxIsoCodeStruct {
  const char* key;
  const char* isoCode;
};

// An international telephone code and the ISO 3166 country it stands for.
struct HuxTelephoneCountryStruct {
  int32_t telephoneCode;
  const char* isoCode;
};

// Platform language numbers ("0x01" to "0x20") and the three-letter
// abbreviations of the regional settings, to ISO 639 language codes.
extern const HuxIsoCodeStruct isoLanguageTable[];
extern const size_t isoLanguageTableSize;
// ISO 3166 country codes to the country's ISO 639 language code.
extern const HuxIsoCodeStruct countryLanguageTable[];
extern const size_t countryLanguageTableSize;
extern const HuxTelephoneCountryStruct telephoneCountryTable[];
extern const size_t telephoneCountryTableSize;

// The ISO 639 code of the platform code; null when the table lacks it.
const char* LookupIsoLanguage(const char* code);
// The ISO 639 code of the country; "" when the table lacks it.
const char* LookupCountryLanguage(const char* country);
// The ISO 3166 code of the telephone code; "" when the table lacks it.
const char* LookupIsoCountry(int32_t telephoneCode);
