// The persistence frame every data class shares: its level, the order of the
// base part and the class's own steps, and the error passed on, shown on
// small classes of the test's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_file_system.hpp"
#include "persistence_test_support.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxPersistenceLevel.hpp"

namespace {

using fakefs::FakeFileSystem;
using persisttest::ExpectAtRest;
using persisttest::kWrite;

// A value with a record of its own: an int32_t count and an int16_t step. A
// negative step is refused with error 5, as a value class refuses a stored
// value it cannot take.
class Counter : public HuxData {
  HUX_DECLARE_PERSISTENT_CLASS(Counter);

 public:
  int32_t count = 0;
  int16_t step = 1;
  // The levels still held on the persistence each time a part of the
  // object finished reading, the base part first.
  std::vector<int32_t> heldAtFinish;

  explicit Counter(int32_t count = 0, int16_t step = 1) : count(count), step(step) {}
  HuxData* Duplicate() const override { return new Counter(*this); }
  void Clear() override { count = 0; }

 protected:
  void ReadRecord(HuxFile& stream, HuxDataPersistence&) {
    int32_t storedCount = 0;
    int16_t storedStep = 0;
    stream.Read(storedCount);
    stream.Read(storedStep);
    if (stream.error != 0) return;
    count = storedCount;
    step = storedStep;
    if (step < 0) SetError(5);
  }
  void WriteRecord(HuxFile& stream, HuxDataPersistence&) {
    stream.Write(count);
    stream.Write(step);
  }
  void FinishReading(HuxDataPersistence* persistence) { NoteFinish(persistence); }
  void NoteFinish(HuxDataPersistence* persistence) {
    heldAtFinish.push_back(persistence != nullptr ? persistence->levels[persistence->level].useCount : -1);
  }
};
HUX_DEFINE_PERSISTENT_CLASS(Counter, HuxData, 3192, "Counter", 3)

// No fields of its own: its frame must not run the counter's steps again.
class Tally : public Counter {
  HUX_DECLARE_PERSISTENT_CLASS(Tally);

 public:
  using Counter::Counter;
  HuxData* Duplicate() const override { return new Tally(*this); }
};
HUX_DEFINE_PERSISTENT_CLASS(Tally, Counter, 3193, "Tally", 3)

// Fields of its own, stored after the counter's in the same stream.
class Meter : public Counter {
  HUX_DECLARE_PERSISTENT_CLASS(Meter);

 public:
  int16_t unit = 0;

  Meter(int32_t count, int16_t step, int16_t unit) : Counter(count, step), unit(unit) {}
  HuxData* Duplicate() const override { return new Meter(*this); }

 protected:
  void ReadRecord(HuxFile& stream, HuxDataPersistence&) { stream.Read(unit); }
  void WriteRecord(HuxFile& stream, HuxDataPersistence&) { stream.Write(unit); }
  void FinishReading(HuxDataPersistence* persistence) { NoteFinish(persistence); }
};
HUX_DEFINE_PERSISTENT_CLASS(Meter, Counter, 3194, "Meter", 3)

class PersistentClass : public ::testing::Test {
 protected:
  FakeFileSystem fs;
  HuxDataPersistence p{&fs};

  void ExpectNothingOpen() {
    ExpectAtRest(p);
    EXPECT_EQ(fs.openStreams, 0);
  }
};

TEST_F(PersistentClass, EachClassStoresItsFieldsOnceAfterItsBaseAndReadsThemBack) {
  struct Case {
    const char* className;
    int16_t classID;
    std::function<Counter*()> make;
    std::vector<uint8_t> bytes;
    int16_t unit;  // a meter's
    std::vector<int32_t> heldAtFinish;
  };
  const Case cases[] = {
      {"Counter", 3192, [] { return new Counter(0x01020304, 5); }, {4, 3, 2, 1, 5, 0}, 0, {0}},
      // The counter's part finishes while the tally's level still holds.
      {"Tally", 3193, [] { return new Tally(-2, 7); }, {0xFE, 0xFF, 0xFF, 0xFF, 7, 0}, 0, {1}},
      {"Meter", 3194, [] { return new Meter(9, 1, 0x0A0B); }, {9, 0, 0, 0, 1, 0, 0x0B, 0x0A}, 0x0A0B, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    FakeFileSystem files;
    HuxDataPersistence persistence(&files);
    std::unique_ptr<Counter> written(c.make());
    written->SetStringID("Total");
    EXPECT_EQ(written->Write(&persistence), 0);
    EXPECT_EQ(written->error, 0);
    // The most derived class names the stream and is the one registered.
    EXPECT_EQ(files.Tree(), std::string("Total ") + c.className + " " + std::to_string(c.classID) + "\n");
    EXPECT_EQ(files.At("Total")->data, c.bytes);
    HuxDataReadFunction read = persistence.GetDataReadFunction(c.classID, nullptr);
    ASSERT_EQ(read, written->GetReadFunction());
    ExpectAtRest(persistence);

    std::unique_ptr<Counter> back(static_cast<Counter*>(read("Total", &persistence)));
    EXPECT_EQ(back->GetClassID(), c.classID);
    EXPECT_EQ(back->error, 0);  // a record read twice would have run short
    EXPECT_EQ(back->count, written->count);
    EXPECT_EQ(back->step, written->step);
    if (auto* meter = dynamic_cast<Meter*>(back.get())) {
      EXPECT_EQ(meter->unit, c.unit);
    }
    EXPECT_STREQ(back->stringID, "Total");
    EXPECT_EQ(back->heldAtFinish, c.heldAtFinish);
    ExpectAtRest(persistence);
    EXPECT_EQ(files.openStreams, 0);
  }
}

TEST_F(PersistentClass, FailedReadsPassTheirErrorOnKeepDefaultsAndLeaveNoLevel) {
  fs.Add("", "Other", false, "Meter", 3194)->data = {1, 0, 0, 0, 1, 0, 0, 0};
  fs.Add("", "Short", false, "Counter", 3192)->data = {1, 0};
  fs.Add("", "Backwards", false, "Counter", 3192)->data = {3, 0, 0, 0, 0xFF, 0xFF};
  struct Case {
    const char* name;
    HuxDataPersistence* persistence;
    int32_t error;
  };
  const Case cases[] = {
      {"Missing", &p, HUX_FILE_ERROR_OPEN},
      {"Other", &p, HUX_FILE_ERROR_OPEN},  // a stream of another class
      {"Short", &p, HUX_FILE_ERROR_READ},  // the stream's own error
      {"Backwards", &p, 5},                // the class's own error stays
      {"Missing", nullptr, HUX_FILE_ERROR_OPEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.error = 0;
    Counter read(c.name, c.persistence);
    EXPECT_EQ(read.error, c.error);
    EXPECT_STREQ(read.stringID, c.name);
    if (c.error != 5) {
      EXPECT_EQ(read.count, 0);
      EXPECT_EQ(read.step, 1);
    }
    // Finishing is not skipped by a failure.
    EXPECT_EQ(read.heldAtFinish, std::vector<int32_t>{c.persistence != nullptr ? 0 : -1});
    ExpectNothingOpen();
  }
}

TEST_F(PersistentClass, RefusedLevelReadsAndWritesNothingAndLeavesTheOuterLevelsAlone) {
  for (int i = 0; i < HUX_PERSISTENCE_LEVELS; ++i) {
    p.PushLevel("HuxButton", 1010, 2);
    ASSERT_EQ(p.OpenObjectStream("c", kWrite), 0) << i;
  }
  HuxFile* outer = p.GetCurrentStream();
  std::string tree = fs.Tree();

  Meter written(4, 2, 1);
  EXPECT_EQ(written.Write(&p), HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(written.error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(fs.Tree(), tree);
  p.error = 0;
  Meter read("Total", &p);
  EXPECT_EQ(read.error, HUX_FILE_ERROR_OPEN);

  EXPECT_EQ(p.refusedLevels, 0);
  EXPECT_EQ(p.level, HUX_PERSISTENCE_LEVELS - 1);
  EXPECT_EQ(p.levels[HUX_PERSISTENCE_LEVELS - 1].useCount, 1);
  EXPECT_EQ(p.GetCurrentStream(), outer);
  for (int i = 0; i < HUX_PERSISTENCE_LEVELS; ++i) p.PopLevel();
  ExpectNothingOpen();
}

TEST_F(PersistentClass, WriteAnswersTheErrorOfTheLevelAndTheObjectKeepsIt) {
  HuxDataPersistence withoutFiles;
  struct Case {
    const char* what;
    HuxDataPersistence* persistence;
    int32_t error;
  };
  fs.failWriteBack = true;
  const Case cases[] = {
      {"stream not written back", &p, HUX_FILE_ERROR_WRITE},
      {"no file system", &withoutFiles, HUX_FILE_ERROR_OPEN},
      {"no persistence", nullptr, HUX_FILE_ERROR_OPEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Meter meter(1, 1, 1);
    EXPECT_EQ(meter.Write(c.persistence), c.error);
    EXPECT_EQ(meter.error, c.error);
    if (c.persistence != nullptr) ExpectAtRest(*c.persistence);
  }
  EXPECT_EQ(fs.openStreams, 0);
}

TEST_F(PersistentClass, LevelIsLeftOnceAndPassesOnlyAnError) {
  p.PushLevel("HuxWindow", 1007, 0);
  ASSERT_EQ(p.OpenObjectStream("Main", kWrite), 0);
  int32_t error = 5;
  {
    HuxPersistenceLevel level(&p, "Counter", 3192, 3);
    level.PassErrorTo(error);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(level.Stream(), nullptr);  // nothing opened at this level yet
    EXPECT_EQ(level.Leave(), 0);
    EXPECT_EQ(level.Leave(), 0);  // and again when the scope ends
  }
  EXPECT_EQ(error, 5);  // no error to pass on
  EXPECT_EQ(p.level, 0);
  EXPECT_EQ(p.levels[0].useCount, 1);  // the window's level is still held
  {
    HuxPersistenceLevel level(&p, "Counter", 3192, 3);
    level.PassErrorTo(error);
    p.OpenObjectStream("Missing", HUX_FILE_READ);
  }
  EXPECT_EQ(error, HUX_FILE_ERROR_OPEN);
  p.PopLevel();
  ExpectNothingOpen();
}

}  // namespace
