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

#include <cstdint>

#include "foundation/HuxBignumData.hpp"
#include "foundation/HuxDateData.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxRealData.hpp"
#include "foundation/HuxTimeData.hpp"
#include "foundation/HuxUTimeData.hpp"

class HuxString;

// The canonical locale's lists; null (the current locale's) when there is
// no canonical locale.
const char* HuxCanonicalDateInputs();
const char* HuxCanonicalTimeInputs();
const char* HuxCanonicalDateTimeInputs();

// The number rows read the wrap bound with the output format.
struct HuxNumberRowBase {
  static constexpr bool switchesLocale = false;
  template <class Value>
  static void Start(Value&) {}
  static const char* WrapFormats(const HuxString& field);
};

struct HuxBignumRow : HuxNumberRowBase {
  using Value = HuxBignumData;
  static const char name[];
  static const HuxLanguageStruct* const builtIn;
  static int32_t Parse(Value& value, const char* text, const char* formats) {
    return value.SetFormattedText(text, formats);
  }
  static const char* BoundFormats(const HuxString& field);
  static int32_t Compare(const Value& a, const Value& b) { return a.Compare(b, 1, -1, 0); }
  static void Add(Value& value, const Value& delta) { value += delta; }
  static void Subtract(Value& value, const Value& delta) { value -= delta; }
};

struct HuxIntegerRow : HuxNumberRowBase {
  using Value = HuxIntegerData;
  static const char name[];
  static const HuxLanguageStruct* const builtIn;
  static int32_t Parse(Value& value, const char* text, const char* formats) {
    return value.SetFormattedText(text, formats);
  }
  static const char* BoundFormats(const HuxString& field);
  static int32_t Compare(const Value& a, const Value& b) { return (a.value > b.value) - (a.value < b.value); }
  static void Add(Value& value, const Value& delta) { value += delta.value; }
  static void Subtract(Value& value, const Value& delta) { value -= delta.value; }
};

struct HuxRealRow : HuxNumberRowBase {
  using Value = HuxRealData;
  static const char name[];
  static const HuxLanguageStruct* const builtIn;
  static int32_t Parse(Value& value, const char* text, const char* formats) {
    return value.SetFormattedText(text, formats);
  }
  static const char* BoundFormats(const HuxString& field);
  static int32_t Compare(const Value& a, const Value& b) { return (a.value > b.value) - (a.value < b.value); }
  static void Add(Value& value, const Value& delta) { value += delta.value; }
  static void Subtract(Value& value, const Value& delta) { value -= delta.value; }
};

// Date and time values compare by day, then milliseconds, and step as
// spans; the wrap bound is read in the same canonical list as the range.
//
// A text read keeps what its format does not name, so every value compared
// in one check (the typed one and the bounds) starts from today at
// midnight: a bound "9:00" is 9:00:00.000 and a date typed equal to a bound
// compares equal, whenever the clock ticks between them.
template <class V>
struct HuxMomentRowBase {
  using Value = V;
  static void Start(Value& value) { value.milliseconds = 0; }
  static int32_t Compare(const Value& a, const Value& b) { return a.Compare(b); }
  static void Add(Value& value, const Value& delta) { value.Add(delta); }
  static void Subtract(Value& value, const Value& delta) { value.Subtract(delta); }
};

struct HuxDateRow : HuxMomentRowBase<HuxDateData> {
  static constexpr bool switchesLocale = false;
  static const char name[];
  static const HuxLanguageStruct* const builtIn;
  static int32_t Parse(Value& value, const char* text, const char* formats) {
    return value.SetFormattedDate(text, formats);
  }
  static const char* BoundFormats(const HuxString&) { return HuxCanonicalDateInputs(); }
  static const char* WrapFormats(const HuxString&) { return HuxCanonicalDateInputs(); }
};

struct HuxTimeRow : HuxMomentRowBase<HuxTimeData> {
  static constexpr bool switchesLocale = false;
  static const char name[];
  static const HuxLanguageStruct* const builtIn;
  static int32_t Parse(Value& value, const char* text, const char* formats) {
    return value.SetFormattedTime(text, formats);
  }
  static const char* BoundFormats(const HuxString&) { return HuxCanonicalTimeInputs(); }
  static const char* WrapFormats(const HuxString&) { return HuxCanonicalTimeInputs(); }
};

struct HuxUTimeRow : HuxMomentRowBase<HuxUTimeData> {
  static constexpr bool switchesLocale = true;
  static const char name[];
  static const HuxLanguageStruct* const builtIn;
  static int32_t Parse(Value& value, const char* text, const char* formats) {
    return value.SetFormattedText(text, formats);
  }
  static const char* BoundFormats(const HuxString&) { return HuxCanonicalDateTimeInputs(); }
  static const char* WrapFormats(const HuxString&) { return HuxCanonicalDateTimeInputs(); }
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
