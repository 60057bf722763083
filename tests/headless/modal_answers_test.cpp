// Scripted modal answers: a dialog's named children get their texts and its
// run ends with the answer, a message window answers as if its button was
// pressed or it was closed, a file dialog takes its path through the same
// checks as the system's choice, every modal window is recorded, and an
// empty queue leaves every run as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/exit_query_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxFileDialog.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Puts an event manager, a window manager and a code set of its own into the globals before a test
// makes its windows, and takes the code set out again afterwards. Queued answers and recorded
// windows live in the shared headless state, not here.
class ModalAnswers : public objecttest::ObjectTest {
 protected:
  ModalAnswers() : events(20), savedCodeSet(currentCodeSet) {
    objecttest::ExitAnswers::Set({0});
    windowObjectEventManager = &events;
    manager.reset(new HuxWindowManager(objecttest::ExitAnswers::Exit));
    applicationWindowManager = manager.get();
    // The file dialog cases are written with backslashes, so the separator is fixed here instead
    // of depending on the host.
    std::strcpy(codeSet.directorySeparator, "\\");
    currentCodeSet = &codeSet;
  }
  ~ModalAnswers() override {
    // The window manager goes while its event queue still exists, and what is left in the queue is
    // drained after it. The old code set comes back last, since the global points at a member that
    // is about to be destroyed.
    manager.reset();
    objecttest::DrainQueued(events);
    currentCodeSet = savedCodeSet;
    i18ntest::ResetI18n();
  }

  // A titled dialog holding a name field, a note inside a group window and
  // an OK button.
  struct Form {
    // The dialog is a member, not a heap object, so the window manager must have let go of it
    // before the Form ends.
    HuxDialogWindow dialog{0, 0, 40, 10};
    HuxString* name;
    HuxText* note;
    Form() {
      dialog.visible = 0;
      dialog.AddDecorations(new HuxStringData("Customer"), nullptr);
      name = Named(new HuxString(1, 1, 20, "old name"), "NAME");
      dialog.Add(name);
      // The note sits one level below the name field, so a text can reach it by its bare name or
      // by the path GROUP~NOTE.
      auto* group = Named(new HuxWindow(1, 3, 30, 4), "GROUP");
      dialog.Add(group);
      note = Named(new HuxText(0, 0, 20, 2, "old note"), "NOTE");
      group->Add(note);
      auto* ok = Named(new HuxButton(1, 8, 10, 1, "OK"), "OK");
      ok->SetSendMessage(1);
      ok->SetValue(S_DLG_OK);
      dialog.Add(ok);
    }
    template <typename T>
    static T* Named(T* object, const char* name) {
      object->SetStringID(name);
      return object;
    }
  };

  // Gives the record as class:title in the order the windows ran, so one comparison checks their
  // number, order and titles.
  static std::vector<std::string> Asked() {
    std::vector<std::string> asked;
    for (const HuxHeadlessModalWindow& window : HuxHeadless::state.modalWindows)
      asked.push_back(window.className + ":" + window.title);
    return asked;
  }

  HuxEventManager events;
  std::unique_ptr<HuxWindowManager> manager;
  HuxCodeSetData codeSet;

 private:
  HuxCodeSetData* savedCodeSet;
};

TEST_F(ModalAnswers, ADialogsNamedChildrenGetTheirTextsAndItsRunTheAnswer) {
  struct Case {
    const char* what;
    int32_t answer;
    Texts texts;
    // S_CLOSE comes back from RunModal as -3; the other answers come back as they are.
    int32_t result;
    const char* name;
    const char* note;
  };
  // A text touches only the child it names: with GROUP~NOTE the name field keeps "old name". The
  // texts are entered whatever the answer is, so a cancelled dialog still holds "Bea" and a closed
  // one "typed".
  const Case cases[] = {
      {"both fields, OK", S_DLG_OK, {{"NAME", "Ada"}, {"NOTE", "pays on time"}}, S_DLG_OK, "Ada", "pays on time"},
      {"a path to the note", S_DLG_OK, {{"GROUP~NOTE", "by path"}}, S_DLG_OK, "old name", "by path"},
      {"a name no child has is passed over", S_DLG_CANCEL, {{"MISSING", "x"}, {"NAME", "Bea"}}, S_DLG_CANCEL,
       "Bea", "old note"},
      {"an empty text empties the field", S_DLG_OK, {{"NAME", ""}}, S_DLG_OK, "", "old note"},
      {"another dialog event ends it too", S_DLG_RETRY, {}, S_DLG_RETRY, "old name", "old note"},
      {"closed", S_CLOSE, {{"NAME", "typed"}}, -3, "typed", "old note"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form form;
    HuxHeadlessQueueModalAnswer(c.answer, c.texts);
    EXPECT_EQ(form.dialog.RunModal(0), c.result);
    EXPECT_STREQ(form.name->GetText(), c.name);
    EXPECT_STREQ(form.note->GetText(), c.note);
    // One run uses up exactly one answer, so no case can leak into the next.
    EXPECT_TRUE(HuxHeadless::state.modalAnswers.empty());
    EXPECT_EQ(form.dialog.parent, nullptr) << "taken out of the window manager again";
  }
  EXPECT_EQ(Asked(), std::vector<std::string>(6, "HuxDialogWindow:Customer"));
}

TEST_F(ModalAnswers, EachMessageWindowTakesTheNextAnswerInOrder) {
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  HuxHeadlessQueueModalAnswer(S_DLG_CANCEL);
  HuxHeadlessQueueModalAnswer(S_CLOSE);
  HuxHeadlessQueueModalAnswer(S_DLG_NO);
  // Three of the four queued answers are taken here; S_DLG_NO stays behind for the error report
  // below.
  const int32_t expected[] = {S_DLG_YES, S_DLG_CANCEL, -3};
  for (int32_t answer : expected) {
    HuxMessageWindow question("Close File", 4, 2 | 4 | 64, 2, "%s", "Save changes?");
    question.visible = 0;
    EXPECT_EQ(question.RunModal(0), answer);
  }
  ASSERT_EQ(HuxHeadless::state.modalAnswers.size(), 1u) << "one answer is left for the next question";
  EXPECT_EQ(HuxHeadless::state.modalAnswers.front().answer, S_DLG_NO);
  // The framework's error report asks through a message window too.
  EXPECT_EQ(HuxMessageWindow::Report("Vorn Designer", 1 | 4, "Disk full"), S_DLG_NO);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"HuxMessageWindow:Close File", "HuxMessageWindow:Close File",
                                               "HuxMessageWindow:Close File", "HuxMessageWindow:Vorn Designer"}));
}

TEST_F(ModalAnswers, TheFileDialogTakesThePathAsTheSystemsChoice) {
  // The directory part alone has 303 characters: three for the drive and its separator, then 300
  // times d.
  const std::string tooLong = "C:\\" + std::string(300, 'd') + "\\a.vrn";
  struct Case {
    const char* what;
    int32_t answer;
    std::string path;
    int32_t result;
    const char* texts;  // directory|name|filter
  };
  // With S_DLG_OK the path is split at its last separator, so C:\work\orders.vrn gives C:\work and
  // orders.vrn. A root keeps its separator, and a bare name empties the directory instead of
  // keeping D:\old. In the other cases neither part changes: the overlong directory does not let
  // its short file name through either.
  const Case cases[] = {
      {"chosen in a directory", S_DLG_OK, "C:\\work\\orders.vrn", S_DLG_OK, "C:\\work|orders.vrn|*.vrn"},
      {"at a drive's root", S_DLG_OK, "C:\\orders.vrn", S_DLG_OK, "C:\\|orders.vrn|*.vrn"},
      {"a bare name", S_DLG_OK, "orders.vrn", S_DLG_OK, "|orders.vrn|*.vrn"},
      {"cancelled", S_DLG_CANCEL, "C:\\work\\orders.vrn", S_DLG_CANCEL, "D:\\old|old.vrn|*.vrn"},
      {"any other answer is a cancel", S_DLG_NO, "C:\\work\\orders.vrn", S_DLG_CANCEL, "D:\\old|old.vrn|*.vrn"},
      {"a directory too long is refused whole", S_DLG_OK, tooLong, S_DLG_CANCEL, "D:\\old|old.vrn|*.vrn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxFileDialog dialog(0, 0, 0, 0);
    // Old values go in first, so that a dialog left alone can be told from one that was filled.
    dialog.SetDirectory("D:\\old");
    dialog.SetFileName("old.vrn");
    dialog.SetFilter("*.vrn");
    HuxHeadlessQueueModalAnswer(c.answer, {}, c.path);
    EXPECT_EQ(dialog.RunModal(1), c.result);
    EXPECT_EQ(std::string(dialog.directory) + "|" + dialog.fileName + "|" + dialog.filter, c.texts);
    EXPECT_TRUE(HuxHeadless::state.modalAnswers.empty());
  }
  // No answer is queued for these three runs, yet each is recorded with the title of its mode.
  // Only the last three records are compared, because the cases above left theirs in front.
  HuxFileDialog dialog(0, 0, 0, 0);
  for (int32_t mode : {0, 1, 2}) dialog.RunModal(mode);
  const std::vector<std::string> asked = Asked();
  const std::vector<std::string> modes(asked.end() - 3, asked.end());
  EXPECT_EQ(modes, (std::vector<std::string>{"HuxFileDialog:New", "HuxFileDialog:Open", "HuxFileDialog:Save As"}));
}

TEST_F(ModalAnswers, OneQueueServesDialogsMessageWindowsAndFileDialogsInTurn) {
  // Answers are handed out by position, not by kind of window, so the runs below must come in the
  // same order: file dialog, message window, dialog.
  HuxHeadlessQueueModalAnswer(S_DLG_OK, {}, "C:\\work\\a.vrn");
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  HuxHeadlessQueueModalAnswer(S_DLG_OK, {{"NAME", "Ada"}});
  HuxFileDialog open(0, 0, 0, 0);
  EXPECT_EQ(open.RunModal(1), S_DLG_OK);
  HuxMessageWindow question("Close File", 4, 2 | 4, 2, "Save?");
  question.visible = 0;
  EXPECT_EQ(question.RunModal(0), S_DLG_YES);
  Form form;
  EXPECT_EQ(form.dialog.RunModal(0), S_DLG_OK);
  EXPECT_STREQ(form.name->GetText(), "Ada");
  EXPECT_STREQ(open.fileName, "a.vrn");
}

TEST_F(ModalAnswers, AWindowThatIsNotModalTakesNoAnswer) {
  HuxHeadlessQueueModalAnswer(S_DLG_OK, {{"NAME", "Ada"}});
  Form form;
  // Adding a dialog that is not modal must neither use up the answer nor leave a record.
  form.dialog.SetModal(0);
  manager->Add(&form.dialog);
  EXPECT_STREQ(form.name->GetText(), "old name");
  // RunModal takes its dialog out by itself; after a plain Add the test has to do it before the
  // Form is destroyed.
  manager->Subtract(&form.dialog);
  EXPECT_EQ(HuxHeadless::state.modalAnswers.size(), 1u);
  EXPECT_TRUE(HuxHeadless::state.modalWindows.empty());
  // The modal flag alone is not enough: a plain window that carries it leaves the answer in the
  // queue too.
  HuxWindow plain(0, 0, 20, 5);
  plain.SetModal(1);
  plain.visible = 0;
  manager->Add(&plain);
  manager->Subtract(&plain);
  EXPECT_EQ(HuxHeadless::state.modalAnswers.size(), 1u) << "only dialogs ask";
  HuxHeadless::state.modalAnswers.clear();
}

// Without scripted answers a run is what it was before them: the events in
// the queue end it, and a file dialog is cancelled.
TEST_F(ModalAnswers, AnEmptyQueueChangesNothing) {
  Form form;
  // With neither an answer nor an event the run returns -3 instead of waiting.
  EXPECT_EQ(form.dialog.RunModal(0), -3) << "nothing can come, as without answers";
  // The event is put before the run, because RunModal does not return until something ends it.
  events.Put(HuxEventStruct(S_DLG_CANCEL, 0), HUX_GET_NEWEST);
  EXPECT_EQ(form.dialog.RunModal(0), S_DLG_CANCEL);
  EXPECT_STREQ(form.name->GetText(), "old name");
  HuxMessageWindow question("Close File", 4, 2 | 4, 2, "Save?");
  question.visible = 0;
  events.Put(HuxEventStruct(S_DLG_NO, 0), HUX_GET_NEWEST);
  EXPECT_EQ(question.RunModal(0), S_DLG_NO);
  HuxFileDialog open(0, 0, 0, 0);
  open.SetFileName("kept.vrn");
  EXPECT_EQ(open.RunModal(1), S_DLG_CANCEL);
  EXPECT_STREQ(open.fileName, "kept.vrn");
  // The window manager's wake-up when its last window went is all there is.
  for (const std::string& code : objecttest::DrainQueued(events))
    EXPECT_EQ(code, std::to_string(S_CONTINUE)) << "no answer was put";
  // Two runs of the form, one message window and one file dialog.
  EXPECT_EQ(Asked().size(), 4u) << "still recorded";
}

}  // namespace
