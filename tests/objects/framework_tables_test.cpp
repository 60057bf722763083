// The framework's ready class tables: the rows programs and the designer
// install, in their fixed order, each reading back its own class.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/value_storage_support.hpp"
#include "class_rows_support.hpp"
#include "foundation/HuxBignumData.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDateData.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxRealData.hpp"
#include "foundation/HuxScrollData.hpp"
#include "foundation/HuxStringData.hpp"
#include "foundation/HuxTimeData.hpp"
#include "foundation/HuxUTimeData.hpp"
#include "objects/HuxFrameworkTables.hpp"

namespace {

// Compares two class tables, each closed by a row with class number -1, with lists written out
// here, then hands both to the shared row check. The last test goes further for the data table: it
// stores a value, looks up the read function by class name, reads the value back and stores it
// again. Equal bytes from both writes show that the row's reader restores what the class wrote.
class FrameworkTables : public classrows::ClassRows {};

// Numbers and names are literals rather than the classes' own constants, so renumbering or
// renaming a class fails here instead of changing both sides of the comparison.
struct Listed {
  int16_t classID;
  const char* className;
};

// The order follows neither the numbers nor strictly the names (HuxTime comes after HuxTreeList),
// so the entry for a new class must go where its row stands in the table, not where sorting would
// put it.
const std::vector<Listed> kObjectRows = {
    {24, "HuxBignum"},         {1, "HuxBorder"},           {2, "HuxButton"},
    {1008, "HuxComboBox"},     {3, "HuxDate"},             {4, "HuxFormattedString"},
    {23, "HuxGroup"},          {1011, "HuxHzList"},        {5, "HuxIcon"},
    {20, "HuxImage"},          {6, "HuxInteger"},          {7, "HuxMaximizeButton"},
    {8, "HuxMinimizeButton"},  {1018, "HuxNotebook"},      {19, "HuxPopUpItem"},
    {1002, "HuxPopUpMenu"},    {1012, "HuxProgressBar"},   {11, "HuxPrompt"},
    {1003, "HuxPullDownItem"}, {1004, "HuxPullDownMenu"},  {12, "HuxReal"},
    {1005, "HuxScrollBar"},    {1017, "HuxSpinControl"},   {1015, "HuxStatusBar"},
    {13, "HuxString"},         {1006, "HuxSystemButton"},  {1013, "HuxTable"},
    {1023, "HuxTableHeader"},  {1014, "HuxTableRecord"},   {15, "HuxText"},
    {27, "HuxTreeItem"},       {1024, "HuxTreeList"},      {16, "HuxTime"},
    {17, "HuxTitle"},          {1009, "HuxToolBar"},       {9, "HuxUTime"},
    {1010, "HuxVtList"},       {1007, "HuxWindow"},        {22, "HuxDialogWindow"},
    {2011, "HuxMDIWindow"},    {21, "HuxMessageWindow"},   {2010, "HuxScrolledWindow"},
    {2003, "HuxGeometryManager"}, {1020, "HuxAttachment"}, {1021, "HuxDimensionConstraint"},
    {1022, "HuxRelativeConstraint"},
};

// These follow the names, not the numbers: 3111 comes first and 3102 fourth.
const std::vector<Listed> kDataRows = {
    {3111, "HuxBignumData"},  {3112, "HuxBitmapData"}, {3121, "HuxCodeSetData"}, {3102, "HuxDateData"},
    {3113, "HuxIconData"},    {3103, "HuxIntegerData"}, {3107, "HuxLanguageData"}, {3108, "HuxLocaleData"},
    {3114, "HuxMouseData"},   {3104, "HuxRealData"},    {3110, "HuxScrollData"},  {3105, "HuxStringData"},
    {3106, "HuxTimeData"},    {3109, "HuxUTimeData"},
};

// The table's rows up to its end row, each of the kind of read function
// the table is for.
void ExpectRows(const HuxReadFunctionStruct* table, const std::vector<Listed>& listed, bool objects) {
  size_t count = 0;
  // The walk has no length to go by, so a table without its -1 row would be read past its end.
  for (const HuxReadFunctionStruct* row = table; row->classID != -1; ++row, ++count) {
    // Must come before listed is indexed. With 14 entries listed, a fifteenth row arrives with
    // count 14 and stops the function here instead of reading beyond the vector.
    ASSERT_LT(count, listed.size()) << "a row more than listed: " << row->className;
    SCOPED_TRACE(listed[count].className);
    EXPECT_EQ(row->classID, listed[count].classID);
    ASSERT_NE(row->className, nullptr);
    EXPECT_STREQ(row->className, listed[count].className);
    // Exactly one of the two getters may answer: an object row has an object reader and no data
    // reader, a data row the reverse.
    EXPECT_EQ(row->readFunction.GetObjectReadFunction() != nullptr, objects);
    EXPECT_EQ(row->readFunction.GetDataReadFunction() != nullptr, !objects);
  }
  // Catches a table that is too short: the loop ends early without a failure, and only the count
  // shows that rows are missing.
  EXPECT_EQ(count, listed.size());
}

TEST_F(FrameworkTables, TheObjectTableListsTheFrameworksClassesInOrder) {
  ExpectRows(frameworkObjectTable, kObjectRows, true);
}

TEST_F(FrameworkTables, TheDataTableListsTheFrameworksDataClassesInOrder) {
  ExpectRows(frameworkDataTable, kDataRows, false);
}

// A row can carry the right number and name and still point to another class's reader, which the
// comparison with the lists would not notice.
TEST_F(FrameworkTables, EachRowReadsItsOwnClass) {
  classrows::ExpectEachRowMakesItsClass(frameworkObjectTable);
  classrows::ExpectEachRowMakesItsClass(frameworkDataTable);
}

// A value written by its class and read through the table's row of that
// class name writes the same record again.
TEST_F(FrameworkTables, ValuesReadBackThroughTheDataTable) {
  // Functions rather than finished values, so each value is made, traced and freed within its own
  // round of the loop.
  const std::vector<std::function<HuxData*()>> makers = {
      [] { return new HuxStringData("Ada"); },
      [] { return new HuxIntegerData(42); },
      [] { return new HuxRealData(2.5); },
      [] { return new HuxBignumData(123456); },
      [] { return new HuxDateData(2026, 12, 27); },
      [] { return new HuxTimeData(10, 30, 5, 0); },
      [] { return new HuxUTimeData(2026, 12, 27, 10, 30, 5, 0); },
      [] { return new HuxScrollData(0, 100, 40, 1, 10); },
  };
  for (const auto& make : makers) {
    std::unique_ptr<HuxData> written(make());
    SCOPED_TRACE(written->GetClassName());
    // The name fixes where the record goes: a value named "value" is found under "~value", and the
    // reader is later given the same name.
    written->SetStringID("value");
    valuetest::StoredValues stored;
    ASSERT_EQ(stored.Write(*written), 0);
    const auto bytes = stored.Bytes("~value");
    // Without this check two missing records would compare equal at the end and the test would
    // pass with nothing stored.
    ASSERT_TRUE(bytes.has_value());
    stored.SaveAndReopen();

    // Made after the reopening, so it works on the storage that stored holds from then on.
    HuxDataPersistence persistence(stored.storage.get(), frameworkDataTable);
    // No row in the data list has number 0, so the class name has to find the reader.
    HuxDataReadFunction read = persistence.GetDataReadFunction(0, written->GetClassName());
    ASSERT_NE(read, nullptr);
    std::unique_ptr<HuxData> readBack(read("value", &persistence));
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->GetClassID(), written->GetClassID());
    EXPECT_EQ(readBack->error, 0);

    // A second, separate store, so the bytes compared below come from the value read back and
    // cannot be left over from the first write.
    valuetest::StoredValues again;
    ASSERT_EQ(again.Write(*readBack), 0);
    EXPECT_EQ(again.Bytes("~value"), bytes);
  }
}

}  // namespace
