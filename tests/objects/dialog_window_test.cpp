// The dialog window: its identity and pinned settings, Escape for its Cancel
// button, and the ways its modal loop ends: a dialog result, another dialog
// event, the dialog's window closed, a destroyable dialog, and a quit that
// must not be lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxWindowManager.hpp"
#include "button_test_support.hpp"
#include "exit_query_support.hpp"
#include "objects_test_support.hpp"

namespace {

// Each setter is called with a value other than the pinned one and must answer 0. The disabled and
// regionType fields are then read directly, so a setter that answered 0 but still stored the value
// would be caught.
TEST(DialogWindowIdentity, IsAWindowAndPinsItsSettings) {
  objecttest::GlobalsScope globals;
  HuxDialogWindow dialog(0, 0, 20, 10);
  EXPECT_EQ(dialog.GetClassID(), 22);
  EXPECT_STREQ(dialog.GetClassName(), "HuxDialogWindow");
  for (int16_t id : {22, 1007, 18, 0}) EXPECT_TRUE(dialog.IsA(id)) << id;
  EXPECT_FALSE(dialog.IsA(2007));
  EXPECT_EQ(dialog.destroyable, 0);
  EXPECT_EQ(dialog.modal, 1);
  EXPECT_EQ(dialog.sizeable, 0);
  EXPECT_EQ(dialog.SetAcceptDrop(1), 0);
  EXPECT_EQ(dialog.SetBordered(1), 0);
  EXPECT_EQ(dialog.SetDisabled(1), 0);
  EXPECT_EQ(dialog.SetNoncurrent(1), 0);
  EXPECT_EQ(dialog.SetParentPalette(1), 0);
  EXPECT_EQ(dialog.SetRegionType(2), 0);
  EXPECT_EQ(dialog.SetSizeable(1), 0);
  EXPECT_EQ(dialog.SetTemporary(1), 0);
  EXPECT_EQ(dialog.disabled, 0);
  EXPECT_EQ(dialog.regionType, 0);
  // Duplicate hands back a base pointer to an object that this test owns. The class number is
  // checked first because the static_cast after it is valid only if the copy really is a dialog.
  std::unique_ptr<HuxWindowObject> copy(dialog.Duplicate());
  EXPECT_EQ(copy->GetClassID(), 22);
  EXPECT_EQ(static_cast<HuxDialogWindow*>(copy.get())->destroyable, 0);
}

TEST(DialogWindowIdentity, AnswersTheDialogResultsWithTheirOwnCode) {
  objecttest::GlobalsScope globals;
  HuxDialogWindow dialog(0, 0, 20, 10);
  // The loop counts up by one, so it relies on the result codes lying next to each other with
  // S_DLG_OK lowest. A result code outside that run would not be checked here.
  for (int32_t code = S_DLG_OK; code <= S_DLG_HELP; ++code) {
    HuxEventStruct event(code, 0);
    EXPECT_EQ(dialog.HandleEvent(event), code);
  }
}

// A support object of a given reserved number, drawn by the framework.
class SupportObject : public HuxWindowObject {
 public:
  explicit SupportObject(int16_t id) : HuxWindowObject(0, 0, 1, 1) {
    // The number is what the style computation looks at. The object counts only while ownOSWindow
    // is 0, which is why the test with a title of its own sets that field back to 1.
    numberID = id;
    supportObject = 1;
    ownOSWindow = 0;
  }
};

// The frame and client columns hold only what a case adds. The bits common to all cases are OR-ed
// in where the styles are compared, so a new row must leave them out.
struct DialogStyleCase {
  const char* name;
  std::vector<int16_t> support;
  bool bordered;
  uint32_t frame;   // beyond the clipping styles
  uint32_t client;  // beyond child and visible
};

// Two rules interact here. Object -1 gives a dialog frame that replaces the plain border: bordered
// alone gives HUX_WS_BORDER, but bordered with -1 gives only HUX_WS_DLGFRAME. Object -5 gives the
// caption and takes HUX_WS_POPUP away, also when the other objects are present.
const DialogStyleCase kDialogStyles[] = {
    {"Plain", {}, false, HUX_WS_POPUP, 0},
    {"BorderIsADialogFrame", {-1}, false, HUX_WS_DLGFRAME | HUX_WS_POPUP, 0},
    {"BorderedWithoutBorderObject", {}, true, HUX_WS_BORDER | HUX_WS_POPUP, 0},
    {"BorderedWithBorderObject", {-1}, true, HUX_WS_DLGFRAME | HUX_WS_POPUP, 0},
    {"SystemButton", {-4}, false, HUX_WS_SYSMENU | HUX_WS_POPUP, 0},
    {"TitleNeedsNoPopup", {-5}, false, HUX_WS_CAPTION, 0},
    {"ScrollBarsOnTheClient", {-6, -7}, false, HUX_WS_POPUP, HUX_WS_HSCROLL | HUX_WS_VSCROLL},
    {"AllOfThem", {-1, -4, -5, -6, -7}, false, HUX_WS_DLGFRAME | HUX_WS_SYSMENU | HUX_WS_CAPTION,
     HUX_WS_HSCROLL | HUX_WS_VSCROLL},
    {"OtherNumbersAddNothing", {-2, -3, -8}, false, HUX_WS_POPUP, 0},
};

TEST(DialogWindowStyles, ComeFromTheSupportObjects) {
  objecttest::GlobalsScope globals;
  for (const DialogStyleCase& c : kDialogStyles) {
    SCOPED_TRACE(c.name);
    HuxDialogWindow dialog(0, 0, 20, 10);
    // A visible dialog gets HUX_WS_VISIBLE in its frame style, as the next test shows, so the flag
    // is cleared to keep that bit out of every row.
    dialog.visible = 0;
    // The field is written directly because SetBordered(1) is refused by a dialog.
    dialog.bordered = c.bordered ? 1 : 0;  // a read dialog may carry the flag
    for (int16_t id : c.support) dialog.supportObjects.Add(new SupportObject(id));
    const HuxFrameStyles styles = HuxComputeDialogStyles(dialog);
    EXPECT_TRUE(styles.frameNeeded);
    EXPECT_EQ(styles.frameStyle, HUX_WS_CLIPSIBLINGS | HUX_WS_CLIPCHILDREN | c.frame);
    EXPECT_EQ(styles.clientStyle, HUX_WS_CHILD | HUX_WS_VISIBLE | c.client);
    EXPECT_EQ(styles.extendedStyle, HUX_WS_EX_DLGMODALFRAME);
  }
}

// The title would normally bring HUX_WS_CAPTION and drop HUX_WS_POPUP. With a window of its own it
// does neither, so the popup style of a dialog without a title remains.
TEST(DialogWindowStyles, ASupportObjectWithItsOwnWindowAddsNothing) {
  objecttest::GlobalsScope globals;
  HuxDialogWindow dialog(0, 0, 20, 10);
  auto* title = new SupportObject(-5);
  title->ownOSWindow = 1;
  dialog.supportObjects.Add(title);
  dialog.visible = 1;
  const HuxFrameStyles styles = HuxComputeDialogStyles(dialog);
  EXPECT_EQ(styles.frameStyle, HUX_WS_CLIPSIBLINGS | HUX_WS_CLIPCHILDREN | HUX_WS_POPUP | HUX_WS_VISIBLE);
}

// ---------------------------------------------------------------- Escape

std::vector<std::string> pressedButtons;
// A button calls this as a plain function, so the names go into a variable shared by the whole
// file, which must be cleared before each case. Returning 0 lets the button go on to send its
// value, as the queued column of the Escape table shows.
int32_t NotePress(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == HuxButton::kAction) pressedButtons.push_back(object->stringID);
  return 0;
}

// An object that takes every key pressed in it.
class KeyTaker : public HuxWindowObject {
 public:
  KeyTaker() : HuxWindowObject(0, 0, 5, 1) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    // Type 1 is an event that carries a native message. The answer 5 differs from 0 and -2, the
    // other answers in the Escape table, so a case can tell that the object's own answer came back
    // through the dialog.
    return event.type == 1 ? 5 : HuxWindowObject::HandleEvent(event);
  }
};

struct EscapeCase {
  const char* name;
  bool dialog;  // else a plain window
  bool cancel;  // a Cancel button beside OK, the default
  bool cancelDisabled;
  bool cancelInside;      // the Cancel button lies in a window inside
  const char* pressedIn;  // "ok", "taker" (an object that takes every key), null: the window itself
  uint32_t message, key;
  // 0 when a button was pressed, -2 when nothing took the key, and 5 when the key taker did.
  int32_t answer;
  std::vector<std::string> pressed;
  // The events left in the queue afterwards, as decimal texts. A pressed button puts its value
  // there, so this column is empty whenever the pressed one is.
  std::vector<std::string> queued;
};

// In the first row Escape goes down in "ok", which does not take it. The dialog then finds the
// Cancel button and presses it, so "cancel" is noted, S_DLG_CANCEL is queued and the answer is 0.
// The rows with -2 or 5 each change one condition of that path: the button, its disabled state,
// the object with the key, the message or the kind of window.
const EscapeCase kEscapeCases[] = {
    {"Escape presses Cancel", true, true, false, false, "ok", HUX_MESSAGE_KEY_DOWN, 0x1B, 0, {"cancel"},
     {std::to_string(S_DLG_CANCEL)}},
    {"also pressed in the dialog itself", true, true, false, false, nullptr, HUX_MESSAGE_KEY_DOWN, 0x1B, 0,
     {"cancel"}, {std::to_string(S_DLG_CANCEL)}},
    {"also when Cancel lies in a window inside", true, true, false, true, "ok", HUX_MESSAGE_KEY_DOWN, 0x1B, 0,
     {"cancel"}, {std::to_string(S_DLG_CANCEL)}},
    {"without a Cancel button nothing happens", true, false, false, false, "ok", HUX_MESSAGE_KEY_DOWN, 0x1B, -2, {},
     {}},
    {"a disabled Cancel button is not pressed", true, true, true, false, "ok", HUX_MESSAGE_KEY_DOWN, 0x1B, -2, {},
     {}},
    {"a key the object took is not the dialog's", true, true, false, false, "taker", HUX_MESSAGE_KEY_DOWN, 0x1B, 5,
     {}, {}},
    {"Escape let go presses nothing", true, true, false, false, "ok", HUX_MESSAGE_KEY_UP, 0x1B, -2, {}, {}},
    {"a window that is no dialog leaves Escape", false, true, false, false, "ok", HUX_MESSAGE_KEY_DOWN, 0x1B, -2, {},
     {}},
    {"Return still presses the default", true, true, false, false, nullptr, HUX_MESSAGE_KEY_DOWN, 0x0D, 0, {"ok"},
     {std::to_string(S_DLG_OK)}},
};

// The one name serves as the caption and as the string ID, so it is what FindByStringID looks for
// and what NotePress records. Send-message mode is needed as well as the value, or a press would
// queue nothing and FindCancelButton would pass the button over.
HuxButton* DialogButton(const char* name, int32_t value) {
  auto* button = new HuxButton(0, 0, 10, 1, name);
  button->SetStringID(name);
  button->SetSendMessage(1);
  button->SetValue(value);
  button->SetUserFunction(NotePress);
  return button;
}

using DialogWindowEscape = buttontest::ButtonTest;

TEST_F(DialogWindowEscape, AnswersAsTheCancelButtonDoes) {
  for (const EscapeCase& c : kEscapeCases) {
    SCOPED_TRACE(c.name);
    // Each case has a queue of its own, so nothing left by one case can show up in the next. It is
    // declared before the window and therefore outlives it.
    HuxEventManager events(8);
    windowObjectEventManager = &events;
    pressedButtons.clear();
    std::unique_ptr<HuxWindow> window(c.dialog ? new HuxDialogWindow(0, 0, 40, 10) : new HuxWindow(0, 0, 40, 10));
    HuxButton* ok = DialogButton("ok", S_DLG_OK);
    window->Add(ok);
    window->SetDefaultButton(ok, 1);
    // The key taker is in the window in every case but matters only when pressedIn names it. Its
    // presence alone must not keep Escape from reaching Cancel.
    auto* taker = new KeyTaker();
    taker->SetStringID("taker");
    window->Add(taker);
    if (c.cancel) {
      HuxButton* cancel = DialogButton("cancel", S_DLG_CANCEL);
      cancel->SetDisabled(c.cancelDisabled);
      HuxWindow* holder = window.get();
      // The inner window becomes the holder, so Cancel is no longer a direct child and the search
      // has to go down into child windows to find it.
      if (c.cancelInside) window->Add(holder = new HuxWindow(0, 5, 40, 4));
      holder->Add(cancel);
    }
    HuxNativeMessage native = {nullptr, c.message, c.key, 0, 0, 0, 0};
    HuxEventStruct key(1, &native);
    // The object the key was pressed in, as the window procedure names it.
    if (c.pressedIn != nullptr) key.targetWindow = reinterpret_cast<HuxWindow*>(window->FindByStringID(c.pressedIn));
    EXPECT_EQ(window->HandleEvent(key), c.answer);
    EXPECT_EQ(pressedButtons, c.pressed);
    // Draining empties the queue, so it comes after the event has been handled, when the pressed
    // button has already put its value there.
    EXPECT_EQ(objecttest::DrainQueued(events), c.queued);
    // The queue is destroyed at the end of this pass, and the global pointer must not be left
    // pointing at it.
    windowObjectEventManager = nullptr;
  }
}

TEST_F(DialogWindowEscape, FindsNoCancelButtonThatSendsNothing) {
  HuxDialogWindow dialog(0, 0, 40, 10);
  auto* quiet = new HuxButton(0, 0, 10, 1, "Cancel");
  quiet->SetValue(S_DLG_CANCEL);  // without send-message mode the value is never sent
  // The quiet button is added first. When the later one is found, that shows that an unsuitable
  // button is skipped and does not end the search.
  dialog.Add(quiet);
  EXPECT_EQ(dialog.FindCancelButton(), nullptr);
  HuxButton* cancel = DialogButton("cancel", S_DLG_CANCEL);
  dialog.Add(cancel);
  EXPECT_EQ(dialog.FindCancelButton(), cancel);
}

// ---------------------------------------------------------------- the modal loop

// A dialog that notes every event that reaches its own event operation.
class NotingDialog : public HuxDialogWindow {
 public:
  NotingDialog() : HuxDialogWindow(0, 0, 20, 10) { visible = 0; }
  int32_t HandleEvent(HuxEventStruct& event) override {
    // Native messages are left out, so the list holds framework codes alone. The code is noted
    // before the base class handles it, so an event that ends the loop is recorded too.
    if (event.type != 1) seen.push_back(event.type);
    return HuxDialogWindow::HandleEvent(event);
  }
  std::vector<int32_t> seen;
  // The dialog events among them.
  std::vector<int32_t> DialogEvents() const {
    std::vector<int32_t> codes;
    // The codes are negative, so S_DLG_OK is the low end of the range and -2000 the high end.
    // S_REDISPLAY, which also reaches the dialog in one test, falls outside it.
    for (int32_t code : seen)
      if (code >= S_DLG_OK && code <= -2000) codes.push_back(code);
    return codes;
  }
  bool Saw(int32_t code) const { return std::find(seen.begin(), seen.end(), code) != seen.end(); }
};

class ModalLoopTest : public objecttest::ObjectTest {
 protected:
  ModalLoopTest() : events(20) {
    // An answer of 0 agrees to an exit and 1 refuses it. The tests about quitting replace this
    // list before they queue anything.
    objecttest::ExitAnswers::Set({0});
    windowObjectEventManager = &events;
    manager.reset(new HuxWindowManager(objecttest::ExitAnswers::Exit));
    applicationWindowManager = manager.get();
    other = new HuxWindow(0, 0, 20, 10);
    // This window is the fixed point of the tests: when manager->first is this window again after
    // a run, the dialog has been taken out of the manager.
    other->visible = 0;
    other->SetStringID("other");
    manager->Add(other);
  }
  ~ModalLoopTest() override {
    // The manager and its windows go first, while the queue that the global names still exists.
    // Whatever is then left in the queue is drained.
    manager.reset();
    Drain();
  }
  // Events go in at the newest end and are taken in the order they were queued. Tests that queue a
  // second event rely on this to see whether the loop stopped at the first.
  void Queue(const HuxEventStruct& event) { events.Put(event, HUX_GET_NEWEST); }
  void QueueQuit() {
    HuxNativeMessage quit{};
    quit.message = HUX_QUIT_MESSAGE;
    Queue(HuxEventStruct(1, &quit));
  }
  std::vector<std::string> Drain() { return objecttest::DrainQueued(events); }

  // Declared before the manager, so it is built earlier and destroyed later.
  HuxEventManager events;
  std::unique_ptr<HuxWindowManager> manager;
  HuxWindow* other;  // the manager's
};

TEST_F(ModalLoopTest, EndsWithTheResultAButtonPut) {
  NotingDialog dialog;
  // The result is queued before the run because nothing else would put one while RunModal has
  // control. The loop takes it and gives it to the dialog, whose answer is the code itself, and
  // RunModal returns that.
  Queue(HuxEventStruct(S_DLG_CANCEL, 0));
  EXPECT_EQ(dialog.RunModal(0), S_DLG_CANCEL);
  EXPECT_EQ(dialog.osHandle, nullptr) << "taken out of the window manager again";
  EXPECT_EQ(dialog.parent, nullptr);
  EXPECT_EQ(manager->first, other);
  EXPECT_EQ(dialog.DialogEvents(), std::vector<int32_t>{S_DLG_CANCEL});
}

TEST_F(ModalLoopTest, IsInFrontOfTheOtherWindowsWhileItRuns) {
  // The event put while the dialog runs is the loop's to take.
  struct FrontCheck : NotingDialog {
    HuxWindowObject* front = nullptr;
    int32_t HandleEvent(HuxEventStruct& event) override {
      // The look has to be taken while the result is being handled: RunModal removes the dialog
      // before it returns, and by then the first window is the other one again.
      if (event.type == S_DLG_OK && rootWindowManager != nullptr)
        front = static_cast<HuxWindowObject*>(static_cast<HuxWindow*>(rootWindowManager)->first);
      return NotingDialog::HandleEvent(event);
    }
  } dialog;
  Queue(HuxEventStruct(S_DLG_OK, 0));
  EXPECT_EQ(dialog.RunModal(0), S_DLG_OK);
  EXPECT_EQ(dialog.front, &dialog);
}

TEST_F(ModalLoopTest, AnotherDialogEventEndsItWithTheWindowsAnswer) {
  HuxWindow plain(0, 0, 20, 10);
  HuxEventStruct probe(-2500, 0);
  // The expected answer is asked of a plain window instead of being written as a number. It must
  // not be -3, because that is what RunModal answers for a closed dialog and the two endings could
  // not be told apart.
  const int32_t windowAnswer = plain.HandleEvent(probe);
  ASSERT_NE(windowAnswer, -3);
  NotingDialog dialog;
  Queue(HuxEventStruct(-2500, 0));
  Queue(HuxEventStruct(S_DLG_OK, 0));
  EXPECT_EQ(dialog.RunModal(0), windowAnswer);
  EXPECT_EQ(Drain(), std::vector<std::string>{std::to_string(S_DLG_OK)}) << "the loop ended at -2500";
}

TEST_F(ModalLoopTest, OtherEventsGoToTheWindowManagerAndDoNotEndIt) {
  NotingDialog dialog;
  // A request the window manager takes, and a system message for the other
  // window.
  Queue(HuxEventStruct(S_REDISPLAY, 0));
  HuxNativeMessage paint{};
  // The native message carries the handle of the other window, so it is not meant for the dialog
  // although the dialog's loop takes it from the queue.
  paint.window = other->osHandle;
  paint.message = 0x000F;
  Queue(HuxEventStruct(1, &paint));
  Queue(HuxEventStruct(S_DLG_OK, 0));
  EXPECT_EQ(dialog.RunModal(0), S_DLG_OK);
  // Both earlier events were taken before the result without ending the loop, and neither counts
  // as a dialog event.
  EXPECT_EQ(dialog.DialogEvents(), std::vector<int32_t>{S_DLG_OK});
  EXPECT_TRUE(dialog.Saw(S_REDISPLAY)) << "the window manager's redisplay reached every window";
}

TEST_F(ModalLoopTest, EndsWhenItsWindowIsClosed) {
  NotingDialog dialog;
  HuxEventStruct close(S_CLOSE, 0);
  // The payload names the window to close, here the very dialog whose loop takes the event. The
  // loop must notice that its window has gone and stop with -3, which leaves the queued S_DLG_OK
  // untouched.
  close.SetPayloadPointer(static_cast<HuxWindowObject*>(&dialog));
  Queue(close);
  Queue(HuxEventStruct(S_DLG_OK, 0));
  EXPECT_EQ(dialog.RunModal(0), -3);
  EXPECT_EQ(dialog.osHandle, nullptr);
  EXPECT_EQ(manager->first, other) << "closed, not deleted: it is not destroyable";
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 0);
  EXPECT_EQ(Drain(), std::vector<std::string>{std::to_string(S_DLG_OK)});
}

TEST_F(ModalLoopTest, ADestroyableDialogIsNotRun) {
  NotingDialog dialog;
  // Closing deletes a destroyable window, and RunModal would still be running inside that object.
  // It therefore answers -1 before it enters the window manager or takes an event, so the result
  // stays queued.
  dialog.SetDestroyable(1);
  Queue(HuxEventStruct(S_DLG_OK, 0));
  EXPECT_EQ(dialog.RunModal(0), -1);
  EXPECT_EQ(dialog.osHandle, nullptr);
  EXPECT_EQ(manager->first, other);
  EXPECT_EQ(Drain(), std::vector<std::string>{std::to_string(S_DLG_OK)});
}

TEST_F(ModalLoopTest, CanBeRunAgain) {
  NotingDialog dialog;
  Queue(HuxEventStruct(S_DLG_YES, 0));
  EXPECT_EQ(dialog.RunModal(0), S_DLG_YES);
  // The second run works only if the first left the dialog outside the manager and took its own
  // result from the queue.
  Queue(HuxEventStruct(S_DLG_NO, 0));
  EXPECT_EQ(dialog.RunModal(0), S_DLG_NO);
}

// A quit the user asked for while the dialog runs ends the dialog, and the
// loop outside gets it too, without asking the exit query a second time.
TEST_F(ModalLoopTest, AQuitEndsTheDialogAndTheExitGoesOn) {
  // Only the first query is agreed to. If the exit were asked about again, the 1 would refuse it
  // and the final S_EXIT would not come.
  objecttest::ExitAnswers::Set({0, 1});
  NotingDialog dialog;
  QueueQuit();
  Queue(HuxEventStruct(S_DLG_OK, 0));
  // The dialog's loop spends the quit and ends with S_EXIT, so the quit must be made available
  // again for the loop outside.
  EXPECT_EQ(dialog.RunModal(0), S_EXIT);
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 1);
  EXPECT_EQ(manager->first, other);
  // The main loop comes next: the quit it gets ends it.
  HuxEventStruct event;
  int32_t answer = 0;
  // This plays the main loop. Get answers 0 while there is an event, and without waiting it stops
  // on an empty queue, so a lost quit makes the test fail and not hang.
  while (events.Get(event, HUX_GET_NO_WAIT) == 0) {
    answer = manager->HandleEvent(event);
    if (answer == S_EXIT) break;
  }
  EXPECT_EQ(answer, S_EXIT);
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 1) << "the exit was agreed once";
}

TEST_F(ModalLoopTest, ARefusedQuitLeavesTheDialogRunning) {
  objecttest::ExitAnswers::Set({1});
  NotingDialog dialog;
  QueueQuit();
  Queue(HuxEventStruct(S_DLG_OK, 0));
  EXPECT_EQ(dialog.RunModal(0), S_DLG_OK);
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 1);
  // The refused quit is used up: it is not put back for the main loop, and the dialog took the
  // result queued behind it.
  EXPECT_EQ(Drain(), std::vector<std::string>{});
}

TEST_F(ModalLoopTest, WithoutWaitingItPollsUntilTheResultComes) {
  NotingDialog dialog;
  Queue(HuxEventStruct(S_DLG_RETRY, 0));
  EXPECT_EQ(dialog.RunModal(HUX_GET_NO_WAIT), S_DLG_RETRY);
}

#ifndef _WIN32
// Headless nothing waits: with nothing queued and nothing that could come,
// the loop ends as if the window had gone.
TEST_F(ModalLoopTest, EndsWhenNoEventCanComeAnyMore) {
  NotingDialog dialog;
  // The answer is the same -3 as for a closed window, so a caller cannot tell the two endings
  // apart.
  EXPECT_EQ(dialog.RunModal(0), -3);
  EXPECT_EQ(manager->first, other);
}
#endif

}  // namespace
