#include "foundation/HuxStringConversions.hpp"

#include <cstring>

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxStringData.hpp"

namespace {

// The characters that still fit before the terminator's byte.
size_t RoomOf(const HuxFormatOutput& output) {
  if (output.position == nullptr || output.limit == nullptr || output.position >= output.limit) return 0;
  return static_cast<size_t>(output.limit - output.position) - 1;
}

void Put(HuxFormatOutput& output, const char* text, size_t length) {
  size_t count = length < RoomOf(output) ? length : RoomOf(output);
  if (count == 0) return;
  std::memcpy(output.position, text, count);
  output.position += count;
}

void PutRepeated(HuxFormatOutput& output, char character, size_t count) {
  if (count > RoomOf(output)) count = RoomOf(output);
  if (count == 0) return;
  std::memset(output.position, character, count);
  output.position += count;
}

void Terminate(HuxFormatOutput& output) {
  if (output.position != nullptr && output.position < output.limit) *output.position = 0;
}

// The string data of a "Z" argument; null for any other object.
HuxStringData* StringDataOf(HuxFormatData* data) {
  return data != nullptr && data->IsA(HuxStringData::classID) ? static_cast<HuxStringData*>(data) : nullptr;
}

size_t BoundedLength(const char* text, int32_t precision) {
  if (precision < 0) return std::strlen(text);
  size_t length = 0;
  while (length < static_cast<size_t>(precision) && text[length] != 0) ++length;
  return length;
}

bool IsTextSpace(char c) { return IsLatin1Space(static_cast<unsigned char>(c)) != 0; }

// Stores count characters from source with a terminator: into the string
// data of a "Z" argument (no more than its buffer and maximum hold), or into
// a plain char* argument of width + 1 bytes. False when nothing could be
// stored.
bool StoreText(va_list* arguments, int32_t flags, int32_t width, const char* source, size_t count) {
  if ((flags & HUX_IN_DATA) != 0) {
    HuxStringData* data = StringDataOf(va_arg(*arguments, HuxFormatData*));
    if (data == nullptr || data->text == nullptr || data->bufferSize < 1) return false;
    size_t room = static_cast<size_t>(data->bufferSize) - 1;
    if (data->maxLength >= 0 && static_cast<size_t>(data->maxLength) < room)
      room = static_cast<size_t>(data->maxLength);
    if (count > room) count = room;
    // The text read may be the object's own.
    std::memmove(data->text, source, count);
    data->text[count] = 0;
    return true;
  }
  // Without a width nothing tells how large the caller's array is.
  if (width <= 0) return false;
  char* target = va_arg(*arguments, char*);
  if (target == nullptr) return false;
  if (count > static_cast<size_t>(width)) count = static_cast<size_t>(width);
  std::memmove(target, source, count);
  target[count] = 0;
  return true;
}

// Membership of the scan set at *format (just after "["), indexed by the
// unsigned byte; *format is moved past its closing "]".
void ReadScanSet(const char** format, bool (&member)[256]) {
  const unsigned char* f = reinterpret_cast<const unsigned char*>(*format);
  bool invert = false;
  if (*f == '^') {
    invert = true;
    ++f;
  }
  unsigned char previous = 0;
  bool first = true;
  while (*f != 0 && (first || *f != ']')) {
    unsigned char c = *f;
    if (!first && c == '-' && f[1] != 0 && f[1] != ']' && f[1] >= previous) {
      // The range after the character named just before.
      for (unsigned int x = previous + 1u; x <= f[1]; ++x) member[x] = !member[x];
      previous = f[1];
      f += 2;
      continue;
    }
    member[c] = !member[c];
    previous = c;
    first = false;
    ++f;
  }
  if (*f == ']') ++f;
  if (invert)
    for (bool& m : member) m = !m;
  member[0] = false;  // the end of the text never matches
  *format = reinterpret_cast<const char*>(f);
}

}  // namespace

void WriteTextField(HuxFormatOutput& output, const char* text, size_t length, int32_t flags, int32_t width) {
  size_t pad = width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
  if ((flags & HUX_OUT_LEFT) != 0) {
    Put(output, text, length);
    PutRepeated(output, ' ', pad);
  } else {
    PutRepeated(output, (flags & HUX_OUT_ZERO) != 0 ? '0' : ' ', pad);
    Put(output, text, length);
  }
  Terminate(output);
}

void FormatStringConversion(va_list* arguments, HuxFormatOutput& output, char, int32_t flags, int32_t width,
                            int32_t precision) {
  const char* text = nullptr;
  if ((flags & HUX_OUT_DATA) != 0) {
    HuxStringData* data = StringDataOf(va_arg(*arguments, HuxFormatData*));
    text = data != nullptr ? data->text : nullptr;
    if (text == nullptr) {
      Terminate(output);
      return;
    }
  } else {
    text = va_arg(*arguments, const char*);
    if (text == nullptr) text = "(null)";
  }
  WriteTextField(output, text, BoundedLength(text, precision), flags, width);
}

void FormatCharConversion(va_list* arguments, HuxFormatOutput& output, char, int32_t flags, int32_t width,
                          int32_t) {
  char character = 0;
  size_t length = 1;
  if ((flags & HUX_OUT_DATA) != 0) {
    HuxStringData* data = StringDataOf(va_arg(*arguments, HuxFormatData*));
    if (data == nullptr || data->text == nullptr) {
      Terminate(output);
      return;
    }
    character = data->text[0];
    if (character == 0) length = 0;
  } else {
    character = static_cast<char>(va_arg(*arguments, int));
  }
  WriteTextField(output, &character, length, flags, width);
}

int32_t ParseStringConversion(va_list* arguments, const char** text, char letter, int32_t flags, int32_t width,
                              const char**) {
  const char* t = *text;
  size_t count = 0;
  if (letter == 'c') {
    size_t wanted = width > 0 ? static_cast<size_t>(width) : 1;
    while (count < wanted && t[count] != 0) ++count;
    // One character by default: a plain char* holds it and the terminator.
    if (width <= 0) width = 1;
  } else {
    while (IsTextSpace(*t)) ++t;
    while (t[count] != 0 && !IsTextSpace(t[count]) && (width <= 0 || count < static_cast<size_t>(width)))
      ++count;
  }
  if ((flags & HUX_IN_SUPPRESS) == 0 && !StoreText(arguments, flags, width, t, count)) return -1;
  *text = t + count;
  return 1;
}

int32_t ParseScanSetConversion(va_list* arguments, const char** text, char, int32_t flags, int32_t width,
                               const char** format) {
  bool member[256] = {};
  ReadScanSet(format, member);
  const char* t = *text;
  size_t count = 0;
  while (member[static_cast<unsigned char>(t[count])] && (width <= 0 || count < static_cast<size_t>(width)))
    ++count;
  if (count == 0) return -1;
  if ((flags & HUX_IN_SUPPRESS) == 0 && !StoreText(arguments, flags, width, t, count)) return -1;
  *text = t + count;
  return 1;
}

void RegisterStringConversions() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterOutputConversion('c', FormatCharConversion);
  RegisterOutputConversion('s', FormatStringConversion);
  RegisterInputConversion('s', ParseStringConversion);
  RegisterInputConversion('c', ParseStringConversion);
  RegisterInputConversion('[', ParseScanSetConversion);
  // The rows come first, so that whatever the start-up formats finds them.
  if (currentLocale == nullptr) InitializeI18n(nullptr);
}
