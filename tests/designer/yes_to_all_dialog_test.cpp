// The save-all question: its children and where they lie, the question
// shown as given, the title and the icon, centring on the screen, and the
// answers of a run: each button's value, and closing the dialog. Natively
// the answers also come as scripted modal answers, as the designer's own
// tests give them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../foundation/region_test_support.hpp"
#include "../objects/exit_query_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "core/ui/YesToAllDialog.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {

using regiontest::Region;

// Holds a percent sequence on purpose: if the text were used as a format, "%s" would be replaced
// or read an argument that is not there.
const char kQuestion[] = "Save changes to 'Orders 100%s'?";

// Writes a region as type:left,top,right,bottom, such as "1:60,32,159,41", so one comparison
// covers all five values and a failure prints both regions in readable form.
std::string Box(const HuxRegionStruct& r) {
  return std::to_string(r.coordinateType) + ":" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
}

std::vector<std::string> ClassesOf(HuxList& list) {
  std::vector<std::string> names;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) names.push_back(e->GetClassName());
  return names;
}

// The child at that place in the window's list, counted from 0. A place past the end and a child
// of another class both give null, so the callers' one null check covers both.
template <typename T>
T* Child(HuxWindow& window, int index) {
  HuxElement* e = window.first;
  for (int i = 0; i < index && e != nullptr; ++i) e = e->next;
  return dynamic_cast<T*>(static_cast<HuxWindowObject*>(e));
}

class YesToAllLayout : public objecttest::ObjectTest {
 protected:
  // Runs before the base fixture is torn down, but after the members of a derived fixture are
  // gone.
  ~YesToAllLayout() override { i18ntest::ResetI18n(); }
};

TEST_F(YesToAllLayout, HoldsTheIconTheQuestionAndThreeButtons) {
  YesToAllDialog dialog(kQuestion);
  EXPECT_EQ(dialog.GetClassID(), HuxDialogWindow::classID) << "it keeps the dialog's identity";
  EXPECT_EQ(dialog.modal, 1);
  EXPECT_EQ(dialog.destroyable, 0);
  EXPECT_EQ(ClassesOf(dialog), (std::vector<std::string>{"HuxIcon", "HuxText", "HuxButton", "HuxButton",
                                                         "HuxButton"}));
  EXPECT_EQ(ClassesOf(dialog.supportObjects),
            (std::vector<std::string>{"HuxBorder", "HuxSystemButton", "HuxTitle"}));
  EXPECT_STREQ(dialog.GetText(), "Clear");
  ASSERT_NE(dialog.FindSystemButton(), nullptr);
  EXPECT_EQ(dialog.FindSystemButton()->systemButtonType, 0);
  // No window manager to centre it: the cells it was given.
  EXPECT_EQ(Box(dialog.region), Box(Region(0, 0, 0, 49, 4)));

  auto* icon = Child<HuxIcon>(dialog, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->region.coordinateType, 0);
  EXPECT_EQ(icon->region.left, 2);
  EXPECT_EQ(icon->region.top, 1);
  EXPECT_EQ(icon->iconData, HuxIcon::systemIcons[4]) << "the question icon";
  // Needed beside the comparison above, which would also hold if neither icon had been loaded.
  EXPECT_NE(icon->iconData, nullptr);
  EXPECT_EQ(icon->noncurrent, 1);

  auto* text = Child<HuxText>(dialog, 1);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Box(text->region), Box(Region(0, 10, 1, 47, 2)));
  EXPECT_STREQ(text->GetText(), kQuestion) << "shown as given, never read as a format";
  EXPECT_EQ(text->bordered, 0);
  EXPECT_EQ(text->noncurrent, 1);
  EXPECT_EQ(text->viewOnly, 1);
  EXPECT_EQ(text->parentPalette, 1);
  EXPECT_EQ(text->wordWrap, 0);
}

TEST_F(YesToAllLayout, TheButtonsLieOnOneLineInMiniCellsAndSendTheirAnswers) {
  struct Row {
    const char* text;
    HuxRegionStruct region;
    int32_t value;
  };
  const Row rows[] = {
      {"Yes to All", Region(1, 60, 32, 159, 41), -2499},
      {"Yes", Region(1, 180, 32, 279, 41), S_DLG_YES},
      {"No", Region(1, 300, 32, 399, 41), S_DLG_NO},
  };
  YesToAllDialog dialog("Save?");
  for (int i = 0; i < 3; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.text);
    // The icon and the text are children 0 and 1, so the buttons start at 2.
    auto* button = Child<HuxButton>(dialog, 2 + i);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->GetText(), row.text);
    EXPECT_EQ(button->coordinateType, 1);
    EXPECT_EQ(Box(button->region), Box(row.region));
    EXPECT_EQ(button->sendMessage, 1);
    EXPECT_EQ(button->value, row.value);
  }
  // The number is spelled out here and in the rows above, so a changed constant fails the test
  // instead of changing the expectation with it.
  EXPECT_EQ(YesToAllDialog::kYesToAll, -2499);
}

TEST_F(YesToAllLayout, IsCentredOnTheScreen) {
  HuxDisplay display;
  display.columns = 640;
  display.lines = 480;
  // Making a display measures its font: the cells are set after it.
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 20;
  HuxWindowManager screen;
  // Set just while the dialog is made, as centring happens in its constructor. It is cleared
  // straight after, because the manager is a local object.
  applicationWindowManager = &screen;
  YesToAllDialog dialog("Save?");
  applicationWindowManager = nullptr;
  // 50 cells of 8 pixels by 5 of 20.
  EXPECT_EQ(Box(dialog.region), Box(Region(2, 120, 190, 519, 289)));
  // The display is a local object, so the global pointer is cleared before it goes.
  globalDisplay = nullptr;
}

// ---------------------------------------------------------------- answers

class YesToAllRun : public YesToAllLayout {
 protected:
  YesToAllRun() : events(20) {
    objecttest::ExitAnswers::Set({0});
    windowObjectEventManager = &events;
    manager.reset(new HuxWindowManager(objecttest::ExitAnswers::Exit));
    applicationWindowManager = manager.get();
  }
  ~YesToAllRun() override {
    // The manager goes while the queue still exists, and the queue is drained after it, so events
    // queued during its destruction are taken out too.
    manager.reset();
    objecttest::DrainQueued(events);
  }
  // Presses the button with that text by sending its action directly, with no mouse or key event.
  // Tests call it before RunModal, so the answer is already waiting when the loop starts. Children
  // that are no buttons are passed over. If no button fits, the failure is recorded but the test
  // goes on.
  static void Press(YesToAllDialog& dialog, const char* text) {
    for (HuxElement* e = dialog.first; e != nullptr; e = e->next) {
      auto* button = dynamic_cast<HuxButton*>(static_cast<HuxWindowObject*>(e));
      if (button != nullptr && button->GetText() != nullptr && std::string(button->GetText()) == text) {
        button->SendSelf(HuxButton::kAction);
        return;
      }
    }
    ADD_FAILURE() << "no button " << text;
  }
  // Puts a close event in the queue with the dialog as its payload, so the run that follows finds
  // it there.
  void QueueClose(YesToAllDialog& dialog) {
    HuxEventStruct close(S_CLOSE, 0);
    close.SetPayloadPointer(static_cast<HuxWindowObject*>(&dialog));
    events.Put(close, HUX_GET_NEWEST);
  }

  // Declared before the manager, so it is made first and destroyed last.
  HuxEventManager events;
  std::unique_ptr<HuxWindowManager> manager;
};

TEST_F(YesToAllRun, AnswersTheValueOfTheButtonPressed) {
  struct {
    const char* pressed;
    int32_t answer;
  } const cases[] = {{"Yes to All", -2499}, {"Yes", S_DLG_YES}, {"No", S_DLG_NO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed);
    YesToAllDialog dialog("Save?");
    dialog.visible = 0;
    Press(dialog, c.pressed);
    EXPECT_EQ(dialog.RunModal(0), c.answer);
    EXPECT_EQ(dialog.parent, nullptr) << "taken out of the window manager again";
    // Empties the queue, so nothing left from this case can answer the next dialog.
    objecttest::DrainQueued(events);
  }
}

TEST_F(YesToAllRun, ClosedItAnswersWhatClosingGivesAndOtherResultsStillEndIt) {
  YesToAllDialog dialog("Save?");
  dialog.visible = 0;
  QueueClose(dialog);
  // Closing gives -3, which differs from the value of each of the three buttons, so a caller can
  // tell a closed dialog from a "No".
  EXPECT_EQ(dialog.RunModal(0), -3);
  EXPECT_EQ(dialog.osHandle, nullptr);
  // The dialog has been taken out of the manager's list, which is what allows the same object to
  // be run again below.
  EXPECT_EQ(manager->first, nullptr);
  // Run again, a dialog result of the framework's ends it as in any dialog.
  events.Put(HuxEventStruct(S_DLG_CANCEL, 0), HUX_GET_NEWEST);
  EXPECT_EQ(dialog.RunModal(0), S_DLG_CANCEL);
}

// Calls HandleEvent directly, without a modal loop, so it checks just how an event code becomes
// the answer. S_DLG_OK is included though no button here sends it.
TEST_F(YesToAllRun, YesToAllIsItsOwnAnswerAndTheRestTheDialogs) {
  YesToAllDialog dialog("Save?");
  struct {
    int32_t code;
    int32_t answer;
  } const cases[] = {{-2499, -2499}, {S_DLG_YES, S_DLG_YES}, {S_DLG_NO, S_DLG_NO}, {S_DLG_OK, S_DLG_OK}};
  for (const auto& c : cases) {
    HuxEventStruct event(c.code, 0);
    EXPECT_EQ(dialog.HandleEvent(event), c.answer) << c.code;
  }
  HuxDialogWindow plain(0, 0, 50, 5);
  // Each dialog gets an event of its own, so what one does to its event cannot change what the
  // other is given.
  HuxEventStruct event(-2499, 0);
  HuxEventStruct same(-2499, 0);
  EXPECT_EQ(dialog.HandleEvent(same), -2499);
  EXPECT_NE(plain.HandleEvent(event), -2499) << "only this dialog answers -2499 with itself";
}

#ifndef _WIN32
TEST_F(YesToAllRun, AnswersTheScriptedAnswersAndIsRecordedAsAsked) {
  const int32_t answers[] = {-2499, S_DLG_YES, S_DLG_NO, S_CLOSE};
  // The results in the order of the answers: each comes back as itself except S_CLOSE, which
  // becomes -3 as it does for a queued close event.
  const int32_t expected[] = {-2499, S_DLG_YES, S_DLG_NO, -3};
  // All four are queued before the first dialog runs; each run takes one, first in, first out.
  for (int32_t answer : answers) HuxHeadlessQueueModalAnswer(answer);
  for (int32_t want : expected) {
    YesToAllDialog dialog("Save changes to 'Orders'?");
    dialog.visible = 0;
    EXPECT_EQ(dialog.RunModal(0), want);
  }
  // Nothing left over and four windows recorded means that each run used exactly one answer.
  EXPECT_TRUE(HuxHeadless::state.modalAnswers.empty());
  ASSERT_EQ(HuxHeadless::state.modalWindows.size(), 4u);
  for (const HuxHeadlessModalWindow& asked : HuxHeadless::state.modalWindows) {
    EXPECT_EQ(asked.title, "Clear");
    // The class is recorded as the base dialog's, because YesToAllDialog keeps that identity.
    EXPECT_EQ(asked.className, "HuxDialogWindow");
  }
}
#endif

}  // namespace
