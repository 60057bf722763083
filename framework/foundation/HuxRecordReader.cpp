#include "foundation/HuxRecordReader.hpp"

#include <cstdlib>

// A text cut short by the end of the stream reads as the empty one, with
// the stream's error set.
HuxRecordReader& HuxRecordReader::Text(std::string& text) {
  if (!Reading()) return *this;
  char* read = nullptr;
  const bool whole = stream.Read(&read) > 0 && read != nullptr;
  text = whole ? read : "";
  std::free(read);
  Note(whole);
  return *this;
}

HuxRecordReader& HuxRecordReader::Block(void* buffer, int32_t size) {
  if (Reading()) Note(stream.Read(buffer, size, 1) == size);
  return *this;
}

HuxRecordReader& HuxRecordReader::Check(bool sound) {
  if (Reading()) Note(sound);
  return *this;
}
