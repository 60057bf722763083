// Damaged data files: every one is refused with a clear error, leaves an
// empty root and no temporary file, and is itself left as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "storage_test_support.hpp"

using filetest::ReadFile;
using filetest::TempDirectory;
using storagetest::ReadStream;
using storagetest::TempFilesIn;
using storagetest::VrnBuilder;

namespace {
// A root holding one stream record with the given offset and length; the
// file has the five data bytes "hello" at 72.
std::string OneStream(int32_t offset, int32_t length) {
  VrnBuilder b;
  b.Header(77).Raw("hello").Record("~", "", 0, -1, 0, 1);
  b.Record("s", "", 0, offset, length, 0).End();
  return b.End().bytes;
}

// Directories nested the given number of levels below the root.
std::string Nested(int levels) {
  VrnBuilder b;
  b.Header(72).Record("~", "", 0, -1, 0, 1);
  for (int i = 0; i < levels; ++i) b.Record("d", "", 0, -1, 0, 1);
  for (int i = 0; i <= levels; ++i) b.End();
  return b.bytes;
}

// The root record followed by raw bytes where its first child should be.
std::string RootThen(const std::string& rest) {
  VrnBuilder b;
  b.Header(72).Record("~", "", 0, -1, 0, 1).Raw(rest);
  return b.bytes;
}

// A root whose children are "a", a record whose name is the raw bytes given
// (its length word included), then "c".
std::string BeforeAnotherChild(const std::string& rawName) {
  VrnBuilder b;
  b.Header(72).Record("~", "", 0, -1, 0, 1);
  b.Record("a", "", 0, -1, 0, 1).End();
  b.Raw(rawName).Text("").U16(0).I32(-1).I32(0).U16(1).End();
  b.Record("c", "", 0, -1, 0, 1).End();
  return b.End().bytes;
}

std::string Cut(const std::string& bytes, size_t drop) {
  return bytes.substr(0, bytes.size() - drop);
}

struct DamageCase {
  const char* name;
  std::function<std::string()> bytes;
  int32_t error;
};

const DamageCase damageCases[] = {
    {"empty file", [] { return std::string(); }, HUX_FILE_ERROR_VERSION},
    {"shorter than the header", [] { return VrnBuilder().Header(72).bytes.substr(0, 40); },
     HUX_FILE_ERROR_VERSION},
    {"no tree offset", [] { return VrnBuilder().Header(72).bytes.substr(0, 70); },
     HUX_FILE_ERROR_READ},
    {"tree offset inside the header",
     [] { return VrnBuilder().Header(10).Record("~", "", 0, -1, 0, 1).End().bytes; },
     HUX_FILE_ERROR_READ},
    {"negative tree offset",
     [] { return VrnBuilder().Header(-1).Record("~", "", 0, -1, 0, 1).End().bytes; },
     HUX_FILE_ERROR_READ},
    {"tree offset past the end",
     [] { return VrnBuilder().Header(100000).Record("~", "", 0, -1, 0, 1).End().bytes; },
     HUX_FILE_ERROR_READ},
    {"tree cut short", [] { return Cut(storagetest::SmallFile(), 5); }, HUX_FILE_ERROR_READ},
    {"tree without its last end", [] { return Cut(storagetest::SmallFile(), 2); },
     HUX_FILE_ERROR_READ},
    {"data offset past the end", [] { return OneStream(100000, 5); }, HUX_FILE_ERROR_READ},
    {"data offset inside the header", [] { return OneStream(10, 5); }, HUX_FILE_ERROR_READ},
    {"data running past the end", [] { return OneStream(72, 1000); }, HUX_FILE_ERROR_READ},
    {"huge length", [] { return OneStream(72, 0x7FFFFFFF); }, HUX_FILE_ERROR_READ},
    {"negative length", [] { return OneStream(72, -5); }, HUX_FILE_ERROR_READ},
    {"offset and length overflowing", [] { return OneStream(0x7FFFFFF0, 0x20); },
     HUX_FILE_ERROR_READ},
    {"nesting too deep", [] { return Nested(HUX_STORAGE_MAXIMUM_DEPTH + 1); },
     HUX_FILE_ERROR_READ},
    {"very deep nesting", [] { return Nested(5000); }, HUX_FILE_ERROR_READ},
    {"name running past the end",
     [] { return RootThen(VrnBuilder().U16(0x7FFF).Raw("abc").bytes + std::string(20, 'x')); },
     HUX_FILE_ERROR_READ},
    {"wide name running past the end",
     [] { return RootThen(VrnBuilder().U16(0x8000 | 60).Raw(std::string("a\0b\0", 4)).bytes + std::string(20, 'x')); },
     HUX_FILE_ERROR_READ},
    {"stringID running past the end",
     [] { return RootThen(VrnBuilder().Text("s").U16(500).Raw("tag").bytes + std::string(20, 'x')); },
     HUX_FILE_ERROR_READ},
    {"record cut in its numbers",
     [] { return RootThen(VrnBuilder().Text("s").Text("").U16(0).I32(72).bytes); },
     HUX_FILE_ERROR_READ},
    {"root without a name",
     [] { return VrnBuilder().Header(72).End().Raw(std::string(20, '\0')).bytes; },
     HUX_FILE_ERROR_READ},
    // Only the length word 0 ends a list of children: read as its end, these
    // would hide the entry "c" after them.
    {"name beginning with a zero byte",
     [] { return BeforeAnotherChild(VrnBuilder().Text(std::string("\0b", 2)).bytes); },
     HUX_FILE_ERROR_READ},
    {"empty name in 16-bit units",
     [] { return BeforeAnotherChild(VrnBuilder().U16(0x8000).bytes); }, HUX_FILE_ERROR_READ},
};

std::string CaseName(const ::testing::TestParamInfo<DamageCase>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != 0; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}
}  // namespace

class DamagedFile : public ::testing::TestWithParam<DamageCase> {
 protected:
  TempDirectory temp;
};

TEST_P(DamagedFile, IsRefusedAndLeftAlone) {
  const DamageCase& c = GetParam();
  std::string bytes = c.bytes();
  temp.WriteFile("bad.vrn", bytes);
  std::string name = temp.Path("bad.vrn");
  for (int16_t flags : {HUX_STORAGE_READ, HUX_STORAGE_WRITABLE, HUX_STORAGE_OPEN_OR_CREATE}) {
    SCOPED_TRACE("flags " + std::to_string(flags));
    {
      HuxStorage storage(name.c_str(), flags);
      EXPECT_EQ(storage.error, c.error);
      ASSERT_NE(storage.root, nullptr);
      EXPECT_STREQ(storage.root->name, "~");
      EXPECT_EQ(storage.root->children.first, nullptr);
      EXPECT_EQ(storage.current, storage.root);
      EXPECT_EQ(storage.dataFile, nullptr);
      EXPECT_EQ(storage.tempFile, nullptr);
      EXPECT_TRUE(TempFilesIn(temp.Path()).empty());
      // The empty storage still answers safely.
      EXPECT_EQ(ReadStream(storage, "~s"), std::nullopt);
      EXPECT_EQ(ReadStream(storage, "~d~s"), std::nullopt);
      HuxFindStruct record;
      EXPECT_EQ(storage.FindFirstEntry(&record, "*", nullptr, 0), -1);
      // Saving would put an empty tree where the unreadable file is.
      if (flags != HUX_STORAGE_READ) {
        EXPECT_EQ(storage.Save(0), -1);
        EXPECT_EQ(storage.error, c.error);
      }
    }
    EXPECT_EQ(ReadFile(name), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Storage, DamagedFile, ::testing::ValuesIn(damageCases), CaseName);

// The limits leave sound files alone.
TEST(SoundFile, EdgesWithinTheLimitsAreRead) {
  TempDirectory temp;
  std::string name = temp.Path("good.vrn");

  // As deep as the longest path reaches: 128 names in 255 characters.
  temp.WriteFile("good.vrn", Nested(128));
  {
    HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(storage.error, 0);
    std::string path = "d";
    for (int i = 1; i < 128; ++i) path += "~d";
    ASSERT_EQ(path.size(), 255u);
    EXPECT_EQ(storage.ChangeDirectory(path.c_str(), nullptr, 0), 0);
    // Nothing may be made below the deepest level that can be read back.
    EXPECT_EQ(storage.MakeDirectory("x", nullptr, 0), -1);
  }

  // Names in 16-bit units, the data at the very end of the file, an empty
  // stream with a meaningless offset, and bytes after the tree.
  VrnBuilder b;
  b.Header(72).Record("~", "", 0, -1, 0, 1);
  b.U16(0x8000 | 2).Raw(std::string("w\0n\0", 4)).Text("").U16(0).I32(-1).I32(0).U16(1);
  b.Record("empty", "", 0, 123456, 0, 0).End();
  b.End();
  int32_t dataAt = b.Size() + 20 + 2 + 2;  // the record "last" and two ends
  b.Record("last", "", 0, dataAt, 4, 0).End();
  b.End();
  b.Raw("tail");
  ASSERT_EQ(b.Size(), dataAt + 4);
  temp.WriteFile("good.vrn", b.bytes);
  HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
  EXPECT_EQ(storage.error, 0);
  EXPECT_EQ(ReadStream(storage, "~wn~empty"), "");
  EXPECT_EQ(ReadStream(storage, "~last"), "tail");
}
