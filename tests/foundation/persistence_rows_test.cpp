// The tables an application's generated include file holds, each line in the
// form the code generator writes it, compiled and linked against the
// framework headers and installed in an object persistence.
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/HuxData.hpp"
#include "foundation/HuxElement.hpp"
#include "foundation/HuxEvent.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxPersistenceRows.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

// A data class with the static className and Read every data class has.
class TestValueData : public HuxData {
  HUX_DECLARE_CLASS();

 public:
  HuxData* Duplicate() const override { return new TestValueData; }
  void Clear() override {}
  HuxDataReadFunction GetReadFunction() const override { return Read; }
  static HuxData* Read(const char*, HuxDataPersistence*) { return new TestValueData; }
};
HUX_DEFINE_CLASS(TestValueData, HuxData, 3191, "TestValueData")

// A window-object class, likewise.
class TestDialogWindow : public HuxElement {
  HUX_DECLARE_CLASS();

 public:
  static HuxElement* Read(const char*, HuxObjectPersistence*) { return new TestDialogWindow; }
};
HUX_DEFINE_CLASS(TestDialogWindow, HuxElement, 22, "TestDialogWindow")

// The program's user function, compare function and user object.
int32_t OnOK(HuxWindowObject*, HuxEventStruct& event, int32_t code) { return event.type + code; }
int ByName(HuxElement* inList, HuxElement* placed) {
  return CompareStrings(inList->stringID, placed->stringID);
}
struct Settings {
  int32_t volume;
};
Settings settings{7};
Settings* const theSettings = &settings;

// ---------------------------------------------------------------- generated

const HuxReadFunctionStruct objectTable[] = {
	{ 22, TestDialogWindow::className, TestDialogWindow::Read },
	{ -1, nullptr, nullptr }
};

const HuxReadFunctionStruct dataTable[] = {
	{ 3191, TestValueData::className, TestValueData::Read },
	{ -1, nullptr, nullptr }
};

const HuxNameStruct userFunctionTable[] = {
	{ HUX_ITEXT("OnOK"), OnOK },
	{ nullptr, nullptr }
};

const HuxNameStruct userObjectTable[] = {
	{ HUX_ITEXT("theSettings"), theSettings },
	{ nullptr, nullptr }
};

const HuxNameStruct compareFunctionTable[] = {
	{ HUX_ITEXT("ByName"), ByName },
	{ nullptr, nullptr }
};

// ---------------------------------------------------------------- end generated

TEST(GeneratedTables, InstalledTablesAnswerTheirFunctionsAndObject) {
  HuxObjectPersistence p;
  p.SetObjectClassTable(objectTable);
  p.SetDataClassTable(dataTable);
  p.SetUserFunctionTable(userFunctionTable);
  p.SetUserObjectTable(userObjectTable);
  p.SetCompareFunctionTable(compareFunctionTable);

  // By class ID and by class name.
  EXPECT_EQ(p.GetObjectReadFunction(22, nullptr), &TestDialogWindow::Read);
  EXPECT_EQ(p.GetObjectReadFunction(0, "TestDialogWindow"), &TestDialogWindow::Read);
  EXPECT_EQ(p.GetDataReadFunction(3191, nullptr), &TestValueData::Read);
  EXPECT_EQ(p.GetDataReadFunction(0, "TestValueData"), &TestValueData::Read);
  EXPECT_STREQ(p.GetClassNameOf(22), "TestDialogWindow");
  EXPECT_STREQ(p.GetClassNameOf(3191), "TestValueData");
  // By name.
  EXPECT_EQ(p.GetUserFunction("OnOK"), &OnOK);
  EXPECT_EQ(p.GetCompareFunction("ByName"), &ByName);
  EXPECT_EQ(p.GetUserObject("theSettings"), &settings);
  // By value, the name a written object stores.
  EXPECT_STREQ(p.GetUserFunctionName(OnOK), "OnOK");
  EXPECT_STREQ(p.GetCompareFunctionName(ByName), "ByName");
  EXPECT_STREQ(p.GetUserObjectName(&settings), "theSettings");

  // The functions handed out are the program's own.
  HuxElement* window = p.GetObjectReadFunction(22, nullptr)("Main", &p);
  EXPECT_EQ(window->GetClassID(), 22);
  delete window;
  HuxData* value = p.GetDataReadFunction(3191, nullptr)("Total", &p);
  EXPECT_EQ(value->GetClassID(), 3191);
  delete value;
  HuxEventStruct event(1002, 0);
  EXPECT_EQ(p.GetUserFunction("OnOK")(nullptr, event, 5), 1007);
  EXPECT_EQ(static_cast<Settings*>(p.GetUserObject("theSettings"))->volume, 7);
}

// Each row answers only a function or object of the kind it holds, so a
// row in the wrong table can never be called as the wrong kind.
TEST(GeneratedTables, RowsInATableOfAnotherKindAnswerNothing) {
  HuxObjectPersistence p;
  p.SetDataClassTable(objectTable);
  p.SetObjectClassTable(dataTable);
  p.SetUserFunctionTable(compareFunctionTable);
  p.SetCompareFunctionTable(userObjectTable);
  p.SetUserObjectTable(userFunctionTable);

  EXPECT_EQ(p.GetDataReadFunction(22, "TestDialogWindow"), nullptr);
  EXPECT_EQ(p.GetObjectReadFunction(3191, "TestValueData"), nullptr);
  EXPECT_EQ(p.GetUserFunction("ByName"), nullptr);
  EXPECT_EQ(p.GetCompareFunction("theSettings"), nullptr);
  EXPECT_EQ(p.GetUserObject("OnOK"), nullptr);
  EXPECT_EQ(p.GetUserFunctionName(OnOK), nullptr);
  EXPECT_EQ(p.GetCompareFunctionName(ByName), nullptr);
  EXPECT_EQ(p.GetUserObjectName(&settings), nullptr);
  // The classes and names are still known.
  EXPECT_STREQ(p.GetClassNameOf(22), "TestDialogWindow");
  EXPECT_STREQ(p.GetClassNameOf(3191), "TestValueData");
  ASSERT_NE(p.userFunctions, nullptr);
  EXPECT_STREQ(p.userFunctions[0].name, "ByName");
}

}  // namespace
