// The record reader: one record of every kind of field cut at every field
// (the first that falls short is remembered, the fields before it are read,
// those after it are left alone, and the stream and the object take 16); a
// failed check stops the reading as a short field does; a stream's own
// error is kept.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "foundation/HuxMemoryFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "storage_test_support.hpp"

namespace {

using storagetest::VrnBuilder;

// What Finish gives an error to.
struct Reading {
  int32_t error = 0;
  int32_t SetError(int32_t code) { return error = code; }
};

// The fields as a reading constructor keeps them before the record is read.
struct Fields {
  int8_t a = 99;
  uint16_t b = 77;
  int32_t c = 55;
  double d = -1.0;
  std::string text = "kept";
  std::array<uint8_t, 3> block = {1, 1, 1};
  uint32_t e = 33;

  static constexpr int32_t count = 7;

  void ReadFrom(HuxRecordReader& record) {
    record.Read(a).Read(b).Read(c).Read(d).Text(text).Block(block.data(), 3).Read(e);
  }
  // The values StoredRecord holds.
  static Fields Stored() {
    Fields stored;
    stored.a = -5;
    stored.b = 0xBEEF;
    stored.c = -123456;
    stored.d = 2.5;
    stored.text = "abc";
    stored.block = {7, 8, 9};
    stored.e = 0xCAFEF00D;
    return stored;
  }
  bool Same(const Fields& other, int32_t field) const {
    switch (field) {
      case 0: return a == other.a;
      case 1: return b == other.b;
      case 2: return c == other.c;
      case 3: return d == other.d;
      case 4: return text == other.text;
      case 5: return block == other.block;
      default: return e == other.e;
    }
  }
};

// The record: a at 0, b at 1, c at 3, d at 7, the text at 15 (its length
// word, then its characters from 17), the block at 20, e at 23; 27 bytes.
std::string StoredRecord() {
  const Fields stored = Fields::Stored();
  HuxMemoryFile file;
  file.Write(stored.a);
  file.Write(stored.b);
  file.Write(stored.c);
  file.Write(stored.d);
  file.Write(stored.text.c_str());
  file.Write(stored.block.data(), 1, 3);
  file.Write(stored.e);
  return std::string(reinterpret_cast<const char*>(file.buffer), static_cast<size_t>(file.length));
}

void Fill(HuxMemoryFile& file, const std::string& bytes) {
  file.WriteData(bytes.data(), static_cast<int32_t>(bytes.size()));
  file.Seek(0, 0);
}

TEST(RecordReader, RemembersTheFirstFieldThatFallsShortWhereverTheRecordIsCut) {
  const std::string record = StoredRecord();
  ASSERT_EQ(record.size(), 27u);
  const struct {
    size_t cut;
    int32_t shortField;  // -1: the record is whole
  } cases[] = {
      {0, 0},  {1, 1},  {2, 1},  {3, 2},  {6, 2},  {7, 3},  {11, 3}, {14, 3},  {15, 4},
      {16, 4}, {17, 4}, {19, 4}, {20, 5}, {22, 5}, {23, 6}, {26, 6}, {27, -1},
  };
  const Fields defaults;
  const Fields stored = Fields::Stored();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    HuxMemoryFile file;
    Fill(file, record.substr(0, c.cut));
    HuxRecordReader reader(file);
    Fields read;
    read.ReadFrom(reader);
    EXPECT_EQ(reader.ShortField(), c.shortField);
    // Read before the short field, left alone after it.
    const int32_t whole = c.shortField < 0 ? Fields::count : c.shortField;
    for (int32_t field = 0; field < Fields::count; ++field) {
      if (field != c.shortField) {
        EXPECT_TRUE(read.Same(field < whole ? stored : defaults, field)) << "field " << field;
      }
    }
    if (c.shortField == 4) {
      EXPECT_EQ(read.text, "") << "a text cut short is no text";
    }

    Reading object;
    EXPECT_EQ(reader.Complete(), c.shortField < 0);
    EXPECT_EQ(reader.Finish(object), c.shortField < 0);
    EXPECT_EQ(file.error, c.shortField < 0 ? 0 : HUX_FILE_ERROR_READ);
    EXPECT_EQ(object.error, c.shortField < 0 ? 0 : HUX_FILE_ERROR_READ);
  }
}

// Damage the stream cannot see: the stream reports it too, and nothing
// after the check is read.
TEST(RecordReader, AFailedCheckEndsTheRecordAsAShortFieldDoes) {
  HuxMemoryFile file;
  Fill(file, VrnBuilder().U16(5).U16(6).bytes);
  uint16_t first = 0;
  uint16_t second = 0;
  HuxRecordReader reader(file);
  reader.Read(first).Check(first < 5).Read(second).Check(true);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(file.Tell(), 2);
  EXPECT_EQ(reader.ShortField(), 1);
  EXPECT_EQ(file.error, 0);
  Reading object;
  EXPECT_FALSE(reader.Finish(object));
  EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(object.error, HUX_FILE_ERROR_READ);
}

// A stream that failed before the record is not read from, and its own
// error is what its level passes on.
TEST(RecordReader, AStreamWithAnErrorOfItsOwnIsNotReadAndKeepsIt) {
  HuxMemoryFile file;
  Fill(file, VrnBuilder().U16(5).bytes);
  file.error = HUX_FILE_ERROR_SEEK;
  uint16_t value = 9;
  std::string text = "kept";
  HuxRecordReader reader(file);
  reader.Read(value).Text(text);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(file.Tell(), 0);
  Reading object;
  EXPECT_FALSE(reader.Finish(object));
  EXPECT_EQ(file.error, HUX_FILE_ERROR_SEEK);
  EXPECT_EQ(object.error, HUX_FILE_ERROR_READ);
}

}  // namespace
