/*
 * Keeps the text in one malloc buffer and edits it in place or by moving to a new buffer. Text
 * assignments end in the two-argument SetText, which applies the maximum through SetMaxLength
 * before it stores the text; Append goes the same way, while Insert and Remove shift the bytes
 * themselves. staticData decides whether the buffer may be freed or replaced, so it must match who
 * owns text. The constructors and FinishReading register the conversions that formatted reading
 * and writing name by letter.
 */
#include "foundation/HuxStringData.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxStrings.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxStringData, HuxFormatData, 3105, "HuxStringData", 3)

namespace {
const char outputConversions[] = "sc";
const char inputConversions[] = "sc[";

int32_t NormalMaximum(int32_t maximum) { return maximum < 0 ? -1 : maximum; }

size_t LengthOf(const char* text) { return text != nullptr ? std::strlen(text) : 0; }

size_t Smaller(size_t a, size_t b) { return a < b ? a : b; }

// The size of a buffer that holds count characters and the terminator;
// 0 when it cannot be counted in 32 bits.
size_t SizeFor(size_t count) { return count < static_cast<size_t>(INT32_MAX) ? count + 1 : 0; }

// Addresses are compared as integers because ordering pointers into unrelated arrays has no
// dependable result in C++. Testing the start first keeps the unsigned difference from wrapping.
bool Inside(const char* p, const char* buffer, int32_t size) {
  auto at = reinterpret_cast<uintptr_t>(p);
  auto start = reinterpret_cast<uintptr_t>(buffer);
  return at >= start && at - start < static_cast<uintptr_t>(size);
}

// A text of these pieces in a new malloc() array; null when memory runs out.
char* Joined(const char* left, const char* right) {
  size_t a = LengthOf(left);
  size_t b = LengthOf(right);
  auto* joined = static_cast<char*>(std::malloc(a + b + 1));
  if (joined == nullptr) return nullptr;
  if (a > 0) std::memcpy(joined, left, a);
  if (b > 0) std::memcpy(joined + a, right, b);
  joined[a + b] = 0;
  return joined;
}
}  // namespace

HuxStringData::HuxStringData(uint8_t staticFlag) {
  RegisterStringConversions();
  staticData = staticFlag != 0 ? 1 : 0;
  if (staticData == 0) TakeBuffer(HUX_STRING_DEFAULT_BUFFER_SIZE, nullptr, 0);
}

HuxStringData::HuxStringData(const char* initialText, int32_t maximum, uint8_t staticFlag) {
  RegisterStringConversions();
  staticData = staticFlag != 0 ? 1 : 0;
  maxLength = NormalMaximum(maximum);
  size_t length = LengthOf(initialText);
  // With "abc", a maximum of 10 gives 11 bytes, a maximum of 2 gives 3 bytes and the copy "ab",
  // and no maximum gives 4 bytes.
  size_t size = maxLength >= 0 ? SizeFor(static_cast<size_t>(maxLength))
                : initialText != nullptr ? SizeFor(length)
                                         : HUX_STRING_DEFAULT_BUFFER_SIZE;
  if (staticData != 0) {
    text = const_cast<char*>(initialText);
    bufferSize = static_cast<int32_t>(size);
    return;
  }
  // Size 0 means the count did not fit in 32 bits; testing it first keeps size - 1 from wrapping.
  if (size == 0 || !TakeBuffer(size, initialText, Smaller(length, size - 1)))
    TakeBuffer(HUX_STRING_DEFAULT_BUFFER_SIZE, nullptr, 0);
}

HuxStringData::HuxStringData(const HuxStringData& other) : HuxFormatData(other) {
  RegisterStringConversions();
  staticData = other.staticData;
  if (staticData != 0) {
    text = other.text;
    bufferSize = other.bufferSize;
    maxLength = other.maxLength;
    return;
  }
  // The other's bufferSize is not taken over: 300 characters without a maximum end in 301 bytes,
  // whatever buffer they came from.
  TakeBuffer(HUX_STRING_DEFAULT_BUFFER_SIZE, nullptr, 0);
  SetText(other);
}

void HuxStringData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  int16_t storedMaximum = -1;
  char* storedText = nullptr;
  stream.Read(storedMaximum);
  if (stream.error == 0) stream.Read(&storedText);
  // The stored maximum is only a number from a file: any negative one
  // means none, and SetText cuts the text to it.
  int32_t maximum = NormalMaximum(storedMaximum);
  // An empty stored text is the null text of the record: the default
  // buffer of FinishReading.
  if (stream.error == 0 && storedText != nullptr && *storedText != 0) {
    SetText(storedText, maximum);
  } else if (stream.error == 0) {
    maxLength = maximum;
  }
  std::free(storedText);
}

void HuxStringData::FinishReading(HuxDataPersistence*) {
  RegisterStringConversions();
  if (text == nullptr) TakeBuffer(HUX_STRING_DEFAULT_BUFFER_SIZE, nullptr, 0);
}

HuxStringData::~HuxStringData() {
  if (staticData == 0) std::free(text);
}

HuxData* HuxStringData::Duplicate() const { return new HuxStringData(*this); }

void HuxStringData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  // A maximum beyond the stored 16 bits keeps the largest one that fits.
  int16_t storedMaximum = maxLength > INT16_MAX ? INT16_MAX : static_cast<int16_t>(maxLength);
  stream.Write(storedMaximum);
  stream.Write(static_cast<const char*>(text));
}

// A buffer of 255 bytes has room for 254 characters with a maximum of 500, and for 10 with a
// maximum of 10.
size_t HuxStringData::Room() const {
  if (text == nullptr || bufferSize < 1) return 0;
  size_t room = static_cast<size_t>(bufferSize) - 1;
  if (maxLength >= 0) room = Smaller(room, static_cast<size_t>(maxLength));
  return room;
}

// The old buffer is freed only once the new one is filled, so a failure leaves the text as it was.
// The caller must own the old buffer or have set text to null. The zeroed memory supplies the
// terminator, which is why a count equal to size is refused.
bool HuxStringData::TakeBuffer(size_t size, const char* source, size_t count) {
  if (size == 0 || size > static_cast<size_t>(INT32_MAX) || count >= size) return false;
  auto* buffer = static_cast<char*>(std::calloc(size, 1));
  if (buffer == nullptr) return false;
  // The source may lie in the old buffer: copy before it is freed.
  if (count > 0) std::memcpy(buffer, source, count);
  std::free(text);
  text = buffer;
  bufferSize = static_cast<int32_t>(size);
  return true;
}

void HuxStringData::Clear() {
  BeginUpdate();
  if (text != nullptr) text[0] = 0;
  SetError(0);
  EndUpdate(1);
}

int32_t HuxStringData::GetFormattedText(char* buffer, size_t size, const char* format) {
  if (format == nullptr) {
    if (buffer != nullptr && size > 0) buffer[0] = 0;
    return 0;
  }
  return FormatValue(buffer, size, format, outputConversions);
}

int32_t HuxStringData::SetFormattedText(const char* source, const char* formatList) {
  BeginUpdate();
  ParseValue(source, formatList, inputConversions);
  EndUpdate(1);
  return 0;
}

// Stores the maximum, fits the buffer to it and cuts a longer text: "abcdef" with 3 has no
// terminator in its first four bytes and becomes "abc". A text that is short enough is not written
// to. No notice is given from here; SetText calls this inside its own update.
int32_t HuxStringData::SetMaxLength(int32_t length) {
  maxLength = NormalMaximum(length);
  // A borrowed buffer of 20 bytes shrinks to 10 for a maximum of 9 and stays at 20 for one of 50.
  // The sum is made in 64 bits because INT32_MAX plus 1 would overflow.
  if (staticData != 0) {
    // Never taken to be larger than it was declared.
    if (static_cast<int64_t>(maxLength) + 1 < bufferSize) bufferSize = maxLength + 1;
  } else if (maxLength >= 0 && (text == nullptr || bufferSize - 1 < maxLength)) {
    // Growing straight to the maximum lets later edits stay in place. If memory runs out, the old
    // buffer remains and bufferSize bounds the edits.
    size_t size = SizeFor(static_cast<size_t>(maxLength));
    TakeBuffer(size, text, Smaller(LengthOf(text), size > 0 ? size - 1 : 0));
  }
  // Cut at the maximum when that place lies inside the buffer.
  if (maxLength >= 0 && text != nullptr && maxLength < bufferSize &&
      std::memchr(text, 0, static_cast<size_t>(maxLength) + 1) == nullptr)
    text[maxLength] = 0;
  return maxLength;
}

int32_t HuxStringData::SetText(const char* newText) { return SetText(newText, maxLength); }

int32_t HuxStringData::SetText(const HuxStringData& other) { return SetText(other.text, other.maxLength); }

// The -1 lifts the maximum along with storing a new text, while the one-argument SetText keeps it.
// A text equal to the current one changes neither.
HuxStringData& HuxStringData::operator=(const char* newText) {
  SetText(newText, -1);
  return *this;
}

// The maximum is stored before the text so that the room below is the new one: 260 characters with
// a maximum of 300 move an owned 255-byte buffer to 301 bytes and stay whole. Passing the object's
// own text pointer skips the equality test and the copying, but still applies the maximum and
// gives notice.
int32_t HuxStringData::SetText(const char* newText, int32_t maximum) {
  maximum = NormalMaximum(maximum);
  const char* given = newText != nullptr ? newText : "";
  if (text != nullptr && newText != text && (maximum == -1 || maximum == maxLength) &&
      std::strcmp(given, text) == 0)
    return 0;
  // A text from inside this owned buffer (not the buffer itself) is copied
  // first: the buffer may be replaced or cut below.
  char* inside = nullptr;
  if (staticData == 0 && text != nullptr && newText != text && Inside(given, text, bufferSize)) {
    inside = DuplicateString(given);
    if (inside == nullptr) return 0;
    given = inside;
  }
  BeginUpdate();
  SetMaxLength(maximum);
  size_t length = std::strlen(given);
  if (staticData != 0) {
    if (newText != text) {
      // A new borrowed buffer: all that is known of it is its text.
      text = const_cast<char*>(newText);
      // For "hello" with a maximum of 3 this takes the smaller of 6 and 4. Without a maximum the
      // size is 0, which leaves in-place edits no room.
      size_t known = newText != nullptr && maxLength >= 0
                         ? Smaller(SizeFor(length), static_cast<size_t>(maxLength) + 1)
                         : 0;
      bufferSize = static_cast<int32_t>(known);
    }
  } else if (given != text) {
    bool taken = false;
    if (maxLength < 0 && (text == nullptr || length + 1 > static_cast<size_t>(bufferSize))) {
      size_t size = SizeFor(length);
      taken = TakeBuffer(size, given, size > 0 ? length : 0);
    }
    // Also reached when growing failed: the text is then cut to Room, so a 255-byte buffer without
    // a maximum keeps the first 254 characters.
    if (!taken && text != nullptr) {
      size_t count = Smaller(length, Room());
      std::memmove(text, given, count);
      text[count] = 0;
    }
  }
  EndUpdate(1);
  std::free(inside);
  return 0;
}

uint8_t HuxStringData::SetStaticData(uint8_t flag) {
  flag = flag != 0 ? 1 : 0;
  if (flag == staticData) return staticData;
  if (flag != 0) {
    staticData = 1;  // the caller now answers for the buffer
    return staticData;
  }
  // Going from borrowed to owned copies the text into a buffer of the declared size, or a larger
  // one if the text needs it. On failure the object stays borrowed with its old pointer.
  size_t length = LengthOf(text);
  size_t size = SizeFor(length);
  if (bufferSize > 0 && static_cast<size_t>(bufferSize) > size) size = static_cast<size_t>(bufferSize);
  char* borrowed = text;
  text = nullptr;  // TakeBuffer frees the old buffer: this one is not ours
  if (TakeBuffer(size, borrowed, length))
    staticData = 0;
  else
    text = borrowed;
  return staticData;
}

HuxStringData& HuxStringData::Append(const char* tail) {
  if (tail == nullptr || *tail == 0) return *this;
  // The result is built apart first, because tail may lie in this object's own buffer, which is
  // overwritten or replaced below.
  char* joined = Joined(text, tail);
  if (joined == nullptr) return *this;
  if (staticData != 0) {
    if (text != nullptr && bufferSize >= 1) {
      size_t count = Smaller(std::strlen(joined), Room());
      std::memcpy(text, joined, count);
      text[count] = 0;
      // Passing the same pointer gets past SetText's equality test, so the change already made in
      // place still gives notice.
      SetText(text);
    }
  } else {
    SetText(joined);
  }
  std::free(joined);
  return *this;
}

HuxStringData& HuxStringData::Insert(int32_t position, const char* inserted, int32_t length) {
  if (inserted == nullptr || *inserted == 0 || length == 0) return *this;
  size_t count = std::strlen(inserted);
  if (length > 0 && static_cast<size_t>(length) < count) count = static_cast<size_t>(length);
  size_t old = LengthOf(text);
  size_t at = position < 0 ? 0 : Smaller(static_cast<size_t>(position), old);
  BeginUpdate();
  if (text != nullptr && bufferSize >= 1 && old + count <= static_cast<size_t>(bufferSize) - 1) {
    // The inserted characters may lie in this very buffer.
    char* copy = static_cast<char*>(std::malloc(count));
    if (copy != nullptr) {
      std::memcpy(copy, inserted, count);
      // The back part moves with its terminator: inserting "cd" at 2 into "abef" moves three bytes
      // to offset 4, and the copy then fills offsets 2 and 3.
      std::memmove(text + at + count, text + at, old - at + 1);
      std::memcpy(text + at, copy, count);
      std::free(copy);
    }
  } else if (staticData == 0) {
    // The old buffer is freed only after the inserted characters are copied, since they may lie in
    // it. A result too long to count leaves the text unchanged.
    size_t size = SizeFor(old + count);
    auto* buffer = size > 0 ? static_cast<char*>(std::malloc(size)) : nullptr;
    if (buffer != nullptr) {
      if (at > 0) std::memcpy(buffer, text, at);
      std::memcpy(buffer + at, inserted, count);
      if (old > at) std::memcpy(buffer + at + count, text + at, old - at);
      buffer[old + count] = 0;
      std::free(text);
      text = buffer;
      bufferSize = static_cast<int32_t>(size);
    }
  }
  // Either branch can pass the maximum, so the cut comes last: with a maximum of 5, "abcdef" ends
  // as "abcde".
  if (text != nullptr && maxLength >= 0 && maxLength < bufferSize && LengthOf(text) > static_cast<size_t>(maxLength))
    text[maxLength] = 0;
  EndUpdate(1);
  return *this;
}

// The start is held to 0 but the end is counted from the given position, so position -2 with
// length 5 removes the first three characters. The sum is made in 64 bits because it can exceed
// 32. A negative length removes nothing, and an empty range still gives notice.
HuxStringData& HuxStringData::Remove(int32_t position, int32_t length) {
  BeginUpdate();
  int64_t old = static_cast<int64_t>(LengthOf(text));
  int64_t start = position < 0 ? 0 : position;
  int64_t end = static_cast<int64_t>(position) + length;
  if (end > old) end = old;
  if (text != nullptr && start < end)
    std::memmove(text + start, text + end, static_cast<size_t>(old - end + 1));
  EndUpdate(1);
  return *this;
}

HuxStringData& HuxStringData::RemoveText(const char* removed) {
  if (text == nullptr || removed == nullptr || *removed == 0) return *this;
  const char* found = std::strstr(text, removed);
  if (found == nullptr) return *this;
  BeginUpdate();
  Remove(static_cast<int32_t>(found - text), static_cast<int32_t>(std::strlen(removed)));
  EndUpdate(1);
  return *this;
}

HuxStringData& HuxStringData::Replace(int32_t position, int32_t length, const char* inserted,
                                      int32_t insertedLength) {
  // Removing first makes the room that Insert needs: in a full 7-byte buffer, replacing two
  // characters of "abcdef" at 1 by "XY" passes through "adef" and ends as "aXYdef" without
  // growing.
  BeginUpdate();
  Remove(position, length);
  Insert(position, inserted, insertedLength);
  EndUpdate(1);
  return *this;
}

int32_t HuxStringData::SetChar(int32_t position, char character, uint8_t withoutNotice) {
  if (position < 0 || text == nullptr || position >= bufferSize - 1) {
    if (maxLength >= 0 || staticData != 0 || position < 0) return 5;
    int64_t size = position < HUX_STRING_DEFAULT_BUFFER_SIZE ? HUX_STRING_DEFAULT_BUFFER_SIZE
                                                             : static_cast<int64_t>(position) + 255;
    // Position 300 asks for 555 bytes. Position 254 asks for 255, which this raises to 256 so that
    // the character and a terminator after it fit.
    if (size < static_cast<int64_t>(position) + 2) size = static_cast<int64_t>(position) + 2;
    if (size > INT32_MAX || !TakeBuffer(static_cast<size_t>(size), text, LengthOf(text))) return 5;
  }
  if (withoutNotice == 0) BeginUpdate();
  size_t length = std::strlen(text);
  // Beyond the terminator the character is stored but not yet part of the text: writing at 5 into
  // "ab" in a zeroed buffer still reads as "ab" until the gap is filled.
  text[position] = character;
  // Over the terminator: the text runs on to the next one in the buffer, or
  // ends right after the character.
  if (static_cast<size_t>(position) == length && character != 0 &&
      std::memchr(text + position + 1, 0, static_cast<size_t>(bufferSize - position - 1)) == nullptr)
    text[position + 1] = 0;
  if (withoutNotice == 0) EndUpdate(1);
  return 0;
}

int32_t HuxStringData::SetLocalText(const char* localText) {
  BeginUpdate();
  char* converted = currentCodeSet != nullptr ? currentCodeSet->LocalToIso(localText, nullptr, 0, 1)
                                              : DuplicateString(localText);
  SetText(converted);
  std::free(converted);
  EndUpdate(1);
  return 0;
}

char* HuxStringData::DuplicateLocalText() const {
  if (text == nullptr) return nullptr;
  return currentCodeSet != nullptr ? currentCodeSet->IsoToLocal(text, nullptr, 0, 1) : DuplicateString(text);
}

char* HuxStringData::DuplicateText() const {
  size_t length = LengthOf(text);
  size_t size = length + 1;
  // The copy is as large as the buffer, so the caller can edit it within the same bounds.
  if (bufferSize > 0 && static_cast<size_t>(bufferSize) > size) size = static_cast<size_t>(bufferSize);
  auto* copy = static_cast<char*>(std::calloc(size, 1));
  if (copy != nullptr && length > 0) std::memcpy(copy, text, length);
  return copy;
}

int32_t HuxStringData::GetLength() const { return static_cast<int32_t>(LengthOf(text)); }

int32_t HuxStringData::Compare(const char* other, uint8_t ignoreCase) const {
  // Null reads as the empty text on both sides. CompareStringsNoCase depends on this, since it
  // reads through its pointers untested.
  const char* mine = text != nullptr ? text : "";
  const char* theirs = other != nullptr ? other : "";
  return ignoreCase != 0 ? CompareStringsNoCase(mine, theirs) : CompareStrings(mine, theirs);
}

HuxStringData& HuxStringData::operator+=(char character) {
  const char single[2] = {character, 0};
  return Append(single);
}

namespace {
// The result is a fresh owned object without a maximum, so the operands' maxima do not limit it.
HuxStringData JoinedData(const char* left, const char* right) {
  HuxStringData result(left);
  result.Append(right);
  return result;
}

// When right is null, empty or not found, the result is a plain copy of left.
HuxStringData WithoutFirst(const char* left, const char* right) {
  HuxStringData result(left);
  result.RemoveText(right);
  return result;
}
}  // namespace

HuxStringData operator+(const HuxStringData& left, const HuxStringData& right) {
  return JoinedData(left.text, right.text);
}
HuxStringData operator+(const HuxStringData& left, const char* right) { return JoinedData(left.text, right); }
HuxStringData operator+(const char* left, const HuxStringData& right) { return JoinedData(left, right.text); }
HuxStringData operator+(const HuxStringData& left, char right) {
  const char single[2] = {right, 0};
  return JoinedData(left.text, single);
}
HuxStringData operator+(char left, const HuxStringData& right) {
  const char single[2] = {left, 0};
  return JoinedData(single, right.text);
}

HuxStringData operator-(const HuxStringData& left, const HuxStringData& right) {
  return WithoutFirst(left.text, right.text);
}
HuxStringData operator-(const HuxStringData& left, const char* right) { return WithoutFirst(left.text, right); }
HuxStringData operator-(const char* left, const HuxStringData& right) { return WithoutFirst(left, right.text); }
