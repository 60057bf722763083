// Typed files: the stored forms, reads past the end, and disk files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxDiskFile.hpp"

using filetest::MemoryFile;
using filetest::TempDirectory;
using Bytes = std::vector<uint8_t>;

// --- stored forms ---------------------------------------------------------

TEST(FileCodec, IntegersAreLittleEndianInTheirWidth) {
  MemoryFile file;
  EXPECT_EQ(file.Write(static_cast<int8_t>(-2)), 1);
  EXPECT_EQ(file.Write(static_cast<uint8_t>(0x7F)), 1);
  EXPECT_EQ(file.Write(static_cast<int16_t>(-32768)), 2);
  EXPECT_EQ(file.Write(static_cast<uint16_t>(0x1234)), 2);
  EXPECT_EQ(file.Write(static_cast<int32_t>(-2)), 4);
  EXPECT_EQ(file.Write(static_cast<uint32_t>(0x01020304)), 4);
  // The 14 bytes are the widths 1, 1, 2, 2, 4 and 4 with no padding between them. -32768 is 0x8000
  // and so lies as 00 80.
  EXPECT_EQ(file.bytes, (Bytes{0xFE, 0x7F, 0x00, 0x80, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF,
                               0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(file.error, 0);
}

TEST(FileCodec, SignedAndUnsignedFormsReadTheSameBytes) {
  // Bytes 0 and 1 serve the two 8-bit reads, 2 and 3 the first 16-bit one, 4 to 7 hold -2, and 8
  // and 9 go to the unsigned 16-bit read. The last read goes back to the start for four FF bytes.
  MemoryFile file({0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  int8_t s8;
  uint8_t u8;
  int16_t s16;
  uint16_t u16;
  int32_t s32;
  uint32_t u32;
  EXPECT_EQ(file.Read(s8), 1);
  EXPECT_EQ(file.Read(u8), 1);
  EXPECT_EQ(file.Read(s16), 2);
  EXPECT_EQ(file.Read(s32), 4);
  EXPECT_EQ(file.Read(u16), 2);
  file.Seek(0, 0);
  EXPECT_EQ(file.Read(u32), 4);
  EXPECT_EQ(s8, -1);
  EXPECT_EQ(u8, 0xFF);
  EXPECT_EQ(s16, -1);
  EXPECT_EQ(s32, -2);
  EXPECT_EQ(u16, 0xFFFF);
  EXPECT_EQ(u32, 0xFFFFFFFFu);
  EXPECT_EQ(file.error, 0);
}

TEST(FileCodec, TextIsLengthWordAndCharacters) {
  MemoryFile file;
  EXPECT_EQ(file.Write("abc"), 5);
  EXPECT_EQ(file.bytes, (Bytes{0x03, 0x00, 0x61, 0x62, 0x63}));

  MemoryFile empty;
  // The cast chooses the text form of Write. Null is stored like the empty text, as a length word
  // of 0, so the two writes leave four zero bytes.
  EXPECT_EQ(empty.Write(static_cast<const char*>(nullptr)), 2);
  EXPECT_EQ(empty.Write(""), 2);
  EXPECT_EQ(empty.bytes, (Bytes{0, 0, 0, 0}));
}

TEST(FileCodec, WideTextKeepsTheLowByteOfEachUnit) {
  // The length word is 0x8005: the top bit marks units of two bytes and the rest is the count, 5.
  // A read therefore takes 2 + 5 * 2 = 12 bytes.
  const Bytes stored{0x05, 0x80, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x44, 0x00, 0x45, 0x00};
  MemoryFile file(stored);
  char buffer[16];
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 12);
  EXPECT_STREQ(buffer, "ABCDE");

  MemoryFile again(stored);
  char* text = nullptr;
  EXPECT_EQ(again.Read(&text), 12);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "ABCDE");
  // This form of Read allocates the text, and the caller releases it with free.
  std::free(text);
  EXPECT_EQ(file.error, 0);
  EXPECT_EQ(again.error, 0);
}

TEST(FileCodec, TextThatDoesNotFitTheLimitLeavesThePositionAtTheLengthWord) {
  MemoryFile file;
  file.Write(static_cast<int32_t>(7));  // something before the text
  file.Write("0123456789");
  file.Seek(4, 0);
  char buffer[10] = "junk";
  // Ten characters need eleven bytes with the terminator, so a limit of 10 is one short. The
  // position returns to 4, which lets a caller try again with more room, and the old "junk" is
  // gone from the buffer.
  EXPECT_EQ(file.Read(buffer, 10), -1);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(file.Tell(), 4);
  EXPECT_STREQ(buffer, "");

  char roomy[11];
  // Cleared by hand, so that the last check speaks only for the second read.
  file.error = 0;
  EXPECT_EQ(file.Read(roomy, 11), 12);
  EXPECT_STREQ(roomy, "0123456789");
  EXPECT_EQ(file.error, 0);
}

TEST(FileCodec, TextReadRefusesABufferWithoutRoom) {
  // One stored character would fit the buffer, so only the limit passed in can cause the refusal.
  MemoryFile file({0x01, 0x00, 0x61});
  char buffer[4];
  // There is no unlimited form: the old -1 "no limit" is refused, unread.
  EXPECT_EQ(file.Read(buffer, -1), -1);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(file.Tell(), 0);
}

TEST(FileCodec, EmptyTextReadsAsEmpty) {
  MemoryFile file({0x00, 0x00, 0x00, 0x00});
  char buffer[4] = "xyz";
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 2);
  EXPECT_STREQ(buffer, "");
  char* text = nullptr;
  EXPECT_EQ(file.Read(&text), 2);
  // An empty text that was really stored comes back as an allocated "", not as null, and still has
  // to be freed.
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "");
  std::free(text);
  EXPECT_EQ(file.error, 0);
}

TEST(FileCodec, LongestTextIsWrittenAndOneMoreIsRefused) {
  std::string longest(HUX_FILE_TEXT_MAXIMUM, 'x');
  MemoryFile file;
  EXPECT_EQ(file.Write(longest.c_str()), HUX_FILE_TEXT_MAXIMUM + 2);
  // FF 7F is 0x7FFF, or 32767, the largest count that leaves the top bit of the length word clear.
  EXPECT_EQ(file.bytes[0], 0xFF);
  EXPECT_EQ(file.bytes[1], 0x7F);
  EXPECT_EQ(file.error, 0);

  // A longer count would set the wide bit and corrupt the file: nothing is written.
  std::string tooLong(HUX_FILE_TEXT_MAXIMUM + 1, 'x');
  MemoryFile refused;
  EXPECT_EQ(refused.Write(tooLong.c_str()), 0);
  EXPECT_EQ(refused.error, HUX_FILE_ERROR_READ);
  EXPECT_TRUE(refused.bytes.empty());
}

// A value and the eight bytes it must be stored as.
struct DoubleCase {
  double value;
  Bytes stored;
};

class FileDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FileDouble, StoresTheHighWordFirstAndReadsBack) {
  const DoubleCase& c = GetParam();
  MemoryFile file;
  EXPECT_EQ(file.Write(c.value), 8);
  EXPECT_EQ(file.bytes, c.stored);
  file.Seek(0, 0);
  // Starts at a value that is not in the table, so a read that left the variable alone would fail
  // the test.
  double back = 99.0;
  EXPECT_EQ(file.Read(back), 8);
  EXPECT_EQ(back, c.value);
  // -0.0 and 0.0 compare equal, so the check above can't tell them apart; the sign bit has to be
  // looked at separately.
  EXPECT_FALSE(std::signbit(back) && back == 0.0);
}

// 1.5 is 0x3FF8000000000000. Its high word 0x3FF80000 comes first, as 00 00 F8 3F, then the low
// word; each word is little-endian. -0.0 loses its sign and is stored as zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, FileDouble,
    ::testing::Values(DoubleCase{1.5, {0x00, 0x00, 0xF8, 0x3F, 0x00, 0x00, 0x00, 0x00}},
                      DoubleCase{-1.5, {0x00, 0x00, 0xF8, 0xBF, 0x00, 0x00, 0x00, 0x00}},
                      DoubleCase{0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
                      DoubleCase{-0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
                      // 0.1 = 0x3FB999999999999A
                      DoubleCase{0.1, {0x99, 0x99, 0xB9, 0x3F, 0x9A, 0x99, 0x99, 0x99}},
                      DoubleCase{1024.0, {0x00, 0x00, 0x90, 0x40, 0x00, 0x00, 0x00, 0x00}}));

TEST(FileCodec, DoublesRoundTrip) {
  // Compared exactly, since storing and reading must not change a single bit, whether the exponent
  // is very small, very large or ordinary.
  for (double value : {3.141592653589793, -2.5e-300, 1e300, -123456.789, 1.0 / 3.0}) {
    MemoryFile file;
    file.Write(value);
    file.Seek(0, 0);
    double back = 0.0;
    file.Read(back);
    EXPECT_EQ(back, value);
  }
}

TEST(FileCodec, SignBitAloneReadsAsPositiveZero) {
  // The high word is 0x80000000, the bit pattern of -0.0. Write doesn't produce it, as the table
  // shows, but a file may hold it, so Read has to drop the sign as well.
  MemoryFile file({0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00});
  double value = 5.0;
  EXPECT_EQ(file.Read(value), 8);
  EXPECT_EQ(value, 0.0);
  EXPECT_FALSE(std::signbit(value));
}

TEST(FileCodec, RawBlocksMoveSizeTimesCount) {
  MemoryFile file;
  const char data[] = "abcdef";
  // Written as three blocks of 2 and read as two blocks of 3: only the product counts. The answer
  // is in bytes, not blocks, and no length word is stored.
  EXPECT_EQ(file.Write(data, 2, 3), 6);
  file.Seek(0, 0);
  char back[6];
  EXPECT_EQ(file.Read(back, 3, 2), 6);
  EXPECT_EQ(std::string(back, 6), "abcdef");
}

// --- reading past the end ---------------------------------------------------

// Each read gets fewer bytes than it needs: 0 (or the empty text) comes back,
// never what the variable held before, and error is 16.
TEST(FileReadPastEnd, IntegersAndDoublesGiveZero) {
  const Bytes one{0xAB};
  {
    MemoryFile file;
    int8_t value = 55;
    EXPECT_EQ(file.Read(value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
  }
  {
    MemoryFile file(one);
    uint16_t value = 55;
    // The answer is the number of bytes that were there, yet the value is 0 and not 0xAB: a
    // partial number is thrown away.
    EXPECT_EQ(file.Read(value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
  }
  {
    MemoryFile file({1, 2, 3});
    int32_t value = 55;
    EXPECT_EQ(file.Read(value), 3);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
  }
  {
    // The whole high word of 1.5 is present and only the low word is cut, and still the result
    // must be 0.0.
    MemoryFile file({0x00, 0x00, 0xF8, 0x3F, 0x00});
    double value = 55.0;
    EXPECT_EQ(file.Read(value), 5);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
  }
}

TEST(FileReadPastEnd, TextsGiveTheEmptyText) {
  struct Case {
    const char* what;
    Bytes stored;
    int32_t answer;
  };
  // Without a full length word the answer is 0, even if one byte was there. Otherwise it is 2 plus
  // the bytes found: 4 for two of five characters, 5 for three of the six bytes that three wide
  // units need.
  const Case cases[] = {
      {"no length word", {}, 0},
      {"half a length word", {0x05}, 0},
      {"characters cut short", {0x05, 0x00, 'a', 'b'}, 4},
      {"units cut short", {0x03, 0x80, 'a', 0x00, 'b'}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFile file(c.stored);
    char buffer[16] = "junk";
    EXPECT_EQ(file.Read(buffer, sizeof buffer), c.answer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);

    MemoryFile again(c.stored);
    char* text = reinterpret_cast<char*>(&again);  // must be replaced
    EXPECT_EQ(again.Read(&text), c.answer);
    EXPECT_EQ(again.error, HUX_FILE_ERROR_READ);
    // With no length word nothing is allocated and the pointer becomes null; once the length is
    // known, the caller gets an allocated empty text. The free below suits both, as free accepts
    // null.
    if (c.answer == 0) {
      EXPECT_EQ(text, nullptr);
    } else {
      ASSERT_NE(text, nullptr);
      EXPECT_STREQ(text, "");
    }
    std::free(text);
  }
}

TEST(FileReadPastEnd, RawBlockZeroesWhatWasNotRead) {
  MemoryFile file({'a', 'b'});
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(file.Read(buffer, 1, 4), 2);
  // Both strings are given a length of 4, because the comparison would otherwise stop at the first
  // zero byte.
  EXPECT_EQ(std::string(buffer, 4), std::string("ab\0\0", 4));
  EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
}

// --- disk files ------------------------------------------------------------

TEST(DiskFile, WritesAndReadsBackThroughTheDisk) {
  TempDirectory temp;
  std::string name = temp.Path("data.bin");
  {
    // Lives in its own block, so the file is closed and its bytes are on disk before they are read
    // back below.
    HuxDiskFile file(name.c_str(), HUX_FILE_CREATE | HUX_FILE_BINARY);
    ASSERT_NE(file.stream, nullptr);
    EXPECT_EQ(file.error, 0);
    EXPECT_STREQ(file.pathName, name.c_str());
    EXPECT_STREQ(file.stringID, "data.bin");
    file.Write(static_cast<uint16_t>(0x1234));
    file.Write("abc");
    file.Write(-1.5);
    EXPECT_EQ(file.GetLength(), 2 + 5 + 8);
  }
  // The literal is split before "abc" because a hex escape would swallow those letters as further
  // digits. The length of 15 is given because the data holds zero bytes.
  EXPECT_EQ(filetest::ReadFile(name), std::string("\x34\x12\x03\x00" "abc" "\x00\x00\xF8\xBF\x00\x00\x00\x00", 15));

  HuxDiskFile file(name.c_str(), HUX_FILE_READ | HUX_FILE_BINARY);
  ASSERT_NE(file.stream, nullptr);
  // Skips the 16-bit number, so the text starts at 2 and ends at 7. The double then takes the last
  // 8 of the 15 bytes, and the read after it finds nothing.
  EXPECT_EQ(file.Seek(2, 0), 0);
  char text[8];
  EXPECT_EQ(file.Read(text, sizeof text), 5);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(file.Tell(), 7);
  double value = 0;
  EXPECT_EQ(file.Read(value), 8);
  EXPECT_EQ(value, -1.5);
  int32_t past = 9;
  EXPECT_EQ(file.Read(past), 0);
  EXPECT_EQ(past, 0);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_READ);
}

TEST(DiskFile, SwitchingBetweenReadAndWriteKeepsThePosition) {
  TempDirectory temp;
  std::string name = temp.Path("switch.bin");
  HuxDiskFile file(name.c_str(), HUX_FILE_CREATE | HUX_FILE_BINARY);
  ASSERT_NE(file.stream, nullptr);
  file.Write("abcd", 1, 4);
  file.Seek(0, 0);
  char two[2];
  EXPECT_EQ(file.Read(two, 1, 2), 2);
  // A write straight after a read must land where the read stopped.
  EXPECT_EQ(file.Write("XY", 1, 2), 2);
  EXPECT_EQ(file.Seek(0, 0), 0);
  char all[4];
  EXPECT_EQ(file.Read(all, 1, 4), 4);
  // Reading took "ab", so "XY" has to replace "cd". A write at the start would give "XYcd", one at
  // the end "abcdXY".
  EXPECT_EQ(std::string(all, 4), "abXY");
  EXPECT_EQ(file.error, 0);
}

TEST(DiskFile, ModesChooseTheOpen) {
  TempDirectory temp;
  std::string name = temp.Path("modes.txt");
  temp.WriteFile("modes.txt", "hello");
  {  // read-write keeps the contents
    HuxDiskFile file(name.c_str(), HUX_FILE_READ_WRITE | HUX_FILE_BINARY);
    EXPECT_EQ(file.GetLength(), 5);
    // The position starts at 0, so this replaces only the "h". The block then closes the file
    // before the contents are checked.
    file.Write(static_cast<uint8_t>('J'));
  }
  EXPECT_EQ(filetest::ReadFile(name), "Jello");
  {  // append writes at the end
    HuxDiskFile file(name.c_str(), HUX_FILE_APPEND | HUX_FILE_BINARY);
    file.Write(static_cast<uint8_t>('!'));
  }
  EXPECT_EQ(filetest::ReadFile(name), "Jello!");
  {  // create empties
    HuxDiskFile file(name.c_str(), HUX_FILE_CREATE | HUX_FILE_BINARY);
    // Nothing is written in this block; opening with create is enough to drop the old contents.
    EXPECT_EQ(file.GetLength(), 0);
  }
  EXPECT_EQ(filetest::ReadFile(name), "");
}

TEST(DiskFile, FailuresAreRecorded) {
  TempDirectory temp;
  HuxDiskFile missing(temp.Path("missing.bin").c_str(), HUX_FILE_READ);
  EXPECT_EQ(missing.stream, nullptr);
  EXPECT_EQ(missing.error, HUX_FILE_ERROR_OPEN);

  // A null name gives a different error from a file that can't be opened, and no path is kept.
  HuxDiskFile unnamed(nullptr, HUX_FILE_READ);
  EXPECT_EQ(unnamed.error, HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(unnamed.pathName, nullptr);

  // With this flag the object is made without touching the disk, and that is no error. Until there
  // is a stream, the length, position and seek calls answer -1 and a read moves 0 bytes.
  HuxDiskFile idle(temp.Path("idle.bin").c_str(), HUX_FILE_CREATE | HUX_FILE_NO_OPEN);
  EXPECT_EQ(idle.stream, nullptr);
  EXPECT_EQ(idle.error, 0);
  EXPECT_FALSE(filetest::Exists(temp.Path("idle.bin")));
  EXPECT_EQ(idle.GetLength(), -1);
  EXPECT_EQ(idle.Tell(), -1);
  EXPECT_EQ(idle.Seek(0, 0), -1);
  char byte;
  EXPECT_EQ(idle.ReadData(&byte, 1), 0);
}

TEST(DiskFile, SeekBeforeTheStartFails) {
  TempDirectory temp;
  std::string name = temp.Path("seek.bin");
  HuxDiskFile file(name.c_str(), HUX_FILE_CREATE | HUX_FILE_BINARY);
  // Only a result other than 0 is asked for; the exact failure is checked through error.
  EXPECT_NE(file.Seek(-10, 0), 0);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_SEEK);
}

TEST(DiskFile, NameLongerThanTheSystemBufferIsRefusedNotCut) {
  TempDirectory temp;
  // Names of 100 and 200 characters make a path of more than 300, while each name alone stays
  // below the 255 that many file systems allow. So the length of the whole path is what gets
  // refused.
  temp.MakeDirectory(std::string(100, 'd'));
  std::string directory = temp.Path(std::string(100, 'd'));
  std::string name = filetest::Join(directory, std::string(200, 'f'));
  HuxDiskFile file(name.c_str(), HUX_FILE_CREATE);
  EXPECT_EQ(file.stream, nullptr);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_OPEN);
  EXPECT_TRUE(filetest::fs::is_empty(directory));  // no file under a shortened name
}
