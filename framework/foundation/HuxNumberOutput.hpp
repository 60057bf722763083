// Pieces shared by the number conversions: the locale they follow, bounded
// writing into an engine's output, and the sign and currency texts that go
// around the digits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxLocaleStruct.hpp"

// The conversions a number's own formats may hold: formats can come from a
// file, and only these letters take a number object.
constexpr char HUX_NUMBER_OUTPUT_LETTERS[] = "diouxXpeEfFgG";
constexpr char HUX_NUMBER_INPUT_LETTERS[] = "dDioOuxXpeEfFgG";

// The current locale's record; the internationalisation service is started
// when there is none, and the built-in "US" record answers when it still
// cannot supply one.
const HuxLocaleStruct& NumberLocale();

// While one lives, the number conversions follow the canonical locale (the
// built-in canonical record when there is none), so that stored values read
// the same whatever the user's locale. Scopes nest.
class HuxCanonicalNumberScope {
 public:
  HuxCanonicalNumberScope();
  ~HuxCanonicalNumberScope();
  HuxCanonicalNumberScope(const HuxCanonicalNumberScope&) = delete;
  HuxCanonicalNumberScope& operator=(const HuxCanonicalNumberScope&) = delete;

 private:
  const HuxLocaleStruct* saved;
};

// A piece of text that need not be terminated.
struct HuxTextPiece {
  const char* text = "";
  size_t length = 0;
};

// A fixed-size locale field up to its terminator or the end of the field.
HuxTextPiece FieldPiece(const char* field, size_t size);
// A terminated text; null gives the empty piece.
HuxTextPiece TextPiece(const char* text);

// Characters go before limit - 1: the last byte is kept for the terminator.
// What does not fit is cut.
void PutText(HuxFormatOutput& output, const char* text, size_t length);
void PutPiece(HuxFormatOutput& output, const HuxTextPiece& piece);
void PutRepeated(HuxFormatOutput& output, char character, int64_t count);
// Terminates at the position without moving it.
void EndOutput(HuxFormatOutput& output);

// Prefix P1 to P4 and suffix S1 to S4 of a number: currency symbol and its
// blank under "$", sign texts or parentheses by the locale's sign positions.
struct HuxNumberAffixes {
  HuxTextPiece prefix[4];
  HuxTextPiece suffix[4];
  // What counts for the width of an integer or a real: P1, P4, S1 and S4
  // (not the currency symbol and its blank).
  int64_t CountedLength() const;
  // All eight, as a bignum counts them.
  int64_t WholeLength() const;
};

// The blank between the currency symbol and the number comes from the
// locale's separated-by-space value; where blankFlagSeparates is set (the
// bignum "B"), the " " flag puts it there too. The integer and real
// conversions give the " " flag no meaning.
void BuildNumberAffixes(const HuxLocaleStruct& locale, bool negative, int32_t flags,
                        HuxNumberAffixes& affixes, bool blankFlagSeparates = false);

// The number as a field of the width, in this order: (width - L) blanks
// without "-" and "0", P1 to P4, the radix prefix, (width - L) zeros under "0"
// without "-", (zeroPrecision - L) zeros, the head of the digits, the excess
// zeros, the tail, (width - L) blanks under "-", S1 to S4, the terminator. L
// is the counted length of the affixes and the lengths of the rest. Negative
// counts write nothing.
//
// With wholeText (the bignum "B") the whole text counts for the width, the
// currency symbol and its blank too, and it is padded as one piece: blanks
// before it, or after S4 under "-"; "0" pads nothing.
struct HuxNumberField {
  HuxTextPiece radixPrefix;
  int32_t zeroPrecision = -1;
  HuxTextPiece head;
  int64_t excessZeros = 0;
  HuxTextPiece tail;
  bool wholeText = false;
};

void WriteNumberField(HuxFormatOutput& output, const HuxNumberAffixes& affixes, int32_t flags, int32_t width,
                      const HuxNumberField& field);
