// A file with typed operations: integers little-endian in exactly their
// width, texts with a 16-bit length word, doubles as two 32-bit words (high
// word first). The file kinds supply the raw transfers.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"

// Mode flags given at construction.
constexpr uint16_t HUX_FILE_READ = 0x01;
constexpr uint16_t HUX_FILE_READ_WRITE = 0x02;
constexpr uint16_t HUX_FILE_CREATE = 0x04;  // an existing file is emptied
constexpr uint16_t HUX_FILE_APPEND = 0x08;  // created when missing
constexpr uint16_t HUX_FILE_BINARY = 0x20;
constexpr uint16_t HUX_FILE_TEXT = 0x40;
constexpr uint16_t HUX_FILE_NO_OPEN = 0x80;  // make the object, open nothing

// Error codes of files and file systems.
constexpr int32_t HUX_FILE_ERROR_NOT_FOUND = 2;
constexpr int32_t HUX_FILE_ERROR_TAG_MISMATCH = 8;
constexpr int32_t HUX_FILE_ERROR_NOT_WRITABLE = 10;
constexpr int32_t HUX_FILE_ERROR_OPEN = 14;
constexpr int32_t HUX_FILE_ERROR_SEEK = 15;
constexpr int32_t HUX_FILE_ERROR_READ = 16;  // also: a text did not fit or transfer
constexpr int32_t HUX_FILE_ERROR_WRITE = 17;
constexpr int32_t HUX_FILE_ERROR_VERSION = 18;

// The longest text the length word can count.
constexpr int32_t HUX_FILE_TEXT_MAXIMUM = 0x7FFF;

// int is 32 bits on every target, so the 32-bit forms serve plain int.
static_assert(sizeof(int) == 4, "the plain int forms go through the 32-bit ones");

class HuxFile : public HuxElement {
 public:
  int32_t error = 0;  // set by failing operations, never cleared by the file
  uint16_t mode;

  explicit HuxFile(uint16_t mode) : mode(mode) {}
  HuxFile(const HuxFile&) = delete;
  ~HuxFile() override = default;

  virtual int32_t GetLength() = 0;
  // origin: 0 from the start, 1 from the current position, 2 from the end.
  virtual int32_t Seek(int32_t offset, int32_t origin) = 0;
  virtual int32_t Tell() = 0;
  virtual int32_t ReadData(void* buffer, int32_t size) = 0;

  // Reads answer the bytes moved. A read that comes up short sets error 16
  // and leaves 0 (or the empty text) in place of the value.
  virtual int32_t Read(int8_t& value);
  virtual int32_t Read(uint8_t& value);
  virtual int32_t Read(int16_t& value);
  virtual int32_t Read(uint16_t& value);
  virtual int32_t Read(int32_t& value);
  virtual int32_t Read(uint32_t& value);
  virtual int32_t Read(double& value);
  // Into a buffer of limit bytes (limit >= 1; there is no unlimited form).
  // The bytes read including the length word; 0 when the length word cannot
  // be read; -1 (error 16, position back before the length word) when the
  // text with its zero does not fit.
  virtual int32_t Read(char* buffer, int32_t limit);
  // Into a new malloc() buffer (null on failure); the same answers.
  virtual int32_t Read(char** text);
  // size x count raw bytes; a short read sets error 16 and zeroes the rest.
  virtual int32_t Read(void* buffer, int32_t size, int32_t count);

  virtual int32_t WriteData(const void* buffer, int32_t size) = 0;

  // Writes answer the bytes moved.
  virtual int32_t Write(int8_t value);
  virtual int32_t Write(uint8_t value);
  virtual int32_t Write(int16_t value);
  virtual int32_t Write(uint16_t value);
  virtual int32_t Write(int32_t value);
  virtual int32_t Write(uint32_t value);
  virtual int32_t Write(double value);
  // A null text is written as the empty one. A text longer than
  // HUX_FILE_TEXT_MAXIMUM cannot be counted: nothing is written, error 16.
  virtual int32_t Write(const char* text);
  virtual int32_t Write(const void* buffer, int32_t size, int32_t count);

 private:
  int32_t ReadLittleEndian(uint32_t& value, int32_t width);
  template <typename T>
  int32_t ReadInteger(T& value);
  int32_t WriteLittleEndian(uint32_t value, int32_t width);
  // Reads the length word and the characters into buffer (room for limit
  // bytes, or an allocation when text is given).
  int32_t ReadText(char* buffer, int32_t limit, char** text);
};
