// The document's application data: the pairs a new document starts with,
// setting, replacing and looking up pairs, its paths, and writing it into a
// document and reading it back through the designer's data table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_store_support.hpp"

namespace {

using Data = DesignerApplicationData;

// name=value, or name alone for a pair without value, in order.
std::vector<std::string> Pairs(const Data& data) {
  std::vector<std::string> listed;
  // A null value prints as the bare name and an empty string as the name with "=", so the lists
  // below tell the two apart: INCLUDES has no value, INCLUDES= has an empty one.
  for (const Data::Pair& pair : data.pairs) listed.push_back(pair.value ? pair.name + "=" + *pair.value : pair.name);
  return listed;
}

TEST(DesignerApplicationData, ANewDocumentStartsWithItsNamesAndTheOtherPairsEmpty) {
  Data data("MyApp", "C:\\APPS", "MyApp.vrn");
  EXPECT_EQ(Pairs(data), std::vector<std::string>({"BASENAME=MyApp", "DIRECTORY=C:\\APPS", "DATAFILES=MyApp.vrn",
                                                   "PERSIST_NAME=UserPersist", "INCLUDES", "WINDOWS",
                                                   "HELPOBJECT"}));
  EXPECT_STREQ(data.stringID, "SourceCode");
  EXPECT_EQ(data.GetClassID(), 4600);
  EXPECT_STREQ(data.GetClassName(), "ApplicationData");
  // LookupPair answers null both for a pair without value and for a name that is not there. Only
  // the list of pairs above shows that INCLUDES exists and NOT_THERE does not.
  EXPECT_EQ(data.LookupPair("INCLUDES"), nullptr);
  EXPECT_EQ(data.LookupPair("NOT_THERE"), nullptr);
}

TEST(DesignerApplicationData, PairsAreSetReplacedAndLookedUpByTheirExactNames) {
  struct Case {
    const char* what;
    // True sends the case through ReplacePair, which changes only a pair that exists; false
    // through SetPair, which appends a missing name.
    bool replaceOnly;
    const char* name;
    const char* value;
    std::vector<std::string> pairs;
  } cases[] = {
      {"a new name is appended", false, "EXTRA", "x", {"BASENAME=b", "WINDOWS", "EXTRA=x"}},
      {"an existing one gets the value", false, "WINDOWS", "Main About", {"BASENAME=b", "WINDOWS=Main About"}},
      {"a null value is none", false, "BASENAME", nullptr, {"BASENAME", "WINDOWS"}},
      {"names differ by case", false, "windows", "w", {"BASENAME=b", "WINDOWS", "windows=w"}},
      {"replacing a missing name does nothing", true, "EXTRA", "x", {"BASENAME=b", "WINDOWS"}},
      {"replacing an existing one", true, "BASENAME", "c", {"BASENAME=c", "WINDOWS"}},
      {"replacing with none", true, "BASENAME", nullptr, {"BASENAME", "WINDOWS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data data("", "", "");
    // The row with a null name ends the table, while a null value beside a name is a pair without
    // value. SetPairs drops what the constructor put in, so each case starts from exactly these
    // two pairs.
    const Data::PairText table[] = {{"BASENAME", "b"}, {"WINDOWS", nullptr}, {nullptr, nullptr}};
    data.SetPairs(table);
    if (c.replaceOnly)
      data.ReplacePair(c.name, c.value);
    else
      data.SetPair(c.name, c.value);
    EXPECT_EQ(Pairs(data), c.pairs);
    const char* found = data.LookupPair(c.name);
    // After SetPair the name is in the list in each case. After ReplacePair it is there only if
    // the table had it, and BASENAME is the only such name among the replacing cases; one that
    // replaces WINDOWS would need this condition widened. For EXTRA it is false, so "(none)" is
    // expected although the case has the value "x".
    const bool listed = c.replaceOnly ? std::string(c.name) == "BASENAME" : true;
    EXPECT_EQ(found != nullptr ? std::string(found) : "(none)",
              listed && c.value != nullptr ? std::string(c.value) : "(none)");
  }
}

TEST(DesignerApplicationData, ItsPathIsUnderTheClassDirectory) {
  Data data("a", "b", "c");
  for (const auto& [code, path] : {std::pair<int32_t, const char*>{D_GET_PATH, "~ApplicationData~SourceCode"},
                                   std::pair<int32_t, const char*>{D_GET_PARENT_PATH, "~ApplicationData"}}) {
    // The old text shows that the path overwrites the buffer rather than being appended to it.
    char buffer[DesignerControl::kPathSize] = "old";
    HuxEventStruct event(code, 0);
    event.SetPayloadPointer(buffer);
    EXPECT_EQ(data.HandleEvent(event), code);
    EXPECT_STREQ(buffer, path);
  }
  // The caller owns the duplicate. It keeps the stringID, but its pairs have to be set anew.
  std::unique_ptr<HuxData> copy(data.Duplicate());
  EXPECT_TRUE(static_cast<Data*>(copy.get())->pairs.empty()) << "a copy has no pairs";
  EXPECT_STREQ(copy->stringID, "SourceCode");
}

class ApplicationDataStore : public designerstore::StoreTest {};

TEST_F(ApplicationDataStore, WritingAndReadingBackKeepsEveryPair) {
  {
    // The block ends the first storage and its persistence before the document is reopened, so
    // what is read below comes from the saved file and not from memory.
    auto storage = NewStorage("doc.vrn");
    HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
    Data data("MyApp", "C:\\APPS", "MyApp.vrn");
    // WINDOWS is one of the seven starting pairs, so this replaces its value and adds none. With
    // MY_MACRO there are eight pairs to store; objectData is a ninth in memory that must not be
    // written as a pair.
    data.SetPair("WINDOWS", "Main, About");
    data.SetPair("MY_MACRO", "kept");          // not one of the known names
    data.SetPair("objectData", "not a pair");  // the record's stream is never a pair
    ASSERT_EQ(data.Write(&persistence), 0);
    ASSERT_EQ(storage->Save(0), 0);
  }
  auto storage = Reopen("doc.vrn");
  ASSERT_EQ(storage->error, 0);
  EXPECT_EQ(designerstore::TreeUnder(*storage, "~ApplicationData").size(), 11u)
      << "the class directory, the object's, its record and eight pairs";
  HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
  // With a null name the reader is found by the class number alone, the one GetClassID answers.
  HuxDataReadFunction read = persistence.GetDataReadFunction(4600, nullptr);
  ASSERT_EQ(read, DesignerApplicationData::Read);
  std::unique_ptr<HuxData> object(read("SourceCode", &persistence));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->error, 0);
  EXPECT_EQ(persistence.level, 0);
  std::vector<std::string> pairs = Pairs(*static_cast<Data*>(object.get()));
  // Sorting keeps the test independent of the order in which the pairs are read back.
  std::sort(pairs.begin(), pairs.end());
  // Pairs without value come back with an empty one: HELPOBJECT was null when written and is now
  // HELPOBJECT=. The difference between none and empty does not survive storing.
  EXPECT_EQ(pairs, std::vector<std::string>({"BASENAME=MyApp", "DATAFILES=MyApp.vrn", "DIRECTORY=C:\\APPS",
                                             "HELPOBJECT=", "INCLUDES=", "MY_MACRO=kept",
                                             "PERSIST_NAME=UserPersist", "WINDOWS=Main, About"}));
}

}  // namespace
