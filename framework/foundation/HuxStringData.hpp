// The framework's text value: an ISO 8859-1 text in a buffer that the object
// owns (malloc/free) or borrows from its caller, with an optional maximum
// length, edits, operators and change notification.
//
// No edit ever writes past bufferSize bytes, whatever maxLength says, and the
// text stays terminated inside the buffer. An owned buffer grows where the
// edits allow it. A borrowed buffer is never freed, replaced or taken to be
// larger than it was declared: an edit that needs more room than it has is
// cut to fit (Append, SetMaxLength) or leaves the text unchanged (Insert,
// SetChar answers 5). A borrowed buffer must be writable for the edits that
// change it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxFormatData.hpp"

constexpr int32_t HUX_STRING_DEFAULT_BUFFER_SIZE = 255;

class HuxStringData : public HuxFormatData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxStringData);

 public:
  uint8_t staticData = 0;  // set: the buffer is borrowed
  int32_t bufferSize = 0;  // room for bufferSize - 1 characters and the terminator
  int32_t maxLength = -1;  // -1 for none
  char* text = nullptr;    // null only for a borrowed buffer

  // Owned: an empty text in a new 255-byte buffer. Borrowed: no buffer yet.
  explicit HuxStringData(uint8_t staticFlag = 0);
  // bufferSize is maximum + 1 when a maximum is given, else the text's
  // length + 1, else 255. Borrowed: the text itself is the buffer (the
  // caller vouches for that size). Owned: a copy cut to the maximum.
  explicit HuxStringData(const char* initialText, int32_t maximum = -1, uint8_t staticFlag = 0);
  // A borrowed buffer is shared, an owned one copied.
  HuxStringData(const HuxStringData& other);
  ~HuxStringData() override;

  HuxData* Duplicate() const override;
  // The empty text and error 0, inside one update.
  void Clear() override;
  // Through FormatValue with the conversions "s" and "c"; a null format
  // writes the empty text and answers 0.
  int32_t GetFormattedText(char* buffer, size_t size, const char* format) override;

  // The current text followed by the given one.
  virtual HuxStringData& Append(const char* tail);
  virtual int32_t Compare(const char* other, uint8_t ignoreCase) const;
  // length characters of the text (all of it for -1) at the position (held
  // to the text). In place when the result fits the buffer; otherwise an
  // owned object takes a larger buffer and a borrowed one stays unchanged.
  // The result is cut at maxLength.
  virtual HuxStringData& Insert(int32_t position, const char* inserted, int32_t length = -1);
  virtual HuxStringData& Remove(int32_t position, int32_t length);
  // The first occurrence; nothing (and no notice) when there is none.
  virtual HuxStringData& RemoveText(const char* removed);
  virtual HuxStringData& Replace(int32_t position, int32_t length, const char* inserted,
                                 int32_t insertedLength = -1);
  virtual uint8_t SetStaticData(uint8_t flag);
  // Stores the character at the position; the last byte of the buffer is
  // kept for a terminator. A position outside that answers 5 when a maximum
  // is set, the buffer is borrowed or the position is negative; otherwise the
  // buffer grows to 255 bytes (position + 255 from 255 on).
  virtual int32_t SetChar(int32_t position, char character, uint8_t withoutNotice = 0);
  virtual int32_t SetMaxLength(int32_t length);
  virtual int32_t SetLocalText(const char* localText);
  virtual int32_t SetText(const char* newText);
  // Nothing happens (no notice) when the text equals the current one and
  // the maximum is -1 or the current one. Borrowed: the text becomes the
  // given pointer, its size taken as no more than the text and its
  // terminator. Owned: copied, the buffer grown when there is no maximum.
  virtual int32_t SetText(const char* newText, int32_t maximum);
  virtual int32_t SetText(const HuxStringData& other);
  // Reads the text with the format list, inside one update; answers 0.
  virtual int32_t SetFormattedText(const char* source, const char* formatList);

  // New malloc() arrays the caller frees.
  char* DuplicateLocalText() const;
  // At least bufferSize bytes, holding the text.
  char* DuplicateText() const;
  int32_t GetLength() const;

  HuxStringData& operator=(const char* newText);
  HuxStringData& operator+=(char character);

 private:
  // The characters the buffer may hold: bufferSize - 1, and no more than
  // maxLength when one is set.
  size_t Room() const;
  // Owned: takes a new zeroed buffer of size bytes holding the first count
  // characters of source. False when memory runs out (nothing changes).
  bool TakeBuffer(size_t size, const char* source, size_t count);

 protected:
  // Reads the record: i16 maxLength, then the text.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

// New owned objects; the operands are left unchanged.
HuxStringData operator+(const HuxStringData& left, const HuxStringData& right);
HuxStringData operator+(const HuxStringData& left, const char* right);
HuxStringData operator+(const char* left, const HuxStringData& right);
HuxStringData operator+(const HuxStringData& left, char right);
HuxStringData operator+(char left, const HuxStringData& right);
// The left text with the first occurrence of the right one removed.
HuxStringData operator-(const HuxStringData& left, const HuxStringData& right);
HuxStringData operator-(const HuxStringData& left, const char* right);
HuxStringData operator-(const char* left, const HuxStringData& right);
