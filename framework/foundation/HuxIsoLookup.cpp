/*
 * Finds two-letter language and country codes by searching constant tables from the top. The two
 * tables with text keys share FindCode, while telephone codes are compared as numbers in a loop of
 * their own. An unknown key gives null from LookupIsoLanguage but an empty text from the other two
 * lookups, so callers have to test the results differently. The answers belong to static data and
 * must not be freed.
 */
#include "foundation/HuxIsoLookup.hpp"

#include <cstring>

// Keys are compared exactly, case included: "0x0a" is found, "0x0A" and "0xa" are not. The first
// group is keyed by number, the second by three-letter abbreviation, and several keys may share a
// language. Hebrew has its older code "iw", so a comparison with "he" would fail.
const HuxIsoCodeStruct isoLanguageTable[] = {
    {"0x01", "ar"}, {"0x02", "bg"}, {"0x03", "ca"}, {"0x04", "zh"}, {"0x05", "cs"}, {"0x06", "da"},
    {"0x07", "de"}, {"0x08", "el"}, {"0x09", "en"}, {"0x0a", "es"}, {"0x0b", "fi"}, {"0x0c", "fr"},
    {"0x0d", "iw"}, {"0x0e", "hu"}, {"0x0f", "is"}, {"0x10", "it"}, {"0x11", "ja"}, {"0x12", "ko"},
    {"0x13", "nl"}, {"0x14", "no"}, {"0x15", "pl"}, {"0x16", "pt"}, {"0x17", "rm"}, {"0x18", "ro"},
    {"0x19", "ru"}, {"0x1a", "sh"}, {"0x1b", "sk"}, {"0x1c", "sq"}, {"0x1d", "sv"}, {"0x1e", "th"},
    {"0x1f", "tr"}, {"0x20", "ur"},
    {"chs", "zh"}, {"cht", "zh"}, {"csy", "cs"}, {"dan", "da"}, {"dea", "de"}, {"des", "de"},
    {"deu", "de"}, {"ell", "el"}, {"eng", "en"}, {"eni", "en"}, {"ena", "en"}, {"enc", "en"},
    {"enu", "en"}, {"enz", "en"}, {"esm", "es"}, {"esn", "es"}, {"esp", "es"}, {"ess", "es"},
    {"fin", "fi"}, {"fra", "fr"}, {"frb", "fr"}, {"frc", "fr"}, {"frs", "fr"}, {"hun", "hu"},
    {"isl", "is"}, {"ita", "it"}, {"its", "it"}, {"jpn", "ja"}, {"kor", "ko"}, {"nlb", "nl"},
    {"nld", "nl"}, {"nor", "no"}, {"non", "no"}, {"plk", "pl"}, {"ptb", "pt"}, {"ptg", "pt"},
    {"rus", "ru"}, {"sky", "sk"}, {"sve", "sv"}, {"trk", "tr"},
};
// Counted from the array, so a new row needs no other change.
const size_t isoLanguageTableSize = sizeof isoLanguageTable / sizeof isoLanguageTable[0];

// A country has one language here even where several are spoken: "CA" and "BE" give "fr", "CH"
// gives "de".
const HuxIsoCodeStruct countryLanguageTable[] = {
    {"AR", "es"}, {"AU", "en"}, {"BE", "fr"}, {"BR", "pt"}, {"CA", "fr"}, {"CH", "de"}, {"CN", "zh"},
    {"CY", "el"}, {"CZ", "cs"}, {"DE", "de"}, {"DK", "da"}, {"EE", "et"}, {"ES", "es"}, {"FI", "fi"},
    {"FO", "fo"}, {"FR", "fr"}, {"GB", "en"}, {"GR", "el"}, {"HU", "hu"}, {"IE", "ga"}, {"IL", "iw"},
    {"IN", "hi"}, {"IR", "fa"}, {"IS", "is"}, {"IT", "it"}, {"JP", "ja"}, {"KR", "ko"}, {"LT", "lt"},
    {"LV", "lv"}, {"MT", "mt"}, {"NL", "nl"}, {"NO", "no"}, {"PK", "ar"}, {"PL", "pl"}, {"PT", "pt"},
    {"RU", "ru"}, {"SA", "ar"}, {"SE", "sv"}, {"TH", "th"}, {"TR", "tr"}, {"TW", "zh"}, {"US", "en"},
    {"YU", "sh"},
};
const size_t countryLanguageTableSize = sizeof countryLanguageTable / sizeof countryLanguageTable[0];

// Canada stands under 2, because 1 already answers "US" and a search stops at its first match.
// Taiwan is listed under both 88 and 886.
const HuxTelephoneCountryStruct telephoneCountryTable[] = {
    {1, "US"},   {2, "CA"},   {31, "NL"},  {32, "BE"},  {33, "FR"},  {34, "ES"},  {36, "HU"},
    {38, "YU"},  {39, "IT"},  {41, "CH"},  {42, "CZ"},  {44, "GB"},  {45, "DK"},  {46, "SE"},
    {47, "NO"},  {48, "PL"},  {49, "DE"},  {54, "AR"},  {55, "BR"},  {61, "AU"},  {81, "JP"},
    {82, "KR"},  {86, "CN"},  {88, "TW"},  {90, "TR"},  {351, "PT"}, {354, "IS"}, {358, "FI"},
    {785, "SA"}, {886, "TW"}, {972, "IL"},
};
const size_t telephoneCountryTableSize = sizeof telephoneCountryTable / sizeof telephoneCountryTable[0];

namespace {
const char* FindCode(const HuxIsoCodeStruct* table, size_t size, const char* key) {
  // strcmp must not be given a null pointer, so a null key counts as not found.
  if (key == nullptr) return nullptr;
  for (size_t i = 0; i < size; ++i)
    if (std::strcmp(table[i].key, key) == 0) return table[i].isoCode;
  return nullptr;
}
}  // namespace

const char* LookupIsoLanguage(const char* code) {
  return FindCode(isoLanguageTable, isoLanguageTableSize, code);
}

const char* LookupCountryLanguage(const char* country) {
  const char* code = FindCode(countryLanguageTable, countryLanguageTableSize, country);
  return code != nullptr ? code : "";
}

const char* LookupIsoCountry(int32_t telephoneCode) {
  for (size_t i = 0; i < telephoneCountryTableSize; ++i)
    if (telephoneCountryTable[i].telephoneCode == telephoneCode) return telephoneCountryTable[i].isoCode;
  return "";
}
