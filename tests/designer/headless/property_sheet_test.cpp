// The property sheet with the main window running: its window read from the
// designer's own resource file (the Apply and Undo buttons, the place, the
// layout of the buttons below the notebook), the pages built from rows in
// any order (highest number first, rows merged by property ID, the shown
// page kept on a rebuild), the apply protocol seen by an object that notes
// every event it gets, Undo's states and the undo copy, the title, and the
// answers of FindPage, FindValue and SetValue. A sheet made over a resource
// without its window is framed, titled and works the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../objects/objects_test_support.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertyNotebook.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "core/sheet/PropertyRoute.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "designer_app_support.hpp"
#include "designer_twin_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxTitle.hpp"

namespace {

constexpr int32_t kPixel = 2;

// An edited object that notes each event it gets ("P_SET 501", "P_SNAPSHOT",
// ...) in a shared log and answers P_GET with its ID as number and "v" and
// its ID as text. On P_RESTORE it hands over the copy it was given, if any;
// on D_EDIT it puts its own rows on the sheet, as a designed object's
// EditProperties does.
class Recorder : public HuxWindowObject {
 public:
  Recorder(const char* name, std::vector<std::string>* log, const PropertyDescriptor* rows = nullptr)
      : HuxWindowObject(0, 0, 10, 1), log(log), rows(rows) {
    SetStringID(name);
  }
  ~Recorder() override { log->push_back(std::string("deleted ") + stringID); }

  int32_t HandleEvent(HuxEventStruct& event) override {
    const bool asksRow = event.type == P_GET || event.type == P_SET;
    PropertyRequest* request = asksRow ? PropertyRequestOf(event) : nullptr;
    const std::string id = request != nullptr ? " " + std::to_string(request->propertyID) : "";
    switch (event.type) {
      case P_GET:
        if (request != nullptr) {
          request->value->number = request->propertyID;
          SetPropertyText(*request->value, ("v" + id.substr(1)).c_str());
        }
        if (noteGets) log->push_back(Line("P_GET" + id));
        return event.type;
      case P_SET:
      case P_SNAPSHOT:
      case P_APPLIED:
      case D_REMOVE_CHANGE:
        log->push_back(Line(Name(event.type) + id));
        return event.type;
      case P_RESTORE:
        log->push_back(Line("P_RESTORE"));
        *static_cast<void**>(event.GetPayloadPointer()) = copy;
        copy = nullptr;
        return event.type;
      case D_EDIT: {
        log->push_back(Line("D_EDIT"));
        HuxPropertyList list(rows);
        designerControl->propertySheet->BuildPages(&list);
        designerControl->propertySheet->SetWindowObject(this);
        return event.type;
      }
      default:
        return HuxWindowObject::HandleEvent(event);
    }
  }

  static std::string Name(int32_t code) {
    return code == P_SET ? "P_SET" : code == P_SNAPSHOT ? "P_SNAPSHOT" : code == P_APPLIED ? "P_APPLIED" : "D_REMOVE_CHANGE";
  }
  std::string Line(const std::string& text) const { return std::string(stringID) + " " + text; }

  std::vector<std::string>* log;
  const PropertyDescriptor* rows;
  HuxWindowObject* copy = nullptr;  // what P_RESTORE hands over
  bool noteGets = false;
};

// Rows on the pages the cases use.
constexpr PropertyPage kDesignerPage{730, "Image"};
constexpr PropertyDescriptor Row(int16_t id, const PropertyPage& page, int16_t editor = kTextEditor) {
  return PropertyRow(id, page, "label", kTextKind, editor, nullptr, "KEY");
}

// The main window over a small resource of the test's, and the designer's
// own resource file as the place the sheet reads its window from.
class SheetTest : public designertest::ControlTest {
 protected:
  SheetTest() {
    Make();
    // Mini cells of a tenth of a cell, as the Windows display has them.
    HuxDisplay::miniNumeratorX = HuxDisplay::miniNumeratorY = 1;
    HuxDisplay::miniDenominatorX = HuxDisplay::miniDenominatorY = 10;
    globalDisplay->columns = 1024;
    globalDisplay->lines = 768;
    Show();
    savedPersistence = resourcePersistence;
    savedStorage = resourceStorage;
#ifdef VORN_DESIGNER_RESOURCE
    designerStorage.reset(new HuxStorage(VORN_DESIGNER_RESOURCE, HUX_STORAGE_READ));
    designerResource.reset(new HuxObjectPersistence(designerStorage.get(), frameworkDataTable, frameworkObjectTable));
    resourcePersistence = designerResource.get();
    resourceStorage = designerStorage.get();
#endif
    sheet = new HuxPropertySheet();
    control->propertySheet = sheet;
    Manager().Add(sheet, nullptr);
  }
  ~SheetTest() override {
    delete Manager().Subtract(sheet);
    control->propertySheet = nullptr;
    resourcePersistence = savedPersistence;
    resourceStorage = savedStorage;
  }

  // The rows as the sheet's pages, edited for the object.
  void Edit(std::vector<PropertyDescriptor> rows, HuxWindowObject* object) {
    rows.push_back(kEndOfTable);
    HuxPropertyList list(rows.data());
    sheet->BuildPages(&list);
    sheet->SetWindowObject(object);
  }
  HuxPropertyNotebook& Notebook() { return *sheet->Notebook(); }
  std::vector<int32_t> PageNumbers() {
    std::vector<int32_t> numbers;
    for (HuxWindowObject* page : Notebook().Children()) numbers.push_back(HuxPropertyNotebook::PageNumberOf(page));
    return numbers;
  }
  // The tabs' texts, which the pages' titles became.
  std::vector<std::string> TabTitles() {
    std::vector<std::string> titles;
    for (HuxWindowObject* tab : Notebook().SupportObjects())
      titles.push_back(tab->GetText() != nullptr ? tab->GetText() : "(none)");
    return titles;
  }
  int32_t ShownPage() {
    if (Notebook().currentPage < 0) return -1;
    return HuxPropertyNotebook::PageNumberOf(static_cast<HuxWindowObject*>(Notebook().GetAt(Notebook().currentPage)));
  }
  // Undo as the sheet and the main window show it: "sheet,option,button",
  // each 1 disabled, 0 enabled.
  std::string UndoStates() {
    std::string states;
    for (HuxWindowObject* object : {sheet->FindByStringID("UNDO_BUTTON"), control->FindByStringID("UNDO_OPTION"),
                                    control->FindByStringID("UNDO_BUTTON")})
      states += object == nullptr ? "?" : std::to_string(object->disabled);
    return states;
  }
  int32_t Send(int32_t code) { return sheet->SendSelf(code); }

  std::unique_ptr<HuxStorage> designerStorage;
  std::unique_ptr<HuxObjectPersistence> designerResource;
  HuxObjectPersistence* savedPersistence = nullptr;
  HuxStorage* savedStorage = nullptr;
  HuxPropertySheet* sheet = nullptr;
  std::vector<std::string> log;
};

// ---------------------------------------------------------------- pages

TEST_F(SheetTest, PagesStandByDescendingNumberWhateverTheRowOrder) {
  const std::vector<std::vector<PropertyPage>> orders = {
      {kRegionPage, kPresentationPage, kWindowPage, kDesignerPage},
      {kDesignerPage, kWindowPage, kPresentationPage, kRegionPage},
      {kPresentationPage, kDesignerPage, kRegionPage, kWindowPage, kPresentationPage, kRegionPage},
  };
  for (const auto& order : orders) {
    std::vector<PropertyDescriptor> rows;
    int16_t id = 500;
    for (const PropertyPage& page : order) rows.push_back(Row(id++, page));
    Recorder object("O", &log);
    Edit(rows, &object);
    EXPECT_EQ(PageNumbers(), (std::vector<int32_t>{730, 130, 95, 80})) << order.size() << " rows";
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{"Image", "Window", "Presentation", "Region"}));
    // Rows keep the list's order within their page.
    HuxPropertyTable* region = sheet->FindPage(80);
    ASSERT_NE(region, nullptr);
    for (int32_t i = 1; i < region->RowCount(); ++i)
      EXPECT_LT(region->RowAt(i - 1)->propertyID, region->RowAt(i)->propertyID);
    sheet->Reset();
  }
}

TEST_F(SheetTest, ALaterTableReplacesARowOfItsIdInPlaceAndAppendsNewIds) {
  struct Case {
    const char* what;
    std::vector<PropertyDescriptor> common;
    std::vector<PropertyDescriptor> own;
    std::vector<std::string> expected;  // ID and editor type of each row
  };
  const Case cases[] = {
      {"replaced in place", {Row(501, kRegionPage), Row(502, kRegionPage), Row(503, kRegionPage)},
       {Row(502, kRegionPage, kShownOnlyEditor)}, {"501/13", "502/4000", "503/13"}},
      {"new IDs after all the common rows", {Row(501, kRegionPage), Row(502, kRegionPage)},
       {Row(600, kRegionPage), Row(501, kRegionPage, kChoiceEditor)}, {"501/1008", "502/13", "600/13"}},
      {"a row appended earlier in the same merge is found", {Row(501, kRegionPage)},
       {Row(600, kRegionPage), Row(600, kRegionPage, kSpinEditor)}, {"501/13", "600/1017"}},
      {"an empty table changes nothing", {Row(501, kRegionPage)}, {}, {"501/13"}},
  };
  for (const Case& c : cases) {
    std::vector<PropertyDescriptor> common = c.common, own = c.own;
    common.push_back(kEndOfTable);
    own.push_back(kEndOfTable);
    HuxPropertyList list(common.data());
    list.Merge(own.data());
    std::vector<std::string> rows;
    for (HuxElement* e = list.first; e != nullptr; e = e->next) {
      const PropertyDescriptor& row = *static_cast<HuxPropertyElement*>(e)->descriptor;
      rows.push_back(std::to_string(row.propertyID) + "/" + std::to_string(row.editorType));
    }
    EXPECT_EQ(rows, c.expected) << c.what;
  }
}

TEST_F(SheetTest, ARebuildKeepsTheShownPageWhenTheNewPagesHaveIt) {
  struct Case {
    const char* what;
    std::vector<PropertyPage> before;
    int32_t shown;
    std::vector<PropertyPage> after;
    int32_t expected;
  };
  const Case cases[] = {
      {"95 stays", {kRegionPage, kPresentationPage, kWindowPage}, 95, {kPresentationPage, kRegionPage}, 95},
      {"95 missing: the first page", {kRegionPage, kPresentationPage}, 95, {kRegionPage, kWindowPage}, 130},
      {"from no object: the first page", {}, -1, {kRegionPage, kDesignerPage}, 730},
  };
  for (const Case& c : cases) {
    sheet->Reset();
    Recorder object("O", &log);
    if (!c.before.empty()) {
      std::vector<PropertyDescriptor> rows;
      for (const PropertyPage& page : c.before) rows.push_back(Row(1, page));
      Edit(rows, &object);
      for (int32_t i = 0; i < Notebook().Count(); ++i)
        if (HuxPropertyNotebook::PageNumberOf(static_cast<HuxWindowObject*>(Notebook().GetAt(i))) == c.shown)
          Notebook().SelectPage(i);
    }
    ASSERT_EQ(ShownPage(), c.shown) << c.what;
    std::vector<PropertyDescriptor> rows;
    for (const PropertyPage& page : c.after) rows.push_back(Row(2, page));
    Edit(rows, &object);
    EXPECT_EQ(ShownPage(), c.expected) << c.what;
  }
}

TEST_F(SheetTest, AnEmptyListGivesANotebookWithoutPages) {
  Recorder object("O", &log);
  Edit({}, &object);
  EXPECT_EQ(Notebook().Count(), 0);
  EXPECT_EQ(Notebook().currentPage, -1);
  EXPECT_EQ(sheet->FindValue(1), nullptr);
}

// ---------------------------------------------------------------- apply

TEST_F(SheetTest, ApplySendsTheSnapshotEveryRowButTheShownOnlyOnesThenApplied) {
  Recorder object("O", &log);
  Edit({Row(501, kRegionPage), Row(520, kWindowPage), Row(502, kRegionPage, kShownOnlyEditor),
        Row(503, kRegionPage, kChoiceEditor), Row(521, kWindowPage, kButtonEditor)},
       &object);
  log.clear();
  EXPECT_EQ(Send(P_APPLY), P_APPLY);
  // The pages in notebook order (130 before 80), each page's rows in order.
  EXPECT_EQ(log, (std::vector<std::string>{"O P_SNAPSHOT", "O P_SET 520", "O P_SET 521", "O P_SET 501",
                                           "O P_SET 503", "O P_APPLIED"}));
  // Unchanged rows are sent again on the next apply.
  log.clear();
  Send(P_APPLY);
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(SheetTest, ADisabledPageAppliesNothingAndARowShownOnlyIsStillFetched) {
  Recorder object("O", &log);
  object.noteGets = true;
  Edit({Row(501, kRegionPage), Row(502, kRegionPage, kShownOnlyEditor), Row(520, kWindowPage)}, &object);
  EXPECT_EQ(log, (std::vector<std::string>{"O P_GET 520", "O P_GET 501", "O P_GET 502"}));
  ASSERT_NE(sheet->FindPage(80), nullptr);
  sheet->FindPage(80)->SetEnabled(0);
  log.clear();
  Send(P_APPLY);
  EXPECT_EQ(log, (std::vector<std::string>{"O P_SNAPSHOT", "O P_SET 520", "O P_APPLIED"}));
}

TEST_F(SheetTest, ApplyWithNothingEditedSendsNothing) {
  Recorder object("O", &log);
  Edit({Row(501, kRegionPage)}, &object);
  sheet->SetWindowObject(nullptr);
  log.clear();
  EXPECT_EQ(Send(P_APPLY), P_APPLY);
  EXPECT_EQ(Send(P_UNDO), P_UNDO);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sheet->GetText(), std::string("Properties"));
}

// ---------------------------------------------------------------- undo

TEST_F(SheetTest, UndoIsEnabledOnlyAfterAnApplyOnAShownObjectUntilAnotherIsEdited) {
#ifndef VORN_DESIGNER_RESOURCE
  GTEST_SKIP() << "needs the designer's resource file";
#endif
  struct Case {
    const char* what;
    bool shown;
    bool second;  // a second object edited after the apply
    bool same;    // the same object edited again after the apply
    const char* expected;
  };
  const Case cases[] = {
      {"applied on a shown object", true, false, false, "000"},
      {"then a second object selected", true, true, false, "111"},
      {"then the same object again", true, false, true, "000"},
      {"applied without a native window", false, false, false, "111"},
  };
  for (const Case& c : cases) {
    sheet->Reset();
    ASSERT_EQ(UndoStates(), "111") << c.what;
    Recorder first("FIRST", &log), second("SECOND", &log);
    std::unique_ptr<objecttest::FakeHandle> handle;
    if (c.shown) handle.reset(new objecttest::FakeHandle(first));
    Edit({Row(501, kRegionPage)}, &first);
    Send(P_APPLY);
    if (c.second) Edit({Row(501, kRegionPage)}, &second);
    if (c.same) Edit({Row(501, kRegionPage)}, &first);
    EXPECT_EQ(UndoStates(), c.expected) << c.what;
    sheet->Reset();
  }
}

TEST_F(SheetTest, UndoWithoutACopyLeavesTheObjectAndItsPagesWithUndoDisabled) {
  Recorder object("O", &log);
  objecttest::FakeHandle handle(object);
  Edit({Row(501, kRegionPage), Row(520, kWindowPage)}, &object);
  Send(P_APPLY);
  HuxPropertyNotebook* pages = sheet->Notebook();
  log.clear();
  EXPECT_EQ(Send(P_UNDO), P_UNDO);
  EXPECT_EQ(log, (std::vector<std::string>{"O P_RESTORE"}));
  EXPECT_EQ(sheet->editedObject, &object);
  EXPECT_EQ(sheet->Notebook(), pages);
  EXPECT_EQ(PageNumbers(), (std::vector<int32_t>{130, 80}));
#ifdef VORN_DESIGNER_RESOURCE
  EXPECT_EQ(UndoStates(), "111");
#endif
}

// The copy replaces the object: the object goes, the copy is edited anew
// and the change the apply counted is taken back from it.
TEST_F(SheetTest, UndoWithACopyDeletesTheObjectAndEditsTheCopy) {
  const PropertyDescriptor copyRows[] = {Row(501, kRegionPage), kEndOfTable};
  auto* object = new Recorder("O", &log);
  auto* copy = new Recorder("COPY", &log, copyRows);
  object->copy = copy;
  Edit({Row(501, kRegionPage), Row(520, kWindowPage)}, object);
  log.clear();
  Send(P_UNDO);
  EXPECT_EQ(log, (std::vector<std::string>{"O P_RESTORE", "deleted O", "COPY D_EDIT", "COPY D_REMOVE_CHANGE"}));
  EXPECT_EQ(sheet->editedObject, copy);
  EXPECT_EQ(PageNumbers(), (std::vector<int32_t>{80}));
  sheet->Reset();
  delete copy;
}

// D_UNDO of the main window is the sheet's Undo.
TEST_F(SheetTest, TheMainWindowsUndoReachesTheSheet) {
  Recorder object("O", &log);
  Edit({Row(501, kRegionPage)}, &object);
  log.clear();
  HuxEventStruct undo(D_UNDO, 0);
  control->HandleEvent(undo);
  EXPECT_EQ(log, (std::vector<std::string>{"O P_RESTORE"}));
}

TEST_F(SheetTest, ADataObjectNeverEnablesUndo) {
  HuxStringData data("text");
  data.SetStringID("AppData");
  std::vector<PropertyDescriptor> rows = {Row(610, kApplicationPage), kEndOfTable};
  HuxPropertyList list(rows.data());
  sheet->BuildPages(&list);
  sheet->SetDataObject(&data);
  EXPECT_EQ(sheet->GetText(), std::string("AppData - <HuxStringData>"));
  EXPECT_EQ(sheet->editedData, &data);
  EXPECT_EQ(sheet->editedObject, nullptr);
  Send(P_APPLY);
#ifdef VORN_DESIGNER_RESOURCE
  EXPECT_EQ(UndoStates(), "111");
#endif
  sheet->Reset();
}

// ---------------------------------------------------------------- title and answers

TEST_F(SheetTest, TheTitleNamesTheObjectAndItsClass) {
  EXPECT_EQ(sheet->GetText(), std::string("Property Sheet"));
  HuxButton button(0, 0, 8, 1, "OK");
  button.SetStringID("OK_BUTTON");
  Edit({Row(501, kRegionPage)}, &button);
  EXPECT_EQ(sheet->GetText(), std::string("OK_BUTTON - <HuxButton>"));
  // A name longer than the title's buffer is cut, not overrun.
  const std::string longName(600, 'N');
  button.SetStringID(longName.c_str());
  sheet->SetWindowObject(&button);
  EXPECT_EQ(std::string(sheet->GetText()).size(), HuxPropertySheet::kTitleSize - 1);
  sheet->Reset();
  EXPECT_EQ(sheet->GetText(), std::string("Property Sheet"));
}

TEST_F(SheetTest, FindPageFindValueAndSetValueAnswerForEveryPage) {
  Recorder object("O", &log);
  Edit({Row(501, kRegionPage), Row(520, kWindowPage), Row(501, kWindowPage)}, &object);
  ASSERT_NE(sheet->FindPage(130), nullptr);
  EXPECT_EQ(sheet->FindPage(130)->numberID, 130);
  EXPECT_EQ(sheet->FindPage(95), nullptr);
  // The first page in notebook order that has the row answers.
  PropertyValue* value = sheet->FindValue(501);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value, sheet->FindPage(130)->FindValue(501));
  EXPECT_STREQ(value->text, "v501");
  EXPECT_EQ(value->number, 501);
  EXPECT_EQ(sheet->FindValue(999), nullptr);
  // SetValue reaches the row on every page.
  char text[] = "typed";
  PropertyValue typed{text, 7};
  EXPECT_EQ(sheet->SetValue(PropertyRequest{501, &typed}), 0);
  for (int16_t page : {80, 130}) {
    PropertyValue* row = sheet->FindPage(page)->FindValue(501);
    EXPECT_STREQ(row->text, "typed") << page;
    EXPECT_NE(row->text, text) << page << " holds a copy";
    EXPECT_EQ(row->number, 7) << page;
  }
  EXPECT_STREQ(sheet->FindValue(520)->text, "v520");
  sheet->Reset();
  EXPECT_EQ(sheet->FindPage(130), nullptr);
  EXPECT_EQ(sheet->FindValue(501), nullptr);
  HuxEventStruct event(P_GET, 0);
  EXPECT_EQ(sheet->SendToObject(event), -1) << "nobody to ask";
}

// ---------------------------------------------------------------- the window

TEST_F(SheetTest, ResetShowsNoObjectWithApplyAndUndoDisabledAndBuildingEnablesApply) {
#ifndef VORN_DESIGNER_RESOURCE
  GTEST_SKIP() << "needs the designer's resource file";
#endif
  HuxWindowObject* apply = sheet->FindByStringID("APPLY_BUTTON");
  ASSERT_NE(apply, nullptr);
  ASSERT_EQ(Notebook().Count(), 1);
  auto* page = dynamic_cast<HuxWindow*>(static_cast<HuxWindowObject*>(Notebook().first));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TabTitles(), std::vector<std::string>{"No object"});
  EXPECT_EQ(HuxPropertyNotebook::TableOf(page), nullptr);
  EXPECT_EQ(apply->disabled, 1);
  EXPECT_EQ(UndoStates(), "111");
  Recorder object("O", &log);
  Edit({Row(501, kRegionPage)}, &object);
  EXPECT_EQ(apply->disabled, 0);
  EXPECT_EQ(static_cast<HuxWindowObject*>(sheet->first), sheet->Notebook()) << "the notebook stands first";
  sheet->Reset();
  EXPECT_EQ(apply->disabled, 1);
  EXPECT_EQ(sheet->editedObject, nullptr);
}

// The screen of 1024 by 768 pixels in cells of 8 by 20 is 128 columns and
// 38 lines: the sheet takes columns 0 to 41 and lines 20 to 32.
TEST_F(SheetTest, TheSheetLiesBelowTheBrowserAThirdOfTheScreenWideAndHigh) {
  HuxPropertySheet placed;  // not shown: its region stays as it was placed
  EXPECT_EQ(placed.region.left, 0);
  EXPECT_EQ(placed.region.top, 20);
  EXPECT_EQ(placed.region.right, 41);
  EXPECT_EQ(placed.region.bottom, 32);
  EXPECT_EQ(placed.region.coordinateType, 0) << "the window is read in cells";
  EXPECT_EQ(placed.clientRegion.right, 41);
  EXPECT_EQ(placed.clientRegion.bottom, 12);
}

#ifdef VORN_DESIGNER_RESOURCE
TEST_F(SheetTest, TheButtonsLieInTheRowBelowTheNotebookApplyLeftOfTheMiddle) {
  ASSERT_NE(sheet->FindGeometryManager(), nullptr);
  HuxEventStruct sized(S_SIZED, 0);
  sheet->HandleEvent(sized);
  const HuxRegionStruct client(sheet->GetClientRegion(sheet->Notebook()), kPixel);
  const HuxRegionStruct notebook(sheet->Notebook()->region, kPixel);
  const HuxRegionStruct apply(sheet->FindByStringID("APPLY_BUTTON")->GetRegion(), kPixel);
  const HuxRegionStruct undo(sheet->FindByStringID("UNDO_BUTTON")->GetRegion(), kPixel);
  const HuxRegionStruct area(sheet->GetClientRegion(sheet->FindGeometryManager()), kPixel);
  // The constraints lay out in the area the notebook fills.
  ASSERT_EQ(area, client);
  const int32_t width = client.right - client.left + 1;
  EXPECT_EQ(notebook.bottom, client.bottom - HuxDisplay::cellHeight) << "a row of cells left below it";
  EXPECT_GT(apply.top, notebook.bottom) << "below the notebook";
  EXPECT_EQ(apply.bottom, client.bottom - client.top - HuxDisplay::cellHeight / 10) << "a tenth of a cell above";
  EXPECT_EQ(undo.bottom, apply.bottom);
  EXPECT_EQ(apply.right, width * 48 / 100);
  EXPECT_EQ(undo.left, apply.right + HuxDisplay::cellWidth) << "ten mini cells to its right";
}
#endif

// Clean globals, and the texts' services released afterwards.
class SheetWithoutItsWindow : public designertest::AppTest {};

TEST_F(SheetWithoutItsWindow, IsFramedTitledAndUsable) {
  HuxObjectPersistence* saved = resourcePersistence;
  resourcePersistence = nullptr;
  {
    HuxPropertySheet sheet;
    EXPECT_NE(sheet.FindTitle(), nullptr);
    EXPECT_NE(sheet.FindBorder(), nullptr);
    EXPECT_STREQ(sheet.GetText(), "Property Sheet");
    EXPECT_STREQ(sheet.stringID, "HuxPropertySheet");
    EXPECT_EQ(sheet.region.coordinateType, 0);
    std::vector<std::string> log;
    Recorder object("O", &log);
    const PropertyDescriptor rows[] = {Row(501, kRegionPage), kEndOfTable};
    HuxPropertyList list(rows);
    sheet.BuildPages(&list);
    sheet.SetWindowObject(&object);
    log.clear();
    sheet.SendSelf(P_APPLY);
    EXPECT_EQ(log, (std::vector<std::string>{"O P_SNAPSHOT", "O P_SET 501", "O P_APPLIED"}));
    sheet.Reset();
  }
  resourcePersistence = saved;
}

// With the designer's protocol: an apply on a button in a shown window
// stores its undo copy and enables the main window's Undo; a later change
// is undone by the copy, which takes the button's place and becomes the
// edited object; the change the apply counted is taken back.
class SheetProtocolTest : public designertest::ProtocolTest {};

TEST_F(SheetProtocolTest, UndoAfterAnApplyPutsTheStoredCopyInTheObjectsPlace) {
  Open();
  designertest::TwinWindow* window = Shown(designertest::NewWindow("MAIN"));
  designertest::TwinButton* button = designertest::NewButton("OK");
  window->Add(button);
  button->SendSelf(D_STORE);
  const PropertyDescriptor rows[] = {Row(501, kRegionPage), kEndOfTable};
  HuxPropertyList list(rows);
  sheet->BuildPages(&list);
  sheet->SetWindowObject(button);
  ASSERT_NE(button->osHandle, nullptr);
  const int32_t changesBefore = window->changeCount;
  sheet->SendSelf(P_APPLY);
  EXPECT_EQ(window->changeCount, changesBefore + 1) << "the apply counts a change";
  EXPECT_EQ(control->FindByStringID("UNDO_OPTION")->disabled, 0);
  button->SetText("Changed");

  sheet->SendSelf(P_UNDO);
  auto* restored = dynamic_cast<HuxButton*>(window->FindByStringID("OK"));
  ASSERT_NE(restored, nullptr);
  EXPECT_STREQ(restored->GetText(), "OK");
  EXPECT_EQ(sheet->editedObject, restored);
  EXPECT_EQ(control->selection, restored);
  EXPECT_EQ(window->changeCount, changesBefore) << "the undone apply's change is taken back";
  EXPECT_EQ(control->FindByStringID("UNDO_OPTION")->disabled, 1);
  EXPECT_EQ(window->Count(), 1) << "the copy replaced the button";
}

}  // namespace
