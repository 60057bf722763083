// The designer's closing query and closing all designed windows, with the
// questions answered through the headless stand-in's scripted answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/ui/YesToAllDialog.hpp"
#include "designer_app_support.hpp"

namespace {

using designertest::DesignedWindow;

// The tests share one list of window names, which fills as designed windows go. A test that builds
// its windows more than once has to empty the list between rounds.
class ClosingTest : public designertest::ControlTest {
 protected:
  // The flags in changed make one designed window apiece, numbered from 1: {true, false} gives a
  // changed Window1 and an unchanged Window2. The count in changes is used with a document and
  // ignored without one.
  void SetUpWindows(bool withDocument, int32_t changes, std::vector<bool> changed) {
    Make();
    Show();
    Manager().osHandle = control->osHandle;
    if (withDocument) {
      control->documentStorage =
          new HuxDesignerStorage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
      // The persistence is built on the storage, so the storage has to exist first.
      control->documentPersistence =
          new HuxDesignerPersistence(control->documentStorage, designerDataTable, designerObjectTable);
      control->changeCount = changes;
    }
    int number = 0;
    for (bool isChanged : changed) {
      std::string name = "Window" + std::to_string(++number);
      Manager().Add(new DesignedWindow(name.c_str(), isChanged, &gone), nullptr);
    }
    // Calls noted during the setup are dropped, so that a test starts with an empty record.
    DesignerPending::Clear();
  }

  // Titles come in the order the modal windows opened, so back() is the latest question and the
  // size is the number asked.
  std::vector<std::string> Questions() const {
    std::vector<std::string> titles;
    for (const HuxHeadlessModalWindow& window : HuxHeadless::state.modalWindows) titles.push_back(window.title);
    return titles;
  }
  // The designed windows write here through the pointer they were given. An entry is the window's
  // name, with "stored" or "reverted" added when a question or a Yes to All decided about its
  // changes.
  std::vector<std::string> gone;
};

TEST_F(ClosingTest, WithoutADocumentEveryDesignedWindowClosesAndTheProgramMayEnd) {
  SetUpWindows(false, 0, {true, false});
  // One answer is enough: Window2 was added last and is closed first, but it is unchanged, so the
  // answer waits for Window1.
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  EXPECT_EQ(control->SendSelf(S_QUERY_CLOSE), 0);
  EXPECT_EQ(gone, std::vector<std::string>({"Window2", "Window1 stored"}));
  EXPECT_EQ(Questions().size(), 1u) << "only the changed window is asked about";
  EXPECT_NE(Manager().IndexOf(control), -1) << "the main window is the window manager's to close";
}

// The windows are asked about front first: the one added last.
TEST_F(ClosingTest, EachChangedWindowIsStoredOrRevertedByItsAnswer) {
  // In the second row one Yes to All covers two changed windows: Window3 takes the answer, Window2
  // needs none and Window1 is stored unasked. Cancel and closing the question both revert the
  // window they were asked for, and the round goes on to the next one.
  struct Case {
    std::vector<int32_t> answers;  // queued, one per question expected
    std::vector<std::string> gone;
    int32_t answer;  // of closing all: the last question's
  } cases[] = {
      {{S_DLG_YES, S_DLG_NO}, {"Window3 stored", "Window2", "Window1 reverted"}, S_DLG_NO},
      {{YesToAllDialog::kYesToAll}, {"Window3 stored", "Window2", "Window1 stored"}, YesToAllDialog::kYesToAll},
      {{S_DLG_CANCEL, YesToAllDialog::kYesToAll}, {"Window3 reverted", "Window2", "Window1 stored"},
       YesToAllDialog::kYesToAll},
      {{S_CLOSE, S_DLG_YES}, {"Window3 reverted", "Window2", "Window1 stored"}, S_DLG_YES},
  };
  for (const Case& c : cases) {
    SetUpWindows(false, 0, {true, false, true});
    for (int32_t answer : c.answers) HuxHeadlessQueueModalAnswer(answer);
    EXPECT_EQ(control->SendSelf(D_CLOSE_ALL_WINDOWS), c.answer);
    EXPECT_EQ(gone, c.gone);
    EXPECT_EQ(Questions().size(), c.answers.size());
    EXPECT_TRUE(HuxHeadless::state.modalAnswers.empty());
    // A round needs a new application. The main window goes with the old one, so the pointer is
    // cleared, and the names are emptied after the reset so that nothing noted during the teardown
    // reaches the next round.
    application.reset();
    control = nullptr;
    gone.clear();
    HuxHeadless::state.modalWindows.clear();
  }
}

TEST_F(ClosingTest, YesToAllSavesTheDocumentWithoutTheCloseFileQuestion) {
  SetUpWindows(true, 3, {true, true});
  HuxHeadlessQueueModalAnswer(YesToAllDialog::kYesToAll);
  EXPECT_EQ(control->SendSelf(S_QUERY_CLOSE), 0);
  EXPECT_EQ(gone, std::vector<std::string>({"Window2 stored", "Window1 stored"}));
  const std::vector<std::string> questions = Questions();
  EXPECT_EQ(questions.size(), 1u) << "the second window is stored without a question";
  EXPECT_TRUE(std::find(questions.begin(), questions.end(), "Close File") == questions.end());
  EXPECT_TRUE(std::filesystem::exists(temp.Path("doc.vrn"))) << "the document saved";
  EXPECT_EQ(control->changeCount, 0);
  EXPECT_NE(control->documentStorage, nullptr);
}

TEST_F(ClosingTest, CancellingTheCloseFileQuestionKeepsTheProgramAndTheDocument) {
  SetUpWindows(true, 1, {true});
  // Answers are used in the order they are queued. Ending the program asks about the designed
  // windows first and about the document after them.
  HuxHeadlessQueueModalAnswer(S_DLG_NO);      // the window: reverted
  HuxHeadlessQueueModalAnswer(S_DLG_CANCEL);  // "Close File"
  HuxEventStruct close(S_CLOSE, 0);
  // The close goes to the window manager with the main window as its payload, because the manager
  // is the one that takes the window out if the questions allow it.
  close.SetPayloadPointer(control);
  Manager().HandleEvent(close);
  EXPECT_EQ(Questions().back(), "Close File");
  EXPECT_NE(Manager().IndexOf(control), -1) << "the program runs on";
  EXPECT_NE(control->documentStorage, nullptr);
  EXPECT_EQ(control->changeCount, 1);
  EXPECT_EQ(gone, std::vector<std::string>({"Window1 reverted"})) << "the designed windows stay closed";
  // Creating the storage for writing puts no file on disk; that happens at the first save, which
  // the cancelled question prevented.
  EXPECT_FALSE(std::filesystem::exists(temp.Path("doc.vrn"))) << "nothing saved";
}

TEST_F(ClosingTest, AnsweringNoToCloseFileEndsTheProgram) {
  SetUpWindows(true, 1, {});
  HuxHeadlessQueueModalAnswer(S_DLG_NO);  // "Close File": the changes dropped
  HuxEventStruct close(S_CLOSE, 0);
  close.SetPayloadPointer(control);
  Manager().HandleEvent(close);
  EXPECT_EQ(Questions(), std::vector<std::string>({"Close File"}));
  EXPECT_EQ(Manager().IndexOf(control), -1);
  EXPECT_EQ(designerControl, nullptr) << "the window manager deleted it";
  // The window manager has already deleted the main window, so the fixture must not be left with a
  // pointer to it.
  control = nullptr;
}

}  // namespace

