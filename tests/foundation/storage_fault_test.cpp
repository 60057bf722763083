// Saves whose system calls fail one at a time: call 1 of the save fails,
// then call 2, and so on until a save runs through without reaching the
// failing call. After each, the document and its backups are byte for byte
// as they were (or, where the save still succeeded, saved as they should
// be), nothing but the storage's own temporary file is left over, and the
// next save succeeds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "storage_test_support.hpp"

using filetest::TempDirectory;
using storagetest::ReadStream;
using storagetest::TempFilesIn;
using storagetest::WriteStream;
namespace fs = filetest::fs;

namespace {
using Files = std::map<std::string, std::string>;  // name -> bytes

// Every file in the directory but the temporary ones.
Files FilesIn(const TempDirectory& temp) {
  Files files;
  for (const auto& item : fs::directory_iterator(temp.Path())) {
    std::string name = item.path().filename().string();
    if (name.rfind("VTMP", 0) != 0) files[name] = filetest::ReadFile(item.path().string());
  }
  return files;
}

// A document saved three times with two backups, so that it has both, and
// a copy of all three under the name "other".
void MakeDocument(const TempDirectory& temp) {
  HuxStorage storage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  ASSERT_TRUE(WriteStream(storage, "kept", "kept bytes"));
  for (const char* state : {"first", "second", "third"}) {
    ASSERT_TRUE(WriteStream(storage, "state", state));
    ASSERT_EQ(storage.Save(2), 0);
  }
  for (const char* extension : {".vrn", ".bk1", ".bk2"})
    temp.WriteFile(std::string("other") + extension,
                   filetest::ReadFile(temp.Path(std::string("doc") + extension)));
}

struct FaultCase {
  const char* name;
  bool saveAs;  // under the name "other", which holds a document and backups
  int backups;
};

class StorageFaults : public ::testing::TestWithParam<FaultCase> {
 protected:
  std::string Target() const { return GetParam().saveAs ? "other" : "doc"; }

  int32_t SaveOnce(HuxStorage& storage) const {
    const FaultCase& c = GetParam();
    return c.saveAs ? storage.SaveAs(temp.Path("other.vrn").c_str(), c.backups)
                    : storage.Save(c.backups);
  }

  // The files after a save that succeeded, against those before it: the
  // target holds the storage's streams, its backups moved one step, and
  // every other file is as it was.
  void ExpectSaved(const Files& before, const Files& after) const {
    std::string target = Target();
    Files expected = before;
    for (int k = GetParam().backups; k >= 1; --k) {
      std::string older = target + (k == 1 ? ".vrn" : ".bk" + std::to_string(k - 1));
      std::string newer = target + ".bk" + std::to_string(k);
      if (before.count(older) != 0)
        expected[newer] = before.at(older);
      else
        expected.erase(newer);
    }
    expected[target + ".vrn"] = after.count(target + ".vrn") != 0 ? after.at(target + ".vrn") : "";
    EXPECT_EQ(after, expected);
    HuxStorage saved(temp.Path(target + ".vrn").c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(saved.error, 0);
    EXPECT_EQ(ReadStream(saved, "kept"), "kept bytes");
    EXPECT_EQ(ReadStream(saved, "state"), "changed");
  }

  // Only the storage's own temporary file is left, and it is open.
  void ExpectOnlyItsTemporaryFile(const HuxStorage& storage) const {
    ASSERT_NE(storage.tempFile, nullptr);
    EXPECT_NE(storage.tempFile->stream, nullptr);
    std::string own = fs::path(storage.tempName).filename().string();
    EXPECT_EQ(TempFilesIn(temp.Path()), std::vector<std::string>{own});
  }

  // Saves with call n failing; answers whether that call was reached.
  bool SaveWithFailingCall(int n) {
    HuxStorage storage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE);
    EXPECT_EQ(storage.error, 0);
    EXPECT_TRUE(WriteStream(storage, "state", "changed"));
    Files before = FilesIn(temp);

    HuxFailCall(n);
    int32_t answer = SaveOnce(storage);
    bool failed = HuxCallFailed();
    HuxFailCall(0);

    if (answer == 0) {
      ExpectSaved(before, FilesIn(temp));
    } else {
      EXPECT_TRUE(failed);
      EXPECT_EQ(answer, -1);
      EXPECT_EQ(FilesIn(temp), before);
      EXPECT_EQ(std::string(storage.fileName), temp.Path("doc.vrn"));
    }
    ExpectOnlyItsTemporaryFile(storage);
    EXPECT_EQ(ReadStream(storage, "state"), "changed");
    EXPECT_EQ(ReadStream(storage, "kept"), "kept bytes");

    // The next save, with nothing failing, saves as it should.
    Files beforeNext = FilesIn(temp);
    EXPECT_EQ(SaveOnce(storage), 0);
    ExpectSaved(beforeNext, FilesIn(temp));
    ExpectOnlyItsTemporaryFile(storage);
    return failed;
  }

  TempDirectory temp;
};

TEST_P(StorageFaults, EachFailingCallLeavesTheFilesAsTheyWere) {
  MakeDocument(temp);
  Files original = FilesIn(temp);
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 1000) << "the save never ran through";
    SCOPED_TRACE("failing call " + std::to_string(n));
    if (!SaveWithFailingCall(n)) break;
    if (HasFailure()) break;  // one round's report is enough
    // Each round starts from the same files.
    for (const auto& file : FilesIn(temp))
      if (original.count(file.first) == 0) fs::remove(temp.Path(file.first));
    for (const auto& file : original) temp.WriteFile(file.first, file.second);
  }
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageFaults,
                         ::testing::Values(FaultCase{"Save", false, 0},
                                           FaultCase{"SaveWithBackups", false, 2},
                                           FaultCase{"SaveAs", true, 0},
                                           FaultCase{"SaveAsWithBackups", true, 2}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });
}  // namespace
