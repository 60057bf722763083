// The designer persistence's derived-class map: names resolved through it,
// bound once, kept in the storage and loaded from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_store_support.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxChartStub.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxWindow.hpp"

namespace {

using storagetest::ReadStream;
using storagetest::WriteStream;
using Record = std::pair<std::string, std::string>;  // derived name, base name

class DerivedMap : public designerstore::StoreTest {
 protected:
  std::unique_ptr<HuxDesignerPersistence> NewPersistence(HuxDesignerStorage& storage) const {
    return std::make_unique<HuxDesignerPersistence>(&storage, designerDataTable, designerObjectTable);
  }
};

// The map in memory, in list order.
std::vector<Record> Records(const HuxDesignerPersistence& persistence) {
  std::vector<Record> records;
  if (persistence.derivedList == nullptr) return records;
  for (const HuxDerivedElement* e = persistence.derivedList->First(); e != nullptr; e = e->Next())
    records.emplace_back(e->derivedName, e->baseName);
  return records;
}

// A record's stream as the map writes it: the base name as a string, then 0.
std::string RecordBytes(const std::string& base) {
  return storagetest::VrnBuilder().Text(base).I32(0).bytes;
}

TEST_F(DerivedMap, WithoutAMapEveryNameAnswersItself) {
  auto storage = NewStorage();
  for (bool emptyDirectory : {false, true}) {
    SCOPED_TRACE(emptyDirectory ? "an empty map directory" : "no map directory");
    if (emptyDirectory) {
      ASSERT_EQ(storage->MakeDirectory("~HuxDerivedObject", nullptr, 0), 0);
    }
    auto persistence = NewPersistence(*storage);
    EXPECT_EQ(persistence->derivedList, nullptr);
    EXPECT_FALSE(persistence->LoadDerivedList());
    const char* name = "MyWindow";
    EXPECT_EQ(persistence->ResolveClassName(name), name);
    EXPECT_EQ(persistence->ResolveClassName(nullptr), nullptr);
    EXPECT_EQ(persistence->FindDerivedBase(name), nullptr);
    EXPECT_EQ(persistence->GetObjectReadFunction(0, "HuxWindow"), DesignerWindow::Read);
    EXPECT_EQ(persistence->GetObjectReadFunction(0, name), nullptr);
    // Saving an empty map writes nothing.
    persistence->SaveDerivedList();
    EXPECT_EQ(designerstore::TreeUnder(*storage, "~HuxDerivedObject~").size(), 0u);
  }
}

TEST_F(DerivedMap, AChainOfDerivedNamesLeadsToTheFrameworkClass) {
  {
    auto storage = NewStorage("doc.vrn");
    auto persistence = NewPersistence(*storage);
    EXPECT_TRUE(persistence->AddDerivedName("MyWindow", "HuxWindow"));
    EXPECT_TRUE(persistence->AddDerivedName("MyDialog", "MyWindow"));
    EXPECT_STREQ(persistence->ResolveClassName("MyDialog"), "HuxWindow");
    EXPECT_STREQ(persistence->ResolveClassName("MyWindow"), "HuxWindow");
    EXPECT_STREQ(persistence->ResolveClassName("HuxButton"), "HuxButton");
    EXPECT_EQ(persistence->GetObjectReadFunction(0, "MyDialog"), DesignerWindow::Read);
    EXPECT_EQ(persistence->GetObjectReadFunction(3500, "MyDialog"), DesignerWindow::Read);
    EXPECT_STREQ(persistence->FindDerivedBase("MyDialog"), "MyWindow");
    // The map is written at once, in the layout other tools read.
    EXPECT_EQ(designerstore::TreeUnder(*storage, "~HuxDerivedObject"),
              (std::vector<std::string>{"~HuxDerivedObject/", "~HuxDerivedObject~MyWindow", "~HuxDerivedObject~MyDialog"}));
    EXPECT_EQ(ReadStream(*storage, "~HuxDerivedObject~MyDialog"), RecordBytes("MyWindow"));
    EXPECT_EQ(ReadStream(*storage, "~HuxDerivedObject~MyWindow"), RecordBytes("HuxWindow"));
    EXPECT_EQ(storage->Save(0), 0);
  }
  // Records added in the other order resolve the same once loaded.
  auto reopened = Reopen("doc.vrn");
  auto persistence = NewPersistence(*reopened);
  EXPECT_EQ(Records(*persistence), (std::vector<Record>{{"MyWindow", "HuxWindow"}, {"MyDialog", "MyWindow"}}));
  EXPECT_EQ(persistence->GetObjectReadFunction(0, "MyDialog"), DesignerWindow::Read);
  EXPECT_EQ(designerstore::Here(*reopened), "~HuxDerivedObject");
}

TEST_F(DerivedMap, ACycleEndsAfterAsManyStepsAsThereAreRecords) {
  struct Case {
    const char* name;
    std::vector<Record> records;
    const char* asked;
    const char* answer;  // the name reached at the last step
  };
  const Case cases[] = {
      {"two", {{"A", "B"}, {"B", "A"}}, "A", "A"},
      {"two, from the other", {{"A", "B"}, {"B", "A"}}, "B", "B"},
      {"itself", {{"A", "A"}}, "A", "A"},
      {"three", {{"A", "B"}, {"B", "C"}, {"C", "A"}}, "B", "B"},
      {"a cycle beside a chain", {{"A", "B"}, {"B", "A"}, {"MyWindow", "HuxWindow"}}, "A", "B"},
      {"the chain beside it", {{"A", "B"}, {"B", "A"}, {"MyWindow", "HuxWindow"}}, "MyWindow", "HuxWindow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto storage = NewStorage(std::string(c.name) + ".vrn");
    auto persistence = NewPersistence(*storage);
    for (const Record& r : c.records) EXPECT_TRUE(persistence->AddDerivedName(r.first.c_str(), r.second.c_str()));
    EXPECT_STREQ(persistence->ResolveClassName(c.asked), c.answer);
    // The same from a map loaded from the storage.
    auto loaded = NewPersistence(*storage);
    EXPECT_STREQ(loaded->ResolveClassName(c.asked), c.answer);
  }
}

TEST_F(DerivedMap, ADerivedNameIsBoundOnceInMemoryAndOnDisk) {
  struct Case {
    const char* name;
    const char* secondBase;
  };
  const Case cases[] = {{"the same base", "HuxWindow"}, {"another base", "HuxDialogWindow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto storage = NewStorage(std::string(c.name) + ".vrn");
    auto persistence = NewPersistence(*storage);
    EXPECT_TRUE(persistence->AddDerivedName("MyWindow", "HuxWindow"));
    EXPECT_FALSE(persistence->AddDerivedName("MyWindow", c.secondBase));
    EXPECT_EQ(Records(*persistence), (std::vector<Record>{{"MyWindow", "HuxWindow"}}));
    EXPECT_EQ(ReadStream(*storage, "~HuxDerivedObject~MyWindow"), RecordBytes("HuxWindow"));
    // A document opened again binds its names again: nothing is added.
    auto again = NewPersistence(*storage);
    for (const Record& r : Records(*again)) EXPECT_FALSE(persistence->AddDerivedName(r.first.c_str(), r.second.c_str()));
    EXPECT_EQ(Records(*persistence), Records(*again));
  }
}

TEST_F(DerivedMap, NamesAreOneToSixtyThreeCharactersOfOneEntry) {
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {"MyWindow", true}, {"a", true}, {std::string(63, 'x'), true}, {std::string(64, 'x'), false},
      {"", false},        {".", false}, {"..", false},               {"a~b", false},
      {"~", false},       {"~MyWindow", false}, {"...", true},       {"a.b", true},
      {"*", true},        {"My Window", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.name + "\"");
    EXPECT_EQ(HuxDesignerPersistence::IsDerivedNameValid(c.name.c_str()), c.valid);
    auto storage = NewStorage("names.vrn");
    auto persistence = NewPersistence(*storage);
    EXPECT_EQ(persistence->AddDerivedName(c.name.c_str(), "HuxWindow"), c.valid);
    EXPECT_EQ(Records(*persistence).size(), c.valid ? 1u : 0u);
    EXPECT_EQ(designerstore::TreeUnder(*storage, "~HuxDerivedObject~").size(), c.valid ? 1u : 0u);
    if (c.valid) {
      EXPECT_STREQ(persistence->ResolveClassName(c.name.c_str()), "HuxWindow");
    }
  }
  EXPECT_FALSE(HuxDesignerPersistence::IsDerivedNameValid(nullptr));
}

TEST_F(DerivedMap, BaseNamesAndAskedNamesTooLongForTheBufferAreNeverCut) {
  auto storage = NewStorage();
  auto persistence = NewPersistence(*storage);
  const std::string base63(63, 'b');
  const std::string base64(64, 'b');
  EXPECT_TRUE(persistence->AddDerivedName("Fits", base63.c_str()));
  EXPECT_FALSE(persistence->AddDerivedName("TooLong", base64.c_str()));
  EXPECT_FALSE(persistence->AddDerivedName("Empty", ""));
  EXPECT_FALSE(persistence->AddDerivedName("Null", nullptr));
  EXPECT_FALSE(persistence->AddDerivedName(nullptr, "HuxWindow"));
  EXPECT_EQ(persistence->ResolveClassName("Fits"), base63);
  EXPECT_EQ(NewPersistence(*storage)->ResolveClassName("Fits"), base63);
  // A name longer than any record's is none of them: it resolves to itself,
  // even where its first 63 characters are a derived name.
  const std::string fits63(63, 'F');
  EXPECT_TRUE(persistence->AddDerivedName(fits63.c_str(), "HuxWindow"));
  for (const std::string& asked : {fits63 + "G", std::string(2000, 'F')}) {
    SCOPED_TRACE(asked.size());
    EXPECT_EQ(persistence->ResolveClassName(asked.c_str()), asked);
    EXPECT_EQ(persistence->GetObjectReadFunction(0, asked.c_str()), nullptr);
  }
  EXPECT_STREQ(persistence->ResolveClassName(fits63.c_str()), "HuxWindow");
}

TEST_F(DerivedMap, RecordsThatBreakTheRuleAreNotLoaded) {
  auto storage = NewStorage();
  ASSERT_EQ(storage->MakeDirectory("~HuxDerivedObject", nullptr, 0), 0);
  const std::vector<std::pair<std::string, std::string>> streams = {
      {"First", RecordBytes("HuxWindow")},
      {std::string(64, 'L'), RecordBytes("HuxWindow")},          // a name too long
      {"LongBase", RecordBytes(std::string(64, 'b'))},           // a base too long
      {"EmptyBase", RecordBytes("")},
      {"NoStream", ""},                                          // nothing in it
      {"Cut", storagetest::VrnBuilder().Text("HuxWindow").bytes},  // no integer after the base
      {"Last", RecordBytes("HuxButton")},
  };
  for (const auto& s : streams) ASSERT_TRUE(WriteStream(*storage, "~HuxDerivedObject~" + s.first, s.second));
  ASSERT_EQ(storage->MakeDirectory("~HuxDerivedObject~Directory", "HuxWindow", 1007), 0);
  auto persistence = NewPersistence(*storage);
  EXPECT_EQ(Records(*persistence), (std::vector<Record>{{"First", "HuxWindow"}, {"Last", "HuxButton"}}));
  EXPECT_STREQ(persistence->ResolveClassName("LongBase"), "LongBase");
  EXPECT_STREQ(persistence->ResolveClassName("Directory"), "Directory");
  // Loading again replaces the map rather than adding to it.
  EXPECT_TRUE(persistence->LoadDerivedList());
  EXPECT_EQ(Records(*persistence).size(), 2u);
}

// Readers of the designer's own kind for a test's table: each reads the
// framework object, as a twin's reader would read its twin.
HuxElement* OwnButtonReader(const char* name, HuxObjectPersistence* persistence) {
  return HuxButton::Read(name, persistence);
}
HuxData* OwnStringReader(const char* name, HuxDataPersistence* persistence) {
  return HuxStringData::Read(name, persistence);
}
HuxElement* OtherButtonReader(const char* name, HuxObjectPersistence* persistence) {
  return HuxButton::Read(name, persistence);
}

const HuxReadFunctionStruct kOwnObjectRows[] = {
    {2, "HuxButton", OwnButtonReader},
    {1007, "HuxWindow", HuxWindow::Read},
    {},
};
const HuxReadFunctionStruct kOwnDataRows[] = {
    {3105, "HuxStringData", OwnStringReader},
    {},
};

using DesignerReaders = DerivedMap;

// A framework object registers its class with its own reader as it is
// written; the rows that lead to the designer's readers stay.
TEST_F(DesignerReaders, WritingAFrameworkObjectKeepsTheDesignersReaders) {
  auto storage = NewStorage();
  HuxDesignerPersistence persistence(storage.get(), kOwnDataRows, kOwnObjectRows);
  HuxWindow window(0, 0, 20, 5);
  window.SetStringID("Main");
  auto* button = new HuxButton(1, 1, 8, 1, "OK", nullptr, HuxButton::kNative);
  button->SetStringID("OK");
  window.Add(button);
  ASSERT_EQ(window.Write(&persistence), 0);
  EXPECT_EQ(persistence.GetObjectReadFunction(0, "HuxButton"), OwnButtonReader);
  EXPECT_EQ(persistence.GetObjectReadFunction(0, "HuxWindow"), HuxWindow::Read);
  HuxStringData text("words");
  text.SetStringID("Words");
  ASSERT_EQ(text.Write(&persistence), 0);
  EXPECT_EQ(persistence.GetDataReadFunction(0, "HuxStringData"), OwnStringReader);
  // A class no row names yet gets the framework's reader as before.
  EXPECT_EQ(persistence.GetObjectReadFunction(0, "HuxBorder"), nullptr);
  persistence.AddObjectClass("HuxBorder", 1, HuxBorder::Read);
  EXPECT_EQ(persistence.GetObjectReadFunction(0, "HuxBorder"), HuxBorder::Read);
}

// Which add takes the row's place: a designer's reader over the framework's
// and over another designer's; never the framework's or none over a
// designer's.
TEST_F(DesignerReaders, OnlyADesignersReaderReplacesADesignersReader) {
  struct Case {
    const char* name;
    HuxObjectReadFunction added;
    HuxObjectReadFunction button;  // the HuxButton row afterwards
  };
  const Case cases[] = {
      {"the framework's", HuxButton::Read, OwnButtonReader},
      {"none", nullptr, OwnButtonReader},
      {"another of the designer's", OtherButtonReader, OtherButtonReader},
  };
  auto storage = NewStorage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HuxDesignerPersistence persistence(storage.get(), nullptr, kOwnObjectRows);
    persistence.AddObjectClass("HuxButton", 2, c.added);
    persistence.AddObjectClass("HuxWindow", 1007, c.added);
    EXPECT_EQ(persistence.GetObjectReadFunction(0, "HuxButton"), c.button);
    // The HuxWindow row holds the framework's reader: any add replaces it.
    EXPECT_EQ(persistence.GetObjectReadFunction(0, "HuxWindow"), c.added);
  }
  for (HuxObjectReadFunction framework : {HuxButton::Read, HuxWindowObject::Read, HuxChart::Read})
    EXPECT_TRUE(HuxDesignerPersistence::IsFrameworkReader(framework));
  for (HuxObjectReadFunction own : {OwnButtonReader, DesignerWindow::Read, DesignerWindowObject::Read})
    EXPECT_FALSE(HuxDesignerPersistence::IsFrameworkReader(own));
}

// The designer's own tables: a designed window holding a plain window
// object is written, and read back, the object as the designed twin.
TEST_F(DesignerReaders, ADesignedWindowHoldingAPlainObjectReadsBackDesigned) {
  auto storage = NewStorage();
  auto persistence = NewPersistence(*storage);
  DesignerWindow window(0, 0, 20, 5);
  window.SetStringID("Main");
  auto* plain = new HuxWindowObject(1, 1, 5, 1);
  plain->SetStringID("Plain");
  window.Add(plain);
  ASSERT_EQ(storage->MakeDirectory("~HuxWindow", nullptr, 0), 0);
  ASSERT_EQ(storage->ChangeDirectory("~HuxWindow", nullptr, 0), 0);
  ASSERT_EQ(window.Write(persistence.get()), 0);
  EXPECT_EQ(persistence->GetObjectReadFunction(0, "HuxWindowObject"), DesignerWindowObject::Read);
  ASSERT_EQ(storage->ChangeDirectory("~HuxWindow", nullptr, 0), 0);
  HuxPersistenceLevel level(persistence.get(), "HuxWindow", 0, 2);
  std::unique_ptr<HuxElement> read(DesignerWindow::Read("Main", persistence.get()));
  auto* readWindow = dynamic_cast<HuxWindow*>(read.get());
  ASSERT_NE(readWindow, nullptr);
  HuxWindowObject* object = readWindow->FindByStringID("Plain");
  ASSERT_NE(object, nullptr);
  EXPECT_NE(dynamic_cast<DesignerWindowObject*>(object), nullptr);
}

}  // namespace
