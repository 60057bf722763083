/*
 * Defines the built-in locale records and manages the memory of all others. Byte packing leaves
 * the text pointers unaligned, so they are reached by number through an offset table and memcpy.
 * Freeing and copying loop over the same numbers, so a new text needs an enum value and a table
 * entry to be covered. The built-in records point at static data: they serve as the source of a
 * copy and must not be freed.
 */
#include "foundation/HuxLocaleStruct.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxStrings.hpp"

namespace {
// The built-in records point at static texts that are never written.
constexpr char* Text(const char* text) { return const_cast<char*>(text); }

const char timeInputFormats[] =
    "%I:%M:%S%p\n%I:%M:%S\n%H:%M:%S\n%I%M%S%p\n%I%M%S\n%H%M%S\n%I:%M%p\n%I:%M\n%H:%M\n"
    "%I%M%p\n%I%M\n%H%M\n%I%p\n%I%\n%H%";
const char dateInputFormats[] =
    "%m/%d/%y\n%d/%m/%y\n%m-%d-%y\n%d-%m-%y\n%m.%d.%y\n%d.%m.%y\n%m%d%y\n%d%m%y\n"
    "%b%d,%y\n%b%d%y\n%d%b,%y\n%d%b%y\n"
    "%m/%d/%Y\n%d/%m/%Y\n%m-%d-%Y\n%d-%m-%Y\n%m.%d.%Y\n%d.%m.%Y\n%m%d%Y\n%d%m%Y\n"
    "%b%d,%Y\n%b%d%Y\n%d%b,%Y\n%d%b%Y\n"
    "%m%d\n%d%m\n%b%d\n%d%b\n%d";

// The eras join without a gap: "BC" ends on day 1721423 and "AD" starts on 1721424. With direction
// 0 the "BC" years count down from 4713 on day 0.
const HuxEraStruct builtinEras[2] = {
    {1, 1, 1721424, -1, "AD", "%EC %Ey"},
    {0, 4713, 0, 1721423, "BC", "%Ey %EC"},
};

// "US" and "canonical" hold the same values.
constexpr HuxLocaleStruct BuiltinRecord() {
  // The values are matched to the fields by position, so they must stay in the order in which
  // HuxLocaleStruct declares them.
  return HuxLocaleStruct{
      ".", ".", ",", ",", "$",
      {3, 0}, {3, 0},
      "USD ",
      1, 1, 2, 2,
      "+", 1, 0,
      "-", 1, 0,
      Text("("), Text(")"), Text("%d"), Text("%d"), Text("%g"), Text("%g"),
      Text(timeInputFormats), Text("%H:%M:%S"), Text("%I:%M:%S %p"),
      Text(dateInputFormats), Text("%m/%d/%Y"),
      Text("%D%T"), Text("%m/%d/%Y %I:%M:%S %p"),
      Text("0123456789"), Text("0123456789"),
      ":", "-",
      2299160, 11,
      2, const_cast<HuxEraStruct*>(builtinEras),
  };
}

// Indexed by HuxLocaleText, so the rows must keep the order of that enum; a swapped pair would
// exchange two texts without any compile error.
const size_t textOffsets[HUX_LOCALE_TEXT_COUNT] = {
    offsetof(HuxLocaleStruct, leftParenthesis),      offsetof(HuxLocaleStruct, rightParenthesis),
    offsetof(HuxLocaleStruct, integerInputFormat),   offsetof(HuxLocaleStruct, integerOutputFormat),
    offsetof(HuxLocaleStruct, realInputFormat),      offsetof(HuxLocaleStruct, realOutputFormat),
    offsetof(HuxLocaleStruct, timeInputFormats),     offsetof(HuxLocaleStruct, timeFormat),
    offsetof(HuxLocaleStruct, timeOutputFormat),     offsetof(HuxLocaleStruct, dateInputFormats),
    offsetof(HuxLocaleStruct, dateOutputFormat),     offsetof(HuxLocaleStruct, dateTimeInputFormats),
    offsetof(HuxLocaleStruct, dateTimeOutputFormat), offsetof(HuxLocaleStruct, digits),
    offsetof(HuxLocaleStruct, alternateDigits),
};
}  // namespace

const HuxLocaleStruct usLocaleRecord = BuiltinRecord();
const HuxLocaleStruct canonicalLocaleRecord = BuiltinRecord();

char* GetLocaleText(const HuxLocaleStruct& record, size_t text) {
  char* value = nullptr;
  if (text < HUX_LOCALE_TEXT_COUNT)
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + textOffsets[text], sizeof value);
  return value;
}

// The old pointer is overwritten, not freed. ReplaceLocaleText is the call that also releases it.
void SetLocaleText(HuxLocaleStruct& record, size_t text, char* value) {
  if (text < HUX_LOCALE_TEXT_COUNT)
    std::memcpy(reinterpret_cast<char*>(&record) + textOffsets[text], &value, sizeof value);
}

bool ReplaceLocaleText(HuxLocaleStruct& record, size_t text, const char* value) {
  if (text >= HUX_LOCALE_TEXT_COUNT) return false;
  // The copy is made before the old text is freed, so a failure loses nothing and the value may
  // even be the text being replaced.
  char* copy = DuplicateString(value);
  if (value != nullptr && copy == nullptr) return false;
  std::free(GetLocaleText(record, text));
  SetLocaleText(record, text, copy);
  return true;
}

void ClearLocaleRecord(HuxLocaleStruct& record) { std::memset(&record, 0, sizeof record); }

void FreeLocaleRecord(HuxLocaleStruct& record) {
  for (size_t text = 0; text < HUX_LOCALE_TEXT_COUNT; ++text) {
    // Setting each pointer to null makes a second call harmless. The fixed-size fields keep their
    // values.
    std::free(GetLocaleText(record, text));
    SetLocaleText(record, text, nullptr);
  }
  std::free(record.eras);
  record.eras = nullptr;
  record.eraCount = 0;
}

bool CopyLocaleRecord(HuxLocaleStruct& target, const HuxLocaleStruct& source) {
  // Without this test, copying a record onto itself would free the source before it is read.
  if (&target == &source) return true;
  FreeLocaleRecord(target);
  // From here the target holds the source's own pointers. The loop therefore runs to its end even
  // after a failed copy, putting a copy or null over each one; leaving early would let the final
  // FreeLocaleRecord free the source's texts.
  std::memcpy(&target, &source, sizeof target);
  bool complete = true;
  for (size_t text = 0; text < HUX_LOCALE_TEXT_COUNT; ++text) {
    const char* value = GetLocaleText(source, text);
    char* copy = DuplicateString(value);
    if (value != nullptr && copy == nullptr) complete = false;
    SetLocaleText(target, text, copy);
  }
  // Cleared for the same reason, before anything can fail. Without a new array the count is set to
  // 0 below.
  target.eras = nullptr;
  int32_t count = source.eraCount;
  if (count > 0 && source.eras != nullptr && static_cast<size_t>(count) <= SIZE_MAX / sizeof(HuxEraStruct)) {
    target.eras = static_cast<HuxEraStruct*>(std::malloc(sizeof(HuxEraStruct) * static_cast<size_t>(count)));
    if (target.eras != nullptr)
      std::memcpy(target.eras, source.eras, sizeof(HuxEraStruct) * static_cast<size_t>(count));
    else
      complete = false;
  }
  if (target.eras == nullptr) target.eraCount = 0;
  if (!complete) FreeLocaleRecord(target);
  return complete;
}
