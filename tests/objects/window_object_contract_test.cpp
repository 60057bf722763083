// What every window-object class promises, as one typed test over the list
// of classes: its identity, a record that reads back equal through its own
// read function and through the framework's class table, a native window
// made and released without leaving a handle behind, and the answers to the
// sizing requests. A new class is one more
// entry in the list below (and its way of being made in Make). A class that
// only serves its window's layout (TakesRequests false) answers -2 to the
// sizing and native-window requests and keeps its region; a decoration
// leaves even the size computation to the framework.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "../foundation/bmp_test_support.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxChartStub.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxDateTimeFields.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxHzList.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxImage.hpp"
#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxProgressBar.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrolledWindow.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxToolBar.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using objecttest::GlobalsScope;
using objecttest::StoredFields;
using objecttest::StoredObjects;

namespace {

template <typename T>
std::unique_ptr<T> Make();

template <>
std::unique_ptr<HuxWindowObject> Make<HuxWindowObject>() {
  return std::make_unique<HuxWindowObject>(1, 2, 3, 4);
}

template <>
std::unique_ptr<HuxWindow> Make<HuxWindow>() {
  return std::make_unique<HuxWindow>(1, 2, 3, 4);
}

template <>
std::unique_ptr<HuxScrolledWindow> Make<HuxScrolledWindow>() {
  return std::make_unique<HuxScrolledWindow>(1, 2, 30, 10, 60, 40, 5, 3);
}

// Without pages: the headless stand-in's native windows do not go with
// their parent's.
template <>
std::unique_ptr<HuxNotebook> Make<HuxNotebook>() {
  auto notebook = std::make_unique<HuxNotebook>(1, 2, 30, 10);
  notebook->SetTabHeight(30);
  return notebook;
}

template <>
std::unique_ptr<HuxMDIWindow> Make<HuxMDIWindow>() {
  return std::make_unique<HuxMDIWindow>(1, 2, 30, 10, HuxMDIWindow::kChild);
}

template <>
std::unique_ptr<HuxMessageWindow> Make<HuxMessageWindow>() {
  return std::make_unique<HuxMessageWindow>("Note", 3, 1 | 64, 64, "%s", "Saved");
}

template <>
std::unique_ptr<HuxHelpSystem> Make<HuxHelpSystem>() {
  return std::make_unique<HuxHelpSystem>(nullptr);
}

template <>
std::unique_ptr<HuxGeometryManager> Make<HuxGeometryManager>() {
  return std::make_unique<HuxGeometryManager>();
}

template <>
std::unique_ptr<HuxProgressBar> Make<HuxProgressBar>() {
  return std::make_unique<HuxProgressBar>(1, 2, 3, 4);
}

template <>
std::unique_ptr<HuxScrollBar> Make<HuxScrollBar>() {
  return std::make_unique<HuxScrollBar>(1, 2, 3, 4, 0, 50, 10, 2, 5, HuxScrollBar::kHorizontalSlider);
}

// Without its field: the headless stand-in's native windows do not go with
// their parent's, as a child's does under Windows.
template <>
std::unique_ptr<HuxSpinControl> Make<HuxSpinControl>() {
  auto spin = std::make_unique<HuxSpinControl>(1, 2, 10);
  spin->SetWrappedData(0);
  spin->SetViewOnly(1);
  return spin;
}

// The lists with an item each: the items' windows go with the list's.
template <>
std::unique_ptr<HuxVtList> Make<HuxVtList>() {
  auto list = std::make_unique<HuxVtList>(1, 2, 20, 6);
  list->SetAutoSort(1);
  list->Add(new HuxString(0, 0, 5, "item"));
  return list;
}

template <>
std::unique_ptr<HuxHzList> Make<HuxHzList>() {
  auto list = std::make_unique<HuxHzList>(1, 2, 30, 4, 10, 1);
  list->Add(new HuxString(0, 0, 5, "item"));
  return list;
}

template <>
std::unique_ptr<HuxComboBox> Make<HuxComboBox>() {
  auto combo = std::make_unique<HuxComboBox>(1, 2, 20, 6);
  combo->SetViewOnly(1);
  combo->Add(new HuxString(0, 0, 5, "item"));
  return combo;
}

// The bars with an object each: the status bar draws its field, the tool
// bar's button has a window of its own.
template <>
std::unique_ptr<HuxStatusBar> Make<HuxStatusBar>() {
  auto bar = std::make_unique<HuxStatusBar>(1, 2, 30, 1);
  bar->Add(new HuxString(0, 0, 10, "ready", 20));
  return bar;
}

template <>
std::unique_ptr<HuxToolBar> Make<HuxToolBar>() {
  auto bar = std::make_unique<HuxToolBar>(1, 2, 30, 2);
  bar->SetDockLocation(HuxToolBar::kRight);
  bar->SetWrapChildren(0);
  bar->Add(new HuxButton(0, 0, 5, 1, "Open"));
  return bar;
}

// A tree of two levels; an item alone has no native window of its own.
template <>
std::unique_ptr<HuxTreeList> Make<HuxTreeList>() {
  auto tree = std::make_unique<HuxTreeList>(1, 2, 20, 6);
  tree->SetAutoSort(1);
  auto* item = new HuxTreeItem(nullptr, nullptr, "item");
  item->SetStringID("item");
  item->SetExpandable(1);
  item->Add(new HuxTreeItem(nullptr, nullptr, "sub"));
  tree->Add(item);
  return tree;
}

template <>
std::unique_ptr<HuxTreeItem> Make<HuxTreeItem>() {
  auto item = std::make_unique<HuxTreeItem>(nullptr, nullptr, "item");
  item->SetExpandable(1);
  item->Add(new HuxTreeItem(nullptr, nullptr, "sub"));
  return item;
}

template <>
std::unique_ptr<HuxButton> Make<HuxButton>() {
  return std::make_unique<HuxButton>(1, 2, 3, 4, "OK");
}

template <>
std::unique_ptr<HuxBorder> Make<HuxBorder>() {
  return std::make_unique<HuxBorder>();
}

template <>
std::unique_ptr<HuxMaximizeButton> Make<HuxMaximizeButton>() {
  return std::make_unique<HuxMaximizeButton>();
}

template <>
std::unique_ptr<HuxMinimizeButton> Make<HuxMinimizeButton>() {
  return std::make_unique<HuxMinimizeButton>();
}

template <>
std::unique_ptr<HuxTitle> Make<HuxTitle>() {
  return std::make_unique<HuxTitle>("Caption");
}

template <>
std::unique_ptr<HuxIcon> Make<HuxIcon>() {
  return std::make_unique<HuxIcon>(1, 2, "Files");
}

// An image of a BMP file that lives as long as the test program.
template <>
std::unique_ptr<HuxImage> Make<HuxImage>() {
  static filetest::TempDirectory directory;
  static const std::string path = [] {
    std::string file = directory.Path("contract.bmp");
    bmptest::WriteFile(file, bmptest::Bytes(bmptest::BmpFields()));
    return file;
  }();
  return std::make_unique<HuxImage>(1, 2, 3, 4, path.c_str(), 5);
}

template <>
std::unique_ptr<HuxPullDownMenu> Make<HuxPullDownMenu>() {
  auto bar = std::make_unique<HuxPullDownMenu>();
  bar->Add(new HuxPullDownItem("File"));
  return bar;
}

// A pop-up menu has a native menu only while it has an item.
template <>
std::unique_ptr<HuxPopUpMenu> Make<HuxPopUpMenu>() {
  auto menu = std::make_unique<HuxPopUpMenu>(1, 2);
  menu->Add(new HuxPopUpItem("Open"));
  return menu;
}

template <>
std::unique_ptr<HuxPullDownItem> Make<HuxPullDownItem>() {
  auto item = std::make_unique<HuxPullDownItem>("File");
  item->Add(new HuxPopUpItem("Open"));
  return item;
}

template <>
std::unique_ptr<HuxPopUpItem> Make<HuxPopUpItem>() {
  return std::make_unique<HuxPopUpItem>("Exit", HuxPopUpItem::kExit);
}

template <>
std::unique_ptr<HuxSystemButton> Make<HuxSystemButton>() {
  return std::make_unique<HuxSystemButton>(0);
}

template <>
std::unique_ptr<HuxString> Make<HuxString>() {
  return std::make_unique<HuxString>(1, 2, 10, "text", 20);
}

template <>
std::unique_ptr<HuxFormattedString> Make<HuxFormattedString>() {
  return std::make_unique<HuxFormattedString>(1, 2, 10, "5551234", "NNNLNNNN", "___-____");
}

template <>
std::unique_ptr<HuxText> Make<HuxText>() {
  return std::make_unique<HuxText>(1, 2, 3, 4, "Notes");
}

template <>
std::unique_ptr<HuxPrompt> Make<HuxPrompt>() {
  return std::make_unique<HuxPrompt>(1, 2, 3, "Name:");
}

template <>
std::unique_ptr<HuxGroup> Make<HuxGroup>() {
  auto group = std::make_unique<HuxGroup>(1, 2, 30, 6, "Options");
  group->SetHotKey('o', 0);
  return group;
}

template <>
std::unique_ptr<HuxChartStub> Make<HuxChartStub>() {
  auto chart = std::make_unique<HuxChartStub>(1, 2, 30, 10, HuxChartStub::kBar2D, HuxChartStub::kInteger);
  chart->SetChartTitle("Sales");
  return chart;
}

// The value fields, each with a value and a range.
template <typename T, typename... Values>
std::unique_ptr<T> MakeValueField(Values... values) {
  auto field = std::make_unique<T>(1, 2, 3, values...);
  field->SetRange("1..10");
  return field;
}

template <>
std::unique_ptr<HuxBignum> Make<HuxBignum>() {
  return MakeValueField<HuxBignum>(int32_t{5});
}

template <>
std::unique_ptr<HuxInteger> Make<HuxInteger>() {
  return MakeValueField<HuxInteger>(int32_t{5});
}

template <>
std::unique_ptr<HuxReal> Make<HuxReal>() {
  return MakeValueField<HuxReal>(5.5);
}

template <>
std::unique_ptr<HuxDate> Make<HuxDate>() {
  return MakeValueField<HuxDate>(2001, 12, 24);
}

template <>
std::unique_ptr<HuxTime> Make<HuxTime>() {
  return MakeValueField<HuxTime>(10, 30, 0, 0);
}

template <>
std::unique_ptr<HuxUTime> Make<HuxUTime>() {
  return MakeValueField<HuxUTime>(2001, 12, 24, 10, 30, 0, 0);
}

// A table with its three headers and a named column (an unnamed template
// is numbered from its root window, here the table itself); a row header
// with its virtual label; a record of one field.
template <>
std::unique_ptr<HuxTable> Make<HuxTable>() {
  auto table = std::make_unique<HuxTable>(1, 2, 30, 6, 5, 1, 1);
  table->virtualRecord->SetStringID("rows");
  table->AddWithHeader(new HuxString(0, 0, 10, "name"), "Name", nullptr)->SetStringID("name");
  table->SetMaxRecords(9);
  return table;
}

template <>
std::unique_ptr<HuxTableHeader> Make<HuxTableHeader>() {
  auto header = std::make_unique<HuxTableHeader>(5, 0, HuxTableHeader::kRow);
  header->SetVirtualField(new HuxString(0, 0, 5, ""));
  return header;
}

template <>
std::unique_ptr<HuxTableRecord> Make<HuxTableRecord>() {
  auto record = std::make_unique<HuxTableRecord>(30, 1);
  record->Add(new HuxString(0, 0, 10, "cell"));
  return record;
}

template <typename T>
constexpr bool IsDecoration = false;
template <>
constexpr bool IsDecoration<HuxBorder> = true;
template <>
constexpr bool IsDecoration<HuxMaximizeButton> = true;
template <>
constexpr bool IsDecoration<HuxMinimizeButton> = true;
template <>
constexpr bool IsDecoration<HuxTitle> = true;
template <>
constexpr bool IsDecoration<HuxSystemButton> = true;

template <typename T>
constexpr bool TakesRequests = !IsDecoration<T>;
template <>
constexpr bool TakesRequests<HuxGeometryManager> = false;

// The help system is never stored as itself: its record is its window's.
template <typename T>
int16_t ReadsBackAs() {
  return std::is_same<T, HuxHelpSystem>::value ? HuxWindow::classID : T::classID;
}

// An item's native handle is its menu's: alone it has none.
template <typename T>
constexpr bool HasOwnHandle = true;
template <>
constexpr bool HasOwnHandle<HuxPullDownItem> = false;
template <>
constexpr bool HasOwnHandle<HuxPopUpItem> = false;
// A record draws into its table's window.
template <>
constexpr bool HasOwnHandle<HuxTableRecord> = false;
template <>
constexpr bool HasOwnHandle<HuxTreeItem> = false;

template <typename T>
class WindowObjectContract : public ::testing::Test {
 protected:
  // A button's text starts the internationalisation service.
  void TearDown() override { i18ntest::ResetI18n(); }
  GlobalsScope globals;
};

using WindowObjectClasses = ::testing::Types<HuxWindowObject, HuxWindow, HuxMessageWindow, HuxGeometryManager,
                                           HuxProgressBar, HuxButton, HuxIcon, HuxImage, HuxPullDownMenu, HuxPopUpMenu,
                                           HuxPullDownItem, HuxPopUpItem, HuxBorder, HuxMaximizeButton,
                                           HuxMinimizeButton, HuxTitle, HuxSystemButton, HuxString,
                                           HuxFormattedString, HuxText, HuxPrompt, HuxGroup, HuxChartStub,
                                           HuxBignum, HuxInteger, HuxReal, HuxDate, HuxTime, HuxUTime,
                                           HuxScrollBar, HuxSpinControl, HuxVtList, HuxHzList,
                                           HuxComboBox, HuxHelpSystem, HuxStatusBar, HuxToolBar, HuxTable,
                                           HuxTableHeader, HuxTableRecord, HuxScrolledWindow, HuxNotebook,
                                           HuxMDIWindow, HuxTreeList, HuxTreeItem>;
TYPED_TEST_SUITE(WindowObjectContract, WindowObjectClasses);

TYPED_TEST(WindowObjectContract, HasItsClassIdentity) {
  auto object = Make<TypeParam>();
  EXPECT_EQ(object->GetClassID(), TypeParam::classID);
  EXPECT_EQ(object->GetClassName(), TypeParam::className);
  EXPECT_TRUE(object->IsA(TypeParam::classID));
  EXPECT_TRUE(object->IsA(HuxWindowObject::classID));
  EXPECT_TRUE(object->IsA(HuxElement::classID));
  EXPECT_TRUE(object->IsAByName(TypeParam::className));
  EXPECT_TRUE(object->IsAByName(HuxWindowObject::className));
  EXPECT_EQ(object->GetReadFunction(), &TypeParam::Read);
  std::unique_ptr<HuxWindowObject> duplicate(object->Duplicate());
  EXPECT_EQ(duplicate->GetClassID(), TypeParam::classID);
}

TYPED_TEST(WindowObjectContract, ReadsBackEqualThroughItsReadFunction) {
  StoredObjects stored;
  auto object = Make<TypeParam>();
  // A support object of a reserved number keeps its reserved name.
  if (object->stringID == nullptr) object->SetStringID("contract");
  const std::string name = object->stringID;
  object->SetHelpContext("topic");
  ASSERT_EQ(stored.Write(*object), 0);
  EXPECT_EQ(stored.persistence().GetObjectReadFunction(TypeParam::classID, nullptr), &TypeParam::Read)
      << "writing registers the class";
  stored.SaveAndReopen();
  std::unique_ptr<HuxElement> read(object->GetReadFunction()(name.c_str(), &stored.persistence()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(stored.persistence().level, 0);
  auto* readObject = static_cast<HuxWindowObject*>(read.get());
  EXPECT_EQ(readObject->GetClassID(), ReadsBackAs<TypeParam>());
  EXPECT_EQ(readObject->error, 0);
  EXPECT_EQ(StoredFields(*readObject), StoredFields(*object));
}

// The classes a program adds to the framework's ready table itself, and the
// help system, which is stored as its window.
template <typename T>
constexpr bool InFrameworkTable =
    !std::is_same<T, HuxWindowObject>::value && !std::is_same<T, HuxChartStub>::value &&
    !std::is_same<T, HuxHelpSystem>::value;

TYPED_TEST(WindowObjectContract, ReadsBackThroughTheFrameworkTable) {
  StoredObjects stored;
  auto object = Make<TypeParam>();
  if (object->stringID == nullptr) object->SetStringID("contract");
  const std::string name = object->stringID;
  ASSERT_EQ(stored.Write(*object), 0);
  stored.SaveAndReopen();
  stored.persistence().SetObjectClassTable(frameworkObjectTable);
  HuxObjectReadFunction read = stored.persistence().GetObjectReadFunction(0, TypeParam::className);
  if (!InFrameworkTable<TypeParam>) {
    EXPECT_EQ(read, nullptr);
    return;
  }
  ASSERT_NE(read, nullptr);
  std::unique_ptr<HuxElement> readBack(read(name.c_str(), &stored.persistence()));
  ASSERT_NE(readBack, nullptr);
  auto* readObject = static_cast<HuxWindowObject*>(readBack.get());
  EXPECT_EQ(readObject->GetClassID(), TypeParam::classID);
  EXPECT_EQ(readObject->error, 0);
  EXPECT_EQ(StoredFields(*readObject), StoredFields(*object));
}

TYPED_TEST(WindowObjectContract, AnswersTheSizingRequests) {
  auto object = Make<TypeParam>();
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  EXPECT_EQ(object->HandleEvent(compute), IsDecoration<TypeParam> ? -2 : S_COMPUTE_SIZE);
  HuxEventStruct setRegion(S_SET_REGION, 0u, 0, 0, 0, 5, 1);
  if (!TakesRequests<TypeParam>) {
    HuxRegionStruct before = object->region;
    EXPECT_EQ(object->HandleEvent(setRegion), -2);
    EXPECT_EQ(object->region.right, before.right);
    return;
  }
  EXPECT_EQ(object->HandleEvent(setRegion), S_SET_REGION);
  EXPECT_EQ(object->region.right, 5);
}

#ifndef _WIN32
TYPED_TEST(WindowObjectContract, MakesAndReleasesItsNativeWindow) {
  const HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  if (!HasOwnHandle<TypeParam>) {
    auto object = Make<TypeParam>();
    HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
    EXPECT_EQ(object->HandleEvent(make), S_MAKE_NATIVE_WINDOW);
    EXPECT_EQ(object->osHandle, nullptr);
    HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
    EXPECT_EQ(object->HandleEvent(release), S_RELEASE_NATIVE_WINDOW);
    object.reset();
    EXPECT_TRUE(counts.liveWindows.empty());
    EXPECT_EQ(counts.windowsMade, counts.windowsDestroyed);
    return;
  }
  if (!TakesRequests<TypeParam>) {
    auto object = Make<TypeParam>();
    HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
    EXPECT_EQ(object->HandleEvent(make), -2);
    EXPECT_EQ(object->osHandle, nullptr);
    EXPECT_TRUE(counts.liveWindows.empty());
    return;
  }
  {
    auto object = Make<TypeParam>();
    HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
    EXPECT_EQ(object->HandleEvent(make), S_MAKE_NATIVE_WINDOW);
    EXPECT_NE(object->osHandle, nullptr);
    EXPECT_FALSE(counts.liveWindows.empty());
    EXPECT_EQ(object->visible, 1) << "its visibility is restored";
    HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
    EXPECT_EQ(object->HandleEvent(release), S_RELEASE_NATIVE_WINDOW);
    EXPECT_EQ(object->osHandle, nullptr);
    EXPECT_TRUE(counts.liveWindows.empty());

    object->HandleEvent(make);
    EXPECT_FALSE(counts.liveWindows.empty());
  }
  EXPECT_TRUE(counts.liveWindows.empty()) << "an object deleted with its window releases it";
  EXPECT_EQ(counts.windowsMade, counts.windowsDestroyed);
}
#endif

}  // namespace
