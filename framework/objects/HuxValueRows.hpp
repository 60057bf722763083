// What each value field does its own way, one row a class, for the value
// field template (HuxValueField.hpp): the value class, the name and built-in
// texts of its message table, how it parses a text, which formats read its
// range bounds (Validate) and its wrap bound (Increment, Decrement), and how
// it compares and steps two values.
//
// The bounds of a bignum field are read with its input formats, those of an
// integer or real field with its output format; a date or time field reads
// them in the canonical locale's input lists, so that a stored range means
// the same in every locale. The date-and-time field's list expands the
// current locale's own lists, so it makes the canonical locale current
// while it reads the bounds (switchesLocale).
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxBignumData.hpp"
#include "foundation/HuxDateData.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleStruct.hpp"
#include "foundation/HuxRealData.hpp"
#include "foundation/HuxTimeData.hpp"
#include "foundation/HuxUTimeData.hpp"

class HuxString;

// The canonical locale's list by number; null (the current locale's) when
// there is no canonical locale.
const char* HuxCanonicalList(size_t text);

// Every row also names its message table and gives its built-in texts.
#define HUX_VALUE_ROW_MESSAGES      \
  static const char name[];         \
  static const HuxLanguageStruct* const builtIn

// The number rows read a text with the value's own list and the wrap bound
// with the output format.
template <class V>
struct HuxNumberRowBase {
  using Value = V;
  static constexpr bool switchesLocale = false;
  static void Start(V&) {}
  static int32_t Parse(V& value, const char* text, const char* formats) {
    return value.SetFormattedText(text, formats);
  }
  static const char* WrapFormats(const HuxString& field);
};

struct HuxBignumRow : HuxNumberRowBase<HuxBignumData> {
  HUX_VALUE_ROW_MESSAGES;
  static const char* BoundFormats(const HuxString& field);
  static int32_t Compare(const Value& a, const Value& b) { return a.Compare(b, 1, -1, 0); }
  static void Add(Value& value, const Value& delta) { value += delta; }
  static void Subtract(Value& value, const Value& delta) { value -= delta; }
};

// Integers and reals compare and step their plain values.
template <class V>
struct HuxScalarRow : HuxNumberRowBase<V> {
  static const char* BoundFormats(const HuxString& field) { return HuxNumberRowBase<V>::WrapFormats(field); }
  static int32_t Compare(const V& a, const V& b) { return (a.value > b.value) - (a.value < b.value); }
  static void Add(V& value, const V& delta) { value += delta.value; }
  static void Subtract(V& value, const V& delta) { value -= delta.value; }
};

struct HuxIntegerRow : HuxScalarRow<HuxIntegerData> {
  HUX_VALUE_ROW_MESSAGES;
};
struct HuxRealRow : HuxScalarRow<HuxRealData> {
  HUX_VALUE_ROW_MESSAGES;
};

// Date and time values compare by day, then milliseconds, step as spans,
// and read both their range and their wrap bounds in one canonical list.
//
// A text read keeps what its format does not name, so every value compared
// in one check (the typed one and the bounds) starts from today at
// midnight: a bound "9:00" is 9:00:00.000 and a date typed equal to a bound
// compares equal, whenever the clock ticks between them.
template <class V, int32_t (V::*parse)(const char*, const char*), size_t canonicalList, bool switches>
struct HuxMomentRow {
  using Value = V;
  static constexpr bool switchesLocale = switches;
  static void Start(V& value) { value.milliseconds = 0; }
  static int32_t Parse(V& value, const char* text, const char* formats) { return (value.*parse)(text, formats); }
  static const char* BoundFormats(const HuxString&) { return HuxCanonicalList(canonicalList); }
  static const char* WrapFormats(const HuxString&) { return HuxCanonicalList(canonicalList); }
  static int32_t Compare(const V& a, const V& b) { return a.Compare(b); }
  static void Add(V& value, const V& delta) { value.Add(delta); }
  static void Subtract(V& value, const V& delta) { value.Subtract(delta); }
};

struct HuxDateRow
    : HuxMomentRow<HuxDateData, &HuxDateData::SetFormattedDate, HUX_LOCALE_DATE_INPUT_FORMATS, false> {
  HUX_VALUE_ROW_MESSAGES;
};
struct HuxTimeRow
    : HuxMomentRow<HuxTimeData, &HuxTimeData::SetFormattedTime, HUX_LOCALE_TIME_INPUT_FORMATS, false> {
  HUX_VALUE_ROW_MESSAGES;
};
struct HuxUTimeRow
    : HuxMomentRow<HuxUTimeData, &HuxUTimeData::SetFormattedText, HUX_LOCALE_DATE_TIME_INPUT_FORMATS, true> {
  HUX_VALUE_ROW_MESSAGES;
};

// The template's members are compiled once for every row, in each of its
// source files.
#define HUX_INSTANTIATE_VALUE_FIELDS                \
  template class HuxValueField<HuxBignumRow>;  \
  template class HuxValueField<HuxIntegerRow>; \
  template class HuxValueField<HuxRealRow>;    \
  template class HuxValueField<HuxDateRow>;    \
  template class HuxValueField<HuxTimeRow>;    \
  template class HuxValueField<HuxUTimeRow>;
