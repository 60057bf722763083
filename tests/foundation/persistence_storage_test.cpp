// Persistence over real storage data files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"
#include "persistence_test_support.hpp"

namespace {

using filetest::TempDirectory;
using namespace persisttest;

constexpr int16_t kNew = HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE;

// Goes down the tree depth first, indenting two blanks a level. A directory gets a slash, and a
// tagged entry its class name and ID, as in "Main/ HuxWindow 1007"; an untagged one shows its name
// only. Entries appear in list order, so the expected texts also fix the order of writing.
void Render(const HuxDirectoryElement* entry, int depth, std::string& out) {
  for (const HuxElement* e = entry->children.first; e != nullptr; e = e->next) {
    auto* child = static_cast<const HuxDirectoryElement*>(e);
    out += std::string(2 * depth, ' ') + child->name + (child->IsDirectory() ? "/" : "");
    if (child->stringID != nullptr) out += std::string(" ") + child->stringID + " " + std::to_string(child->numberID);
    out += "\n";
    Render(child, depth + 1, out);
  }
}

// One line per entry, as the in-memory test file system shows its tree.
std::string Tree(const HuxStorage& storage) {
  // The root itself is not printed, so an empty storage gives an empty string.
  std::string out;
  Render(storage.root, 0, out);
  return out;
}

// The answer is "~" at the root. Tests ask for it after reading or writing, because persistence
// moves the current directory on its way down and has to bring it back.
std::string Here(HuxStorage& storage) {
  char path[HUX_STORAGE_NAME_SIZE];
  storage.GetCurrentDirectoryPath(path, sizeof path);
  return path;
}

class PersistenceStorage : public ::testing::Test {
 protected:
  TempDirectory temp;
  std::string Path(const char* name) { return temp.Path(name); }
};

// Writing a window again replaces its directory and does not merge into it: the second window has
// no OK button, so the OK directory of the first must be gone.
TEST_F(PersistenceStorage, WindowInAnEmptyStorageAndWrittenAgain) {
  std::string name = Path("doc.vrn");
  {
    HuxStorage storage(name.c_str(), kNew);
    ASSERT_EQ(storage.error, 0);
    HuxDataPersistence p(&storage);
    EXPECT_EQ(WriteObj(p, Window("Main", 7, {Button("OK", 8), Button("Cancel", 9)})), 0);
    EXPECT_EQ(Tree(storage),
              "HuxWindow/\n"
              "  Main/ HuxWindow 1007\n"
              "    objectData\n"
              "    OK/ HuxButton 1010\n"
              "      objectData\n"
              "    Cancel/ HuxButton 1010\n"
              "      objectData\n");
    EXPECT_EQ(WriteObj(p, Window("Main", 17, {Button("Cancel", 19)})), 0);
    EXPECT_EQ(Tree(storage),
              "HuxWindow/\n"
              "  Main/ HuxWindow 1007\n"
              "    objectData\n"
              "    Cancel/ HuxButton 1010\n"
              "      objectData\n");
    EXPECT_EQ(Here(storage), "~");
    ExpectAtRest(p);
    // The directories the writes looked for and made anew left no error
    // behind, so the save reports success.
    EXPECT_EQ(storage.error, 0);
    EXPECT_EQ(storage.Save(0), 0);
  }
  // The inner block has closed the first storage, so the values come from the saved file: 17 and
  // 19 of the second write, and an open error for the button that was dropped.
  HuxStorage reopened(name.c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(reopened.error, 0);
  HuxDataPersistence p(&reopened);
  EXPECT_EQ(ReadChain(p, {kMain}).value, 17);
  EXPECT_EQ(ReadChain(p, {kMain, {"HuxButton", 1010, 2, "Cancel"}}).value, 19);
  EXPECT_EQ(ReadChain(p, {kMain, {"HuxButton", 1010, 2, "OK"}}).error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(Here(reopened), "~");
}

// A tool that writes a window's directories without tags: the window is
// read, and written again with the create bit it gets a tagged directory.
TEST_F(PersistenceStorage, UntaggedTopLevelDirectoryIsReadAndReplacedWhenWritten) {
  HuxStorage storage(Path("doc.vrn").c_str(), kNew);
  ASSERT_EQ(storage.MakeDirectory("~HuxWindow", nullptr, 0), 0);
  ASSERT_EQ(storage.MakeDirectory("~HuxWindow~Main", nullptr, 0), 0);
  // Both streams hold 23, but only objectData is read as the window's value. The extra one is
  // there to show that the later write removes the old directory with all it held.
  for (const char* stream : {"~HuxWindow~Main~objectData", "~HuxWindow~Main~extra"}) {
    HuxFile* file = storage.OpenObject(stream, kWrite, nullptr, 0);
    ASSERT_NE(file, nullptr);
    file->Write(int32_t{23});
    ASSERT_EQ(storage.CloseObject(file), 0);
  }

  HuxDataPersistence p(&storage);
  EXPECT_EQ(ReadChain(p, {kMain}).value, 23);
  EXPECT_EQ(WriteObj(p, Window("Main", 24)), 0);
  EXPECT_EQ(Tree(storage),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData\n");
  EXPECT_EQ(ReadChain(p, {kMain}).value, 24);
  EXPECT_EQ(Here(storage), "~");
  ExpectAtRest(p);
}

// Names holding "*" and "?" survive a save and are found only by themselves.
TEST_F(PersistenceStorage, NamesWithWildcardCharactersAreStoredAndFoundExactly) {
  std::string name = Path("doc.vrn");
  {
    HuxStorage storage(name.c_str(), kNew);
    HuxDataPersistence p(&storage);
    EXPECT_EQ(WriteObj(p, Window("Ma?n", 1, {Button("OK?", 2), Button("O*", 3)})), 0);
    EXPECT_EQ(storage.Save(0), 0);
  }
  HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
  HuxDataPersistence p(&storage);
  const LevelEntry top{"HuxWindow", 1007, 0, "Ma?n"};
  struct Case {
    std::vector<LevelEntry> chain;
    int32_t error;
    int32_t value;
  };
  // As patterns the failing names would match: "O?" fits the stored "O*", "M*" fits "Ma?n", and
  // "OK" is fitted by the stored "O*". Each must give the open error, with -1 as the value of a
  // failed read.
  const Case cases[] = {
      {{top}, 0, 1},
      {{top, {"HuxButton", 1010, 2, "OK?"}}, 0, 2},
      {{top, {"HuxButton", 1010, 2, "O*"}}, 0, 3},
      {{top, {"HuxButton", 1010, 2, "O?"}}, HUX_FILE_ERROR_OPEN, -1},
      {{top, {"HuxButton", 1010, 2, "OK"}}, HUX_FILE_ERROR_OPEN, -1},
      {{{"HuxWindow", 1007, 0, "M*"}}, HUX_FILE_ERROR_OPEN, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chain.back().name);
    Got got = ReadChain(p, c.chain);
    EXPECT_EQ(got.error, c.error);
    EXPECT_EQ(got.value, c.value);
  }
  EXPECT_EQ(Here(storage), "~");
}

// The first storage is empty, so window and child are both found in the second, which was added as
// a further file system.
TEST_F(PersistenceStorage, ReadingGoesOnToTheSecondStorage) {
  HuxStorage first(Path("first.vrn").c_str(), kNew);
  HuxStorage second(Path("second.vrn").c_str(), kNew);
  {
    HuxDataPersistence writer(&second);
    WriteObj(writer, Window("Main", 42, {Button("OK", 43)}));
  }
  HuxDataPersistence p(&first);
  p.AddFileSystem(&second);
  EXPECT_EQ(ReadChain(p, {kMain}).value, 42);
  Got child = ReadChain(p, {kMain, {"HuxButton", 1010, 2, "OK"}});
  EXPECT_EQ(child.error, 0);
  EXPECT_EQ(child.value, 43);
  // The misses in the first storage must leave no error and no entries there, or a mere read would
  // spoil its next save.
  EXPECT_EQ(first.error, 0);
  EXPECT_EQ(first.Save(0), 0);
  EXPECT_EQ(Tree(first), "");
}

// A button and a text may share the name "OK", so a lookup has to match the class as well. Asking
// for the button fails although the name is present, and the text is still found.
TEST_F(PersistenceStorage, ChildOfAnotherClassGivesError14) {
  HuxStorage storage(Path("doc.vrn").c_str(), kNew);
  HuxDataPersistence p(&storage);
  WriteObj(p, Window("Main", 1, {Obj{"HuxText", 1011, 2, "OK", 2, {}}}));
  EXPECT_EQ(ReadChain(p, {kMain, {"HuxButton", 1010, 2, "OK"}}).error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(ReadChain(p, {kMain, {"HuxText", 1011, 2, "OK"}}).value, 2);
  EXPECT_EQ(Here(storage), "~");
}

// The suffix is added to the stream name after a dot, giving "objectData.de", and the directory
// stays the same. Without the suffix the read looks for plain "objectData" and fails; it does not
// fall back to a stream with a suffix.
TEST_F(PersistenceStorage, LanguageSuffixSelectsTheStream) {
  HuxStorage storage(Path("i18n.vrn").c_str(), kNew);
  HuxDataPersistence p(&storage);
  p.PushNameSuffix("de");
  WriteObj(p, Obj{"HuxLanguageData", 3160, 0, "HuxDialog", 5, {}});
  p.PopNameSuffix();
  EXPECT_EQ(Tree(storage),
            "HuxLanguageData/\n"
            "  HuxDialog/ HuxLanguageData 3160\n"
            "    objectData.de\n");
  const LevelEntry table{"HuxLanguageData", 3160, 0, "HuxDialog"};
  EXPECT_EQ(ReadChain(p, {table}).error, HUX_FILE_ERROR_OPEN);  // no "objectData"
  p.PushNameSuffix("de");
  EXPECT_EQ(ReadChain(p, {table}).value, 5);
  p.PopNameSuffix();
}

// No stream is opened between the two pushes, so they make one level and the class of the first
// names the directory; "~HuxWindow" is never made. The stream stays at length 0 after the first
// pop and gets its 4 bytes, one int32_t, at the second, so pushes and pops must balance.
TEST_F(PersistenceStorage, TwoPushesShareOneLevelAndTheSecondPopWrites) {
  HuxStorage storage(Path("doc.vrn").c_str(), kNew);
  HuxDataPersistence p(&storage);
  p.PushLevel("HuxDialog", 1008, 0);
  p.PushLevel("HuxWindow", 1007, 0);
  ASSERT_EQ(p.OpenObjectStream("Box", kWrite), 0);
  p.GetCurrentStream()->Write(int32_t{5});
  p.PopLevel();
  EXPECT_EQ(storage.ResolvePath("~HuxDialog~Box~objectData")->length, 0);
  p.PopLevel();
  EXPECT_EQ(storage.ResolvePath("~HuxDialog~Box~objectData")->length, 4);
  EXPECT_EQ(storage.ResolvePath("~HuxWindow"), nullptr);
  ExpectAtRest(p);
}

// Forty nested levels are the most that fit. The 41st is refused with an open error, while the 40
// above it are written and can be read again. The refusal must still unwind to the root, or later
// writes would land in the wrong directory.
TEST_F(PersistenceStorage, FortyOneLevelsAreRefusedWithoutOverrun) {
  std::string name = Path("deep.vrn");
  {
    HuxStorage storage(name.c_str(), kNew);
    HuxDataPersistence p(&storage);
    EXPECT_EQ(WriteObj(p, Chain(41)), HUX_FILE_ERROR_OPEN);
    EXPECT_NE(storage.ResolvePath(ChainPath(40).c_str()), nullptr);
    EXPECT_EQ(storage.ResolvePath(ChainPath(41).c_str()), nullptr);
    ExpectAtRest(p);
    EXPECT_EQ(Here(storage), "~");
    EXPECT_EQ(storage.Save(0), 0);
  }
  HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
  HuxDataPersistence p(&storage);
  EXPECT_EQ(ReadNested(p, 1), 40);
  ExpectAtRest(p);
}

// The HuxValue child is stored as a plain stream named "OK", where the button needs a directory of
// that name. The button is refused and the error kept in the persistence, since making room for it
// would destroy the value already written.
TEST_F(PersistenceStorage, StreamOfTheChildsNameIsNeverRemoved) {
  HuxStorage storage(Path("doc.vrn").c_str(), kNew);
  HuxDataPersistence p(&storage);
  WriteObj(p, Window("Main", 1, {Obj{"HuxValue", 3190, 3, "OK", 2, {}}, Button("OK", 3)}));
  EXPECT_EQ(p.error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(Tree(storage),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData\n"
            "    OK HuxValue 3190\n");
  EXPECT_EQ(Here(storage), "~");
}

// Replacing a window and adding a new one must both fail, as they take different ways through the
// storage. Only a result other than 0 is asked for, not a certain code, and the levels must be
// unwound after each failure.
TEST_F(PersistenceStorage, WriteIntoAReadOnlyStorageIsReportedAsFailed) {
  std::string name = Path("doc.vrn");
  {
    HuxStorage storage(name.c_str(), kNew);
    HuxDataPersistence p(&storage);
    WriteObj(p, Window("Main", 1));
    storage.Save(0);
  }
  HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
  HuxDataPersistence p(&storage);
  EXPECT_NE(WriteObj(p, Window("Main", 2)), 0);
  EXPECT_NE(WriteObj(p, Window("Other", 2)), 0);
  ExpectAtRest(p);
}

}  // namespace
