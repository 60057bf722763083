/*
 * Chooses the locale for number conversions and writes a converted number as a padded field into a
 * bounded output. BuildNumberAffixes lays a locale's sign and currency texts out in eight slots
 * around the digits, and WriteNumberField works out the padding and sends slots, zeros and digits
 * through the Put functions in order. These advance output.position and cut what does not fit. The
 * shared standIn overrides the current locale while a canonical scope lives, so scopes must end in
 * the reverse order of their start.
 */
#include "foundation/HuxNumberOutput.hpp"

#include <cstring>

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"

namespace {
const HuxLocaleStruct* standIn = nullptr;
}  // namespace

const HuxLocaleStruct& NumberLocale() {
  if (standIn != nullptr) return *standIn;
  if (currentLocale == nullptr) InitializeI18n(nullptr);
  // Starting the service may still leave currentLocale null, so it is tested again here.
  return currentLocale != nullptr ? currentLocale->record : usLocaleRecord;
}

HuxCanonicalNumberScope::HuxCanonicalNumberScope() : saved(standIn) {
  if (canonicalLocale == nullptr) InitializeI18n(nullptr);
  standIn = canonicalLocale != nullptr ? &canonicalLocale->record : &canonicalLocaleRecord;
}

HuxCanonicalNumberScope::~HuxCanonicalNumberScope() { standIn = saved; }

HuxTextPiece FieldPiece(const char* field, size_t size) {
  // A full field has no terminator, so the search stops at size: in a field of 4 bytes, two
  // characters and a zero give length 2, four characters give 4. The piece points into the field
  // and must not outlive it.
  const void* end = std::memchr(field, 0, size);
  HuxTextPiece piece;
  piece.text = field;
  piece.length = end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - field) : size;
  return piece;
}

HuxTextPiece TextPiece(const char* text) {
  HuxTextPiece piece;
  if (text != nullptr) {
    piece.text = text;
    piece.length = std::strlen(text);
  }
  return piece;
}

namespace {
// Characters that still fit before the terminator's byte.
size_t Room(const HuxFormatOutput& output) {
  if (output.position == nullptr || output.limit == nullptr || output.position >= output.limit) return 0;
  return static_cast<size_t>(output.limit - output.position) - 1;
}
}  // namespace

void PutText(HuxFormatOutput& output, const char* text, size_t length) {
  // With 10 bytes from position to limit the room is 9, so a text of 12 characters loses its last
  // three.
  size_t count = length < Room(output) ? length : Room(output);
  if (count == 0) return;
  std::memcpy(output.position, text, count);
  output.position += count;
}

void PutPiece(HuxFormatOutput& output, const HuxTextPiece& piece) {
  PutText(output, piece.text, piece.length);
}

void PutRepeated(HuxFormatOutput& output, char character, int64_t count) {
  if (count <= 0) return;
  size_t room = Room(output);
  // count is positive here, so the unsigned cast keeps its value and the comparison cannot go
  // wrong on the sign.
  size_t n = static_cast<uint64_t>(count) < room ? static_cast<size_t>(count) : room;
  if (n == 0) return;
  std::memset(output.position, character, n);
  output.position += n;
}

void EndOutput(HuxFormatOutput& output) {
  if (output.position != nullptr && output.limit != nullptr && output.position < output.limit)
    *output.position = 0;
}

int64_t HuxNumberAffixes::CountedLength() const {
  // The sum is made signed because it is subtracted from the width, and the result may be
  // negative.
  return static_cast<int64_t>(prefix[0].length + prefix[3].length + suffix[0].length + suffix[3].length);
}

int64_t HuxNumberAffixes::WholeLength() const {
  return CountedLength() +
         static_cast<int64_t>(prefix[1].length + prefix[2].length + suffix[1].length + suffix[2].length);
}

void BuildNumberAffixes(const HuxLocaleStruct& locale, bool negative, int32_t flags,
                        HuxNumberAffixes& affixes, bool blankFlagSeparates) {
  affixes = HuxNumberAffixes();
  // Static because the affixes keep pointing to it after the call returns.
  static const char blank[] = " ";
  const HuxTextPiece space{blank, 1};
  if ((flags & HUX_OUT_CURRENCY) != 0) {
    bool precedes = (negative ? locale.negCurrencyPrecedes : locale.posCurrencyPrecedes) != 0;
    bool separate = (negative ? locale.negSeparateBySpace : locale.posSeparateBySpace) != 0 ||
                    (blankFlagSeparates && (flags & HUX_OUT_BLANK) != 0);
    HuxTextPiece symbol = FieldPiece(locale.currencySymbol, sizeof locale.currencySymbol);
    if (precedes) {
      affixes.prefix[1] = symbol;
      if (separate) affixes.prefix[2] = space;
    } else {
      affixes.suffix[2] = symbol;
      if (separate) affixes.suffix[1] = space;
    }
  }
  HuxTextPiece sign;
  int32_t position;
  if (negative) {
    sign = FieldPiece(locale.negativeSign, sizeof locale.negativeSign);
    position = (flags & HUX_OUT_PARENS) != 0 ? 0 : locale.negSignPosition;
  } else {
    // Without the plus flag sign stays empty, so positions 1 to 4 add nothing to a number that is
    // not negative.
    if ((flags & HUX_OUT_PLUS) != 0) sign = FieldPiece(locale.positiveSign, sizeof locale.positiveSign);
    position = locale.posSignPosition;
  }
  // With "-" as the sign and "$" after the digits, a negative 5 reads "-5$" at position 1, "5$-"
  // at 2 and "5-$" at 4. With "$" in front, position 3 gives "$-5".
  switch (position) {
    case 0:
      if (negative) {
        affixes.prefix[0] = TextPiece(GetLocaleText(locale, HUX_LOCALE_LEFT_PARENTHESIS));
        affixes.suffix[3] = TextPiece(GetLocaleText(locale, HUX_LOCALE_RIGHT_PARENTHESIS));
      } else {
        affixes.prefix[0] = space;
        affixes.prefix[3] = space;
      }
      break;
    case 1:
      affixes.prefix[0] = sign;
      break;
    case 2:
      affixes.suffix[3] = sign;
      break;
    case 3:
      affixes.prefix[3] = sign;
      break;
    case 4:
      affixes.suffix[0] = sign;
      break;
    default:
      break;
  }
}

void WriteNumberField(HuxFormatOutput& output, const HuxNumberAffixes& affixes, int32_t flags, int32_t width,
                      const HuxNumberField& field) {
  int64_t counted = (field.wholeText ? affixes.WholeLength() : affixes.CountedLength()) +
                    static_cast<int64_t>(field.radixPrefix.length) + static_cast<int64_t>(field.head.length) +
                    field.excessZeros + static_cast<int64_t>(field.tail.length);
  // For "-42" in a width of 8, counted is 3 and pad is 5: five blanks before the sign, or five
  // zeros after it under the zero flag.
  int64_t pad = static_cast<int64_t>(width) - counted;
  bool left = (flags & HUX_OUT_LEFT) != 0;
  bool zeros = (flags & HUX_OUT_ZERO) != 0 && !field.wholeText;
  if (!left && !zeros) PutRepeated(output, ' ', pad);
  for (const HuxTextPiece& piece : affixes.prefix) PutPiece(output, piece);
  PutPiece(output, field.radixPrefix);
  if (zeros && !left) PutRepeated(output, '0', pad);
  // The sign counts here too: "-42" with a zeroPrecision of 5 gets 5 - 3 = 2 zeros and reads
  // "-0042".
  if (field.zeroPrecision >= 0) PutRepeated(output, '0', static_cast<int64_t>(field.zeroPrecision) - counted);
  PutPiece(output, field.head);
  PutRepeated(output, '0', field.excessZeros);
  PutPiece(output, field.tail);
  if (left && !field.wholeText) PutRepeated(output, ' ', pad);
  for (const HuxTextPiece& piece : affixes.suffix) PutPiece(output, piece);
  if (left && field.wholeText) PutRepeated(output, ' ', pad);
  EndOutput(output);
}
