// The document's help contexts: a new context written at once and edited on
// the sheet, its paths, its title and text as the help system reads them,
// renames the storage refuses, the help-text dialog, and a context opened
// from the browser.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/documents/DesignerHelpData.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "designer_twin_support.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "objects/HuxHelpTopics.hpp"
#include "objects/HuxString.hpp"

namespace {

constexpr int16_t kHelpPage = 720;
constexpr int32_t kDoubleClick = 1012;

// Each test gets a freshly opened document. Contexts made by Context belong to the fixture, while
// those made by the menu command or read by the browser are not put in owned.
class HelpContextsTest : public designertest::ProtocolTest {
 protected:
  HelpContextsTest() { Open(); }
  // The body runs before the members are destroyed, so the selection and the sheet let go of their
  // data while the contexts in owned still exist, and the global resource pointer is put back
  // before browserResource is deleted.
  ~HelpContextsTest() override {
    control->SelectData(nullptr);
    if (sheet != nullptr) sheet->SetDataObject(nullptr);
    control->browser = nullptr;
    if (swapped) resourcePersistence = savedResource;
  }

  // A context of that name written into the document, with its texts.
  DesignerHelpData* Context(const char* name, const char* title = nullptr, const char* text = nullptr) {
    // The record is written first, under whatever name the context has then, and SetContextName
    // renames it. A refused name fails the test but still returns the context, under its earlier
    // name.
    auto* context = new DesignerHelpData();
    context->WriteRecord();
    EXPECT_TRUE(context->SetContextName(name)) << name;
    if (title != nullptr) context->SetTitle(title);
    if (text != nullptr) context->SetText(text);
    owned.emplace_back(context);
    return context;
  }
  // The topic as the framework's help system reads it.
  HuxHelpTopic Topic(const char* name) {
    // A topic that isn't found fails the test without stopping it, and the caller gets whatever
    // FindByName left in the topic.
    HuxHelpTopic topic;
    EXPECT_TRUE(HuxHelpTopics::FindByName(control->documentStorage, name, topic)) << name;
    return topic;
  }
  // Gives the label of the first listed topic with that name. "(none)" stands for a topic missing
  // from the list, which an empty label would not tell.
  std::string Label(const char* name) {
    for (const HuxHelpTopic& topic : HuxHelpTopics::List(control->documentStorage))
      if (topic.name == name) return topic.label;
    return "(none)";
  }
  // A path that doesn't resolve gives null, which the tests use to check that an entry is absent.
  HuxDirectoryElement* Entry(const std::string& path) { return control->documentStorage->ResolvePath(path.c_str()); }
  std::string RowText(int16_t id) {
    PropertyValue* value = sheet->FindValue(id);
    return value != nullptr && value->text != nullptr ? value->text : "(no row)";
  }
  // Changes the sheet's row; the context gets the text when P_APPLY is sent. The request points at
  // a local value, so it is good for the length of the call only.
  void SetRow(int16_t id, const char* text) {
    PropertyValue value{nullptr, 0};
    SetPropertyText(value, text);
    sheet->SetValue(PropertyRequest{id, &value});
    SetPropertyText(value, nullptr);
  }
  // Sends a property event straight to the data, past the sheet. The value works both ways: P_SET
  // reads it, P_GET and P_BUTTON leave their result in it. The return value is the handler's own
  // answer.
  int32_t SendProperty(HuxData& data, int32_t code, int16_t id, PropertyValue& value) {
    PropertyRequest request{id, &value};
    HuxEventStruct event(code, 0);
    event.SetPayloadPointer(&request);
    return data.HandleEvent(event);
  }
  // The browser over the document, from a resource of the test's.
  HuxBrowser& Browser() {
    const std::string path = temp.Path("browser.vrn");
    designertest::WriteBrowserResource(path);
    browserStorage.reset(new HuxStorage(path.c_str(), HUX_STORAGE_READ));
    browserResource.reset(new HuxObjectPersistence(browserStorage.get(), frameworkDataTable, frameworkObjectTable));
    savedResource = resourcePersistence;
    swapped = true;
    resourcePersistence = browserResource.get();
    auto* browser = new HuxBrowser(control->documentPersistence);
    control->browser = browser;
    Manager().Add(browser, nullptr);
    return *browser;
  }
  // The context the sheet edits, made by the main window's command.
  DesignerHelpData* NewFromMenu() {
    // Gives null when the sheet edits nothing or something other than a help context, so callers
    // assert the result before using it.
    EXPECT_EQ(Send(D_NEW_HELP_CONTEXT), D_NEW_HELP_CONTEXT);
    return dynamic_cast<DesignerHelpData*>(sheet->editedData);
  }

  std::vector<std::unique_ptr<DesignerHelpData>> owned;
  // Declared before browserResource, which is built on it: members are destroyed in reverse order,
  // so the persistence goes before its storage.
  std::unique_ptr<HuxStorage> browserStorage;
  std::unique_ptr<HuxObjectPersistence> browserResource;
  HuxObjectPersistence* savedResource = nullptr;
  // Needed beside savedResource because the saved pointer may itself be null, and null would not
  // tell whether there is anything to restore.
  bool swapped = false;
};

TEST_F(HelpContextsTest, AContextAnswersAsHuxDataUnderItsOwnClassName) {
  DesignerHelpData context;
  EXPECT_EQ(context.GetClassID(), 3100);
  EXPECT_STREQ(context.GetClassName(), "HuxHelpData");
  struct Case {
    int16_t id;
    bool is;
  } cases[] = {{3100, true}, {0, true}, {3116, false}, {4600, false}};
  // 3116 is the number the context's directory entry carries in the document, yet the context does
  // not answer to it as a class; its own class number is 3100.
  for (const Case& c : cases) EXPECT_EQ(context.IsA(c.id), c.is) << c.id;
  EXPECT_TRUE(context.IsAByName(DesignerHelpData::className));
  EXPECT_TRUE(context.IsAByName(HuxData::className));
  EXPECT_EQ(context.GetReadFunction(), &DesignerHelpData::Read);
  EXPECT_EQ(DesignerHelpData::Read(nullptr, control->documentPersistence), nullptr);
  std::unique_ptr<HuxData> copy(context.Duplicate());
  EXPECT_EQ(static_cast<DesignerHelpData*>(copy.get())->GetContextName(), nullptr) << "a copy has no name";
}

TEST_F(HelpContextsTest, ANewContextFromTheMenuIsStoredListedAndEditedEmpty) {
  HuxBrowser& browser = Browser();
  // Counted after the browser is opened, so that the one change expected below is the command's
  // alone.
  const int32_t changes = control->changeCount;
  DesignerHelpData* context = NewFromMenu();
  ASSERT_NE(context, nullptr);
  const std::string name = context->GetContextName();
  EXPECT_EQ(name.rfind("HelpContext", 0), 0u);
  EXPECT_GT(name.size(), std::string("HelpContext").size());
  // "HelpContext" has 11 characters, so the search starts right behind it: in "HelpContext7" it
  // looks at "7" and finds no other character. The size check above is needed because an empty
  // rest would give npos as well.
  EXPECT_EQ(name.find_first_not_of("0123456789", 11), std::string::npos) << name;
  HuxDirectoryElement* topics = Entry("~HuxHelpSystem");
  ASSERT_NE(topics, nullptr);
  EXPECT_EQ(topics->numberID, 0);
  HuxDirectoryElement* entry = Entry("~HuxHelpSystem~" + name);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->IsDirectory());
  EXPECT_EQ(entry->numberID, 3116);
  EXPECT_STREQ(entry->stringID, "HuxHelpData");
  const HuxHelpTopic topic = Topic(name.c_str());
  EXPECT_EQ(topic.title, "");
  EXPECT_EQ(topic.text, "");
  EXPECT_NE(browser.FindItem(("~HuxHelpSystem~" + name).c_str()), nullptr);
  EXPECT_EQ(control->currentData, context);
  ASSERT_NE(sheet->FindPage(kHelpPage), nullptr);
  EXPECT_EQ(RowText(620), name);
  EXPECT_EQ(RowText(621), "<none>");
  EXPECT_EQ(RowText(622), "<none>");
  EXPECT_EQ(context->changeCount, 1);
  EXPECT_EQ(control->changeCount, changes + 1) << "the document has a change to save";
}

TEST_F(HelpContextsTest, WithoutADocumentTheCommandMakesNothing) {
  // The persistence is deleted before the storage, the reverse of the order in which Browser
  // builds such a pair. Both pointers are cleared so that neither the command nor the teardown
  // reaches a deleted object.
  delete control->documentPersistence;
  control->documentPersistence = nullptr;
  delete control->documentStorage;
  control->documentStorage = nullptr;
  // The command still answers with its own code, so the empty selection and sheet are what show
  // that nothing was made.
  EXPECT_EQ(Send(D_NEW_HELP_CONTEXT), D_NEW_HELP_CONTEXT);
  EXPECT_EQ(control->currentData, nullptr);
  EXPECT_EQ(sheet->editedData, nullptr);
}

TEST_F(HelpContextsTest, PathsNameTheTopicsDirectory) {
  DesignerHelpData* context = Context("HELP_1");
  struct Case {
    int32_t code;
    const char* path;
  } cases[] = {{D_GET_PATH, "~HuxHelpSystem~HELP_1"}, {D_GET_PARENT_PATH, "~HuxHelpSystem"}};
  for (const Case& c : cases) {
    // The event carries just the pointer and no length, so the buffer has the full path size the
    // designer uses.
    char buffer[DesignerControl::kPathSize] = "";
    HuxEventStruct event(c.code, 0);
    event.SetPayloadPointer(buffer);
    EXPECT_EQ(context->HandleEvent(event), c.code);
    EXPECT_STREQ(buffer, c.path);
  }
  EXPECT_STREQ(control->GetDataPath(context, true), "~HuxHelpSystem~HELP_1");
}

TEST_F(HelpContextsTest, TheTitleBecomesTheIndexLabelAndTheRecordsFirstText) {
  DesignerHelpData* context = Context("HELP_1", "Saving files", "Choose Save.");
  EXPECT_EQ(Label("HELP_1"), "Saving files");
  EXPECT_NE(Entry("~HuxHelpSystem~HELP_1"), nullptr) << "the directory keeps its name";
  EXPECT_EQ(Entry("~HuxHelpSystem~HELP_1")->numberID, 3116);
  const HuxHelpTopic topic = Topic("HELP_1");
  EXPECT_EQ(topic.title, "Saving files");
  EXPECT_EQ(topic.text, "Choose Save.");
  EXPECT_EQ(context->GetTitle().value_or("(none)"), "Saving files");
  EXPECT_EQ(context->GetText().value_or("(none)"), "Choose Save.");
  HuxHelpTopic found;
  // The prefix search ignores case: "saving" finds "Saving files". The topic found still carries
  // the context's name, not its title.
  EXPECT_TRUE(HuxHelpTopics::FindByTitlePrefix(control->documentStorage, "saving", found));
  EXPECT_EQ(found.name, "HELP_1");
}

// HELP_2 is written once with a one-letter title and the text "ab", so its record length is the
// measure. HELP_1 comes to the same sizes by way of 200 characters and then a longer title; a
// leftover tail would make its record longer, even where the topic reads correctly.
TEST_F(HelpContextsTest, AShorterTextLeavesNothingOfTheLongerOne) {
  DesignerHelpData* context = Context("HELP_1", "T", std::string(200, 'x').c_str());
  context->SetText("ab");
  Context("HELP_2", "T", "ab");
  EXPECT_EQ(Topic("HELP_1").text, "ab");
  EXPECT_EQ(Entry("~HuxHelpSystem~HELP_1~objectData")->length, Entry("~HuxHelpSystem~HELP_2~objectData")->length);
  context->SetTitle("A longer title than before");
  context->SetTitle("S");
  EXPECT_EQ(Topic("HELP_1").title, "S");
  EXPECT_EQ(Topic("HELP_1").text, "ab");
  EXPECT_EQ(Entry("~HuxHelpSystem~HELP_1~objectData")->length, Entry("~HuxHelpSystem~HELP_2~objectData")->length);
}

TEST_F(HelpContextsTest, RenamesTheStorageRefusesKeepTheOldNameAndTouchNothing) {
  // Declared outside the table because the last case keeps a pointer into it. A name of 64
  // characters is among those refused.
  const std::string longName(64, 'n');
  struct Case {
    const char* name;
    bool renamed;
  } cases[] = {
      {"HELP_NEW", true}, {"HELP_OTHER", false}, {"A~B", false},
      {"..", false},      {".", false},          {longName.c_str(), false},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round has its own context, HELP_0 to HELP_5, so a refused rename can be checked against
    // a name no other round uses.
    const std::string own = "HELP_" + std::to_string(index++);
    DesignerHelpData* context = Context(own.c_str(), "mine", "my text");
    // Made in the first round and found by the later ones. It must exist before the second round,
    // which tries to rename HELP_1 to it.
    if (Entry("~HuxHelpSystem~HELP_OTHER") == nullptr) Context("HELP_OTHER", "other", "other text");
    EXPECT_EQ(context->SetContextName(c.name), c.renamed);
    const std::string now = c.renamed ? c.name : own;
    EXPECT_STREQ(context->GetContextName(), now.c_str());
    EXPECT_EQ(Entry("~HuxHelpSystem~" + own) != nullptr, !c.renamed);
    // What comes next lands in the context's own record only.
    context->SetTitle("changed");
    // Had a refused rename to HELP_OTHER changed the context's name anyway, these writes would go
    // to the other context's record, which the checks below would show.
    context->SetText("changed text");
    EXPECT_EQ(Topic(now.c_str()).text, "changed text");
    EXPECT_EQ(Topic("HELP_OTHER").title, "other");
    EXPECT_EQ(Topic("HELP_OTHER").text, "other text");
    EXPECT_EQ(Label("HELP_OTHER"), "other");
    if (c.renamed) context->SetContextName(own.c_str());
  }
}

TEST_F(HelpContextsTest, TheSameOrNoNameLeavesTheContext) {
  DesignerHelpData* context = Context("HELP_1", "t", "x");
  for (const char* name : {static_cast<const char*>(nullptr), "HELP_1"}) {
    // True means that the storage refused nothing, not that a rename took place: null and the
    // present name both succeed without a change.
    EXPECT_TRUE(context->SetContextName(name));
    EXPECT_STREQ(context->GetContextName(), "HELP_1");
  }
  PropertyValue value{nullptr, 0};
  for (const char* text : {"<none>", ""}) {
    SetPropertyText(value, text);
    EXPECT_EQ(SendProperty(*context, P_SET, 620, value), P_SET);
    EXPECT_STREQ(context->GetContextName(), "HELP_1") << text;
  }
  SetPropertyText(value, nullptr);
}

TEST_F(HelpContextsTest, ARenameRenamesTheBrowserItem) {
  // Opened before the context is made, so the rename meets an item already shown and has to change
  // it in place of a later reading of the document.
  HuxBrowser& browser = Browser();
  DesignerHelpData* context = NewFromMenu();
  ASSERT_NE(context, nullptr);
  const std::string old = context->GetContextName();
  ASSERT_TRUE(context->SetContextName("HELP_RENAMED"));
  EXPECT_EQ(browser.FindItem(("~HuxHelpSystem~" + old).c_str()), nullptr);
  HuxBrowseItem* item = browser.FindItem("~HuxHelpSystem~HELP_RENAMED");
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->GetText(), "HELP_RENAMED");
}

TEST_F(HelpContextsTest, ThePagesRowsAreFetchedAndAppliedThroughTheSheet) {
  DesignerHelpData* context = NewFromMenu();
  ASSERT_NE(context, nullptr);
  HuxPropertyTable* page = sheet->FindPage(kHelpPage);
  ASSERT_NE(page, nullptr);
  SetRow(620, "HELP_MAIN");
  SetRow(621, "Main window");
  SetRow(622, "The main window.");
  // One apply carries the new name together with the title and the text, so these two must end up
  // in the record under HELP_MAIN, whatever the order in which the rows are applied.
  HuxEventStruct apply(P_APPLY, 0);
  EXPECT_EQ(sheet->HandleEvent(apply), P_APPLY);
  EXPECT_STREQ(context->GetContextName(), "HELP_MAIN");
  const HuxHelpTopic topic = Topic("HELP_MAIN");
  EXPECT_EQ(topic.title, "Main window");
  EXPECT_EQ(topic.text, "The main window.");
  EXPECT_EQ(Label("HELP_MAIN"), "Main window");
  // Fetched again, the rows show what the document holds.
  sheet->SetDataObject(context);
  EXPECT_EQ(RowText(620), "HELP_MAIN");
  EXPECT_EQ(RowText(621), "Main window");
  EXPECT_EQ(RowText(622), "The main window.");
}

TEST_F(HelpContextsTest, TheNameRowsEditorTakesOnlyVariableNames) {
  DesignerHelpData* context = Context("HELP_1");
  HuxWindow holder(0, 0, 20, 2);
  auto* field = new HuxString(0, 0, 10, "");
  holder.Add(field);
  PropertyValue value{nullptr, 0};
  PropertyRequest request{620, &value};
  HuxEventStruct event(P_PREPARE_EDITOR, 0);
  event.SetPayloadPointer(&request);
  event.targetWindow = reinterpret_cast<HuxWindow*>(field);
  EXPECT_EQ(context->HandleEvent(event), P_PREPARE_EDITOR);
  // The handler sets up the field it is given: it marks it through variableName and leaves it in
  // its holder rather than putting another in its place.
  EXPECT_NE(field->variableName, 0);
  EXPECT_EQ(field->parent, &holder);
}

TEST_F(HelpContextsTest, TheTextDialogPutsTheTextIntoTheRowOnOKAndNothingOnCancel) {
  DesignerHelpData* context = NewFromMenu();
  ASSERT_NE(context, nullptr);
  context->SetText("old text");
  // SetText writes to the document behind the sheet's back, so the data is set again to fetch the
  // row anew.
  sheet->SetDataObject(context);
  ASSERT_EQ(RowText(622), "old text");
  struct Case {
    int32_t answer;
    // The rounds share one row and their order counts: Cancel comes first, while the row still
    // holds "old text", and from the OK on it holds "typed text".
    const char* shown;
  } cases[] = {{S_DLG_CANCEL, "old text"}, {S_DLG_OK, "typed text"}, {S_CLOSE, "typed text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    HuxHeadless::state.modalWindows.clear();
    HuxHeadlessModalAnswer answer;
    answer.answer = c.answer;
    answer.texts = {{"HELP_TEXT", "typed text"}};
    // Queued before the button is pressed, because the dialog runs and takes its answer inside the
    // SendProperty call below.
    HuxHeadless::state.modalAnswers.push_back(answer);
    PropertyValue* row = sheet->FindValue(622);
    ASSERT_NE(row, nullptr);
    // The value passed is the sheet's own row, so what the dialog writes into it shows in RowText
    // without an apply.
    EXPECT_EQ(SendProperty(*context, P_BUTTON, 622, *row), P_BUTTON);
    ASSERT_EQ(HuxHeadless::state.modalWindows.size(), 1u);
    EXPECT_EQ(HuxHeadless::state.modalWindows[0].className, "HuxDialogWindow");
    EXPECT_EQ(HuxHeadless::state.modalWindows[0].title, context->GetContextName());
    EXPECT_EQ(RowText(622), c.shown);
    EXPECT_EQ(Topic(context->GetContextName()).text, "old text") << "the document changes with the apply";
  }
  // Three answers were queued and three dialogs took one each.
  EXPECT_TRUE(HuxHeadless::state.modalAnswers.empty());
}

TEST_F(HelpContextsTest, ADoubleClickInTheBrowserReadsTheContextAndEditsIt) {
  // Written before the browser opens, so that the browser finds it when it reads the document.
  Context("HELP_1", "One", "First.");
  HuxBrowser& browser = Browser();
  browser.SelectItem("~HuxHelpSystem~HELP_1");
  HuxBrowseItem* item = browser.FindItem("~HuxHelpSystem~HELP_1");
  ASSERT_NE(item, nullptr);
  HuxEventStruct click(kDoubleClick, 0);
  HuxBrowseItem::LoadObject(item, click, kDoubleClick);
  auto* read = dynamic_cast<DesignerHelpData*>(sheet->editedData);
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->GetContextName(), "HELP_1");
  EXPECT_EQ(control->currentData, read);
  EXPECT_EQ(RowText(621), "One");
  EXPECT_EQ(RowText(622), "First.");
  // Deselected, the main window lets it go.
  HuxEventStruct deselect(D_DESELECT, 0);
  // The answer is D_DESTROY_DATA and not the code that was sent: the context doesn't delete itself
  // but asks the sender to.
  EXPECT_EQ(read->HandleEvent(deselect), D_DESTROY_DATA);
}

TEST_F(HelpContextsTest, AContextWithoutARecordReadsAsNone) {
  DesignerHelpData* context = Context("HELP_1", "t", "x");
  // RemoveObject takes a bare name and works in the current directory, so the change of directory
  // has to come first and succeed.
  ASSERT_EQ(control->documentStorage->ChangeDirectory("~HuxHelpSystem~HELP_1", nullptr, 0), 0);
  ASSERT_EQ(control->documentStorage->RemoveObject("objectData"), 0);
  // No value means that there is no record, which differs from the empty string of a context whose
  // title was not set yet.
  EXPECT_FALSE(context->GetTitle().has_value());
  EXPECT_FALSE(context->GetText().has_value());
  context->SetText("lost");
  context->SetTitle("lost");
  EXPECT_EQ(Entry("~HuxHelpSystem~HELP_1~objectData"), nullptr) << "writing does nothing";
  PropertyValue value{nullptr, 0};
  SendProperty(*context, P_GET, 621, value);
  EXPECT_STREQ(value.text, "<none>");
  SetPropertyText(value, nullptr);
}

}  // namespace

namespace {

TEST_F(HelpContextsTest, SelectingAnObjectLetsTheEditedContextGoFromTheSheetToo) {
  DesignerHelpData* context = NewFromMenu();
  ASSERT_NE(context, nullptr);
  designertest::TwinWindow* window = Shown(designertest::NewWindow("W"));
  // The context pointer must not be used from here on, since the selection deletes the context.
  control->SelectObject(window);
  EXPECT_EQ(control->currentData, nullptr);
  EXPECT_EQ(sheet->editedData, nullptr) << "the sheet keeps no deleted context";
  HuxEventStruct apply(P_APPLY, 0);
  // Nothing is expected of the answer: the apply just has to run with no data on the sheet, where
  // a pointer kept to the old context would be followed.
  sheet->HandleEvent(apply);
}

}  // namespace
