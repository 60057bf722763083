// The stored window: its record byte for byte, the objects it holds written
// support objects first and read back into the right lists, its compare
// function by name, and what a damaged record or a strange entry leaves.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using objecttest::StoredFields;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

int ByNumber(HuxElement* a, HuxElement* b) { return a->numberID - b->numberID; }

std::vector<std::string> writeOrder;

// A window object that notes when it is written.
class NotedObject : public HuxWindowObject {
 public:
  explicit NotedObject(const char* name, uint8_t support = 0) : HuxWindowObject(0, 0, 1, 1) {
    SetStringID(name);
    supportObject = support;
  }
  int32_t Write(HuxObjectPersistence* persistence) override {
    writeOrder.push_back(stringID);
    return HuxWindowObject::Write(persistence);
  }
};

std::vector<std::string> Names(const HuxList& list) {
  std::vector<std::string> names;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) names.push_back(e->stringID);
  return names;
}

class WindowRecord : public objecttest::ObjectTest {
 protected:
  void SetUp() override { writeOrder.clear(); }

  std::unique_ptr<HuxWindow> Read(const char* name) {
    std::unique_ptr<HuxWindow> read(static_cast<HuxWindow*>(HuxWindow::Read(name, &stored.persistence())));
    EXPECT_EQ(stored.persistence().level, 0);
    return read;
  }

  // The object record of a plain window object of one cell at 0, 0 named so.
  static VrnBuilder ObjectRecord(uint16_t flags = 0x0480, int16_t number = 0) {
    return ObjectRecordAt({0, 0, 0, 0}, flags, number);
  }
  // The same with its region's left, top, right and bottom.
  static VrnBuilder ObjectRecordAt(const std::array<int32_t, 4>& edges, uint16_t flags = 0x0480,
                                   int16_t number = 0) {
    VrnBuilder record;
    record.U16(static_cast<uint16_t>(number)).I32(edges[0]).I32(edges[1]).I32(edges[2]).I32(edges[3]);
    record.U16(flags).U16(0);
    return record.Text("").Text("").Text("").U16(0).U16(0).Text("").Text("").Text("").Text("");
  }

  StoredObjects stored;
};

TEST_F(WindowRecord, FollowsTheObjectRecordByteForByte) {
  stored.persistence().AddCompareFunction("byNumber", ByNumber);
  HuxWindow window(0, 0, 1, 1);
  window.SetStringID("win");
  window.clientRegion.right = 39;
  window.clientRegion.bottom = 9;
  window.locked = window.modal = window.plainHotKeys = 1;
  window.moveable = 0;
  window.selectionType = 2;
  window.compareFunction = ByNumber;
  ASSERT_EQ(stored.Write(window), 0);
  VrnBuilder expected = ObjectRecord();
  // destroyable, locked, sizeable, modal, plain hot keys
  expected.I32(40).I32(10).U16(0x0001 | 0x0002 | 0x0020 | 0x0080 | 0x0100).U16(2).Text("").Text("byNumber");
  EXPECT_EQ(stored.Bytes("~HuxWindow~win~objectData"), expected.bytes);
  EXPECT_EQ(stored.Bytes("~HuxWindow~win~compareFunction"), VrnBuilder().Text("byNumber").bytes);
}

TEST_F(WindowRecord, ClientSizeIsStoredInTheWindowsCoordinates) {
  HuxWindow window(0, 0, 1, 1);
  window.SetStringID("win");
  window.clientRegion.coordinateType = 2;
  window.clientRegion.right = 8 * 5 - 1;    // 5 cells of 8 pixels
  window.clientRegion.bottom = 20 * 3 - 1;  // 3 cells of 20 pixels
  ASSERT_EQ(stored.Write(window), 0);
  std::string bytes = stored.Bytes("~HuxWindow~win~objectData").value_or("");
  size_t objectLength = ObjectRecord().bytes.size();
  ASSERT_GE(bytes.size(), objectLength + 8);
  EXPECT_EQ(bytes.substr(objectLength, 8), VrnBuilder().I32(5).I32(3).bytes);
  EXPECT_FALSE(stored.Bytes("~HuxWindow~win~compareFunction").has_value()) << "no entry without a function";
}

TEST_F(WindowRecord, WritesSupportObjectsFirstAndReadsEachIntoItsList) {
  HuxWindow window(0, 0, 30, 10);
  window.SetStringID("win");
  window.Add(new NotedObject("first"));
  window.Add(new NotedObject("frame", 1));
  window.Add(new NotedObject("second"));
  window.Add(new NotedObject("title", 1));
  ASSERT_EQ(stored.Write(window), 0);
  EXPECT_EQ(writeOrder, (std::vector<std::string>{"frame", "title", "first", "second"}));
  EXPECT_TRUE(stored.Bytes("~HuxWindow~win~first~objectData").has_value());

  stored.SaveAndReopen();
  stored.persistence().AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, HuxWindowObject::Read);
  auto read = Read("win");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(Names(read->supportObjects), (std::vector<std::string>{"frame", "title"}));
  EXPECT_EQ(Names(*read), (std::vector<std::string>{"first", "second"}));
  for (HuxList* list : {&read->supportObjects, static_cast<HuxList*>(read.get())})
    for (HuxElement* e = list->first; e != nullptr; e = e->next)
      EXPECT_EQ(static_cast<HuxWindowObject*>(e)->parent, read.get()) << e->stringID;
}

TEST_F(WindowRecord, NestedWindowsComeBackWithTheirOwnObjects) {
  HuxWindow window(0, 0, 30, 10);
  window.SetStringID("win");
  auto* dialog = new HuxWindow(1, 1, 10, 5);
  dialog->SetStringID("dialog");
  dialog->sizeable = 0;
  dialog->Add(new NotedObject("ok"));
  window.Add(dialog);
  ASSERT_EQ(stored.Write(window), 0);
  stored.SaveAndReopen();
  stored.persistence().AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, HuxWindowObject::Read);
  stored.persistence().AddObjectClass(HuxWindow::className, HuxWindow::classID, HuxWindow::Read);
  auto read = Read("win");
  ASSERT_NE(read, nullptr);
  auto* readDialog = dynamic_cast<HuxWindow*>(read->FindByStringID("dialog"));
  ASSERT_NE(readDialog, nullptr);
  EXPECT_EQ(StoredFields(*readDialog), StoredFields(*dialog));
  EXPECT_EQ(readDialog->sizeable, 0);
  EXPECT_EQ(Names(*readDialog), std::vector<std::string>{"ok"});
}

// The reading persistence decides: a name it does not know gives no function.
TEST_F(WindowRecord, CompareFunctionComesBackByName) {
  struct Case {
    bool readerKnowsIt;
    HuxCompareFunction expected;
  };
  for (const Case& c : {Case{true, ByNumber}, Case{false, nullptr}}) {
    StoredObjects files;
    files.persistence().AddCompareFunction("byNumber", ByNumber);
    HuxWindow window(0, 0, 1, 1);
    window.SetStringID("sorted");
    window.compareFunction = ByNumber;
    ASSERT_EQ(files.Write(window), 0);
    files.SaveAndReopen();
    if (c.readerKnowsIt) files.persistence().AddCompareFunction("byNumber", ByNumber);
    std::unique_ptr<HuxElement> read(HuxWindow::Read("sorted", &files.persistence()));
    EXPECT_EQ(static_cast<HuxWindow*>(read.get())->compareFunction, c.expected) << c.readerKnowsIt;
  }
}

// A read function that answers nothing, or something that is no window
// object, costs the window nothing: the entry is skipped (and what was made
// deleted, which the leak check sees).
HuxElement* ReadsNothing(const char*, HuxObjectPersistence*) { return nullptr; }
HuxElement* ReadsAPlainElement(const char*, HuxObjectPersistence*) { return new HuxElement(); }

TEST_F(WindowRecord, SkipsEntriesThatGiveNoWindowObject) {
  HuxWindow window(0, 0, 30, 10);
  window.SetStringID("win");
  window.Add(new NotedObject("child"));
  ASSERT_EQ(stored.Write(window), 0);
  stored.SaveAndReopen();
  for (HuxObjectReadFunction readFunction : {&ReadsNothing, &ReadsAPlainElement}) {
    stored.persistence().AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, readFunction);
    auto read = Read("win");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->first, nullptr);
    EXPECT_EQ(read->supportObjects.first, nullptr);
  }
}

// The window's own fields are set only from a whole record: one cut short
// leaves every one of them as the plain constructor makes it.
TEST_F(WindowRecord, WindowRecordCutShortKeepsThePlainDefaults) {
  HuxWindow window(0, 0, 1, 1);
  window.SetStringID("win");
  window.destroyable = window.moveable = window.sizeable = 0;
  window.locked = window.modal = 1;
  window.selectionType = 1;
  ASSERT_EQ(stored.Write(window), 0);
  VrnBuilder cut = ObjectRecord();
  cut.I32(40).I32(10).U16(0x0082);  // the selection and the names are missing
  stored.PutRecord("HuxWindow~win", cut.bytes);
  stored.SaveAndReopen();
  auto read = Read("win");
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  HuxWindow plain(0, 0, 1, 1);
  for (auto field : {&HuxWindow::destroyable, &HuxWindow::locked, &HuxWindow::maximized, &HuxWindow::minimized,
                     &HuxWindow::modal, &HuxWindow::moveable, &HuxWindow::plainHotKeys, &HuxWindow::sizeable,
                     &HuxWindow::temporary})
    EXPECT_EQ((*read).*field, plain.*field);
  EXPECT_EQ(read->selectionType, 0);
  EXPECT_EQ(read->clientRegion, plain.clientRegion);
}

// A size or a region that no region can hold (only a damaged file has one:
// the client area's edge is the size less one, its extent right - left) is
// refused with 16, and the window holds nothing; the widest that fit are
// read.
TEST_F(WindowRecord, SizesAndRegionsBeyondTheNumbersAreRefused) {
  constexpr int32_t kMin = INT32_MIN;
  constexpr int32_t kMax = INT32_MAX;
  const struct {
    const char* name;
    std::array<int32_t, 4> edges;  // left, top, right, bottom
    int32_t width;
    int32_t height;
    bool refused;
  } cases[] = {
      {"the least width", {0, 0, 0, 0}, kMin, 10, true},
      {"the least height", {0, 0, 0, 0}, 40, kMin, true},
      {"the least left edge", {kMin, 0, 0, 0}, 40, 10, true},
      {"the least top edge", {0, kMin, 0, 0}, 40, 10, true},
      {"a width past the greatest", {-1, 0, kMax - 1, 0}, 40, 10, true},
      {"an extent below the least", {kMax, 0, -2, 0}, 40, 10, true},
      {"an extent of the least number", {0, 0, kMin, 0}, 40, 10, true},
      {"the widest region", {kMin, kMin, -2, -2}, 40, 10, false},
      {"the least width that fits", {0, 0, 0, 0}, kMin + 1, kMax, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoredObjects fresh;
    HuxWindow window(0, 0, 1, 1);
    window.SetStringID("win");
    window.Add(new NotedObject("child"));
    ASSERT_EQ(fresh.Write(window), 0);
    VrnBuilder record = ObjectRecordAt(c.edges);
    record.I32(c.width).I32(c.height).U16(0x0031).U16(0).Text("").Text("");
    fresh.PutRecord("HuxWindow~win", record.bytes);
    fresh.SaveAndReopen();
    fresh.persistence().AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, HuxWindowObject::Read);
    std::unique_ptr<HuxWindow> read(static_cast<HuxWindow*>(HuxWindow::Read("win", &fresh.persistence())));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(fresh.persistence().level, 0);
    if (c.refused) {
      EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
      EXPECT_EQ(read->first, nullptr);
      continue;
    }
    EXPECT_EQ(read->error, 0);
    EXPECT_EQ(read->clientRegion.right, c.width - 1);
    EXPECT_EQ(read->clientRegion.bottom, c.height - 1);
    EXPECT_NE(read->first, nullptr);
  }
}

}  // namespace
