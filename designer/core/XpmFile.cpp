#include "core/XpmFile.hpp"

#include <cstdarg>
#include <cstring>
#include <string>

#include "core/ImageColors.hpp"
#include "core/ImageFile.hpp"
#include "core/XpmScanner.hpp"
#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxFormatEngine.hpp"

namespace {
constexpr char quote = '"';

// What the colour strings so far have given: a string whose value is not
// "#" and hexadecimal digits takes the colour of the one before it.
struct ColorValue {
  bool known = false;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// Reads the value of the colour string that starts the window (after its
// characters) into value when it is written "#" and hexadecimal digits.
void ParseColorValue(const XpmScanner& scanner, int32_t charactersPerPixel, ColorValue& value) {
  const char* start = scanner.window + charactersPerPixel;
  const char* end = scanner.window + scanner.valid;
  if (const void* closing = std::memchr(start, quote, static_cast<size_t>(end - start)))
    end = static_cast<const char*>(closing);
  const void* key = std::memchr(start, 'c', static_cast<size_t>(end - start));
  if (key == nullptr || static_cast<const char*>(key) + 2 > end) return;
  char word[16];
  int32_t digits = 0;
  if (ParseFormattedText(static_cast<const char*>(key) + 2, "%15s", word) != 1 || word[0] != '#' ||
      ParseFormattedText(word + 1, "%6x", &digits) != 1)
    return;
  uint32_t v = static_cast<uint32_t>(digits);
  value = ColorValue{true, static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8 & 0xFF),
                     static_cast<uint8_t>(v >> 16 & 0xFF)};
}

// The slot the colour's characters go to: the standard colour of the value,
// else the first empty slot; -1 when none is left.
int32_t ChooseSlot(const ColorValue& value, const std::string* slots) {
  for (int32_t k = 0; k < standardColorCount; ++k) {
    const XpmColor& c = xpmColorTable[k];
    if (c.red == value.red && c.green == value.green && c.blue == value.blue) return k;
  }
  for (int32_t k = 0; k < standardColorCount; ++k)
    if (slots[k].empty()) return k;
  return -1;
}

// One colour string, its opening quote passed: a colour that is not
// recognised (no value so far, or its characters cut off by the end of the
// file) is dropped, so its pixels read as transparent.
void ReadColorString(const XpmScanner& scanner, int32_t charactersPerPixel, ColorValue& value,
                     std::string* slots) {
  if (scanner.valid < charactersPerPixel) return;
  ParseColorValue(scanner, charactersPerPixel, value);
  if (!value.known) return;
  int32_t slot = ChooseSlot(value, slots);
  if (slot >= 0) slots[slot].assign(scanner.window, static_cast<size_t>(charactersPerPixel));
}

int32_t ReadXpmFile(HuxDiskFile& file, HuxImageStruct& image) {
  if (file.error != 0) return file.error;
  XpmScanner scanner(file);
  int32_t width = 0;
  int32_t height = 0;
  int32_t colors = 0;
  int32_t charactersPerPixel = 0;
  if (scanner.SkipPast(quote) == 0 ||
      ParseFormattedText(scanner.window, "%d%d%d%d", &width, &height, &colors, &charactersPerPixel) != 4)
    return HUX_FILE_ERROR_READ;
  if (!IsImageSize(width, height) || colors < 0 || colors > maximumXpmColors || charactersPerPixel < 1 ||
      charactersPerPixel > XpmScanner::capacity)
    return HUX_FILE_ERROR_READ;
  if (scanner.SkipPast(quote) == 0 || !MakeImagePixels(image, width, height)) return HUX_FILE_ERROR_READ;

  std::string slots[standardColorCount];
  ColorValue value;
  for (int32_t i = 0; i < colors; ++i) {
    if (scanner.SkipPast(quote) == 0) return HUX_FILE_ERROR_READ;
    ReadColorString(scanner, charactersPerPixel, value, slots);
    if (scanner.SkipPast(quote) == 0) return HUX_FILE_ERROR_READ;
  }
  for (int32_t y = 0; y < height; ++y) {
    if (scanner.SkipPast(quote) == 0) return HUX_FILE_ERROR_READ;
    uint8_t* row = image.array + static_cast<size_t>(y) * width;
    for (int32_t x = 0; x < width; ++x) row[x] = scanner.MatchPixel(slots, standardColorCount, charactersPerPixel);
    if (scanner.SkipPast(quote) == 0) return HUX_FILE_ERROR_READ;
  }
  return file.error;
}

// Formats one line with the framework's printf and writes it without its
// terminating zero.
void WriteLine(HuxDiskFile& file, const char* format, ...) {
  char line[64];
  va_list arguments;
  va_start(arguments, format);
  int32_t length = FormatTextArgs(line, sizeof line, format, arguments);
  va_end(arguments);
  file.Write(line, 1, length);
}

const char* PixelCharacters(uint8_t pixel) {
  return xpmColorTable[pixel == HUX_TRANSPARENT_PIXEL ? 0 : pixel & 0x0F].characters;
}

// The lines of the file in order, the rows from the top.
void WriteXpmFile(HuxDiskFile& file, const HuxImageStruct& image) {
  WriteLine(file, "/* XPM */\n");
  WriteLine(file, "static char *%s[] = {\n", "vorn");
  WriteLine(file, "/* width height num_colors chars_per_pixel */\n");
  WriteLine(file, "\" %d %d %d %d \",\n", image.width, image.height, standardColorCount, 1);
  WriteLine(file, "/* colors */\n");
  for (const XpmColor& c : xpmColorTable)
    WriteLine(file, "\"%s c #%02X%02X%02X\",\n", c.characters, c.blue, c.green, c.red);
  WriteLine(file, "/* pixels */\n");
  std::string row;
  for (int32_t y = 0; y < image.height && file.error == 0; ++y) {
    const uint8_t* pixels = image.array + static_cast<size_t>(y) * image.width;
    row.assign(1, quote);
    for (int32_t x = 0; x < image.width; ++x) row += PixelCharacters(pixels[x]);
    row += y + 1 < image.height ? "\",\n" : "\"\n";
    file.Write(row.data(), 1, static_cast<int32_t>(row.size()));
  }
  WriteLine(file, "};\n");
}
}  // namespace

int32_t ReadXpm(const char* path, HuxImageStruct& image) { return ReadImageFile(path, image, ReadXpmFile); }

int32_t WriteXpm(const char* path, const HuxImageStruct& image) {
  return WriteImageFile(path, image, WriteXpmFile);
}
