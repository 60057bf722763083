/*
 * Interprets printf-like and scanf-like formats and leaves the conversions themselves to handlers
 * looked up by letter in two tables. Each engine call first has the conversions registered, then
 * walks the format: plain text is copied or matched, and flags, width and, for output, precision
 * are gathered and passed to the handler. Handlers share the engine's argument cursor and its text
 * or output position, so each must take exactly its own arguments and leave the position where the
 * next step goes on.
 */
#include "foundation/HuxFormatEngine.hpp"

#include <cstdarg>
#include <cstdint>

#include "foundation/HuxConversionTables.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxStringConversions.hpp"

HuxOutputConversionTable outputConversionTable = {};
HuxInputConversionTable inputConversionTable = {};

namespace {

// Both engines run this on every call, before any lookup, so the three functions must bear being
// called repeatedly.
void RegisterEngineConversions() {
  RegisterIntegerConversions();
  RegisterStringConversions();
  RegisterRealConversions();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number at text; it stays at INT32_MAX rather than overflow.
int32_t ReadDecimal(const char*& text) {
  // Without digits the answer is 0, so "%.s" means precision 0. Digits past the limit are still
  // consumed: at 214748364 a 7 gives 2147483647, while an 8 goes to INT32_MAX, and later digits
  // keep it there.
  int32_t value = 0;
  for (; IsDigit(*text); ++text) {
    int32_t digit = *text - '0';
    value = value > (INT32_MAX - digit) / 10 ? INT32_MAX : value * 10 + digit;
  }
  return value;
}

// Copies plain text up to the next "%" or the end; what does not fit is
// passed over, so that the conversions after it still take their arguments.
const char* CopyPlainText(const char* format, HuxFormatOutput& output) {
  // One byte is held back for the terminator, so a buffer of 4 takes three characters.
  for (; *format != 0 && *format != '%'; ++format)
    if (output.position + 1 < output.limit) *output.position++ = *format;
  return format;
}

void Terminate(HuxFormatOutput& output) {
  if (output.position < output.limit) *output.position = 0;
}

// Stores the count for "%n": 16 bits with "h" alone, else 32 bits.
void StoreOutputCount(va_list* arguments, int32_t flags, int32_t count) {
  // The list comes by pointer so that taking the target here also moves the engine's cursor. Flags
  // are bits, so "hh" is the same as "h".
  if ((flags & HUX_OUT_SHORT) != 0 && (flags & (HUX_OUT_LONG | HUX_OUT_QUAD)) == 0) {
    int16_t* target = va_arg(*arguments, int16_t*);
    if (target != nullptr) *target = static_cast<int16_t>(count);
  } else {
    int32_t* target = va_arg(*arguments, int32_t*);
    if (target != nullptr) *target = count;
  }
}

// Here "h" decides alone: "%hln" stores 16 bits, where the output form stores 32.
void StoreInputCount(va_list* arguments, int32_t flags, int32_t count) {
  if ((flags & HUX_IN_SHORT) != 0) {
    int16_t* target = va_arg(*arguments, int16_t*);
    if (target != nullptr) *target = static_cast<int16_t>(count);
  } else {
    int32_t* target = va_arg(*arguments, int32_t*);
    if (target != nullptr) *target = count;
  }
}

}  // namespace

HuxOutputHandler FindOutputConversion(char letter) {
  // The first row with the letter wins, so a handler registered later for the same letter is never
  // reached.
  for (int32_t i = 0; i < outputConversionTable.count; ++i)
    if (outputConversionTable.rows[i].letter == letter) return outputConversionTable.rows[i].handler;
  return nullptr;
}

HuxInputHandler FindInputConversion(char letter) {
  for (int32_t i = 0; i < inputConversionTable.count; ++i)
    if (inputConversionTable.rows[i].letter == letter) return inputConversionTable.rows[i].handler;
  return nullptr;
}

// The tables have room for 40 rows each; a row more is refused.
bool RegisterOutputConversion(char letter, HuxOutputHandler handler) {
  // Letter 0 is refused because the engines use it for "no letter yet".
  if (letter == 0 || handler == nullptr || outputConversionTable.count >= HUX_CONVERSION_TABLE_ROOM)
    return false;
  outputConversionTable.rows[outputConversionTable.count++] = {letter, handler};
  return true;
}

bool RegisterInputConversion(char letter, HuxInputHandler handler) {
  if (letter == 0 || handler == nullptr || inputConversionTable.count >= HUX_CONVERSION_TABLE_ROOM)
    return false;
  inputConversionTable.rows[inputConversionTable.count++] = {letter, handler};
  return true;
}

int32_t FormatText(char* buffer, size_t bufferSize, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int32_t count = FormatTextArgs(buffer, bufferSize, format, arguments);
  va_end(arguments);
  return count;
}

int32_t FormatTextArgs(char* buffer, size_t bufferSize, const char* format, va_list arguments) {
  RegisterEngineConversions();
  // The smallest usable buffer is one byte, which then holds the terminator alone.
  if (buffer == nullptr || bufferSize == 0) return 0;
  // Counts are 32-bit: a larger buffer is used only as far as they reach.
  if (bufferSize > static_cast<size_t>(INT32_MAX)) bufferSize = static_cast<size_t>(INT32_MAX);
  // The limit is one past the last byte, so the position must stay below it for the terminator to
  // fit.
  HuxFormatOutput output{buffer, buffer + bufferSize};
  *buffer = 0;
  if (format == nullptr) return 0;

  va_list cursor;
  // Handlers need a pointer to a va_list. Where va_list is an array type, a parameter of that type
  // has decayed to a pointer and its address would have the wrong type, so a local copy is used.
  // The caller still has to end its own list.
  va_copy(cursor, arguments);
  const char* f = format;
  for (;;) {
    f = CopyPlainText(f, output);
    if (*f == 0) break;
    ++f;  // past "%"
    int32_t flags = 0;
    int32_t width = 0;
    // -1 stands for no precision, which keeps it apart from an explicit 0.
    int32_t precision = -1;
    char letter = 0;
    bool specified = false;
    // Flags, width and precision may come in any order, and a later width replaces an earlier one.
    // In "%08d" the 0 is a flag and 8 the width; in "%10d" the 1 starts the number and takes the 0
    // with it.
    while (!specified) {
      char c = *f;
      switch (c) {
        case 0:
          specified = true;
          break;
        case ' ':
          // Plus beats blank in either order: here blank gives way to an earlier plus, and the "+"
          // case removes an earlier blank.
          if ((flags & HUX_OUT_PLUS) == 0) flags |= HUX_OUT_BLANK;
          ++f;
          break;
        case '#': flags |= HUX_OUT_ALTERNATE; ++f; break;
        case '$': flags |= HUX_OUT_CURRENCY; ++f; break;
        case ',': flags |= HUX_OUT_GROUP; ++f; break;
        case '-': flags |= HUX_OUT_LEFT; ++f; break;
        case '0': flags |= HUX_OUT_ZERO; ++f; break;
        case '@': flags |= HUX_OUT_PARENS; ++f; break;
        case 'L': flags |= HUX_OUT_LONG_DOUBLE; ++f; break;
        case 'Z': flags |= HUX_OUT_DATA; ++f; break;
        case 'a': flags |= HUX_OUT_ALT_DIGITS; ++f; break;
        case 'h': flags |= HUX_OUT_SHORT; ++f; break;
        case 'l': flags |= HUX_OUT_LONG; ++f; break;
        case 'q': flags |= HUX_OUT_QUAD; ++f; break;
        case '+':
          flags = (flags & ~HUX_OUT_BLANK) | HUX_OUT_PLUS;
          ++f;
          break;
        case '*': {
          // 64 bits keep the negation from overflowing: -2147483648 becomes 2147483648, which is
          // then limited to INT32_MAX.
          int64_t given = va_arg(cursor, int);
          if (given < 0) {
            flags |= HUX_OUT_LEFT;
            given = -given;
          }
          width = given > INT32_MAX ? INT32_MAX : static_cast<int32_t>(given);
          ++f;
          break;
        }
        case '.':
          ++f;
          if (*f == '*') {
            precision = va_arg(cursor, int);
            // A negative precision argument counts as none given, as in printf.
            if (precision < 0) precision = -1;
            ++f;
          } else {
            precision = ReadDecimal(f);
          }
          break;
        default:
          if (c >= '1' && c <= '9') {
            width = ReadDecimal(f);
          } else {
            letter = c;
            ++f;
            specified = true;
          }
          break;
      }
    }
    if (letter == 0) break;  // the format ended inside a conversion

    // The count is what the buffer holds so far, not what an unlimited buffer would hold. Because
    // this comes before the lookup, a handler registered for "n" is never called.
    if (letter == 'n') {
      StoreOutputCount(&cursor, flags, static_cast<int32_t>(output.position - buffer));
      continue;
    }
    HuxOutputHandler handler = nullptr;
    if (letter == 'p') {
      handler = FindOutputConversion('x');
      if (handler == nullptr) {
        // The pointer is taken even though nothing is written; otherwise the next conversion would
        // read it as its own argument.
        va_arg(cursor, void*);
        continue;
      }
      letter = 'x';
      flags |= HUX_OUT_LONG | HUX_OUT_PREFIX;
    } else {
      handler = FindOutputConversion(letter);
    }
    // A letter without a handler is written as itself and takes no argument. "%%" has no case of
    // its own and yields its "%" this way as long as no handler claims that letter.
    if (handler != nullptr)
      handler(&cursor, output, letter, flags, width, precision);
    else
      WriteTextField(output, &letter, 1, flags & ~HUX_OUT_DATA, width);
    // A handler that ran past the last byte would have been a fault of its
    // own; the position is kept inside the buffer whatever it did.
    if (output.position >= output.limit) output.position = output.limit - 1;
    Terminate(output);
  }
  va_end(cursor);
  Terminate(output);
  // The terminator is not counted, and the answer stays below bufferSize. Unlike snprintf it does
  // not tell how long the whole text would have been, so a full buffer may hold a cut result.
  return static_cast<int32_t>(output.position - buffer);
}

int32_t ParseFormattedText(const char* text, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int32_t count = ParseFormattedTextArgs(text, format, arguments);
  va_end(arguments);
  return count;
}

int32_t ParseFormattedTextArgs(const char* text, const char* format, va_list arguments) {
  RegisterEngineConversions();
  if (text == nullptr || format == nullptr) return 0;

  va_list cursor;
  // As in FormatTextArgs, the handlers get the address of this copy, not of the parameter.
  va_copy(cursor, arguments);
  int32_t count = 0;
  const char* t = text;
  const char* f = format;
  for (;;) {
    unsigned char c = static_cast<unsigned char>(*f);
    if (c == 0) break;
    // Space in the format matches any run of spaces in the text, even an empty one.
    if (IsLatin1Space(c)) {
      ++f;
      while (IsLatin1Space(static_cast<unsigned char>(*t))) ++t;
      continue;
    }
    if (c != '%') {
      // A mismatch ends the parse but keeps the count so far. The end of the text is a mismatch
      // too, since its 0 never equals a format character here.
      if (*t != *f) break;
      ++t;
      ++f;
      continue;
    }
    ++f;  // past "%"
    int32_t flags = 0;
    int32_t width = 0;
    char letter = 0;
    while (letter == 0) {
      char s = *f;
      if (s == 0) {
        // A format that ends inside a conversion answers -1 even when earlier conversions have
        // already stored values, so the count of those is lost to the caller.
        va_end(cursor);
        return -1;
      }
      switch (s) {
        case '$': flags |= HUX_IN_CURRENCY; ++f; break;
        case '*': flags |= HUX_IN_SUPPRESS; ++f; break;
        case ',': flags |= HUX_IN_GROUP; ++f; break;
        case '@': flags |= HUX_IN_PARENS; ++f; break;
        case 'L': flags |= HUX_IN_LONG_DOUBLE; ++f; break;
        case 'Z': flags |= HUX_IN_DATA; ++f; break;
        case 'h': flags |= HUX_IN_SHORT; ++f; break;
        case 'l': flags |= HUX_IN_LONG; ++f; break;
        case '+':
        case '-':
          ++f;
          break;
        case '.':
          ++f;
          // A precision is read past and has no effect. Its "*" takes no argument here, unlike in
          // FormatTextArgs.
          if (*f == '*')
            ++f;
          else
            while (IsDigit(*f)) ++f;
          break;
        default:
          if (s >= '1' && s <= '9')
            width = ReadDecimal(f);
          else
            letter = s;
          break;
      }
    }
    ++f;  // past the letter

    if (letter == '%') {
      // Text spaces are not skipped before a literal "%"; a format that should allow them needs a
      // space in front.
      if (*t != '%') break;
      ++t;
      continue;
    }
    if (letter == 'n') {
      // The characters consumed so far are stored, but the conversion does not add to the answer.
      // With "*" no argument is taken either.
      if ((flags & HUX_IN_SUPPRESS) == 0) StoreInputCount(&cursor, flags, static_cast<int32_t>(t - text));
      continue;
    }
    HuxInputHandler handler = nullptr;
    if (letter == 'p') {
      handler = FindInputConversion('x');
      letter = 'x';
      flags |= HUX_IN_POINTER;
    } else {
      handler = FindInputConversion(letter);
      // An unregistered letter is read as "i" rather than refused, and an upper-case one adds the
      // long flag, so the caller's target must suit that size.
      if (handler == nullptr) {
        if (IsLatin1Upper(static_cast<unsigned char>(letter))) flags |= HUX_IN_LONG;
        handler = FindInputConversion('i');
        letter = 'i';
      }
    }
    if (handler == nullptr) break;
    // The handler moves t past what it read. It also gets f, so it can consume format text behind
    // the letter, such as a scan set after "[".
    int32_t answer = handler(&cursor, &t, letter, flags, width, &f);
    // A negative answer ends the parse and is not passed on: if two conversions counted 1 each
    // before it, the caller gets 2. An answer of 0 adds nothing and the parse goes on.
    if (answer < 0) break;
    count += answer;
  }
  va_end(cursor);
  return count;
}
