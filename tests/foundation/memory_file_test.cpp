/*
 * Exercises a file held in memory, reading its buffer, capacity, length, position and error
 * directly between calls. Writes start at the shared position, move it forward and enlarge the
 * buffer when needed; seeks and reads then work on the same position and length. Refused calls
 * must set an error and leave the contents alone.
 */
#include "foundation/HuxMemoryFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Held(const HuxMemoryFile& file) {
  return std::string(reinterpret_cast<const char*>(file.buffer), file.length);
}

TEST(MemoryFile, GrowsByDoublingAndKeepsWhatItHeld) {
  HuxMemoryFile file;
  EXPECT_EQ(file.capacity, 60);
  EXPECT_EQ(file.mode, HUX_FILE_READ_WRITE);
  EXPECT_EQ(file.WriteData("x", 0), 0);
  std::string text(59, 'a');
  EXPECT_EQ(file.WriteData(text.data(), 59), 59);
  EXPECT_EQ(file.capacity, 60);
  EXPECT_EQ(file.WriteData("bcd", 3), 3);  // 62 bytes: one doubling
  EXPECT_EQ(file.capacity, 120);
  std::string big(300, 'z');
  EXPECT_EQ(file.WriteData(big.data(), 300), 300);  // 362: 240, then 480
  EXPECT_EQ(file.capacity, 480);
  EXPECT_EQ(Held(file), text + "bcd" + big);
  EXPECT_EQ(file.error, 0);
}

// A write whose end would pass the largest 32-bit size is refused whole:
// the sum is not allowed to wrap into a small capacity.
TEST(MemoryFile, RefusesAWritePastTheLargestSize) {
  HuxMemoryFile file;
  file.WriteData("abc", 3);
  // Ten more bytes from here would end beyond INT32_MAX.
  file.position = INT32_MAX - 2;  // as if that much were held
  EXPECT_EQ(file.WriteData("0123456789", 10), 0);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_WRITE);
  EXPECT_EQ(file.capacity, 60);
  EXPECT_EQ(file.length, 3);
  EXPECT_EQ(Held(file), "abc");
}

TEST(MemoryFile, WritesOverAtThePositionAndLengthKeepsTheLarger) {
  HuxMemoryFile file;
  file.WriteData("abcdef", 6);
  // Origin 0 counts from the start, 1 from the position and 2 from the end.
  EXPECT_EQ(file.Seek(2, 0), 0);
  file.WriteData("XY", 2);
  EXPECT_EQ(file.Tell(), 4);
  EXPECT_EQ(file.GetLength(), 6);
  EXPECT_EQ(Held(file), "abXYef");
  file.Reset();
  EXPECT_EQ(file.GetLength(), 0);
  EXPECT_EQ(file.Tell(), 0);
  // Reset drops length and position but keeps the capacity.
  EXPECT_EQ(file.capacity, 60);
}

TEST(MemoryFile, SeeksAreClampedAndReadsStopAtTheEnd) {
  HuxMemoryFile file;
  file.WriteData("0123456789", 10);
  struct Case {
    int32_t offset, origin, position;
  };
  const Case cases[] = {{3, 0, 3},   {-5, 0, 0},  {50, 0, 10}, {-2, 2, 8},  {5, 2, 10},
                        {INT32_MAX, 2, 10}, {INT32_MIN, 2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(file.Seek(c.offset, c.origin), 0);
    EXPECT_EQ(file.Tell(), c.position) << c.offset << " from " << c.origin;
  }
  file.Seek(4, 0);
  // 4 plus INT32_MAX does not fit 32 bits, yet the seek must clamp to 10.
  EXPECT_EQ(file.Seek(INT32_MAX, 1), 0);
  EXPECT_EQ(file.Tell(), 10);
  EXPECT_EQ(file.Seek(1, 7), -1);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_SEEK);

  char buffer[8] = {};
  file.Seek(6, 0);
  // Only four of the ten bytes remain after position 6.
  EXPECT_EQ(file.ReadData(buffer, 8), 4);
  EXPECT_EQ(std::string(buffer, 4), "6789");
  EXPECT_EQ(file.ReadData(buffer, 8), 0);
  EXPECT_EQ(file.ReadData(buffer, -1), 0);
}
}  // namespace
