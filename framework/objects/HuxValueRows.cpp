// The value fields' rows: their message tables and the formats that read
// their bounds.
#include "objects/HuxValueRows.hpp"

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxString.hpp"

namespace {
const char* TextOrNull(const HuxStringData* data) { return data != nullptr ? data->text : nullptr; }
}  // namespace

const char* HuxCanonicalList(size_t text) {
  // The record is reached through the pointer, hence the test. For the date row the number is
  // HUX_LOCALE_DATE_INPUT_FORMATS, and Parse gets the result as its formats.
  return canonicalLocale != nullptr ? GetLocaleText(canonicalLocale->record, text) : nullptr;
}

template <class V>
const char* HuxNumberRowBase<V>::WrapFormats(const HuxString& field) {
  // This is defined here because the header only forward-declares HuxString. Integer and real rows
  // also use it for BoundFormats, so their range and wrap bounds are read alike.
  return TextOrNull(field.outputFormatData);
}
// The member body is visible only in this file, so each value class used by a number row needs its
// own line here to link.
template struct HuxNumberRowBase<HuxBignumData>;
template struct HuxNumberRowBase<HuxIntegerData>;
template struct HuxNumberRowBase<HuxRealData>;

// Validate reads a bignum bound with these formats, but Step reads the wrap bound with the output
// format, so a range text has to parse in both to serve both.
const char* HuxBignumRow::BoundFormats(const HuxString& field) { return TextOrNull(field.inputFormatData); }

// Each row's name and its builtIn pointer below initialise HuxValueField<Row>::messages, so a new
// row needs both.
const char HuxBignumRow::name[] = "HuxBignum";
const char HuxIntegerRow::name[] = "HuxInteger";
const char HuxRealRow::name[] = "HuxReal";
const char HuxDateRow::name[] = "HuxDate";
const char HuxTimeRow::name[] = "HuxTime";
const char HuxUTimeRow::name[] = "HuxUTime";

namespace {
// The three number fields speak alike.
const HuxLanguageStruct numberMessages[] = {
    {"The number %s is invalid. Select <OK> to keep it anyway.", 1, nullptr, 0, -1},
    {"The number %s is not in the range %s. Select <OK> to keep it anyway.", 5, nullptr, 0, -1},
    {"The number %s is less than %s. Select <OK> to keep it anyway.", 6, nullptr, 0, -1},
    {"The number %s is greater than %s. Select <OK> to keep it anyway.", 7, nullptr, 0, -1},
    {nullptr, 0, nullptr, 0, -1},
};

// In 5, 6 and 7 the first %s takes the typed text and the second the range or bound. A range of
// one item with only a low bound turns 5 into 6 and shows that bound alone; two items are listed
// as "a..b, c..d". The null text ends the table, as no length is passed along with it.
const HuxLanguageStruct dateMessages[] = {
    {"The date %s is invalid. Select <OK> to keep it anyway.", 1, nullptr, 0, -1},
    {"The date %s has an ambiguous month name. Select <OK> to keep it anyway.", 3, nullptr, 0, -1},
    {"The date %s has an invalid month name. Select <OK> to keep it anyway.", 2, nullptr, 0, -1},
    {"A date value must be entered. Select <OK> to keep it anyway.", 4, nullptr, 0, -1},
    {"The date %s is not in the range %s. Select <OK> to keep it anyway.", 5, nullptr, 0, -1},
    {"The date %s is before %s. Select <OK> to keep it anyway.", 6, nullptr, 0, -1},
    {"The date %s is after %s. Select <OK> to keep it anyway.", 7, nullptr, 0, -1},
    {nullptr, 0, nullptr, 0, -1},
};

// The time and the date-and-time fields speak of "time".
const HuxLanguageStruct timeMessages[] = {
    {"The time %s is invalid. Select <OK> to keep it anyway.", 1, nullptr, 0, -1},
    {"A time value must be entered. Select <OK> to keep it anyway.", 4, nullptr, 0, -1},
    {"The time %s is not in the range %s. Select <OK> to keep it anyway.", 5, nullptr, 0, -1},
    {"The time %s is before %s. Select <OK> to keep it anyway.", 6, nullptr, 0, -1},
    {"The time %s is after %s. Select <OK> to keep it anyway.", 7, nullptr, 0, -1},
    {nullptr, 0, nullptr, 0, -1},
};
}  // namespace

// These pointers are constant-initialised, so they are set before any dynamic initialisation in
// another source file, such as that of the template's messages, can read them.
const HuxLanguageStruct* const HuxBignumRow::builtIn = numberMessages;
const HuxLanguageStruct* const HuxIntegerRow::builtIn = numberMessages;
const HuxLanguageStruct* const HuxRealRow::builtIn = numberMessages;
const HuxLanguageStruct* const HuxDateRow::builtIn = dateMessages;
const HuxLanguageStruct* const HuxTimeRow::builtIn = timeMessages;
const HuxLanguageStruct* const HuxUTimeRow::builtIn = timeMessages;
