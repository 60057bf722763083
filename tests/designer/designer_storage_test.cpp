// The designer storage's directory operations: paths made, directories
// cleared, and the current directory where it was afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer_store_support.hpp"

namespace {

using designerstore::Here;
using designerstore::Tree;
using storagetest::WriteStream;
using Lines = std::vector<std::string>;

// Exercises path making, directory clearing and subdirectory removal on designer storages built
// afresh in the fixture's temporary directory. Each table case sets up a small tree, changes to a
// starting directory, runs one operation and compares the whole tree with expected lines, so an
// entry lost or added anywhere shows. It then checks that the current directory has not moved and
// that no error is left on the storage. The lines follow the entries depth first, so the expected
// lists depend on the order in which the set-up makes things.
class DesignerStorage : public designerstore::StoreTest {};

TEST_F(DesignerStorage, MakePathMakesWhatIsMissingAndKeepsTheCurrentDirectory) {
  struct Case {
    const char* name;
    const char* current;  // where the storage is when the path is made
    const char* path;
    bool made;
    Lines tree;  // with the directory A and the stream A~s there before
  };
  const Case cases[] = {
      {"from the root, A there", "~", "A~B~C", true, {"~A/", "~A~s", "~A~B/", "~A~B~C/"}},
      {"relative to A", "~A", "B~C", true, {"~A/", "~A~s", "~A~B/", "~A~B~C/"}},
      {"from the root while in A", "~A", "~X~Y", true, {"~A/", "~A~s", "~X/", "~X~Y/"}},
      {"everything there", "~", "~A", true, {"~A/", "~A~s"}},
      {"empty", "~A", "", true, {"~A/", "~A~s"}},
      {"through a stream", "~", "A~s~C", false, {"~A/", "~A~s"}},
      {"made up to the stream", "~", "B~A~s~C", false, {"~A/", "~A~s", "~B/", "~B~A/", "~B~A~s"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto storage = NewStorage(std::string(c.name) + ".vrn");
    ASSERT_EQ(storage->MakeDirectory("~A", nullptr, 0), 0);
    ASSERT_TRUE(WriteStream(*storage, "~A~s", "data"));
    // MakePath can only meet ~B~A~s if it exists, so this case gets two directories and a stream
    // more than the others. The path B~A~s~C then passes B and A, stops at the stream s and
    // answers false, leaving the tree just as set up.
    if (std::string(c.name) == "made up to the stream") {
      ASSERT_EQ(storage->MakeDirectory("~B", nullptr, 0), 0);
      ASSERT_EQ(storage->MakeDirectory("~B~A", nullptr, 0), 0);
      ASSERT_TRUE(WriteStream(*storage, "~B~A~s", "data"));
    }
    ASSERT_EQ(storage->ChangeDirectory(c.current, nullptr, 0), 0);
    // A leading ~ starts from the root, its absence from the current directory: in ~A, B~C gives
    // ~A~B~C, while ~X~Y gives ~X~Y beside A. The empty path names nothing to make and still
    // answers true.
    EXPECT_EQ(storage->MakePath(c.path), c.made);
    EXPECT_EQ(Tree(*storage), c.tree);
    EXPECT_EQ(Here(*storage), c.current);
    // The names looked for before they were made are no failure of the
    // storage: it still saves.
    EXPECT_EQ(storage->error, 0);
  }
  auto storage = NewStorage("null.vrn");
  // A null path answers true like the empty one, and the empty tree shows that nothing was made
  // for it.
  EXPECT_TRUE(storage->MakePath(nullptr));
  EXPECT_TRUE(Tree(*storage).empty());
}

TEST_F(DesignerStorage, MadePathsAreSavedAndReadBack) {
  {
    auto storage = NewStorage("saved.vrn");
    ASSERT_TRUE(storage->MakePath("~BACKUP~HuxWindow~Main"));
    EXPECT_EQ(storage->Save(0), 0);
  }
  // The writing storage is destroyed at the end of its block, so this tree comes from the saved
  // file.
  auto reopened = Reopen("saved.vrn");
  EXPECT_EQ(Tree(*reopened), (Lines{"~BACKUP/", "~BACKUP~HuxWindow/", "~BACKUP~HuxWindow~Main/"}));
}

TEST_F(DesignerStorage, ClearDirectoryRemovesTheSubdirectoriesWithTheirContentsAndKeepsTheStreams) {
  struct Case {
    const char* name;
    const char* current;
    const char* path;
    Lines tree;
  };
  // Within each directory the entries stand in the order the set-up below makes them: in ~D that
  // is s, x, z, u.
  const Lines untouched = {"~keep/", "~keep~k", "~D/", "~D~s", "~D~x/", "~D~x~y/", "~D~x~y~deep",
                           "~D~x~t",  "~D~z/",   "~D~u"};
  const Lines cleared = {"~keep/", "~keep~k", "~D/", "~D~s", "~D~u"};
  const Case cases[] = {
      {"from the root", "~", "~D", cleared},
      {"relative, from inside it", "~D", "..~D", cleared},
      {"the current directory itself", "~D", "", cleared},
      // The directory that holds the current one cannot go from under it.
      {"from deep inside", "~D~x~y", "~D",
       {"~keep/", "~keep~k", "~D/", "~D~s", "~D~x/", "~D~x~y/", "~D~x~y~deep", "~D~x~t", "~D~u"}},
      {"missing", "~keep", "~none", untouched},
      {"a stream", "~", "~D~s", untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto storage = NewStorage(std::string(c.name) + ".vrn");
    // Streams lie on both sides of the sub-directories.
    ASSERT_EQ(storage->MakeDirectory("~keep", nullptr, 0), 0);
    ASSERT_EQ(storage->MakeDirectory("~D", nullptr, 0), 0);
    ASSERT_TRUE(WriteStream(*storage, "~keep~k", "data"));
    ASSERT_TRUE(WriteStream(*storage, "~D~s", "data"));
    for (const char* directory : {"~D~x", "~D~x~y", "~D~z"}) ASSERT_EQ(storage->MakeDirectory(directory, nullptr, 0), 0);
    for (const char* stream : {"~D~x~y~deep", "~D~x~t", "~D~u"}) ASSERT_TRUE(WriteStream(*storage, stream, "data"));
    ASSERT_EQ(storage->ChangeDirectory(c.current, nullptr, 0), 0);
    storage->ClearDirectory(c.path);
    EXPECT_EQ(Tree(*storage), c.tree);
    EXPECT_EQ(Here(*storage), c.current);
    EXPECT_EQ(storage->error, 0);
  }
}

TEST_F(DesignerStorage, RemovingASubdirectoryLeavesAStreamOfThatName) {
  auto storage = NewStorage();
  ASSERT_EQ(storage->MakeDirectory("~W", nullptr, 0), 0);
  ASSERT_TRUE(WriteStream(*storage, "~W~objectData", "record"));
  ASSERT_EQ(storage->MakeDirectory("~W~OK", "HuxButton", 2), 0);
  ASSERT_EQ(storage->ChangeDirectory("~W", nullptr, 0), 0);
  // With ~W current, only OK names a subdirectory. A stream, the parent, and an empty, null or
  // unknown name all answer false and remove nothing, as the tree with objectData still in it
  // confirms.
  EXPECT_FALSE(storage->RemoveSubdirectory("objectData"));
  EXPECT_FALSE(storage->RemoveSubdirectory(".."));
  EXPECT_FALSE(storage->RemoveSubdirectory(""));
  EXPECT_FALSE(storage->RemoveSubdirectory(nullptr));
  EXPECT_FALSE(storage->RemoveSubdirectory("none"));
  EXPECT_TRUE(storage->RemoveSubdirectory("OK"));
  EXPECT_EQ(Tree(*storage), (Lines{"~W/", "~W~objectData"}));
  EXPECT_EQ(Here(*storage), "~W");
}

}  // namespace
