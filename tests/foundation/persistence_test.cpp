/*
 * Checks where HuxDataPersistence and HuxObjectPersistence put objects in a file system, how they
 * find them again, and how their tables of classes, functions and objects behave. The storage
 * tests run against FakeFileSystem, held in memory, and compare its printed tree, stream bytes,
 * current directory and count of open streams. An object passes through PushLevel,
 * OpenObjectStream, reads or writes on GetCurrentStream and PopLevel, either call by call or
 * through helpers such as WriteObj and ReadChain. Every push needs its pop, even after a refused
 * push or a failed open, and a finished chain must leave the directory where it was. The table
 * tests need no storage: they add, look up, remove, merge and copy rows, and walk each table up to
 * its end row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_file_system.hpp"
#include "persistence_test_support.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxObjectPersistence.hpp"

namespace {

using fakefs::FakeFileSystem;
using namespace persisttest;

class Persistence : public ::testing::Test {
 protected:
  // Declared before p, which keeps it in its list: members are destroyed in reverse order, so the
  // file system still exists when the persistence ends and unlinks it.
  FakeFileSystem fs;
  HuxDataPersistence p{&fs};
};

// ---------------------------------------------------------------- layout

TEST_F(Persistence, TopLevelWindowMakesClassDirectoryObjectDirectoryAndStream) {
  EXPECT_EQ(WriteObj(p, Window("Main", 7)), 0);
  // In the printed tree a trailing slash marks a directory, two spaces of indent mark one level,
  // and the words after a name are its class tag and identifier. The class directory and
  // objectData carry no tag here.
  EXPECT_EQ(fs.Tree(),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData\n");
  // Paths given to the fake use "~" between entries, and "~" alone is the root. The stream holds
  // the bare value with no header before it.
  EXPECT_EQ(fs.At("HuxWindow~Main~objectData")->data, Int32Bytes(7));
  EXPECT_EQ(fs.CurrentPath(), "~");
  // Probing for missing directories is not a failure of the file system.
  EXPECT_EQ(fs.error, 0);
  // The pop at the end of the write has to close the stream; a leaked one would still be counted
  // here.
  EXPECT_EQ(fs.openStreams, 0);
  ExpectAtRest(p);
  EXPECT_EQ(ReadChain(p, {kMain}).value, 7);
}

// Children are written inside their parent's directory, so replacing the parent must take all of
// them along. OK, Inner and the old Cancel go although the second write never names OK or Inner.
TEST_F(Persistence, WritingAgainReplacesTheWholeObjectDirectory) {
  WriteObj(p, Window("Main", 1, {Button("OK", 2, {Button("Inner", 3)}), Button("Cancel", 4)}));
  EXPECT_EQ(fs.Tree(),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData\n"
            "    OK/ HuxButton 1010\n"
            "      objectData\n"
            "      Inner/ HuxButton 1010\n"
            "        objectData\n"
            "    Cancel/ HuxButton 1010\n"
            "      objectData\n");
  EXPECT_EQ(WriteObj(p, Window("Main", 5, {Button("Cancel", 6)})), 0);
  EXPECT_EQ(fs.Tree(),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData\n"
            "    Cancel/ HuxButton 1010\n"
            "      objectData\n");
  // A chain is opened from the outermost entry inwards, and the value comes from its last entry: 6
  // is the second Cancel, not the 4 written first.
  EXPECT_EQ(ReadChain(p, {kMain, {"HuxButton", 1010, 2, "Cancel"}}).value, 6);
  EXPECT_EQ(ReadChain(p, {kMain, {"HuxButton", 1010, 2, "OK"}}).error, HUX_FILE_ERROR_OPEN);
  ExpectAtRest(p);
}

// The level type decides the place of the stream: type 0, used by the window tests, makes a class
// directory and an object directory, and the cases here cover types 1 to 3 and the missing name.
TEST_F(Persistence, StreamPlaceByLevelType) {
  struct Case {
    const char* what;
    // The fields are, in order, class name, class identifier, level type, object name, the value
    // written and the children.
    Obj object;
    std::string tree;
  };
  // Type 1 leaves the object name out altogether, so "Ignored" must not appear in the tree. In
  // type 3 the stream is the object itself and therefore carries the tag that a directory has in
  // type 2.
  const Case cases[] = {
      {"type 1: class directory, then the stream", Obj{"HuxLone", 1300, 1, "Ignored", 1, {}},
       "HuxLone/\n  objectData\n"},
      {"type 2: a directory in the current one", Obj{"HuxButton", 1010, 2, "OK", 1, {}},
       "OK/ HuxButton 1010\n  objectData\n"},
      {"type 3: a tagged stream in the current one", Obj{"HuxValue", 3190, 3, "Total", 1, {}},
       "Total HuxValue 3190\n"},
      {"no name: the class name", Obj{"HuxButton", 1010, 2, "", 1, {}},
       "HuxButton/ HuxButton 1010\n  objectData\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new file system for each case, so the tree shows only what this one object made.
    FakeFileSystem local;
    HuxDataPersistence q(&local);
    EXPECT_EQ(WriteObj(q, c.object), 0);
    EXPECT_EQ(local.Tree(), c.tree);
    EXPECT_EQ(local.CurrentPath(), "~");
  }
}

// The suffix goes on the stream and not on directories: objectData becomes objectData.de, while
// Main stays Main. A type 3 object has no directory, so its own name takes the suffix.
TEST_F(Persistence, NameSuffixSelectsTheStream) {
  // Both suffix calls return the number of suffixes held afterwards: 1 after this push, 0 after
  // the pop below.
  EXPECT_EQ(p.PushNameSuffix("de"), 1);
  WriteObj(p, Window("Main", 11));
  WriteObj(p, Obj{"HuxValue", 3190, 3, "Total", 12, {}});
  EXPECT_EQ(fs.Tree(),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData.de\n"
            "Total.de HuxValue 3190\n");
  // A second stream without suffix beside the first, with another value, so that 11 or 21 tells
  // which one was opened. Both reads use the same directory; only the suffix differs.
  fs.Add("HuxWindow~Main", "objectData", false)->data = Int32Bytes(21);
  EXPECT_EQ(ReadChain(p, {kMain}).value, 11);
  EXPECT_EQ(p.PopNameSuffix(), 0);
  EXPECT_EQ(ReadChain(p, {kMain}).value, 21);
}

// ---------------------------------------------------------------- levels

TEST_F(Persistence, TwoPushesBeforeTheStreamShareOneLevel) {
  p.PushLevel("HuxDialog", 1008, 0);  // the most-derived class first
  p.PushLevel("HuxWindow", 1007, 0);
  // A push starts a new level only when the current one has had its stream opened. Before that it
  // raises useCount, so a base class and a derived class can both push for one object: level index
  // 0, count 2.
  EXPECT_EQ(p.level, 0);
  EXPECT_EQ(p.levels[0].useCount, 2);
  ASSERT_EQ(p.OpenObjectStream("Box", kWrite), 0);
  p.GetCurrentStream()->Write(int32_t{5});
  p.PopLevel();
  EXPECT_NE(p.GetCurrentStream(), nullptr);  // the first pop keeps it open
  // The fake stores a stream's bytes in its node when the stream is closed, so an empty node here
  // shows that the first pop has not closed it.
  EXPECT_TRUE(fs.At("HuxDialog~Box~objectData")->data.empty());
  p.PopLevel();
  EXPECT_EQ(fs.At("HuxDialog~Box~objectData")->data, Int32Bytes(5));
  // The first push settles the class for the directory and for the tag; the second class leaves no
  // trace in the file system.
  EXPECT_EQ(fs.At("HuxWindow"), nullptr);
  EXPECT_EQ(fs.At("HuxDialog~Box")->stringID, "HuxDialog");
  ExpectAtRest(p);
}

// With no level in use, a pop must not take the count below its resting state, and an open has no
// class to build a place from, so it fails before making a directory.
TEST_F(Persistence, UnmatchedPopAndOpenWithoutPushChangeNothing) {
  p.PopLevel();
  ExpectAtRest(p);
  EXPECT_EQ(p.OpenObjectStream("Main", kWrite), HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(fs.Tree(), "");
}

// The level itself is accepted without a file system; only the open fails. The pop is still owed
// and brings the persistence back to rest.
TEST_F(Persistence, NoFileSystemOpensNothing) {
  HuxDataPersistence empty;
  empty.PushLevel("HuxWindow", 1007, 0);
  EXPECT_EQ(empty.OpenObjectStream("Main", kWrite), HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(empty.GetCurrentStream(), nullptr);
  empty.PopLevel();
  ExpectAtRest(empty);
}

// The 41st object fails, but the 40 around it are written and closed as usual, so one object too
// deep costs only itself. The error still reaches the caller of the outermost write.
TEST_F(Persistence, PushBeyondFortyLevelsIsRefusedAndPairsStayBalanced) {
  EXPECT_EQ(WriteObj(p, Chain(41)), HUX_FILE_ERROR_OPEN);
  ASSERT_NE(fs.At(ChainPath(40)), nullptr);
  EXPECT_EQ(fs.At(ChainPath(40) + "~objectData")->data, Int32Bytes(40));
  EXPECT_EQ(fs.At(ChainPath(41)), nullptr);
  EXPECT_EQ(fs.CurrentPath(), "~");
  EXPECT_EQ(fs.openStreams, 0);
  ExpectAtRest(p);
  // The persistence is usable again.
  EXPECT_EQ(WriteObj(p, Button("Next", 1)), 0);
}

TEST_F(Persistence, RefusedLevelOpensNothingAndHidesTheOuterStream) {
  for (int i = 0; i < 40; ++i) {
    // Each push follows an opened stream, so it takes a level of its own instead of sharing the
    // one before.
    p.PushLevel("HuxButton", 1010, 2);
    ASSERT_EQ(p.OpenObjectStream("c", kWrite), 0) << i;
  }
  HuxFile* outer = p.GetCurrentStream();
  // Cleared so that the check after the next push sees the error of that push alone.
  p.error = 0;
  p.PushLevel("HuxButton", 1010, 2);
  EXPECT_EQ(p.error, HUX_FILE_ERROR_OPEN);
  // level is an index from zero, so 39 is the 40th level. A refused push leaves it there.
  EXPECT_EQ(p.level, 39);
  // Answering the 40th level's stream here would let the refused object write its data into its
  // parent's stream.
  EXPECT_EQ(p.GetCurrentStream(), nullptr);
  EXPECT_EQ(p.OpenObjectStream("d", kWrite), HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(p.GetCurrentClassID(), -1);
  EXPECT_EQ(p.GetCurrentClassName(), nullptr);
  p.PushLevel("HuxButton", 1010, 2);  // deeper still
  // The two pops cancel the two refused pushes. Were those not counted, the pops would close the
  // 40th and 39th levels, which are still in use.
  p.PopLevel();
  p.PopLevel();
  EXPECT_EQ(p.GetCurrentStream(), outer);  // the 40th level is untouched
  EXPECT_EQ(p.levels[39].useCount, 1);
  for (int i = 0; i < 40; ++i) p.PopLevel();
  ExpectAtRest(p);
  EXPECT_EQ(fs.openStreams, 0);
}

// The limit holds for reading too. The 45 directories are built straight in the fake, since
// writing through the persistence could not get that deep; the read stops after 40 and unwinds to
// the root.
TEST_F(Persistence, DeeplyNestedFileIsReadToFortyLevels) {
  fakefs::Node* parent = fs.root.get();
  for (int i = 0; i < 45; ++i) {
    // The new directory becomes the parent for the next round, which nests them one inside the
    // other instead of side by side.
    parent = fs.AddTo(parent, "c", true, "HuxButton", 1010);
    fs.AddTo(parent, "objectData", false, nullptr, 0)->data = Int32Bytes(1);
  }
  EXPECT_EQ(ReadNested(p, 1), 40);
  EXPECT_EQ(p.error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(fs.CurrentPath(), "~");
  EXPECT_EQ(fs.openStreams, 0);
  ExpectAtRest(p);
}

TEST_F(Persistence, StreamErrorsReachTheErrorAtPop) {
  fs.Add("", "Empty", true, "HuxButton", 1010);
  // An empty stream opens without error; only reading the value from it falls short. The error
  // belongs to the stream and would be lost with it if it were not carried over to the
  // persistence.
  fs.Add("Empty", "objectData", false);
  Got got = ReadChain(p, {{"HuxButton", 1010, 2, "Empty"}});
  EXPECT_EQ(got.error, HUX_FILE_ERROR_READ);  // a short read

  // Bytes reach the node at the close, so this failure comes after the last Write call. WriteObj
  // can report it only if closing the stream passes the error on.
  fs.failWriteBack = true;
  EXPECT_EQ(WriteObj(p, Button("OK", 1)), HUX_FILE_ERROR_WRITE);
}

TEST_F(Persistence, SecondOpenOnOneLevelClosesTheFirst) {
  p.PushLevel("HuxWindow", 1007, 0);
  ASSERT_EQ(p.OpenObjectStream("A", kWrite), 0);
  p.GetCurrentStream()->Write(int32_t{1});
  ASSERT_EQ(p.OpenObjectStream("B", kWrite), 0);
  // One level holds one stream at most: the second open closes the first, and the value 1 is
  // already stored in A.
  EXPECT_EQ(fs.openStreams, 1);
  EXPECT_EQ(fs.At("HuxWindow~A~objectData")->data, Int32Bytes(1));
  // The second open starts again from the directory the level began in. Going on from A's
  // directory would put B below ~HuxWindow~A.
  EXPECT_EQ(fs.CurrentPath(), "~HuxWindow~B");
  p.PopLevel();
  EXPECT_EQ(fs.CurrentPath(), "~");
  ExpectAtRest(p);
}

// ---------------------------------------------------------------- file systems

TEST_F(Persistence, ReadingFindsTheClassDirectoryInTheSecondFileSystem) {
  FakeFileSystem second;
  {
    // The writer ends with this block and unlinks second, which must be free of any list before p
    // can take it.
    HuxDataPersistence writer(&second);
    WriteObj(writer, Window("Main", 42, {Button("OK", 43)}));
  }
  fs.Add("", "Work", true);
  // The current directory differs from the root, so the checks below can tell a directory that was
  // restored from one merely set back to "~".
  fs.ChangeDirectory("Work", nullptr, 0);
  // A decoy where the first file system's current directory is.
  fs.Add("Work", "OK", true, "HuxButton", 1010);
  // If the child were looked up in the first file system's current directory, the read would
  // answer 99 instead of 43.
  fs.Add("Work~OK", "objectData", false)->data = Int32Bytes(99);
  p.AddFileSystem(&second);

  EXPECT_EQ(ReadChain(p, {kMain}).value, 42);
  // A child is read from the file system of the object around it.
  Got child = ReadChain(p, {kMain, {"HuxButton", 1010, 2, "OK"}});
  EXPECT_EQ(child.error, 0);
  EXPECT_EQ(child.value, 43);
  // Looking in the first file system and failing there must neither move its directory nor leave
  // an error in it.
  EXPECT_EQ(fs.CurrentPath(), "~Work");
  EXPECT_EQ(second.CurrentPath(), "~");
  EXPECT_EQ(fs.error, 0);
  // second ends with this function, while p lives on in the fixture. Left in the list, it would be
  // unlinked by p after it was gone.
  p.RemoveFileSystem(&second);
}

// A top-level object is read from its class directory and its own
// directory whatever tags they carry, so a file made by a tool without tags
// stays readable.
TEST_F(Persistence, TopLevelObjectIsReadWhateverTagsItsDirectoriesCarry) {
  struct Case {
    const char* what;
    const char* classTag;
    int16_t classNumber;
    const char* objectTag;
    int16_t objectNumber;
  };
  // Each row leaves out or alters one tag. The row "another class" differs from the requested
  // object in both tag and identifier and must still be read.
  const Case cases[] = {
      {"no tags", nullptr, 0, nullptr, 0},
      {"another class", nullptr, 0, "HuxDialog", 1008},
      {"the class, another identifier", nullptr, 0, "HuxWindow", 1008},
      {"a tagged class directory", "HuxTool", 5, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFileSystem local;
    local.Add("", "HuxWindow", true, c.classTag, c.classNumber);
    local.Add("HuxWindow", "Main", true, c.objectTag, c.objectNumber);
    local.Add("HuxWindow~Main", "objectData", false)->data = Int32Bytes(31);
    // The child keeps its proper tag in every case, since a child's directory is compared with the
    // class asked for, unlike the two directories above it.
    local.Add("HuxWindow~Main", "OK", true, "HuxButton", 1010);
    local.Add("HuxWindow~Main~OK", "objectData", false)->data = Int32Bytes(32);
    HuxDataPersistence q(&local);
    EXPECT_EQ(ReadChain(q, {kMain}).value, 31);
    Got child = ReadChain(q, {kMain, {"HuxButton", 1010, 2, "OK"}});
    EXPECT_EQ(child.error, 0);
    EXPECT_EQ(child.value, 32);
    EXPECT_EQ(local.CurrentPath(), "~");
    ExpectAtRest(q);
  }
}

// The parent reads normally, and a child of the right name but tagged HuxText 1011 is refused when
// HuxButton 1010 is asked for. Its stream would otherwise be read as the data of a different
// class.
TEST_F(Persistence, ChildOfAnotherClassIsNotRead) {
  WriteObj(p, Window("Main", 1, {Obj{"HuxText", 1011, 2, "OK", 2, {}}}));
  EXPECT_EQ(ReadChain(p, {kMain}).value, 1);
  EXPECT_EQ(ReadChain(p, {kMain, {"HuxButton", 1010, 2, "OK"}}).error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(fs.CurrentPath(), "~");
  ExpectAtRest(p);
}

// A type 2 object with no object around it is searched for in each file system in turn. An entry
// of the same name but another class does not end the search: the first holds a HuxText with 1,
// the second the HuxButton with 2.
TEST_F(Persistence, TopLevelChildSearchGoesOnToTheNextFileSystem) {
  FakeFileSystem second;
  fs.Add("", "OK", true, "HuxText", 1011);
  fs.Add("OK", "objectData", false)->data = Int32Bytes(1);
  second.Add("", "OK", true, "HuxButton", 1010);
  second.Add("OK", "objectData", false)->data = Int32Bytes(2);
  p.AddFileSystem(&second);
  EXPECT_EQ(ReadChain(p, {{"HuxButton", 1010, 2, "OK"}}).value, 2);
  EXPECT_EQ(fs.error, 0);
  p.RemoveFileSystem(&second);
}

TEST_F(Persistence, FailedReadLeavesDirectoriesAndErrorsAlone) {
  fs.Add("", "Work", true);
  fs.ChangeDirectory("~Work", nullptr, 0);
  // Cleared after the change of directory, so that a later nonzero error can only come from the
  // reads.
  fs.error = 0;
  // One entry for each way of placing an object, because each searches along its own path and must
  // restore the directory by itself.
  const LevelEntry entries[] = {kMain, {"HuxButton", 1010, 2, "OK"}, {"HuxValue", 3190, 3, "Total"},
                        {"HuxLone", 1300, 1, nullptr}};
  for (const LevelEntry& s : entries) {
    SCOPED_TRACE(s.className);
    EXPECT_EQ(ReadChain(p, {s}).error, HUX_FILE_ERROR_OPEN);
    EXPECT_EQ(fs.CurrentPath(), "~Work");
    EXPECT_EQ(fs.error, 0);
  }
  // A read makes nothing, not even the class directory that a write would create on the way.
  EXPECT_EQ(fs.Tree(), "Work/\n");
}

TEST_F(Persistence, WritingOpenRemovesOnlyDirectoriesItMayReplace) {
  struct Case {
    // The set-up compares this text exactly, so a case whose wording differs from its branch would
    // start with an empty file system.
    const char* what;  // also selects the set-up below
    Obj object;
    int32_t error;
    std::string after;
  };
  // Builds what stands in the way before the write. Some cases hold a directory and a stream of
  // one name in both orders, so a check that stops at the first entry of that name would miss one
  // of them.
  auto setUp = [](FakeFileSystem& f, const std::string& what) {
    if (what == "stream of the name") {
      f.Add("", "OK", false);
    } else if (what == "directory of another class") {
      f.Add("", "OK", true, "HuxText", 1011);
      f.Add("OK", "objectData", false);
      // Extra content that the write does not produce; it must vanish, which shows that the
      // directory was replaced and not merely written into.
      f.Add("OK", "extra", false);
    } else if (what == "directory of the class") {
      f.Add("", "OK", true, "HuxButton", 1010);
      f.Add("OK", "old", false);
    } else if (what == "directory, then a stream of the name") {
      f.Add("", "OK", true, "HuxButton", 1010);
      f.Add("", "OK", false, "HuxButton", 1010);
    } else if (what == "stream, then a directory of the name") {
      f.Add("", "OK", false);
      f.Add("", "OK", true, "HuxButton", 1010);
    } else if (what == "top-level directory of another class") {
      f.Add("", "HuxWindow", true);
      f.Add("HuxWindow", "Main", true, "HuxDialog", 1008);
      f.Add("HuxWindow~Main", "objectData", false);
    } else if (what == "top-level directory without tags") {
      f.Add("", "HuxWindow", true);
      f.Add("HuxWindow", "Main", true);
      f.Add("HuxWindow~Main", "objectData", false);
      f.Add("HuxWindow~Main", "extra", false);
    } else if (what == "top-level stream of the name") {
      f.Add("", "HuxWindow", true);
      f.Add("HuxWindow", "Main", false, "HuxWindow", 1007);
    } else if (what == "class directory name held by a stream") {
      f.Add("", "HuxWindow", false);
    }
  };
  // Wherever a stream holds a needed name, the write fails and the tree stays as it was set up,
  // even when a replaceable directory of that name is there too. The conflict must therefore be
  // found before anything is removed.
  const Case cases[] = {
      {"stream of the name", Button("OK", 1), HUX_FILE_ERROR_OPEN, "OK\n"},
      {"directory of another class", Button("OK", 1), 0, "OK/ HuxButton 1010\n  objectData\n"},
      {"directory of the class", Button("OK", 1), 0, "OK/ HuxButton 1010\n  objectData\n"},
      {"directory, then a stream of the name", Button("OK", 1), HUX_FILE_ERROR_OPEN,
       "OK/ HuxButton 1010\nOK HuxButton 1010\n"},
      {"stream, then a directory of the name", Button("OK", 1), HUX_FILE_ERROR_OPEN,
       "OK\nOK/ HuxButton 1010\n"},
      // A top-level object's directory is not checked against tags: the
      // create bit replaces it, and the new one carries the class.
      {"top-level directory of another class", Window("Main", 1), 0,
       "HuxWindow/\n  Main/ HuxWindow 1007\n    objectData\n"},
      {"top-level directory without tags", Window("Main", 1), 0,
       "HuxWindow/\n  Main/ HuxWindow 1007\n    objectData\n"},
      {"top-level stream of the name", Window("Main", 1), HUX_FILE_ERROR_OPEN,
       "HuxWindow/\n  Main HuxWindow 1007\n"},
      {"class directory name held by a stream", Window("Main", 1), HUX_FILE_ERROR_OPEN,
       "HuxWindow\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFileSystem local;
    setUp(local, c.what);
    HuxDataPersistence q(&local);
    EXPECT_EQ(WriteObj(q, c.object), c.error);
    EXPECT_EQ(local.Tree(), c.after);
    EXPECT_EQ(local.CurrentPath(), "~");
    ExpectAtRest(q);
  }
}

// "~" separates entries, and "." and ".." name directories, so such a name could lead out of the
// object's place. It is refused in the object name, the class name and the suffix alike, as are a
// missing or empty class name and the level type 7.
TEST_F(Persistence, NamesThatWouldReachAnotherEntryAreRefused) {
  struct Case {
    const char* className;
    int32_t type;
    const char* name;
    const char* suffix;
  };
  const Case cases[] = {
      {"HuxButton", 2, "a~b", nullptr},   {"HuxButton", 2, "..", nullptr},
      {"HuxButton", 2, ".", nullptr},     {"HuxValue", 3, "~Total", nullptr},
      {"HuxValue", 3, "..", nullptr},     {"HuxWindow", 0, "~", nullptr},
      {"HuxWindow", 0, "..", nullptr},    {"Hux~Window", 0, "Main", nullptr},
      {"..", 1, nullptr, nullptr},        {"", 2, nullptr, nullptr},
      {nullptr, 2, nullptr, nullptr},     {nullptr, 3, "Total", nullptr},
      {"HuxWindow", 0, "Main", "d~e"},    {"HuxValue", 3, "Total", "~"},
      {"HuxButton", 7, "OK", nullptr},
  };
  for (const Case& c : cases) {
    // Both modes, because a write could create or remove entries where a read could only open the
    // wrong one.
    for (uint16_t mode : {kRead, kWrite}) {
      SCOPED_TRACE(std::string(c.className ? c.className : "(null)") + " " +
                   (c.name ? c.name : "(null)") + " mode " + std::to_string(mode));
      FakeFileSystem local;
      // Entries that a badly handled name could reach or replace; with an empty file system a read
      // would fail whatever the check did.
      local.Add("", "HuxWindow", true);
      local.Add("HuxWindow", "Main", true, "HuxWindow", 1007);
      local.Add("HuxWindow~Main", "objectData", false);
      local.Add("", "OK", true, "HuxButton", 1010);
      local.Add("OK", "objectData", false);
      local.Add("", "Total", false, "HuxValue", 3190);
      // Taken before the attempt, to show that the refusal came before any change.
      const std::string tree = local.Tree();
      HuxDataPersistence q(&local);
      if (c.suffix != nullptr) q.PushNameSuffix(c.suffix);
      q.PushLevel(c.className, 1, c.type);
      EXPECT_EQ(q.OpenObjectStream(c.name, mode), HUX_FILE_ERROR_OPEN);
      EXPECT_EQ(q.GetCurrentStream(), nullptr);
      // A failed open does not undo the push, so the pop is still needed.
      q.PopLevel();
      EXPECT_EQ(local.Tree(), tree);
      EXPECT_EQ(local.CurrentPath(), "~");
    }
  }
}

// "*" and "?" are characters of a name like any other: an object is found by
// its exact name, never by a name that would match it as a pattern.
TEST_F(Persistence, NamesWithWildcardCharactersAreStoredAndFoundExactly) {
  const LevelEntry top{"Hux*Window", 1007, 0, "Ma?n"};
  const LevelEntry child{"HuxButton", 1010, 2, "OK?"};
  p.PushNameSuffix("d*");
  // The wildcard characters stand in every part that makes up a stored name: class directory,
  // object directory, child, stream and suffix.
  EXPECT_EQ(WriteObj(p, Obj{top.className, top.classID, 0, top.name, 1,
                            {Button(child.name, 2), Obj{"HuxValue", 3190, 3, "T*", 3, {}}}}),
            0);
  EXPECT_EQ(fs.Tree(),
            "Hux*Window/\n"
            "  Ma?n/ Hux*Window 1007\n"
            "    objectData.d*\n"
            "    OK?/ HuxButton 1010\n"
            "      objectData.d*\n"
            "    T*.d* HuxValue 3190\n");
  EXPECT_EQ(ReadChain(p, {top, child}).value, 2);
  EXPECT_EQ(ReadChain(p, {top, {"HuxValue", 3190, 3, "T*"}}).value, 3);

  // Names that match the stored ones only as patterns find nothing.
  const std::vector<LevelEntry> misses[] = {
      {{"Hux*Window", 1007, 0, "Ma*"}},
      {{"Hux?Window", 1007, 0, "Ma?n"}},
      {top, {"HuxButton", 1010, 2, "O*"}},
      {top, {"HuxButton", 1010, 2, "OK"}},
      {top, {"HuxValue", 3190, 3, "T?"}},
  };
  // In each chain the last entry is the one expected to fail. The first two fail at the top level,
  // the others at a child below a parent that does open.
  for (const std::vector<LevelEntry>& chain : misses) {
    SCOPED_TRACE(std::string(chain.back().className) + " " + chain.back().name);
    EXPECT_EQ(ReadChain(p, chain).error, HUX_FILE_ERROR_OPEN);
  }
  p.PopNameSuffix();
  p.PushNameSuffix("d?");
  // The stored suffix is "d*". "d?" would match it as a pattern but is a different name, so the
  // stream is not found.
  EXPECT_EQ(ReadChain(p, {top}).error, HUX_FILE_ERROR_OPEN);
  p.PopNameSuffix();

  // A write under a pattern-like name makes its own directory and leaves the
  // one it would match alone.
  p.PushLevel(top.className, top.classID, 0);
  p.PushNameSuffix("d*");
  // Opened for reading and writing, the existing directory keeps its children. A write with kWrite
  // would replace it, and OK? would be gone before the check that it survived.
  ASSERT_EQ(p.OpenObjectStream(top.name, HUX_FILE_READ_WRITE), 0);
  // Written while the parent's level is open, so the new directory lands inside Ma?n.
  EXPECT_EQ(WriteObj(p, Button("O*", 4)), 0);
  p.PopNameSuffix();
  p.PopLevel();
  EXPECT_EQ(fs.CurrentPath(), "~");
  ExpectAtRest(p);
  EXPECT_NE(fs.At("Hux*Window~Ma?n~OK?~objectData.d*"), nullptr);
  const fakefs::Node* made = fs.At("Hux*Window~Ma?n~O*~objectData.d*");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->data, Int32Bytes(4));
}

// An entry name may have 255 characters, counted with its suffix: 252 + "." + 2 gives 255 and
// passes, 253 gives 256 and fails. A class name gets one fewer, because the "~" before it counts
// too. A shortened name could meet another object's entry, so the open is refused instead.
TEST_F(Persistence, NamesThatDoNotFitAreRefusedNeverCut) {
  const std::string fits(255, 'n');
  const std::string tooLong(256, 'n');
  const std::string classFits(254, 'n');  // "~" and 254 characters
  const std::string classTooLong(255, 'n');
  struct Case {
    // Only a pointer is held; the long class names belong to the strings above, which must outlive
    // the cases.
    const char* className;
    int32_t type;
    std::string name;
    const char* suffix;
    int32_t error;
  };
  const Case cases[] = {
      {"HuxValue", 3, fits, nullptr, 0},
      {"HuxValue", 3, tooLong, nullptr, HUX_FILE_ERROR_OPEN},
      {"HuxValue", 3, std::string(252, 'n'), "de", 0},  // "n...n.de" is 255
      {"HuxValue", 3, std::string(253, 'n'), "de", HUX_FILE_ERROR_OPEN},
      {classFits.c_str(), 0, "Main", nullptr, 0},
      {classTooLong.c_str(), 0, "Main", nullptr, HUX_FILE_ERROR_OPEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    FakeFileSystem local;
    HuxDataPersistence q(&local);
    if (c.suffix != nullptr) q.PushNameSuffix(c.suffix);
    q.PushLevel(c.className, 1, c.type);
    EXPECT_EQ(q.OpenObjectStream(c.name.c_str(), kWrite), c.error);
    q.PopLevel();
    // Accepted cases must leave something in the tree and refused ones nothing at all, not even a
    // class directory.
    EXPECT_EQ(local.Tree().empty(), c.error != 0);
  }
}

// The path of the current directory has the same limit of 255 characters. Each level adds 51, "~"
// and 50 letters, so five levels make exactly 255 and six make 306.
TEST_F(Persistence, CurrentDirectoryPathThatDoesNotFitIsRefused) {
  const std::string part(50, 'd');  // "~" and 50 characters a level
  fakefs::Node* node = fs.root.get();
  for (int i = 0; i < 6; ++i) node = fs.AddTo(node, part, true, nullptr, 0);
  std::string five = "~" + part + "~" + part + "~" + part + "~" + part + "~" + part;
  ASSERT_EQ(five.size(), 255u);

  // The longest path that fits: the write goes through and comes back to this directory.
  fs.ChangeDirectory(five.c_str(), nullptr, 0);
  EXPECT_EQ(WriteObj(p, Window("Main", 1)), 0);
  EXPECT_EQ(fs.CurrentPath(), five);

  std::string six = five + "~" + part;
  fs.ChangeDirectory(six.c_str(), nullptr, 0);
  const std::string tree = fs.Tree();
  // The refusal must come before the class directory is made and before the directory changes, as
  // the two checks below show.
  EXPECT_EQ(WriteObj(p, Window("Other", 1)), HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(fs.Tree(), tree);
  EXPECT_EQ(fs.CurrentPath(), six);
  ExpectAtRest(p);
}

TEST(PersistenceFileSystems, ListAddRemoveAndUnlinkAtTheEnd) {
  FakeFileSystem a, b, c;
  {
    HuxDataPersistence p(&a);
    p.AddFileSystem(&c);
    // The second argument is the file system to insert before, which turns a, c into a, b, c.
    p.AddFileSystem(&b, &c);
    p.AddFileSystem(&a);  // already there
    EXPECT_EQ(p.fileSystems.Count(), 3);
    EXPECT_EQ(p.fileSystems.GetAt(0), &a);
    EXPECT_EQ(p.fileSystems.GetAt(1), &b);
    EXPECT_EQ(p.fileSystems.GetAt(2), &c);

    HuxDataPersistence other;
    // The links are members of the file system itself, so it can stand in one list at a time.
    // Taking it here would break p's list.
    other.AddFileSystem(&b);  // linked into p's list: refused
    EXPECT_EQ(other.fileSystems.first, nullptr);

    // Returns the file system it took out, or null when it is not in the list, as on the second
    // call.
    EXPECT_EQ(p.RemoveFileSystem(&b), &b);
    EXPECT_EQ(p.RemoveFileSystem(&b), nullptr);
    // b has just been removed, so it cannot serve as a position; the list becomes a, c, b.
    p.AddFileSystem(&b, &b);  // a position not in the list: at the end
    EXPECT_EQ(p.fileSystems.GetAt(2), &b);
  }
  // The persistence has ended; the file systems are still whole.
  EXPECT_EQ(a.previous, nullptr);
  EXPECT_EQ(a.next, nullptr);
  EXPECT_EQ(b.previous, nullptr);
  // b can join a new list because the ended persistence cleared its links.
  HuxDataPersistence again(&b);
  EXPECT_EQ(again.fileSystems.Count(), 1);
}

// ---------------------------------------------------------------- suffixes

TEST(PersistenceSuffixes, FullStackRefusesAndStaysBalanced) {
  FakeFileSystem fs;
  HuxDataPersistence p(&fs);
  EXPECT_EQ(p.PopNameSuffix(), 0);
  // The stack holds 40 suffixes, and each push answers the new count.
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(p.PushNameSuffix("x"), i);
  // A refused push answers 40 as well, so the return value alone does not tell it from the last
  // one accepted.
  EXPECT_EQ(p.PushNameSuffix("late"), 40);
  EXPECT_EQ(p.suffixCount, 40);
  // Opened now, the late suffix's object would read another's stream.
  p.PushLevel("HuxWindow", 1007, 0);
  // As long as a refused suffix is outstanding, every open here must fail: the stream name would
  // be built without "late" and could belong to another object.
  EXPECT_EQ(p.OpenObjectStream("Main", kWrite), HUX_FILE_ERROR_OPEN);
  p.PopLevel();
  // The refused push is counted apart, so its pop removes no stored suffix and the answer stays
  // 40. Only the next pop brings it to 39.
  EXPECT_EQ(p.PopNameSuffix(), 40);  // the refused push
  EXPECT_EQ(p.PopNameSuffix(), 39);
  while (p.suffixCount > 0) p.PopNameSuffix();
  // It still takes a place on the stack and needs its own pop, but the stream below is plain
  // objectData, without a dot.
  EXPECT_EQ(p.PushNameSuffix(nullptr), 1);  // a null suffix adds nothing to the name
  WriteObj(p, Window("Main", 1));
  EXPECT_NE(fs.At("HuxWindow~Main~objectData"), nullptr);
}

// ---------------------------------------------------------------- tables

HuxData* ReadA(const char*, HuxDataPersistence*) { return nullptr; }
// The table tests compare function addresses, so ReadA and ReadB need only be two different
// functions of one signature.
HuxData* ReadB(const char*, HuxDataPersistence*) { return nullptr; }
HuxElement* ReadWindow(const char*, HuxObjectPersistence*) { return nullptr; }
int32_t FunctionA(HuxWindowObject*, HuxEventStruct&, int32_t) { return 1; }
int32_t FunctionB(HuxWindowObject*, HuxEventStruct&, int32_t) { return 2; }
int CompareA(HuxElement*, HuxElement*) { return -1; }
int CompareB(HuxElement*, HuxElement*) { return 1; }

// A row is appended; a full array moves into one of twice the room, so a
// thousand rows move it only a few times (each move copies every row), and
// whoever walks a table sees its rows in order up to the end row, never the
// room beyond. Every row is found by name after the adds and after a
// removal in the middle.
TEST(PersistenceTables, EveryTableKeepsOrderGrowsByDoublingAndFindsEveryName) {
  // One row of functions for each table, so the same steps run on all five. The lambdas capture
  // nothing, which lets them convert to plain function pointers.
  struct Kind {
    const char* what;
    void (*add)(HuxObjectPersistence&, const char*, int16_t);
    // The address of the first row, used only to notice when the array has moved.
    const void* (*table)(const HuxObjectPersistence&);
    std::vector<std::string> (*names)(const HuxObjectPersistence&);
    bool (*found)(const HuxObjectPersistence&, const char*);
    bool (*remove)(HuxObjectPersistence&, const char*);
  };
  const Kind kinds[] = {
      {"data classes", [](HuxObjectPersistence& p, const char* n, int16_t id) { p.AddDataClass(n, id, ReadA); },
       [](const HuxObjectPersistence& p) -> const void* { return p.dataClasses; },
       [](const HuxObjectPersistence& p) { return Names(p.dataClasses); },
       [](const HuxObjectPersistence& p, const char* n) { return p.GetDataReadFunction(0, n) != nullptr; },
       [](HuxObjectPersistence& p, const char* n) { return p.RemoveDataClass(0, n); }},
      {"object classes",
       [](HuxObjectPersistence& p, const char* n, int16_t id) { p.AddObjectClass(n, id, ReadWindow); },
       [](const HuxObjectPersistence& p) -> const void* { return p.objectClasses; },
       [](const HuxObjectPersistence& p) { return Names(p.objectClasses); },
       [](const HuxObjectPersistence& p, const char* n) { return p.GetObjectReadFunction(0, n) != nullptr; },
       [](HuxObjectPersistence& p, const char* n) { return p.RemoveObjectClass(0, n); }},
      {"compare functions",
       [](HuxObjectPersistence& p, const char* n, int16_t) { p.AddCompareFunction(n, CompareA); },
       [](const HuxObjectPersistence& p) -> const void* { return p.compareFunctions; },
       [](const HuxObjectPersistence& p) { return Names(p.compareFunctions); },
       [](const HuxObjectPersistence& p, const char* n) { return p.GetCompareFunction(n) != nullptr; },
       [](HuxObjectPersistence& p, const char* n) { return p.RemoveCompareFunction(n); }},
      {"user functions", [](HuxObjectPersistence& p, const char* n, int16_t) { p.AddUserFunction(n, FunctionA); },
       [](const HuxObjectPersistence& p) -> const void* { return p.userFunctions; },
       [](const HuxObjectPersistence& p) { return Names(p.userFunctions); },
       [](const HuxObjectPersistence& p, const char* n) { return p.GetUserFunction(n) != nullptr; },
       [](HuxObjectPersistence& p, const char* n) { return p.RemoveUserFunction(n); }},
      {"user objects", [](HuxObjectPersistence& p, const char* n, int16_t) { p.AddUserObject(n, &p); },
       [](const HuxObjectPersistence& p) -> const void* { return p.userObjects; },
       [](const HuxObjectPersistence& p) { return Names(p.userObjects); },
       [](const HuxObjectPersistence& p, const char* n) { return p.GetUserObject(n) != nullptr; },
       [](HuxObjectPersistence& p, const char* n) { return p.RemoveUserObject(n); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    HuxObjectPersistence p;
    // A table without rows has no array at all, not even one with just an end row.
    EXPECT_EQ(k.table(p), nullptr);
    int moves = 0;
    std::vector<std::string> expected;
    const void* before = nullptr;
    for (int i = 1; i <= 1000; ++i) {
      std::string name = "n" + std::to_string(i);
      k.add(p, name.c_str(), static_cast<int16_t>(i));
      expected.push_back(name);
      // The first allocation counts as a move as well, since the address changes from null.
      if (k.table(p) != before) ++moves;
      before = k.table(p);
    }
    // A thousand rows and the end row need room for 1001. Doubling from 2 gets to 1024 with the
    // tenth array; growing by one row at a time would move on nearly every add.
    EXPECT_LE(moves, 10);
    EXPECT_EQ(k.names(p), expected);
    int missing = 0;
    for (const std::string& name : expected) missing += k.found(p, name.c_str()) ? 0 : 1;
    EXPECT_EQ(missing, 0);
    // Adding a name again replaces only its value.
    k.add(p, "n3", 99);
    // n3 was there already, so no row is added and its place does not change, whatever identifier
    // is passed.
    EXPECT_EQ(k.names(p), expected);

    EXPECT_TRUE(k.remove(p, "n500"));
    // Names count from n1 and places from 0, so n500 stands at index 499.
    expected.erase(expected.begin() + 499);
    EXPECT_EQ(k.names(p), expected);
    EXPECT_FALSE(k.found(p, "n500"));
    missing = 0;
    // The rows after n500 have moved up one place; a lookup that still used their old places would
    // miss them or answer a neighbour.
    for (const std::string& name : expected) missing += k.found(p, name.c_str()) ? 0 : 1;
    EXPECT_EQ(missing, 0);
  }
}

// The second add changes the function only: the row keeps 3190, and 3191 is dropped.
TEST(PersistenceTables, AddingAClassNameTwiceKeepsOneRowWithTheSecondFunction) {
  HuxDataPersistence p;
  p.AddDataClass("HuxValue", 3190, ReadA);
  p.AddDataClass("HuxValue", 3191, ReadB);
  EXPECT_EQ(Names(p.dataClasses), std::vector<std::string>{"HuxValue"});
  EXPECT_EQ(p.dataClasses[0].classID, 3190);
  EXPECT_EQ(p.GetDataReadFunction(0, "HuxValue"), ReadB);
}

// Refused rows must not even allocate a table, so every pointer stays null. An identifier of -1
// marks the end row of a class table, which is why a valid name does not help there.
TEST(PersistenceTables, RefusedRows) {
  HuxObjectPersistence p;
  p.AddDataClass(nullptr, 1, ReadA);
  p.AddDataClass("", 1, ReadA);
  p.AddDataClass("End", -1, ReadA);  // the end mark would hide the rows after it
  p.AddObjectClass(nullptr, 1, ReadWindow);
  p.AddObjectClass("End", -1, ReadWindow);
  p.AddUserFunction(nullptr, FunctionA);
  p.AddCompareFunction("", CompareA);
  p.AddUserObject(nullptr, &p);
  EXPECT_EQ(p.dataClasses, nullptr);
  EXPECT_EQ(p.objectClasses, nullptr);
  EXPECT_EQ(p.userFunctions, nullptr);
  EXPECT_EQ(p.compareFunctions, nullptr);
  EXPECT_EQ(p.userObjects, nullptr);
}

// Identifier 0 means that none is given: "Zero" is stored with 0 and found by its name, but {0,
// null} finds nothing. A known identifier is enough even beside an unknown name, and -1 must not
// match the end row.
TEST(PersistenceTables, ClassLookups) {
  HuxDataPersistence p;
  p.AddDataClass("HuxValue", 3190, ReadA);
  p.AddDataClass("Zero", 0, ReadB);
  struct Case {
    int16_t classID;
    const char* className;
    HuxDataReadFunction answer;
  };
  const Case cases[] = {
      {3190, nullptr, ReadA}, {0, "HuxValue", ReadA}, {3190, "Other", ReadA},
      {0, "Zero", ReadB},     {0, nullptr, nullptr},  {0, "Missing", nullptr},
      {77, nullptr, nullptr}, {-1, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.classID) + " " + (c.className ? c.className : "(null)"));
    EXPECT_EQ(p.GetDataReadFunction(c.classID, c.className), c.answer);
  }
  // The table's own copy of the name instead of the literal: a caller may pass back a pointer it
  // got from the table.
  const char* same = p.dataClasses[0].className;
  EXPECT_EQ(p.GetDataReadFunction(0, same), ReadA);
}

// Looks both ways, from name to value and from value to name. Null or an unknown value gives null
// in either direction, and each kind of table is separate: "a" is a user function, not a compare
// function.
TEST(PersistenceTables, NameLookups) {
  HuxObjectPersistence p;
  int objectA = 0, objectB = 0;
  p.AddUserFunction("a", FunctionA);
  p.AddUserFunction("b", FunctionB);
  p.AddCompareFunction("byName", CompareB);
  p.AddUserObject("one", &objectA);
  EXPECT_EQ(p.GetUserFunction("b"), FunctionB);
  EXPECT_EQ(p.GetUserFunction(nullptr), nullptr);
  EXPECT_EQ(p.GetUserFunction("c"), nullptr);
  EXPECT_EQ(p.GetCompareFunction("byName"), CompareB);
  EXPECT_EQ(p.GetCompareFunction("a"), nullptr);
  EXPECT_EQ(p.GetUserObject("one"), &objectA);
  EXPECT_STREQ(p.GetUserFunctionName(FunctionA), "a");
  EXPECT_STREQ(p.GetCompareFunctionName(CompareB), "byName");
  EXPECT_EQ(p.GetCompareFunctionName(CompareA), nullptr);
  EXPECT_EQ(p.GetUserFunctionName(nullptr), nullptr);
  EXPECT_STREQ(p.GetUserObjectName(&objectA), "one");
  EXPECT_EQ(p.GetUserObjectName(&objectB), nullptr);
  EXPECT_EQ(p.GetUserObjectName(nullptr), nullptr);
  // The same name again: the row now leads to objectB and no longer to objectA.
  p.AddUserObject("one", &objectB);
  EXPECT_EQ(p.GetUserObject("one"), &objectB);
}

TEST(PersistenceTables, Removals) {
  struct Case {
    const char* what;
    int16_t classID;
    const char* className;
    bool answer;
    std::vector<std::string> left;
  };
  // A removal takes the first row that has the identifier or the name. With {3, "a"} that is row
  // a, which stands before row c with identifier 3, so b and c are left.
  const Case cases[] = {
      {"first by identifier", 1, nullptr, true, {"b", "c"}},
      {"middle by name", 0, "b", true, {"a", "c"}},
      {"last by name", 0, "c", true, {"a", "b"}},
      {"identifier first", 3, "a", true, {"b", "c"}},
      {"none", 9, "z", false, {"a", "b", "c"}},
      {"nothing given", 0, nullptr, false, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxObjectPersistence p;
    for (const char* n : {"a", "b", "c"}) {
      // Gives a, b and c the identifiers 1, 2 and 3.
      p.AddDataClass(n, static_cast<int16_t>(n[0] - 'a' + 1), ReadA);
      p.AddObjectClass(n, static_cast<int16_t>(n[0] - 'a' + 1), ReadWindow);
    }
    EXPECT_EQ(p.RemoveDataClass(c.classID, c.className), c.answer);
    EXPECT_EQ(p.RemoveObjectClass(c.classID, c.className), c.answer);
    EXPECT_EQ(Names(p.dataClasses), c.left);
    EXPECT_EQ(Names(p.objectClasses), c.left);
    // The index just past the remaining rows, 2 after a removal and 3 without one. A walk that
    // found no -1 there would run on into old rows.
    EXPECT_EQ(p.dataClasses[c.left.size()].classID, -1);  // the end row moved up too
  }
  HuxObjectPersistence p;
  p.AddUserFunction("only", FunctionA);
  p.AddUserFunction("other", FunctionB);
  EXPECT_FALSE(p.RemoveUserFunction(nullptr));
  EXPECT_TRUE(p.RemoveUserFunction("only"));
  EXPECT_EQ(Names(p.userFunctions), std::vector<std::string>{"other"});
  EXPECT_TRUE(p.RemoveUserFunction("other"));
  // Removing the last row gives up the array, so the table is null again as before the first add.
  // The next removal must cope with that.
  EXPECT_EQ(p.userFunctions, nullptr);
  EXPECT_FALSE(p.RemoveUserFunction("other"));
  p.AddDataClass("one", 1, ReadA);
  EXPECT_TRUE(p.RemoveDataClass(1, nullptr));
  EXPECT_EQ(p.dataClasses, nullptr);
  p.AddUserObject("x", &p);
  p.AddCompareFunction("y", CompareA);
  EXPECT_TRUE(p.RemoveUserObject("x"));
  EXPECT_TRUE(p.RemoveCompareFunction("y"));
  EXPECT_EQ(p.userObjects, nullptr);
  EXPECT_EQ(p.compareFunctions, nullptr);
}

TEST(PersistenceTables, SetTablesCopyRowsUpToTheEndRow) {
  // The rows after the end row would be easy to copy by mistake: AfterEnd and the two rows named c
  // must not show up. An explicit -1 row and an empty {} both end a class table.
  static const HuxReadFunctionStruct dataRows[] = {
      {3190, "HuxValue", ReadA}, {3191, "HuxOther", ReadB}, {-1, nullptr, nullptr}, {3192, "AfterEnd", ReadA}};
  static const HuxReadFunctionStruct objectRows[] = {{1007, "HuxWindow", ReadWindow}, {}};
  static const HuxNameStruct nameRows[] = {{"a", FunctionA}, {"b", FunctionB}, {}, {"c", FunctionA}};
  static const HuxNameStruct compareRows[] = {{"a", CompareA}, {"b", CompareB}, {nullptr, nullptr}, {"c", CompareA}};
  HuxObjectPersistence p(nullptr, dataRows, objectRows);
  EXPECT_EQ(Names(p.dataClasses), (std::vector<std::string>{"HuxValue", "HuxOther"}));
  // The name is copied, so the caller's table need not outlive the persistence.
  EXPECT_NE(p.dataClasses[0].className, dataRows[0].className);  // an owned copy
  EXPECT_EQ(p.GetObjectReadFunction(1007, nullptr), ReadWindow);
  // Data classes and object classes are kept apart for reading functions, even where an identifier
  // exists in the other table.
  EXPECT_EQ(p.GetDataReadFunction(1007, nullptr), nullptr);  // not a data class
  p.SetUserFunctionTable(nameRows);
  p.SetCompareFunctionTable(compareRows);
  EXPECT_EQ(Names(p.userFunctions), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Names(p.compareFunctions), (std::vector<std::string>{"a", "b"}));
  // Setting a null table clears the old rows instead of leaving them.
  p.SetUserFunctionTable(nullptr);
  p.SetDataClassTable(nullptr);
  EXPECT_EQ(p.userFunctions, nullptr);
  EXPECT_EQ(p.dataClasses, nullptr);

  // A persistence can be made from a single row, which needs no end row after it.
  HuxDataPersistence single(dataRows[1]);
  EXPECT_EQ(Names(single.dataClasses), std::vector<std::string>{"HuxOther"});
  EXPECT_EQ(single.fileSystems.first, nullptr);
}

// A push may give only the name or only the identifier, and the tables supply the other half. The
// data persistence knows data classes alone, so {"HuxWindow", 0} stays 0 there and becomes 1007 in
// the object persistence. What no table knows is answered as it was pushed.
TEST(PersistenceTables, CurrentClassAndClassNames) {
  static const HuxReadFunctionStruct dataRows[] = {{3190, "HuxValue", ReadA}, {}};
  static const HuxReadFunctionStruct objectRows[] = {{1007, "HuxWindow", ReadWindow}, {}};
  struct Case {
    const char* className;
    int16_t classID;
    int16_t dataID;
    const char* dataName;
    int16_t objectID;
    const char* objectName;
  };
  const Case cases[] = {
      {"HuxWindow", 1007, 1007, "HuxWindow", 1007, "HuxWindow"},
      {"HuxValue", 0, 3190, "HuxValue", 3190, "HuxValue"},
      {"HuxWindow", 0, 0, "HuxWindow", 1007, "HuxWindow"},
      {nullptr, 1007, 1007, nullptr, 1007, "HuxWindow"},
      {nullptr, 3190, 3190, "HuxValue", 3190, "HuxValue"},
      {nullptr, 0, 0, nullptr, 0, nullptr},
      {"Unknown", 0, 0, "Unknown", 0, "Unknown"},
  };
  HuxDataPersistence data(nullptr, dataRows);
  HuxObjectPersistence object(nullptr, dataRows, objectRows);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className ? c.className : "(null)") + " " + std::to_string(c.classID));
    data.PushLevel(c.className, c.classID, 0);
    object.PushLevel(c.className, c.classID, 0);
    // Asked through the base type, the object persistence must still use its object class table as
    // well.
    HuxDataPersistence& asData = object;
    EXPECT_EQ(data.GetCurrentClassID(), c.dataID);
    EXPECT_EQ(asData.GetCurrentClassID(), c.objectID);
    // Compares the text, not the pointers, and settles null first, because a std::string must not
    // be built from a null pointer.
    auto same = [](const char* a, const char* b) { return (a == nullptr) == (b == nullptr) && (!a || std::string(a) == b); };
    EXPECT_TRUE(same(data.GetCurrentClassName(), c.dataName));
    EXPECT_TRUE(same(asData.GetCurrentClassName(), c.objectName));
    // Without these pops the next round's push would share this level, and the class of the first
    // round would stay current.
    data.PopLevel();
    object.PopLevel();
  }
  EXPECT_STREQ(object.GetClassNameOf(1007), "HuxWindow");
  EXPECT_STREQ(object.GetClassNameOf(3190), "HuxValue");
  EXPECT_EQ(object.GetClassNameOf(5), nullptr);
}

TEST(PersistenceTables, MergeMovesFileSystemsAndAddsRows) {
  // Declared before the persistences that link them, so they outlive every list they end up in.
  FakeFileSystem a, b, c;
  HuxObjectPersistence p(&a);
  p.AddDataClass("Shared", 1, ReadA);
  p.AddUserFunction("f", FunctionA);
  HuxObjectPersistence other(&b);
  other.AddFileSystem(&c);
  other.AddDataClass("Shared", 1, ReadB);
  other.AddDataClass("Own", 2, ReadA);
  other.AddObjectClass("HuxWindow", 1007, ReadWindow);
  other.AddCompareFunction("cmp", CompareB);
  other.AddUserFunction("g", FunctionB);
  other.AddUserObject("o", &other);

  // File systems move, since each can be in one list only, while rows are copied and remain in
  // other. The moved ones go behind a, in their old order.
  p.Merge(&other);
  // Merging with itself must change nothing; moving its own file systems while walking the same
  // list could lose or repeat them.
  p.Merge(&p);
  EXPECT_EQ(p.fileSystems.Count(), 3);
  EXPECT_EQ(p.fileSystems.GetAt(1), &b);
  EXPECT_EQ(p.fileSystems.GetAt(2), &c);
  EXPECT_EQ(other.fileSystems.first, nullptr);
  EXPECT_EQ(Names(p.dataClasses), (std::vector<std::string>{"Shared", "Own"}));
  // For a name held by both, the merged-in row wins the value, and the place of the existing row
  // is kept.
  EXPECT_EQ(p.GetDataReadFunction(0, "Shared"), ReadB);
  EXPECT_EQ(p.GetObjectReadFunction(0, "HuxWindow"), ReadWindow);
  EXPECT_EQ(p.GetCompareFunction("cmp"), CompareB);
  EXPECT_EQ(Names(p.userFunctions), (std::vector<std::string>{"f", "g"}));
  EXPECT_EQ(p.GetUserObject("o"), &other);
  EXPECT_EQ(Names(other.dataClasses), (std::vector<std::string>{"Shared", "Own"}));  // rows stay there too

  HuxDataPersistence plain;
  // The file systems move on from p to plain. Of the rows, plain has room only for the data
  // classes.
  plain.Merge(&p);  // the data part only
  EXPECT_EQ(plain.fileSystems.Count(), 3);
  EXPECT_EQ(Names(plain.dataClasses), (std::vector<std::string>{"Shared", "Own"}));
}

// The copy starts without a file system, because the original stays linked to it and a file system
// cannot be in two lists.
TEST(PersistenceTables, CopyHasItsOwnTablesAndNoFileSystem) {
  FakeFileSystem fs;
  HuxObjectPersistence p(&fs);
  p.AddDataClass("HuxValue", 3190, ReadA);
  p.AddObjectClass("HuxWindow", 1007, ReadWindow);
  p.AddUserFunction("f", FunctionA);
  HuxObjectPersistence copy(p);
  // Changing the original after the copy shows that rows and names are duplicated; a shared array
  // would be gone from the copy too.
  p.ClearDataClasses();
  p.RemoveUserFunction("f");
  EXPECT_EQ(Names(copy.dataClasses), std::vector<std::string>{"HuxValue"});
  EXPECT_EQ(Names(copy.objectClasses), std::vector<std::string>{"HuxWindow"});
  EXPECT_EQ(copy.GetUserFunction("f"), FunctionA);
  EXPECT_EQ(copy.fileSystems.first, nullptr);
  EXPECT_EQ(p.fileSystems.first, &fs);
}

}  // namespace
