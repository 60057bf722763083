// One stored record read field by field from a stream, so that a reading
// constructor states only its fields:
//
//   HuxRecordReader record(stream);
//   record.Read(width).Read(height).Read(flags).Text(name);
//   if (!record.Finish(*this)) return;  // the object keeps its fields
//   ...the fields take what was read...
//
// A field is read only while every field before it was read whole and the
// stream reports no error: the first one that falls short (a value or block
// the stream cannot give whole, a text that cannot be read) is remembered,
// and the rest are left as they were. A check of what was read (a number
// out of its range, damage the stream cannot see) counts as a field that
// fell short when it fails.
//
// Finish answers whether the record was complete. When it was not, the
// stream (unless it reports an error of its own) and the object take error
// 16, so that the object's level passes the error on when it is left.
// Complete answers the same without touching either.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/HuxFile.hpp"

class HuxRecordReader {
 public:
  explicit HuxRecordReader(HuxFile& stream) : stream(stream) {}
  HuxRecordReader(const HuxRecordReader&) = delete;
  HuxRecordReader& operator=(const HuxRecordReader&) = delete;

  // One integer or double in its stored width (the stream's typed reads).
  template <typename Value>
  HuxRecordReader& Read(Value& value) {
    if (Reading()) Note(stream.Read(value) == static_cast<int32_t>(sizeof value));
    return *this;
  }
  // A text with its length word, whole whatever its length; empty when it
  // cannot be read.
  HuxRecordReader& Text(std::string& text);
  // size raw bytes; what the stream cannot give is zero.
  HuxRecordReader& Block(void* buffer, int32_t size);
  // A condition that what was read must meet; none is checked once a field
  // fell short.
  HuxRecordReader& Check(bool sound);

  bool Complete() const { return shortField < 0 && stream.error == 0; }
  // The place among the fields and checks of the first that fell short,
  // counted from 0; -1 while none did.
  int32_t ShortField() const { return shortField; }

  template <class Object>
  bool Finish(Object& object) {
    if (Complete()) return true;
    if (stream.error == 0) stream.error = HUX_FILE_ERROR_READ;
    object.SetError(HUX_FILE_ERROR_READ);
    return false;
  }

 private:
  bool Reading() const { return shortField < 0 && stream.error == 0; }
  void Note(bool whole) {
    if (!whole || stream.error != 0) shortField = fields;
    ++fields;
  }

  HuxFile& stream;
  int32_t fields = 0;
  int32_t shortField = -1;
};
