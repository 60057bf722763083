/*
 * Turns numbers, texts and blocks into a byte stream and back, on top of ReadData and WriteData.
 * Integers are stored low byte first whatever the machine's own order, and doubles as two such
 * 32-bit words. Texts carry a 16-bit length word in front of their characters. Most methods answer
 * the number of bytes moved, and short reads also set error, so a caller can make several calls
 * and look at error afterwards.
 */
#include "foundation/HuxFile.hpp"

#include <cstdlib>
#include <cstring>

namespace {
constexpr uint16_t wideTextFlag = 0x8000;  // the length counts 16-bit units
}  // namespace

// The width must be 1 to 4, the size of the local buffer. A short read leaves value at 0 and never
// a partial number.
int32_t HuxFile::ReadLittleEndian(uint32_t& value, int32_t width) {
  uint8_t bytes[4] = {0, 0, 0, 0};
  int32_t moved = ReadData(bytes, width);
  value = 0;
  if (moved < width) {
    error = HUX_FILE_ERROR_READ;
    return moved > 0 ? moved : 0;
  }
  // Starts with the highest byte: 34 12 (hex) with width 2 gives 0x12, then 0x1234.
  for (int32_t i = width; i > 0; --i) value = (value << 8) | bytes[i - 1];
  return moved;
}

int32_t HuxFile::WriteLittleEndian(uint32_t value, int32_t width) {
  uint8_t bytes[4];
  for (int32_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return WriteData(bytes, width);
}

template <typename T>
int32_t HuxFile::ReadInteger(T& value) {
  uint32_t raw;
  int32_t moved = ReadLittleEndian(raw, sizeof(T));
  // The cast restores the sign: the byte 0xFF read as int8_t becomes -1.
  value = static_cast<T>(raw);
  return moved;
}

int32_t HuxFile::Read(int8_t& value) { return ReadInteger(value); }
int32_t HuxFile::Read(uint8_t& value) { return ReadInteger(value); }
int32_t HuxFile::Read(int16_t& value) { return ReadInteger(value); }
int32_t HuxFile::Read(uint16_t& value) { return ReadInteger(value); }
int32_t HuxFile::Read(int32_t& value) { return ReadInteger(value); }
int32_t HuxFile::Read(uint32_t& value) { return ReadLittleEndian(value, 4); }

// The stored form is the IEEE 754 bit pattern, high word first; zero of
// either sign is two zero words. Values that are not normal finite numbers
// keep their bit pattern.
int32_t HuxFile::Read(double& value) {
  uint32_t high;
  uint32_t low;
  int32_t moved = Read(high);
  moved += Read(low);
  value = 0.0;
  // An incomplete pair of words leaves 0.0. For 1.0 the high word is 0x3FF00000 and the low word
  // 0.
  if (moved < 8 || ((high & 0x7FFFFFFFu) == 0 && low == 0)) return moved;
  uint64_t bits = (static_cast<uint64_t>(high) << 32) | low;
  std::memcpy(&value, &bits, sizeof value);
  return moved;
}

// With text set, the buffer is allocated to fit and passes to the caller, who must free it;
// otherwise the caller's buffer and limit apply. The answer counts the length word too.
int32_t HuxFile::ReadText(char* buffer, int32_t limit, char** text) {
  uint16_t word;
  if (Read(word) < 2) return 0;
  int32_t count = word & HUX_FILE_TEXT_MAXIMUM;
  bool wide = (word & wideTextFlag) != 0;
  if (text != nullptr) {
    buffer = static_cast<char*>(std::malloc(static_cast<size_t>(count) + 1));
    limit = count + 1;
  }
  // The terminator needs a place as well: 5 characters require a limit of at least 6.
  if (buffer == nullptr || count + 1 > limit) {
    error = HUX_FILE_ERROR_READ;
    // Steps back over the length word, so another call with a larger buffer can read the same
    // text.
    Seek(-2, 1);
    return -1;
  }
  buffer[0] = 0;
  if (text != nullptr) *text = buffer;
  if (count == 0) return 2;

  int32_t moved = 0;
  bool complete;
  if (wide) {
    // The character is the low byte of each little-endian unit.
    int32_t units = 0;
    // The bytes 41 00 42 00 (hex) with count 2 become "AB", and the method answers 6; the high
    // byte of each unit is dropped.
    for (; units < count; ++units) {
      uint8_t unit[2];
      int32_t got = ReadData(unit, 2);
      if (got > 0) moved += got;
      if (got < 2) break;
      buffer[units] = static_cast<char>(unit[0]);
    }
    complete = units == count;
  } else {
    int32_t got = ReadData(buffer, count);
    if (got > 0) moved = got;
    complete = got == count;
  }
  // A text cut short by the end of the file is no text at all.
  buffer[complete ? count : 0] = 0;
  if (!complete) error = HUX_FILE_ERROR_READ;
  return 2 + moved;
}

int32_t HuxFile::Read(char* buffer, int32_t limit) {
  if (buffer == nullptr || limit < 1) {
    error = HUX_FILE_ERROR_READ;
    return -1;
  }
  buffer[0] = 0;
  return ReadText(buffer, limit, nullptr);
}

int32_t HuxFile::Read(char** text) {
  if (text == nullptr) {
    error = HUX_FILE_ERROR_READ;
    return -1;
  }
  *text = nullptr;
  return ReadText(nullptr, 0, text);
}

int32_t HuxFile::Read(void* buffer, int32_t size, int32_t count) {
  // Dividing checks the product without overflowing, and the test of count keeps the division from
  // seeing zero.
  if (buffer == nullptr || size < 0 || count < 0 ||
      (count != 0 && size > INT32_MAX / count)) {
    error = HUX_FILE_ERROR_READ;
    return 0;
  }
  int32_t total = size * count;
  int32_t moved = ReadData(buffer, total);
  if (moved < 0) moved = 0;
  if (moved < total) {
    error = HUX_FILE_ERROR_READ;
    // Clears what did not arrive: of 10 items of 4 bytes with 25 bytes read, the last 15 bytes
    // become zero and the answer is 25.
    std::memset(static_cast<char*>(buffer) + moved, 0, static_cast<size_t>(total - moved));
  }
  return moved;
}

int32_t HuxFile::Write(int8_t value) { return WriteLittleEndian(static_cast<uint8_t>(value), 1); }
int32_t HuxFile::Write(uint8_t value) { return WriteLittleEndian(value, 1); }
int32_t HuxFile::Write(int16_t value) { return WriteLittleEndian(static_cast<uint16_t>(value), 2); }
int32_t HuxFile::Write(uint16_t value) { return WriteLittleEndian(value, 2); }
int32_t HuxFile::Write(int32_t value) { return WriteLittleEndian(static_cast<uint32_t>(value), 4); }
int32_t HuxFile::Write(uint32_t value) { return WriteLittleEndian(value, 4); }

int32_t HuxFile::Write(double value) {
  uint64_t bits = 0;
  // Negative zero also compares equal to 0.0 and is stored as all zero bits; a NaN compares
  // unequal and keeps its pattern.
  if (value != 0.0) std::memcpy(&bits, &value, sizeof bits);
  int32_t moved = Write(static_cast<uint32_t>(bits >> 32));
  return moved + Write(static_cast<uint32_t>(bits));
}

int32_t HuxFile::Write(const char* text) {
  // A null text is written like an empty one, as a zero length word, so it reads back as an empty
  // text. "ab" is written as 02 00 61 62 (hex) and answers 4.
  size_t length = text != nullptr ? std::strlen(text) : 0;
  if (length > static_cast<size_t>(HUX_FILE_TEXT_MAXIMUM)) {
    error = HUX_FILE_ERROR_READ;  // "a text did not fit"
    return 0;
  }
  int32_t count = static_cast<int32_t>(length);
  int32_t moved = Write(static_cast<uint16_t>(count));
  if (moved < 2) {
    error = HUX_FILE_ERROR_READ;
    return moved > 0 ? moved : 0;
  }
  if (count == 0) return moved;
  int32_t written = WriteData(text, count);
  if (written < count) error = HUX_FILE_ERROR_READ;
  return moved + (written > 0 ? written : 0);
}

int32_t HuxFile::Write(const void* buffer, int32_t size, int32_t count) {
  // A null buffer counts as an error even when there are zero items to write.
  if (buffer == nullptr || size < 0 || count < 0 ||
      (count != 0 && size > INT32_MAX / count)) {
    error = HUX_FILE_ERROR_WRITE;
    return 0;
  }
  return WriteData(buffer, size * count);
}
