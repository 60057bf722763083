// Arbitrary texts and formats for the date-time parser, and the formats for
// the formatter too. The input holds NUL-separated parts: a format, a text,
// and optionally the locale's date input formats and date output format, so
// that nested conversions meet outside formats as well. Whatever the bytes,
// nothing may read or write outside its buffers, overflow, or recurse
// without end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {

std::vector<std::string> Split(const uint8_t* data, size_t size) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && parts.size() < 4)
      parts.emplace_back();
    else
      parts.back().push_back(static_cast<char>(data[i]));
  }
  return parts;
}

// The locale's texts as the built-in record has them.
void RestoreLocale() {
  if (currentLocale == nullptr) return;
  CopyLocaleRecord(currentLocale->record, usLocaleRecord);
}

// The service's objects go at exit, as at the end of an application.
void ReleaseI18n() {
  RunI18nHandlers(1);
  ReleaseCodeSet(1);
  ReleaseLanguage(1);
  ReleaseLocale(1);
}

void Prepare() {
  if (currentLocale != nullptr) return;
  InitializeI18n("en_US");
  static bool registered = false;
  if (!registered) std::atexit(ReleaseI18n);
  registered = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Prepare();
  std::vector<std::string> parts = Split(data, size);
  const std::string& format = parts[0];
  const std::string text = parts.size() > 1 ? parts[1] : std::string();
  if (parts.size() > 2) ReplaceLocaleText(currentLocale->record, HUX_LOCALE_DATE_INPUT_FORMATS, parts[2].c_str());
  if (parts.size() > 3) ReplaceLocaleText(currentLocale->record, HUX_LOCALE_DATE_OUTPUT_FORMAT, parts[3].c_str());

  HuxUTimeData value(2000, 7, 4, 10, 20, 30, 500);
  value.SetPivotYear(static_cast<int32_t>(size) * 37 - 500);
  const char* answer = value.ParseDateTime(text.c_str(), format.c_str());
  // The answer lies inside the text.
  if (answer != nullptr && (answer < text.c_str() || answer > text.c_str() + text.size())) __builtin_trap();
  value.SetFormattedText(text.c_str(), format.c_str());

  // The formatter writes within the size it is given.
  char buffer[64];
  for (int32_t room : {0, 1, 7, 64}) {
    std::memset(buffer, 0x7f, sizeof buffer);
    int32_t written = value.FormatDateTime(buffer, room, format.c_str());
    if (written < 0 || (room > 0 && written >= room)) __builtin_trap();
    for (int32_t i = room; i < static_cast<int32_t>(sizeof buffer); ++i)
      if (buffer[i] != 0x7f) __builtin_trap();
  }
  RestoreLocale();
  return 0;
}
