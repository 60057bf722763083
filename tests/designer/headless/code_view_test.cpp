// The code view beside the application data's page: opened by the
// application data command, its template pages, and how it closes (Cancel,
// store, revert, the window manager's question), each time leaving the
// sheet and the window list as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/documents/DesignerCodeView.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxWindowManager.hpp"

#ifdef VORN_DESIGNER_RESOURCE

namespace {

// A missing object and an object without a text give different answers: "(no object)" for the
// first, an empty string for the second. A page whose text field cannot be found therefore fails
// its comparison even where no text is expected, as on the INC page.
std::string TextOf(HuxWindowObject* object) {
  if (object == nullptr) return "(no object)";
  return object->GetText() != nullptr ? object->GetText() : "";
}

class CodeViewTest : public designertest::ControlTest {
 protected:
  // The document is opened last, once the main window is shown and the resource scope stands.
  // EXPECT_EQ does not stop the constructor, so a failed opening shows up again in the tests as a
  // view that is missing.
  CodeViewTest() {
    Make();
    Show();
    resource.reset(new designertest::DesignerResourceScope());
    EXPECT_EQ(control->OpenFile(temp.Path("MyApp.vrn").c_str(), 0), 0);
  }
  // The order matters: the queued events are taken out first, then the opened windows are deleted
  // while the resource scope still stands, and only then does the scope end. As a member it would
  // otherwise go after this body, at a point not visible here.
  ~CodeViewTest() override {
    Closings();
    designertest::DeleteOpenedWindows(Manager(), control);
    resource.reset();
  }

  // The names of the windows whose closing was queued; the queue emptied.
  std::vector<std::string> Closings() {
    std::vector<std::string> names;
    HuxEventStruct event;
    // Get answers 0 for each event it takes, so the loop ends once nothing is queued; the flags
    // keep it from waiting for input. Events of other types are dropped too, so a caller that
    // needs one must not call this first.
    while (HuxEventManager::eventManager->Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
      if (event.type == A_CLOSE_WINDOW) names.push_back(event.text != nullptr ? event.text : "(null)");
      // The text of a taken event belongs to the taker. It is freed once its name has been copied,
      // and set to null because the same structure is filled again by the next Get.
      std::free(event.text);
      event.text = nullptr;
    }
    return names;
  }

  // The view the command opens; null when none is open.
  DesignerCodeView* View() {
    for (HuxWindowObject* window : Manager().Children())
      if (auto* view = dynamic_cast<DesignerCodeView*>(window)) return view;
    return nullptr;
  }

  // Each cast that succeeds adds 1 and each that fails adds 0, so a second view would count as 2
  // where View() would still answer just the first.
  int Views() {
    int count = 0;
    for (HuxWindowObject* window : Manager().Children()) count += dynamic_cast<DesignerCodeView*>(window) != nullptr;
    return count;
  }

  // EXPECT_NE only records the failure and goes on, so null can be returned; each test therefore
  // checks the result with ASSERT_NE before it uses the view.
  DesignerCodeView* Open() {
    Send(D_APPLICATION_DATA);
    DesignerCodeView* view = View();
    EXPECT_NE(view, nullptr);
    return view;
  }

  // The stored value of the pair in the document, or "(none)".
  std::string Stored(const char* name) {
    // A new data object is read from the document's persistence, so the answer is what the
    // document holds and not what the open view is editing.
    DesignerApplicationData read(DesignerApplicationData::kStringID, control->documentPersistence);
    const char* value = read.LookupPair(name);
    return value != nullptr ? value : "(none)";
  }

  // The sheet edits nothing and the window list is empty.
  void ExpectClosed() {
    EXPECT_EQ(control->propertySheet->editedData, nullptr);
    EXPECT_EQ(control->currentData, nullptr);
    EXPECT_TRUE(designertest::WindowListEntries(*control).empty());
  }

  // Held by pointer so that the fixture decides when the scope begins and ends, instead of the
  // order in which members are made and destroyed.
  std::unique_ptr<designertest::DesignerResourceScope> resource;
};

TEST_F(CodeViewTest, TheCommandOpensOneViewBesideTheSheetAndListsIt) {
  DesignerCodeView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->applicationData, nullptr);
  // The view and its data point at each other, and the sheet and the main window must hold that
  // same data object, not a second copy read from the document.
  EXPECT_EQ(view->applicationData->codeView, view);
  EXPECT_EQ(control->propertySheet->editedData, view->applicationData);
  EXPECT_EQ(control->currentData, view->applicationData);
  EXPECT_STREQ(view->applicationData->LookupPair("BASENAME"), "MyApp") << "read from the document";
  ASSERT_NE(control->propertySheet->FindValue(614), nullptr);
  EXPECT_STREQ(control->propertySheet->FindValue(614)->text, "<none>");
  EXPECT_EQ(Manager().first, view) << "in front";
  EXPECT_EQ(designertest::ListedWindows(*control), std::vector<HuxWindowObject*>({view}));
  for (const char* name : {"CPP_Text", "HPP_Text", "INC_Text"}) EXPECT_NE(view->FindByStringID(name), nullptr);
  EXPECT_EQ(view->cppText, view->FindByStringID("CPP_Text"));
  Send(D_APPLICATION_DATA);
  EXPECT_EQ(Views(), 1) << "the data edited already: no second view";
}

// The view and each page lay their children out as they are resized.
TEST_F(CodeViewTest, TheViewAndEachPageHaveAGeometryManager) {
  DesignerCodeView* view = Open();
  ASSERT_NE(view, nullptr);
  // The manager is looked for among the support objects, which are kept apart from the ordinary
  // children that Children() lists.
  auto managerOf = [](HuxWindow* window) -> HuxGeometryManager* {
    for (HuxWindowObject* child : window->SupportObjects())
      if (auto* manager = dynamic_cast<HuxGeometryManager*>(child)) return manager;
    return nullptr;
  };
  ASSERT_NE(managerOf(view), nullptr);
  for (const char* page : {"CPP_Page", "HPP_Page", "INC_Page"})
    EXPECT_NE(managerOf(dynamic_cast<HuxWindow*>(view->FindByStringID(page))), nullptr) << page;
}

TEST_F(CodeViewTest, EachPageShowsItsTemplateOrTheGeneratedText) {
  // A storage made for this test takes the place of the designer's templates, so the expected
  // texts are short and known. It holds ApplicationMain and Hpp but no Inc, which is how the INC
  // page comes to show nothing.
  HuxStorage templates(temp.Path("templates.vrn").c_str(), HUX_STORAGE_CREATE);
  // The parent directory is made before the one inside it, and both before the files written below
  // them.
  templates.MakeDirectory("~ApplicationData", nullptr, 0);
  templates.MakeDirectory("~ApplicationData~SourceCode", nullptr, 0);
  for (const auto& [name, text] : {std::pair<const char*, const char*>{"ApplicationMain", "main $(BASENAME)"},
                                   std::pair<const char*, const char*>{"Hpp", "hpp $(PERSIST_NAME)"}}) {
    HuxFile* file = templates.OpenObject((std::string("~ApplicationData~SourceCode~") + name).c_str(),
                                         HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
    ASSERT_NE(file, nullptr);
    file->Write(text);
    templates.CloseObject(file);
  }
  HuxStorage* designerResource = resourceStorage;
  // The swap comes before Open(), so the pages already find these templates when the view first
  // fills them.
  resourceStorage = &templates;
  DesignerCodeView* view = Open();
  ASSERT_NE(view, nullptr);
  struct Page {
    const char* text;
    const char* templateButton;
    const char* generatedButton;
    int32_t generated;
    const char* shown;
    const char* expanded;  // with the document's pairs
  } pages[] = {
      {"CPP_Text", "CPP_Template", "CPP_Generated", DesignerCodeView::kCppGenerated, "main $(BASENAME)", "main MyApp"},
      {"HPP_Text", "HPP_Template", "HPP_Generated", DesignerCodeView::kHppGenerated, "hpp $(PERSIST_NAME)",
       "hpp UserPersist"},
      {"INC_Text", "INC_Template", "INC_Generated", DesignerCodeView::kIncGenerated, "", ""},  // missing: no text
  };
  // A name that is missing or is not a button counts as not selected, so a misnamed button fails
  // the check instead of crashing.
  auto selected = [&](const char* name) {
    auto* button = dynamic_cast<HuxButton*>(view->FindByStringID(name));
    return button != nullptr && button->selected != 0;
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.text);
    EXPECT_EQ(TextOf(view->FindByStringID(page.text)), page.shown);
    EXPECT_TRUE(selected(page.templateButton));
    view->SendSelf(page.generated);
    EXPECT_TRUE(selected(page.generatedButton));
    EXPECT_EQ(TextOf(view->FindByStringID(page.text)), page.expanded);
    // The command for the template is the generated one's number plus 1, on all three pages.
    // Renumbering the view's codes must keep each pair adjacent. Going back must show the raw text
    // again: "main $(BASENAME)" after "main MyApp".
    view->SendSelf(page.generated + 1);
    EXPECT_TRUE(selected(page.templateButton));
    EXPECT_EQ(TextOf(view->FindByStringID(page.text)), page.shown);
  }
  // Put back while the local storage still exists, or the global would be left pointing at a
  // destroyed object.
  resourceStorage = designerResource;
}

TEST_F(CodeViewTest, GenerateComputesTheWindowClasses) {
  DesignerCodeView* view = Open();
  ASSERT_NE(view, nullptr);
  // The pair is set only in the data being edited. Generating must work from that and put the
  // class into the same data, without a store in between.
  view->applicationData->SetPair("WINDOWS", "Main");
  view->SendSelf(DesignerCodeView::kGenerate);
  EXPECT_STREQ(view->applicationData->LookupPair("WINDOW_CLASS"), "HuxWindow");
}

// Every way out resets the sheet and takes the list entry away; only
// Cancel queues the view's closing, once, and only storing writes.
TEST_F(CodeViewTest, EachWayOutClosesTheViewAndOnlyStoringWrites) {
  struct Case {
    int32_t code;
    int32_t answer;
    const char* stored;
    int changes;
    std::vector<std::string> closings;
  } cases[] = {
      // Stored empty, a pair reads back empty; storing comes last.
      {DesignerCodeView::kCancel, DesignerCodeView::kCancel, "", 0, {"DesignerCodeView"}},
      {D_REVERT, D_REVERT, "", 0, {}},
      {S_QUERY_CLOSE, 0, "", 0, {}},
      {D_STORE, D_STORE, "defs.hpp", 1, {}},
  };
  // The cases share one document, so a store in an earlier case would leave "defs.hpp" there for
  // the later ones to read back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    DesignerCodeView* view = Open();
    ASSERT_NE(view, nullptr);
    // Whatever opening the view queued is thrown away, so that the names collected below come from
    // the way out alone.
    Closings();
    view->applicationData->SetPair("INCLUDES", "defs.hpp");
    // The count runs on from case to case, so only the difference is compared.
    const int32_t changes = control->changeCount;
    EXPECT_EQ(view->SendSelf(c.code), c.answer);
    ExpectClosed();
    EXPECT_EQ(Closings(), c.closings);
    EXPECT_EQ(control->changeCount - changes, c.changes);
    EXPECT_EQ(Stored("INCLUDES"), c.stored);
    // None of the four ways deletes the view itself: it is still among the manager's children
    // here. It is taken out before it is deleted, and the next case starts without a view.
    delete Manager().Subtract(view);
    EXPECT_EQ(Views(), 0);
  }
}

TEST_F(CodeViewTest, TheViewAnswersWhetherItsDataChanged) {
  DesignerCodeView* view = Open();
  ASSERT_NE(view, nullptr);
  // The code itself comes back while nothing has changed, and 0 once the data counts a change.
  EXPECT_EQ(view->SendSelf(D_QUERY_CHANGED), D_QUERY_CHANGED);
  view->applicationData->changeCount = 1;
  EXPECT_EQ(view->SendSelf(D_QUERY_CHANGED), 0);
  // Set back so that the view is taken down with data that counts as unchanged.
  view->applicationData->changeCount = 0;
}

}  // namespace

#endif
