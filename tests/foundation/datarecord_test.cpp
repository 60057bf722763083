/*
 * Exercises storing data objects as class-tagged streams, and how a record and the manager built
 * on it own, find, observe and load such objects. TestValue supplies a four-byte payload, InWindow
 * opens the directory its stream goes into, and the streams live in a fake file system or in a
 * real storage file. Finding a member makes the record observe it, and that observer row keeps the
 * object alive when a Shower lets go of it. The manager loads through the global i18nPersistence,
 * which has to be set before GetData can answer anything it does not already hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_file_system.hpp"
#include "file_test_support.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDataRecord.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxI18nGlobals.hpp"
#include "foundation/HuxStorage.hpp"

namespace {

using fakefs::FakeFileSystem;

// A value class with an int32 record, stored as a type-3 stream.
class TestValue : public HuxData {
  HUX_DECLARE_CLASS();

 public:
  // Counts calls of Read, failed ones included, so a test can tell a fresh load from an object
  // that was already held. Constructing a TestValue directly does not count.
  static int reads;
  int32_t value = 0;

  explicit TestValue(int32_t v = 0) : value(v) {}
  TestValue(const TestValue& other) : HuxData(other), value(other.value) {}
  // Reads the object by pushing a type-3 level and handing the result to the base constructor,
  // which settles names and error. With a null persistence the body returns at once, and the error
  // comes from the base alone.
  TestValue(const char* name, HuxDataPersistence* p)
      : HuxData(name, p != nullptr ? p->PushLevel(className, classID, 3) : nullptr) {
    if (p == nullptr) return;
    // The stream is touched only after a successful open; otherwise value keeps its default 0.
    if (p->error == 0) p->GetCurrentStream()->Read(value);
    // The level is popped on failure too, or the persistence would stay one level deep for the
    // next object. The error is copied after the pop, so one raised by closing is caught as well.
    p->PopLevel();
    if (p->error != 0) SetError(p->error);
  }
  HuxData* Duplicate() const override { return new TestValue(*this); }
  // Mirrors the reading constructor with the same class tag and type. The payload follows only
  // when the base Write answers 0, and the pop runs either way.
  int32_t Write(HuxDataPersistence* p) override {
    p->PushLevel(className, classID, 3);
    if (HuxData::Write(p) == 0) p->GetCurrentStream()->Write(value);
    p->PopLevel();
    if (p->error != 0) SetError(p->error);
    return p->error;
  }
  void Clear() override { value = 0; }
  HuxDataReadFunction GetReadFunction() const override { return Read; }
  static HuxData* Read(const char* name, HuxDataPersistence* p) {
    ++reads;
    // The object comes back even when reading failed, so the caller has to check its error and
    // delete it.
    return new TestValue(name, p);
  }
};
// This name and ID are the tag a stream carries, seen as "TestValue 3190" in the tree listings,
// and a read under another tag fails.
HUX_DEFINE_CLASS(TestValue, HuxData, 3190, "TestValue")
int TestValue::reads = 0;

// Another class, for names shared across classes.
class OtherValue : public TestValue {
  HUX_DECLARE_CLASS();

 public:
  using TestValue::TestValue;
};
// Has its own ID and name, while payload, constructors and Duplicate come from TestValue.
HUX_DEFINE_CLASS(OtherValue, TestValue, 3191, "OtherValue")

// A window that holds its data object as the destroyable rule says.
struct Shower {
  HuxData* data = nullptr;
  // Does nothing, because the tests look at observer rows and flags, not at notifications.
  static int32_t Update(void*, int32_t) { return 0; }
  void Show(HuxData* d) {
    data = d;
    d->AddObserver(this, Update, 3);
  }
  // Answers whether the data object was deleted.
  bool LetGo() {
    // The window's own row has to go first, since DeleteIfUnused spares an object that is still
    // observed.
    data->RemoveObserver(this, nullptr);
    bool deleted = HuxData::DeleteIfUnused(data);
    // Cleared in both cases, because the object may just have been deleted.
    data = nullptr;
    return deleted;
  }
};

// Brackets work inside a top-level window "Main" of class HuxWindow.
template <typename Work>
int32_t InWindow(HuxDataPersistence& p, uint16_t mode, Work work) {
  // The push is matched by a pop even when the directory cannot be opened; in that case work is
  // skipped and the returned error tells why.
  p.PushLevel("HuxWindow", 1007, 0);
  if (p.OpenObjectStream("Main", mode) == 0) work();
  p.PopLevel();
  return p.error;
}

constexpr uint16_t kRead = HUX_FILE_READ;
// The create flag lets a first write make HuxWindow and Main in an empty file system.
constexpr uint16_t kWrite = HUX_FILE_READ_WRITE | HUX_FILE_CREATE;

// ---------------------------------------------------------------- data objects

TEST(DataPersistence, ValueIsWrittenAsTaggedStreamInItsOwnersDirectoryAndReadBack) {
  FakeFileSystem fs;
  HuxDataPersistence p(&fs);
  TestValue total(41);
  total.SetStringID("Total");
  InWindow(p, kWrite, [&] { EXPECT_EQ(total.Write(&p), 0); });
  EXPECT_EQ(total.error, 0);
  // The value lies beside objectData in the window's directory, as a leaf tagged with its own
  // class, not as a directory of its own.
  EXPECT_EQ(fs.Tree(),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData\n"
            "    Total TestValue 3190\n");
  // The int32 is stored as four bytes, lowest first: 41 becomes 41, 0, 0, 0.
  EXPECT_EQ(fs.At("HuxWindow~Main~Total")->data, (std::vector<uint8_t>{41, 0, 0, 0}));
  // Write taught the persistence the class.
  EXPECT_EQ(p.GetDataReadFunction(0, "TestValue"), &TestValue::Read);
  EXPECT_EQ(p.dataClasses[0].classID, 3190);

  TestValue* read = nullptr;
  InWindow(p, kRead, [&] { read = static_cast<TestValue*>(TestValue::Read("Total", &p)); });
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->value, 41);
  EXPECT_STREQ(read->stringID, "Total");
  EXPECT_EQ(read->numberID, 0);
  delete read;
  // Balanced pushes and pops bring the level back to 0 and the current path back to the root.
  EXPECT_EQ(p.level, 0);
  EXPECT_EQ(fs.CurrentPath(), "~");
}

TEST(DataPersistence, MissingOrOtherClassStreamLeavesDefaultsWithError14) {
  FakeFileSystem fs;
  HuxDataPersistence p(&fs);
  // The name matches but the tag is another class's. The 9 in the data would show up in value if
  // the tag were ignored.
  fs.Add("", "Total", false, "OtherValue", 3191)->data = {9, 0, 0, 0};
  for (const char* name : {"Total", "Missing"}) {
    SCOPED_TRACE(name);
    TestValue read(name, &p);
    EXPECT_EQ(read.error, HUX_FILE_ERROR_OPEN);
    EXPECT_EQ(read.value, 0);
    // The requested name is kept even though nothing was read.
    EXPECT_STREQ(read.stringID, name);
  }
  TestValue orphan("Total", nullptr);
  EXPECT_EQ(orphan.error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(p.level, 0);
}

TEST(DataPersistence, ValuesInAStorageDataFileAtTheirExactPaths) {
  filetest::TempDirectory temp;
  std::string name = temp.Path("doc.vrn");
  {
    // The inner block ends this storage before the same file is opened again for reading, so the
    // second half sees only what Save put on disk.
    HuxStorage storage(name.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDataPersistence p(&storage);
    TestValue total(41);
    total.SetStringID("Total");
    HuxDataRecord values;
    values.SetStringID("Values");
    InWindow(p, kWrite, [&] {
      total.Write(&p);
      values.Write(&p);
    });
    EXPECT_EQ(total.error, 0);
    EXPECT_EQ(values.error, 0);
    HuxDirectoryElement* stream = storage.ResolvePath("~HuxWindow~Main~Total");
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->IsDirectory());
    EXPECT_STREQ(stream->stringID, "TestValue");
    EXPECT_EQ(stream->numberID, 3190);
    EXPECT_EQ(stream->length, 4);
    HuxDirectoryElement* record = storage.ResolvePath("~HuxWindow~Main~Values");
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->stringID, "HuxDataRecord");
    EXPECT_EQ(record->length, 0);
    EXPECT_EQ(storage.Save(0), 0);
  }
  HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
  HuxDataPersistence p(&storage);
  // A new persistence has not learned the class from a Write, so it must be registered before the
  // lookup by ID below.
  p.AddDataClass(TestValue::className, TestValue::classID, TestValue::Read);
  HuxData* read = nullptr;
  // Looks the function up by ID with no name; the fake file system test does it by name with ID 0.
  InWindow(p, kRead, [&] { read = p.GetDataReadFunction(3190, nullptr)("Total", &p); });
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(static_cast<TestValue*>(read)->value, 41);
  delete read;
  // Outside the window's directory there is no such stream.
  TestValue outside("Total", &p);
  EXPECT_EQ(outside.error, HUX_FILE_ERROR_OPEN);
}

// ---------------------------------------------------------------- record

TEST(DataRecord, Identity) {
  HuxDataRecord record;
  // Becomes the global dataManager if none exists, so it has to be deleted before the test ends: a
  // later test expects that global to be null.
  HuxDataManager* manager = new HuxDataManager;
  EXPECT_EQ(record.GetClassID(), 3117);
  EXPECT_STREQ(record.GetClassName(), "HuxDataRecord");
  EXPECT_EQ(manager->GetClassID(), 3118);
  EXPECT_STREQ(manager->GetClassName(), "HuxDataManager");
  // A manager is also a record (3117), but a record is not a manager (3118). Both share the bases
  // 3100 and 0, and 1001 is unrelated to either.
  const struct {
    int16_t id;
    bool record;
    bool manager;
  } cases[] = {{3118, false, true}, {3117, true, true}, {3100, true, true}, {0, true, true}, {1001, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(record.IsA(c.id), c.record) << c.id;
    EXPECT_EQ(manager->IsA(c.id), c.manager) << c.id;
  }
  delete manager;
}

TEST(DataRecord, AddPlacesMembersAndRefusesWhatWouldBreakAList) {
  HuxDataRecord record;
  // Members are allocated with new because the record deletes those it still holds when it ends.
  auto* a = new TestValue(1);
  auto* b = new TestValue(2);
  auto* c = new TestValue(3);
  EXPECT_EQ(record.Add(nullptr), nullptr);
  EXPECT_EQ(record.Add(a), a);
  EXPECT_EQ(record.Add(c), c);
  // The second argument is the member to insert before: a, c becomes a, b, c.
  EXPECT_EQ(record.Add(b, c), b);
  EXPECT_EQ(record.Add(a), a);  // already a member: stays where it is
  // A record cannot be its own member.
  EXPECT_EQ(record.Add(&record), nullptr);
  HuxDataRecord other;
  EXPECT_EQ(other.Add(b), nullptr);  // linked into the first record
  ASSERT_EQ(record.Count(), 3);
  EXPECT_EQ(record.GetAt(0), a);
  EXPECT_EQ(record.GetAt(1), b);
  EXPECT_EQ(record.GetAt(2), c);
  EXPECT_EQ(a->CountObservers(), 0);  // adding does not observe
}

// Finding a member by either ID adds the record as an observer, which is what keeps the member
// alive after a window lets go.
TEST(DataRecord, FoundMemberSurvivesTheDestroyableRule) {
  HuxDataRecord record;
  auto* total = new TestValue(5);
  total->SetStringID("Total");
  total->SetNumberID(12);
  record.Add(total);
  Shower window;
  window.Show(total);

  EXPECT_EQ(record.FindByStringID("Total"), total);
  // Asked twice on purpose: the second find must not add a second row for the record.
  EXPECT_EQ(record.FindByStringID("Total"), total);
  EXPECT_EQ(record.FindByStringID("Missing"), nullptr);
  EXPECT_EQ(record.FindByStringID(nullptr), nullptr);
  EXPECT_EQ(total->CountObservers(), 2);  // the window and the record, once
  // The record's row is still there, so the object is not deleted and stays a member.
  EXPECT_FALSE(window.LetGo());
  EXPECT_EQ(record.GetAt(0), total);

  auto* unseen = new TestValue(6);
  unseen->SetNumberID(13);
  record.Add(unseen);
  EXPECT_EQ(record.FindByNumberID(13), unseen);
  // Nobody else watches this member, so the single row was added by the find.
  EXPECT_EQ(unseen->CountObservers(), 1);
  EXPECT_EQ(record.FindByNumberID(99), nullptr);
}

TEST(DataRecord, FindInANestedRecordObservesTheMemberThatHeldIt) {
  HuxDataRecord outer;
  auto* inner = new HuxDataRecord;
  auto* deep = new TestValue(1);
  deep->SetStringID("Deep");
  inner->Add(deep);
  outer.Add(inner);
  EXPECT_EQ(outer.FindByStringID("Deep"), deep);
  // The search goes down into inner and leaves a chain: outer observes inner, and inner observes
  // deep. Outer gets no row on deep itself.
  EXPECT_EQ(inner->GetObserverFlags(&outer), 3);
  EXPECT_EQ(deep->GetObserverFlags(inner), 3);
  EXPECT_EQ(deep->GetObserverFlags(&outer), 0);
}

TEST(DataRecord, RemoveUnlinksAndDropsOnlyTheRecordsRow) {
  HuxDataRecord record;
  auto* a = new TestValue(1);
  auto* b = new TestValue(2);
  a->SetStringID("A");
  record.Add(a);
  record.Add(b);
  Shower window;
  window.Show(a);
  Shower other;
  other.Show(b);

  // Never observed by the record: unlinked, its observers unchanged.
  EXPECT_EQ(record.Remove(b), nullptr);
  EXPECT_EQ(record.Count(), 1);
  EXPECT_EQ(b->CountObservers(), 1);
  EXPECT_EQ(b->GetObserverFlags(&other), 3);
  EXPECT_EQ(record.Remove(b), nullptr);  // no longer a member
  EXPECT_EQ(record.Remove(nullptr), nullptr);

  // Called for its side effect: it adds the record's row next to the window's, giving two.
  record.FindByStringID("A");
  EXPECT_EQ(a->CountObservers(), 2);
  auto* c = new TestValue(3);
  record.Add(c);
  EXPECT_EQ(record.Remove(a), c);  // answers the member that followed
  // Only the record's row is dropped; the window goes on observing the object.
  EXPECT_EQ(a->CountObservers(), 1);
  EXPECT_EQ(a->GetObserverFlags(&window), 3);
  // Once removed, a and b no longer belong to the record, so the last window to let go deletes
  // them. The remaining member c goes with the record.
  EXPECT_TRUE(window.LetGo());
  EXPECT_TRUE(other.LetGo());
}

TEST(DataRecord, DuplicateCopiesEachMember) {
  auto* source = new HuxDataRecord;
  source->SetNumberID(4);
  auto* a = new TestValue(1);
  a->SetStringID("A");
  source->Add(a);
  source->Add(new TestValue(2));
  HuxData* copy = source->Duplicate();
  auto* record = static_cast<HuxDataRecord*>(copy);
  ASSERT_EQ(record->Count(), 2);
  EXPECT_NE(record->GetAt(0), a);
  EXPECT_EQ(static_cast<TestValue*>(record->GetAt(0))->value, 1);
  EXPECT_EQ(static_cast<TestValue*>(record->GetAt(1))->value, 2);
  // The copy takes over the number ID but not the string ID.
  EXPECT_STRNE(copy->stringID, source->stringID);
  EXPECT_EQ(copy->numberID, 4);
  // Each record deletes its own members, none twice.
  delete source;
  // Reading the copy after the source is gone shows that the members were duplicated, not shared.
  EXPECT_EQ(static_cast<TestValue*>(record->GetAt(0))->value, 1);
  delete copy;
}

TEST(DataRecord, StoredAsAnEmptyTaggedStream) {
  FakeFileSystem fs;
  HuxDataPersistence p(&fs);
  HuxDataRecord record;
  record.SetStringID("Values");
  record.Add(new TestValue(3));
  InWindow(p, kWrite, [&] { EXPECT_EQ(record.Write(&p), 0); });
  EXPECT_EQ(fs.Tree(),
            "HuxWindow/\n"
            "  Main/ HuxWindow 1007\n"
            "    objectData\n"
            "    Values HuxDataRecord 3117\n");
  EXPECT_TRUE(fs.At("HuxWindow~Main~Values")->data.empty());
  // Writing a record registers its class with the persistence, as writing a TestValue does.
  EXPECT_EQ(p.GetDataReadFunction(3117, nullptr), &HuxDataRecord::Read);

  HuxData* read = nullptr;
  InWindow(p, kRead, [&] { read = HuxDataRecord::Read("Values", &p); });
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(static_cast<HuxDataRecord*>(read)->Count(), 0);  // members are not stored
  delete read;
  // A failed read still yields a usable record that carries the error, and the level is popped.
  HuxDataRecord missing("Nothing", &p);
  EXPECT_EQ(missing.error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(p.level, 0);
}

// ---------------------------------------------------------------- manager

class DataManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter is static and would otherwise carry over from earlier tests.
    TestValue::reads = 0;
    p.AddDataClass(TestValue::className, TestValue::classID, TestValue::Read);
    // Puts a TestValue of 7 at the root, where GetData finds it without any window being open.
    fs.Add("", "Greeting", false, "TestValue", 3190)->data = {7, 0, 0, 0};
  }
  // The global may point at this fixture's persistence or at a test's local one, both of which are
  // about to end.
  void TearDown() override { i18nPersistence = nullptr; }
  // Declared before p, which holds its address, so it is built first and destroyed last.
  FakeFileSystem fs;
  HuxDataPersistence p{&fs};
};

TEST_F(DataManager, TheFirstManagerIsTheGlobalOneUntilItEnds) {
  ASSERT_EQ(dataManager, nullptr);
  auto* first = new HuxDataManager;
  auto* second = new HuxDataManager;
  EXPECT_EQ(dataManager, first);
  // Ending a manager that is not the global one leaves the global alone.
  delete second;
  EXPECT_EQ(dataManager, first);
  delete first;
  EXPECT_EQ(dataManager, nullptr);
}

TEST_F(DataManager, WithoutInternationalisationPersistenceNothingLoads) {
  HuxDataManager manager;
  // The class is registered and the stream exists, so the null answer is due to the unset global
  // alone.
  EXPECT_EQ(manager.GetData("Greeting", "TestValue"), nullptr);
  EXPECT_EQ(TestValue::reads, 0);
}

TEST_F(DataManager, LoadsOnceAndAnswersTheHeldObject) {
  i18nPersistence = &p;
  HuxDataManager manager;
  HuxData* first = manager.GetData("Greeting", "TestValue");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(static_cast<TestValue*>(first)->value, 7);
  // The second call finds the held member, so the pointer is the same and reads stays at 1.
  EXPECT_EQ(manager.GetData("Greeting", "TestValue"), first);
  EXPECT_EQ(TestValue::reads, 1);
  EXPECT_EQ(manager.Count(), 1);
  // The manager observes through its HuxDataRecord part, so the row is looked up with that
  // pointer.
  EXPECT_EQ(first->GetObserverFlags(static_cast<HuxDataRecord*>(&manager)), 3);
  EXPECT_EQ(first->CountObservers(), 1);

  // A user lets go of it, as on a change of language.
  Shower window;
  window.Show(first);
  EXPECT_FALSE(window.LetGo());
  // Remove unlinks the object and drops the manager's row without deleting it, which leaves the
  // delete below to the test.
  manager.Remove(first);
  EXPECT_EQ(first->CountObservers(), 0);
  delete first;
  EXPECT_EQ(manager.Count(), 0);
}

TEST_F(DataManager, FailedReadsAreDeletedAndNotHeld) {
  i18nPersistence = &p;
  HuxDataManager manager;
  EXPECT_EQ(manager.GetData("Missing", "TestValue"), nullptr);  // read, error 14
  // The missing name did reach Read; the failed object was then discarded instead of becoming a
  // member.
  EXPECT_EQ(TestValue::reads, 1);
  EXPECT_EQ(manager.GetData("Greeting", "UnknownClass"), nullptr);
  EXPECT_EQ(manager.GetData(nullptr, "TestValue"), nullptr);
  EXPECT_EQ(manager.GetData("Greeting", nullptr), nullptr);
  EXPECT_EQ(manager.Count(), 0);
}

TEST_F(DataManager, LoadsFromTheInternationalisationStorage) {
  filetest::TempDirectory temp;
  std::string name = temp.Path("i18n.vrn");
  {
    HuxStorage storage(name.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDataPersistence writer(&storage);
    TestValue greeting(8);
    greeting.SetStringID("Greeting");
    // Written without InWindow, so the stream lies at the root.
    EXPECT_EQ(greeting.Write(&writer), 0);
    ASSERT_EQ(storage.Save(0), 0);
  }
  HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
  HuxDataPersistence reader(&storage);
  reader.AddDataClass(TestValue::className, TestValue::classID, TestValue::Read);
  HuxDataManager manager;
  EXPECT_EQ(manager.GetData("Greeting", "TestValue"), nullptr);  // no persistence yet
  // The earlier miss is not remembered: the same manager loads the object once the global is set.
  i18nPersistence = &reader;
  HuxData* greeting = manager.GetData("Greeting", "TestValue");
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(static_cast<TestValue*>(greeting)->value, 8);
  EXPECT_EQ(manager.GetData("Greeting", "TestValue"), greeting);
  EXPECT_EQ(TestValue::reads, 1);
}

TEST_F(DataManager, AMemberOfAnotherClassIsNotAnsweredForTheName) {
  i18nPersistence = &p;
  HuxDataManager manager;
  auto* other = new OtherValue(1);
  other->SetStringID("Greeting");
  manager.Add(other);
  // The name alone is not enough for a match. The held member has another class, so a second
  // "Greeting" is loaded beside it.
  HuxData* loaded = manager.GetData("Greeting", "TestValue");
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded, other);
  EXPECT_STREQ(loaded->GetClassName(), "TestValue");
  // OtherValue is not registered with p, so this answer can only come from the members already
  // held.
  EXPECT_EQ(manager.GetData("Greeting", "OtherValue"), other);
  EXPECT_EQ(manager.Count(), 2);
}

}  // namespace
