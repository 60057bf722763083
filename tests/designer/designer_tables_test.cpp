// The designer's class tables: every row in its order, the rows of the
// design-time classes on their twins' readers, the others still on the
// framework's reader, and the designer's own data classes named without
// one, their entries left as they are when a document is read and written
// back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../objects/class_rows_support.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/documents/DesignerHelpData.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_store_support.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindows.hpp"
#include "objects/HuxFramework.hpp"

namespace {

// Checks the designer's class tables against expected rows written out here, then puts the tables
// to use. The first two tests walk each real table beside its list, so order, identifiers, names,
// readers and length must all agree, and rows the framework's table shares are compared with that
// as well. The other two give the tables to a designer persistence over a storage: one looks the
// help class up by identifier and by name, the other writes a document, reads and rewrites its
// window through the tables, and expects two data entries it leaves alone to come back unchanged.
struct Row {
  int16_t classID;
  const char* className;
  HuxReadFunction reader;  // the framework's, a twin's, or none
  bool twin = false;       // the reader is a design-time class's
};

// Every row of the object table. A row moves to its design-time class's
// reader when that class lands.
const std::vector<Row> kObjectRows = {
    {24, "HuxBignum", HuxBignum::Read},
    {1, "HuxBorder", HuxBorder::Read},
    {2, "HuxButton", DesignerButton::Read, true},
    {30, "HuxChart", HuxChart::Read},
    {1008, "HuxComboBox", HuxComboBox::Read},
    {3, "HuxDate", HuxDate::Read},
    {4, "HuxFormattedString", HuxFormattedString::Read},
    {23, "HuxGroup", HuxGroup::Read},
    {1011, "HuxHzList", HuxHzList::Read},
    {5, "HuxIcon", HuxIcon::Read},
    {20, "HuxImage", HuxImage::Read},
    {6, "HuxInteger", HuxInteger::Read},
    {7, "HuxMaximizeButton", HuxMaximizeButton::Read},
    {8, "HuxMinimizeButton", HuxMinimizeButton::Read},
    {1018, "HuxNotebook", HuxNotebook::Read},
    {19, "HuxPopUpItem", HuxPopUpItem::Read},
    {1002, "HuxPopUpMenu", HuxPopUpMenu::Read},
    {1012, "HuxProgressBar", HuxProgressBar::Read},
    {11, "HuxPrompt", HuxPrompt::Read},
    {1003, "HuxPullDownItem", HuxPullDownItem::Read},
    {1004, "HuxPullDownMenu", HuxPullDownMenu::Read},
    {12, "HuxReal", HuxReal::Read},
    {1005, "HuxScrollBar", HuxScrollBar::Read},
    {1017, "HuxSpinControl", HuxSpinControl::Read},
    {1015, "HuxStatusBar", HuxStatusBar::Read},
    {13, "HuxString", HuxString::Read},
    {1006, "HuxSystemButton", HuxSystemButton::Read},
    {1013, "HuxTable", HuxTable::Read},
    {1023, "HuxTableHeader", HuxTableHeader::Read},
    {1014, "HuxTableRecord", HuxTableRecord::Read},
    {15, "HuxText", HuxText::Read},
    {27, "HuxTreeItem", HuxTreeItem::Read},
    {1024, "HuxTreeList", HuxTreeList::Read},
    {16, "HuxTime", HuxTime::Read},
    {17, "HuxTitle", HuxTitle::Read},
    {1009, "HuxToolBar", HuxToolBar::Read},
    {9, "HuxUTime", HuxUTime::Read},
    {1010, "HuxVtList", HuxVtList::Read},
    {1007, "HuxWindow", DesignerWindow::Read, true},
    {18, "HuxWindowObject", DesignerWindowObject::Read, true},
    {22, "HuxDialogWindow", HuxDialogWindow::Read},
    {2011, "HuxMDIWindow", HuxMDIWindow::Read},
    {21, "HuxMessageWindow", HuxMessageWindow::Read},
    {2010, "HuxScrolledWindow", HuxScrolledWindow::Read},
    {2003, "HuxGeometryManager", HuxGeometryManager::Read},
    {1020, "HuxAttachment", HuxAttachment::Read},
    {1021, "HuxDimensionConstraint", HuxDimensionConstraint::Read},
    {1022, "HuxRelativeConstraint", HuxRelativeConstraint::Read},
};

// Every row of the data table: the image data rows wait for the image
// editor's reader; the help contexts have their own.
const std::vector<Row> kDataRows = {
    {3111, "HuxBignumData", HuxBignumData::Read},   {3112, "HuxBitmapData", HuxBitmapData::Read},
    {3121, "HuxCodeSetData", HuxCodeSetData::Read}, {3102, "HuxDateData", HuxDateData::Read},
    {3113, "HuxIconData", HuxIconData::Read},       {3103, "HuxIntegerData", HuxIntegerData::Read},
    {3107, "HuxLanguageData", HuxLanguageData::Read}, {3108, "HuxLocaleData", HuxLocaleData::Read},
    {3114, "HuxMouseData", HuxMouseData::Read},     {3104, "HuxRealData", HuxRealData::Read},
    {3110, "HuxScrollData", HuxScrollData::Read},   {3105, "HuxStringData", HuxStringData::Read},
    {3106, "HuxTimeData", HuxTimeData::Read},       {3109, "HuxUTimeData", HuxUTimeData::Read},
    {4600, "ApplicationData", DesignerApplicationData::Read}, {3116, "HuxHelpData", DesignerHelpData::Read},
};

// The framework table's row of that name, or null.
const HuxReadFunctionStruct* FrameworkRow(const HuxReadFunctionStruct* table, const char* name) {
  // A row with the identifier -1 ends a table and is not compared itself, so a table without one
  // would send this loop past its end. Each row before it needs a name for strcmp.
  for (const HuxReadFunctionStruct* row = table; row->classID != -1; ++row)
    if (std::strcmp(row->className, name) == 0) return row;
  return nullptr;
}

void ExpectRows(const HuxReadFunctionStruct* table, const std::vector<Row>& listed,
                const HuxReadFunctionStruct* frameworkTable) {
  size_t count = 0;
  for (const HuxReadFunctionStruct* row = table; row->classID != -1; ++row, ++count) {
    // count is also the index into listed, so a surplus row must stop the walk before
    // listed[count] is read past the end. The ASSERT leaves only this function; the calling test
    // goes on with its next statement.
    ASSERT_LT(count, listed.size()) << "a row more than listed: " << row->className;
    const Row& expected = listed[count];
    SCOPED_TRACE(expected.className);
    EXPECT_EQ(row->classID, expected.classID);
    // The name must be known not to be null before FrameworkRow passes it to strcmp, hence a check
    // that returns on failure.
    ASSERT_NE(row->className, nullptr);
    EXPECT_STREQ(row->className, expected.className);
    // A reader may be for objects or for data, and both getters are compared, so that a function
    // entered as the other kind is noticed too.
    EXPECT_EQ(row->readFunction.GetObjectReadFunction(), expected.reader.GetObjectReadFunction());
    EXPECT_EQ(row->readFunction.GetDataReadFunction(), expected.reader.GetDataReadFunction());
    // Where the framework has the class, its row gives the same identifier,
    // and the same reader unless a twin reads the class.
    if (const HuxReadFunctionStruct* framework = FrameworkRow(frameworkTable, row->className)) {
      EXPECT_EQ(framework->classID, row->classID);
      // HuxButton, identifier 2, is read by DesignerButton::Read here, so only its identifier is
      // compared with a framework row. ApplicationData and HuxHelpData carry no twin mark: were
      // the framework table to list either name, its reader would have to be the same.
      if (!expected.twin) {
        EXPECT_EQ(framework->readFunction.GetObjectReadFunction(), expected.reader.GetObjectReadFunction());
        EXPECT_EQ(framework->readFunction.GetDataReadFunction(), expected.reader.GetDataReadFunction());
      }
    }
  }
  // The walk itself notices only surplus or wrong rows. A data table ending after 15 of its 16
  // listed rows would pass every check above and fail just here, 15 against 16.
  EXPECT_EQ(count, listed.size());
}

class DesignerTables : public classrows::ClassRows {};

TEST_F(DesignerTables, TheObjectTableListsEveryClassInOrderOnItsReader) {
  ExpectRows(designerObjectTable, kObjectRows, frameworkObjectTable);
  classrows::ExpectEachRowMakesItsClass(designerObjectTable);
}

TEST_F(DesignerTables, TheDataTableListsEveryClassInOrder) {
  ExpectRows(designerDataTable, kDataRows, frameworkDataTable);
}

class DesignerDataWithoutReader : public designerstore::StoreTest {};

TEST_F(DesignerDataWithoutReader, TheHelpRowNamesItsClassAndReadsHelpContexts) {
  auto storage = NewStorage();
  HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
  struct Case {
    int16_t classID;
    const char* className;
    HuxDataReadFunction reader;
  };
  for (const Case& c : {Case{3116, "HuxHelpData", DesignerHelpData::Read}}) {
    SCOPED_TRACE(c.className);
    EXPECT_STREQ(persistence.GetClassNameOf(c.classID), c.className);
    // Both ways of looking up are tried: by identifier with no name, then by name with identifier
    // 0. The object lookup after them must find nothing, since the class is listed as data only.
    EXPECT_EQ(persistence.GetDataReadFunction(c.classID, nullptr), c.reader);
    EXPECT_EQ(persistence.GetDataReadFunction(0, c.className), c.reader);
    EXPECT_EQ(persistence.GetObjectReadFunction(0, c.className), nullptr);
  }
  // The rows after them are there too.
  EXPECT_EQ(persistence.GetDataReadFunction(0, "HuxStringData"), HuxStringData::Read);
}

TEST_F(DesignerDataWithoutReader, TheirEntriesStayAsTheyWereWhenADocumentIsReadAndWrittenBack) {
  // The bytes 1 and 2 make this more than plain text. The space after \x02 ends the escape; a hex
  // digit directly behind it, such as the a of "as", would become part of it.
  const std::string application = "application data \x01\x02 as another program wrote it";
  const std::string help = "help contexts";
  {
    auto storage = NewStorage("doc.vrn");
    HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
    HuxWindow window(0, 0, 30, 10);
    window.SetStringID("Main");
    auto* button = new HuxButton(1, 1, 8, 1, "OK");
    button->SetStringID("OK");
    window.Add(button);
    ASSERT_EQ(window.Write(&persistence), 0);
    ASSERT_EQ(storage->MakeDirectory("~ApplicationData", nullptr, 0), 0);
    ASSERT_EQ(storage->MakeDirectory("~HuxHelpData", nullptr, 0), 0);
    HuxFile* stream = storage->OpenObject("~ApplicationData~APPLICATION", HUX_FILE_READ_WRITE | HUX_FILE_CREATE,
                                          "ApplicationData", 4600);
    ASSERT_NE(stream, nullptr);
    stream->WriteData(application.data(), static_cast<int32_t>(application.size()));
    storage->CloseObject(stream);
    stream = storage->OpenObject("~HuxHelpData~HELP", HUX_FILE_READ_WRITE | HUX_FILE_CREATE, "HuxHelpData", 3116);
    ASSERT_NE(stream, nullptr);
    stream->WriteData(help.data(), static_cast<int32_t>(help.size()));
    storage->CloseObject(stream);
    ASSERT_EQ(storage->Save(0), 0);
  }
  std::vector<std::string> before;
  {
    // Opened writable but without HUX_STORAGE_CREATE, to load the document saved above and save it
    // again: Reopen would give a storage opened for reading, and NewStorage asks for creation.
    auto storage = std::make_unique<HuxDesignerStorage>(Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE);
    ASSERT_EQ(storage->error, 0);
    before = designerstore::Tree(*storage);
    HuxDesignerPersistence persistence(storage.get(), designerDataTable, designerObjectTable);
    // The object table has HuxWindow on DesignerWindow::Read, so the document written by a plain
    // HuxWindow is read back through the design-time class.
    HuxObjectReadFunction read = persistence.GetObjectReadFunction(0, "HuxWindow");
    ASSERT_NE(read, nullptr);
    std::unique_ptr<HuxElement> window(read("Main", &persistence));
    ASSERT_NE(window, nullptr);
    auto* object = static_cast<HuxWindowObject*>(window.get());
    EXPECT_EQ(object->error, 0);
    EXPECT_EQ(static_cast<HuxWindow*>(object)->Count(), 1);
    // The window is written to the storage that still holds the two data entries. Nothing in this
    // block opens them by name, so they must survive the rewriting of the objects beside them.
    EXPECT_EQ(object->Write(&persistence), 0);
    ASSERT_EQ(storage->Save(0), 0);
  }
  auto reopened = Reopen("doc.vrn");
  // Tree lines carry an entry's tags besides its path, so a lost class name or identifier would
  // show here. Contents are not in them, hence the two stream comparisons that follow.
  EXPECT_EQ(designerstore::Tree(*reopened), before);
  EXPECT_EQ(storagetest::ReadStream(*reopened, "~ApplicationData~APPLICATION"), application);
  EXPECT_EQ(storagetest::ReadStream(*reopened, "~HuxHelpData~HELP"), help);
}

}  // namespace
