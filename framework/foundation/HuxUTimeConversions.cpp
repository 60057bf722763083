// The engines' conversion "U": a date-time value handed to its own
// formatter and parser.
#include <cstdarg>

#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {

// Flags, width and precision are not used; with or without "Z" the argument
// is a pointer to the value.
void FormatUTimeConversion(va_list* arguments, HuxFormatOutput& output, char, int32_t, int32_t,
                           int32_t) {
  const HuxUTimeData* value = va_arg(*arguments, const HuxUTimeData*);
  if (output.position == nullptr || output.limit == nullptr || output.position >= output.limit) return;
  // At most 255 characters, and never past the engine's buffer, which ends
  // before limit.
  int64_t room = output.limit - output.position;
  int32_t size = room < 256 ? static_cast<int32_t>(room) : 256;
  *output.position = 0;
  if (value == nullptr) return;
  output.position += value->FormatDateTime(output.position, size, nullptr);
}

// Answers 1 when the text fitted, 0 when it fitted without using any of
// it, and -1 (a mismatch, which ends the engine's parse) when it did not.
int32_t ParseUTimeConversion(va_list* arguments, const char** text, char, int32_t flags, int32_t,
                             const char**) {
  if (text == nullptr) return -1;
  if ((flags & HUX_IN_SUPPRESS) != 0) {
    HuxUTimeData discarded;
    const char* answer = discarded.ParseDateTime(*text, nullptr);
    if (answer == nullptr) return -1;
    *text = answer;
    return 1;
  }
  HuxUTimeData* value = va_arg(*arguments, HuxUTimeData*);
  if (value == nullptr) return -1;
  const char* answer = value->ParseDateTime(*text, nullptr);
  if (answer == nullptr) return -1;
  if (answer == *text) return 0;
  *text = answer;
  return 1;
}

}  // namespace

void RegisterUTimeConversions() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  if (currentLocale == nullptr) InitializeI18n(nullptr);
  RegisterOutputConversion('U', FormatUTimeConversion);
  RegisterInputConversion('U', ParseUTimeConversion);
}
