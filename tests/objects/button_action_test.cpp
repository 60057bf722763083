// What a button does: its action and the value event of send-message mode,
// toggling in windows of single and multiple selection, the hot key, drops
// of other objects on it, and the default button of its top-level window
// following the focus, the declaration, copies and Return.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindow.hpp"
#include "button_test_support.hpp"

using buttontest::Bitmap;
using buttontest::ButtonTest;

namespace {

// Kept at file scope because RecordCode is a plain function with no state of its own. ButtonAction
// empties it on construction; DefaultButton does not, so its tests that look at the codes clear it
// themselves.
std::vector<int32_t> userCodes;
// Answers 7 so that a test can tell the user function's answer from the button's own ones, such as
// -2 for an event it leaves alone.
int32_t RecordCode(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  userCodes.push_back(code);
  return 7;
}

// The events the window object's globals' manager holds, taken out.
struct QueuedEvent {
  int32_t type;
  // "(none)" stands for a null text, so a missing text and an empty one stay distinct in a failure
  // message.
  std::string text;
  void* payload;
};

// Puts a manager of its own behind windowObjectEventManager, so that a value event queued by a
// button lands where TakeQueued can fetch it.
class ButtonAction : public ButtonTest {
 protected:
  // Eight is the room of the queue; AFullQueueLosesTheValueEventButNotItsText fills it with
  // exactly that many events.
  ButtonAction() : manager(8) {
    windowObjectEventManager = &manager;
    userCodes.clear();
  }
  // Empties the queue in order, so a second call returns just what was queued since the first.
  std::vector<QueuedEvent> TakeQueued() {
    std::vector<QueuedEvent> taken;
    HuxEventStruct event;
    // Get answers 0 for each event it hands out. HUX_GET_NO_WAIT makes the call on an empty queue
    // return another answer instead of waiting, which ends the loop.
    while (manager.Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
      taken.push_back({event.type, event.text != nullptr ? event.text : "(none)", event.GetPayloadPointer()});
      // The event's text belongs to the receiver, so it is freed here, after the line above has
      // copied it into a std::string.
      std::free(event.text);
    }
    return taken;
  }
  HuxEventManager manager;
};

// The code is what the button receives, userCode what the user function must see. They differ in
// the second row alone: without send on double click, 1012 reaches the function as 1002.
struct SendCase {
  const char* name;
  uint8_t sendOnDoubleClick;
  int32_t code;
  int32_t userCode;
  bool sends;
};

TEST_F(ButtonAction, SendMessageModeRunsTheUserFunctionAndQueuesTheValue) {
  const SendCase cases[] = {
      {"a click, without send on double click", 0, 1002, 1002, true},
      {"a double click counts as a click", 0, 1012, 1002, true},
      {"with send on double click a click sends nothing", 1, 1002, 1002, false},
      {"with send on double click a double click sends", 1, 1012, 1012, true},
  };
  for (const SendCase& c : cases) {
    SCOPED_TRACE(c.name);
    userCodes.clear();
    HuxButton button(0, 0, 5, 1, "OK");
    button.SetUserFunction(RecordCode);
    button.SetSendOnDoubleClick(c.sendOnDoubleClick);
    button.SetSendMessage(1);
    // The value becomes the type of the queued event, so a button set to -1998 announces itself as
    // an event of type -1998.
    button.SetValue(-1998);
    button.SetSendMessageText("sent");
    HuxEventStruct action(c.code, 0);
    EXPECT_EQ(button.HandleEvent(action), 7) << "the user function's answer";
    // Comparing the whole vector proves that the function ran exactly once, also in the case that
    // sends nothing.
    EXPECT_EQ(userCodes, std::vector<int32_t>{c.userCode});
    std::vector<QueuedEvent> queued = TakeQueued();
    // The fatal check guards the access to queued[0] below; in the case that sends nothing the
    // queue must be empty.
    ASSERT_EQ(queued.size(), c.sends ? 1u : 0u);
    if (!c.sends) continue;
    EXPECT_EQ(queued[0].type, -1998);
    EXPECT_EQ(queued[0].text, "sent");
    // The payload carries the sending button itself, so the receiver can tell buttons of equal
    // value apart.
    EXPECT_EQ(queued[0].payload, &button);
  }
}

// A value alone sends nothing: the user function still gets its 1002, but the queue stays empty
// until SetSendMessage turns the mode on.
TEST_F(ButtonAction, WithoutSendMessageModeNothingIsQueued) {
  HuxButton button(0, 0, 5, 1, "OK");
  button.SetUserFunction(RecordCode);
  button.SetValue(-1998);
  HuxEventStruct action(1002, 0);
  button.HandleEvent(action);
  EXPECT_EQ(userCodes, std::vector<int32_t>{1002});
  EXPECT_TRUE(TakeQueued().empty());
}

// The event's text is a copy the receiver owns: a queue without room
// takes neither the event nor the text (the leak check sees a lost one).
TEST_F(ButtonAction, AFullQueueLosesTheValueEventButNotItsText) {
  HuxButton button(0, 0, 5, 1, "OK");
  button.SetSendMessage(1);
  button.SetSendMessageText("lost");
  // Each Put must succeed, which shows that the queue is exactly full, and not overfull, when the
  // button tries to add its own event.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(manager.Put(HuxEventStruct(S_REDISPLAY, 0), HUX_GET_NEWEST));
  HuxEventStruct action(1002, 0);
  button.HandleEvent(action);
  std::vector<QueuedEvent> queued = TakeQueued();
  EXPECT_EQ(queued.size(), 8u);
  // Checking the types as well as the count shows that the newcomer did not push out an older
  // event.
  for (const QueuedEvent& e : queued) EXPECT_EQ(e.type, S_REDISPLAY);
}

// A selectionType of 0 is single selection and 1 is multiple. The two differ in the result for a
// button already selected: it stays at 1 in the first and goes to 0 in the second.
struct ToggleCase {
  const char* name;
  int32_t selectionType;
  uint8_t selectedBefore;
  uint8_t selectedAfter;
};

TEST_F(ButtonAction, TogglingKeepsOneButtonSelectedInASingleSelectionWindow) {
  const ToggleCase cases[] = {
      {"single: an unselected button is selected", 0, 0, 1},
      {"single: a selected one stays selected", 0, 1, 1},
      {"multiple: an unselected button is selected", 1, 0, 1},
      {"multiple: a selected one is deselected", 1, 1, 0},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuxWindow window(0, 0, 40, 20);
    window.SetSelectionType(c.selectionType);
    auto* button = new HuxButton(0, 0, 5, 1, "A");
    button->SetAllowToggling(1);
    button->SetUserFunction(RecordCode);
    window.Add(button);
    // The flag is written directly, after Add, so that the starting state does not itself depend
    // on the toggling under test.
    button->selected = c.selectedBefore;
    HuxEventStruct click(1002, 0);
    button->HandleEvent(click);
    EXPECT_EQ(button->selected, c.selectedAfter);
    // The codes pile up over the four cases, so just the newest entry is compared.
    EXPECT_EQ(userCodes.back(), 1002) << "the user function comes after the toggle";
  }
}

// The first click selects A; the second must select B and also clear A, although A receives no
// event of its own from the test.
TEST_F(ButtonAction, SelectingOneToggleDeselectsTheOthersInASingleSelectionWindow) {
  HuxWindow window(0, 0, 40, 20);
  auto* first = new HuxButton(0, 0, 5, 1, "A", nullptr, HuxButton::kRadioButton);
  auto* second = new HuxButton(0, 2, 5, 1, "B", nullptr, HuxButton::kRadioButton);
  for (HuxButton* b : {first, second}) {
    b->SetAllowToggling(1);
    window.Add(b);
  }
  HuxEventStruct click(1002, 0);
  first->HandleEvent(click);
  second->HandleEvent(click);
  EXPECT_EQ(first->selected, 0);
  EXPECT_EQ(second->selected, 1);
}

TEST_F(ButtonAction, TheHotKeyActsOnlyForItsOwnCharacter) {
  HuxButton button(0, 0, 5, 1, "Ok");
  // Set in lower case, while the matching event below carries 'O': the button compares against the
  // upper-case character.
  button.SetHotKey('o', 0);
  button.SetUserFunction(RecordCode);
  HuxEventStruct other(HuxButton::kHotKey, 0);
  // The typed character travels in byte 4 of the payload.
  other.payload.bytes[4] = 'X';
  EXPECT_EQ(button.HandleEvent(other), -2) << "offered to the next object";
  EXPECT_TRUE(userCodes.empty());
  HuxEventStruct own(HuxButton::kHotKey, 0);
  own.payload.bytes[4] = 'O';
  // A hot key that matches is answered with the event's own code, and the user function sees it as
  // an ordinary click, 1002.
  EXPECT_EQ(button.HandleEvent(own), HuxButton::kHotKey);
  EXPECT_EQ(userCodes, std::vector<int32_t>{1002});
  HuxButton none(0, 0, 5, 1, "None");
  // No character is put into this event. Having no hot key must not count as a match for having no
  // character.
  HuxEventStruct zero(HuxButton::kHotKey, 0);
  EXPECT_EQ(none.HandleEvent(zero), -2) << "a button without a hot key takes no key";
}

// ---------------------------------------------------------------- drops

struct DropCase {
  const char* name;
  int32_t targetType, sourceType;
  uint8_t move, copy, accepts, disabled, sourceBitmap;
  int32_t code;
  int32_t answer;
  bool takesText, takesBitmap;
};

TEST_F(ButtonAction, ADropGivesTheButtonTheDraggedButtonsTextAndBitmap) {
  const DropCase cases[] = {
      {"a move-draggable button is dropped moving", 0, 0, 1, 0, 1, 0, 1, S_DROP_DEFAULT, S_DROP_MOVE, true, true},
      {"a copy-draggable button is dropped copying", 0, 0, 0, 1, 1, 0, 1, S_DROP_DEFAULT, S_DROP_COPY, true, true},
      {"a button that cannot be dragged so is refused", 0, 0, 0, 0, 1, 0, 1, S_DROP_DEFAULT, -1, false, false},
      {"a disabled button refuses", 0, 0, 1, 0, 1, 1, 1, S_DROP_MOVE, -1, false, false},
      {"a button that accepts no drops changes nothing", 0, 0, 1, 0, 0, 0, 1, S_DROP_MOVE, S_DROP_MOVE, false,
       false},
      {"a check box takes only the text", 2, 0, 0, 1, 1, 0, 1, S_DROP_COPY, S_DROP_COPY, true, false},
      {"nor does a check box give its bitmap", 0, 2, 0, 1, 1, 0, 1, S_DROP_COPY, S_DROP_COPY, true, false},
      {"without a bitmap only the text", 0, 0, 0, 1, 1, 0, 0, S_DROP_COPY, S_DROP_COPY, true, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuxButton target(0, 0, 5, 1, "target", nullptr, c.targetType);
    HuxButton source(0, 2, 5, 1, "source", c.sourceBitmap ? Bitmap(4, 4) : nullptr, c.sourceType);
    source.SetMoveDraggable(c.move);
    source.SetCopyDraggable(c.copy);
    target.SetAcceptDrop(c.accepts);
    target.SetDisabled(c.disabled);
    // The drop event does not name the dragged object; the button finds it through this global.
    huxPointerObjects.dragObject = &source;
    HuxEventStruct drop(c.code, 0);
    EXPECT_EQ(target.HandleEvent(drop), c.answer);
    EXPECT_STREQ(target.GetText(), c.takesText ? "source" : "target");
    // The bitmap data is shared, not duplicated, so the pointers are compared. The null test keeps
    // the row without a bitmap from passing as taken, since both pointers are null there.
    EXPECT_EQ(target.bitmapData != nullptr && target.bitmapData == source.bitmapData, c.takesBitmap);
    EXPECT_STREQ(source.GetText(), "source") << "the dragged button keeps its text";
    // The source is a local of this loop pass, so the global must let go of it before it is
    // destroyed.
    huxPointerObjects.dragObject = nullptr;
  }
}

// The button is both source and target. The default drop is still resolved from its own move flag,
// giving S_DROP_MOVE, while its text has to survive being the one that would be replaced.
TEST_F(ButtonAction, AButtonDroppedOnItselfChangesNothing) {
  HuxButton button(0, 0, 5, 1, "self");
  button.SetMoveDraggable(1);
  button.SetAcceptDrop(1);
  huxPointerObjects.dragObject = &button;
  HuxEventStruct drop(S_DROP_DEFAULT, 0);
  EXPECT_EQ(button.HandleEvent(drop), S_DROP_MOVE);
  EXPECT_STREQ(button.GetText(), "self");
  huxPointerObjects.dragObject = nullptr;
}

// ---------------------------------------------------------------- default button

// A button that records the default-button changes it is told of.
class RecordingButton : public HuxButton {
 public:
  // The name serves as caption and string ID alike, so the log entries read as the buttons' names.
  // The log is held by reference and must outlive the button.
  RecordingButton(const char* name, std::vector<std::string>& log, uint8_t mayBeDefault)
      : HuxButton(0, 0, 5, 1, name), log(log) {
    SetStringID(name);
    SetAllowDefault(mayBeDefault);
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    // Logged before the base class handles the event, which then goes on unchanged, so recording
    // does not alter the behaviour under test.
    if (event.type == kDefaultChanged) log.push_back(stringID);
    return HuxButton::HandleEvent(event);
  }
  std::vector<std::string>& log;
};

// Gives a top-level window two buttons that may be default, ok and apply, and one that may not,
// box. No default is declared yet; each test does that itself.
class DefaultButton : public ButtonTest {
 protected:
  DefaultButton() : window(0, 0, 40, 20) {
    ok = Add("ok", 1);
    apply = Add("apply", 1);
    box = Add("box", 0);
  }
  RecordingButton* Add(const char* name, uint8_t mayBeDefault) {
    auto* button = new RecordingButton(name, log, mayBeDefault);
    window.Add(button);
    return button;
  }
  // Swapping empties the log, so each check sees the notifications since the previous call, in the
  // order they came.
  std::vector<std::string> Told() {
    std::vector<std::string> told;
    told.swap(log);
    return told;
  }
  // Declared before the window so that it is destroyed after it: the buttons in the window refer
  // to this log.
  std::vector<std::string> log;
  HuxWindow window;
  RecordingButton* ok;
  RecordingButton* apply;
  RecordingButton* box;
};

TEST_F(DefaultButton, TheDefaultFollowsTheFocusAndReturnsToTheDeclaredOne) {
  // The second argument 1 declares the button and, here, makes it current too. GetDefaultButton(1)
  // asks for the declared button, GetDefaultButton(0) for the current one.
  EXPECT_EQ(window.SetDefaultButton(ok, 1), ok);
  EXPECT_EQ(Told(), std::vector<std::string>{"ok"}) << "declared with no current default";
  EXPECT_EQ(window.GetDefaultButton(0), ok);

  // Focus moves the current default and leaves the declaration alone. The button gaining the focus
  // is not told through this event, so the log holds just the one that lost the default.
  window.NotifyFocus(apply, 1);
  EXPECT_EQ(window.GetDefaultButton(0), apply);
  EXPECT_EQ(window.GetDefaultButton(1), ok);
  EXPECT_EQ(Told(), std::vector<std::string>{"ok"}) << "the declared one loses the default";

  // The button losing the focus redraws itself without the frame first.
  window.NotifyFocus(box, 1);
  EXPECT_EQ(window.GetDefaultButton(0), ok) << "an object that may not be default gives it back";
  EXPECT_EQ(Told(), (std::vector<std::string>{"apply", "ok"}));

  // The default was already back at ok, so ok hears nothing; box is told because it loses the
  // focus.
  window.NotifyFocus(ok, 1);
  EXPECT_EQ(window.GetDefaultButton(0), ok);
  EXPECT_EQ(Told(), std::vector<std::string>{"box"}) << "the declared default stays current";
}

// The focus moves a default only where one has been declared: apply may be default, yet the
// current one stays null.
TEST_F(DefaultButton, WithoutADeclaredDefaultTheFocusMakesNone) {
  window.NotifyFocus(apply, 1);
  EXPECT_EQ(window.GetDefaultButton(0), nullptr);
  EXPECT_TRUE(Told().empty());
}

TEST_F(DefaultButton, DeclaringAnotherDefaultTellsBothButtons) {
  window.SetDefaultButton(ok, 1);
  // Throws away the notification of the setup, so that the next check holds just the change from
  // ok to apply.
  Told();
  EXPECT_EQ(window.SetDefaultButton(apply, 1), apply);
  // The button losing the default is told first, then the one gaining it.
  EXPECT_EQ(Told(), (std::vector<std::string>{"ok", "apply"}));
  EXPECT_EQ(window.GetDefaultButton(0), apply);
  EXPECT_EQ(window.SetDefaultButton(apply, 1), apply);
  EXPECT_TRUE(Told().empty()) << "declaring it again changes nothing";
}

TEST_F(DefaultButton, AButtonDrawsTheDefaultFrameWhenFocusedOrDeclaredAndCurrent) {
  window.SetDefaultButton(ok, 1);
  EXPECT_EQ(ok->IsDrawnAsDefault(), 1);
  EXPECT_EQ(apply->IsDrawnAsDefault(), 0);
  // With 0 the button becomes current without being declared, so ok remains the declared one but
  // fails the second half of the condition.
  window.SetDefaultButton(apply, 0);
  EXPECT_EQ(ok->IsDrawnAsDefault(), 0) << "declared but no longer current";
  // apply is not declared, so it is the focus that earns it the frame.
  apply->focus = 1;
  EXPECT_EQ(apply->IsDrawnAsDefault(), 1);
}

TEST_F(DefaultButton, ANestedWindowPassesTheCallToItsTopLevelWindow) {
  auto* inner = new HuxWindow(0, 5, 20, 10);
  window.Add(inner);
  auto* nested = new RecordingButton("nested", log, 1);
  inner->Add(nested);
  EXPECT_EQ(inner->SetDefaultButton(nested, 1), nested);
  EXPECT_EQ(window.declaredDefaultButton, nested);
  // The nested window keeps no state of its own; its getter, checked next, answers from the
  // top-level window too.
  EXPECT_EQ(inner->declaredDefaultButton, nullptr);
  EXPECT_EQ(inner->GetDefaultButton(1), nested);
}

// The window holds plain pointers to its declared and current buttons, so both must be cleared
// when a button leaves. Subtract and Remove are each tried with a different button, as the first
// one is deleted on the way.
TEST_F(DefaultButton, AButtonTakenOutOrDeletedIsNoDefaultAnyMore) {
  window.SetDefaultButton(ok, 1);
  delete window.Subtract(ok);
  EXPECT_EQ(window.GetDefaultButton(1), nullptr);
  EXPECT_EQ(window.GetDefaultButton(0), nullptr);
  window.SetDefaultButton(apply, 1);
  window.Remove(apply);
  delete apply;
  EXPECT_EQ(window.GetDefaultButton(1), nullptr) << "a button deleted inside the window";
  window.SetDefaultButton(box, 1);  // no stale button is told
}

// The pointer cannot simply be carried over, since it names the original's button. The copy has to
// find its own child with the string ID "apply".
TEST_F(DefaultButton, ACopyDeclaresItsOwnButtonOfTheSameName) {
  window.SetDefaultButton(apply, 1);
  HuxWindow copy(window);
  HuxButton* declared = copy.GetDefaultButton(1);
  ASSERT_NE(declared, nullptr);
  EXPECT_NE(declared, apply);
  EXPECT_EQ(declared->parent, &copy);
  EXPECT_STREQ(declared->stringID, "apply");
}

// The system's default style a control of each button is made with.
std::vector<uint32_t> StyleKinds(std::initializer_list<HuxButton*> buttons) {
  std::vector<uint32_t> kinds;
  // The low four bits of a button style hold the kind of button; the bits above are flags that do
  // not matter here.
  for (HuxButton* button : buttons) kinds.push_back(button->CreationStyles().style & 0xF);
  return kinds;
}

// The default declared while the window is read is made in the default
// style when the controls are made; where the framework draws, it draws the
// frame from the same state.
TEST_F(DefaultButton, AWindowReadFromAFileMakesItsDeclaredDefaultInTheDefaultStyle) {
  for (uint8_t osDraw : {1, 0}) {
    SCOPED_TRACE(osDraw ? "drawn by the system" : "drawn by the framework");
    objecttest::StoredObjects stored;
    HuxWindow written(0, 0, 40, 20);
    written.SetStringID("dialog");
    for (const char* name : {"remember", "first", "second"}) {
      // "remember" becomes a check box and the other two push buttons, told apart by the first
      // letter.
      auto* button = new HuxButton(0, 0, 5, 1, name, nullptr, name[0] == 'r' ? HuxButton::kCheckBox : 0);
      button->SetStringID(name);
      button->SetAllowDefault(1);
      button->SetHzJustify(name[0] == 'r' ? 0 : 2);
      button->SetOSDraw(osDraw);
      written.Add(button);
    }
    // The last child is "second", so a reader that took the first push button as default would
    // fail.
    written.SetDefaultButton(static_cast<HuxButton*>(written.last), 1);
    ASSERT_EQ(stored.Write(written), 0);
    stored.SaveAndReopen();
    // The window makes its children through the registered classes, so the reopened storage needs
    // HuxButton's before the window is read.
    stored.persistence().AddObjectClass(HuxButton::className, HuxButton::classID, HuxButton::Read);
    std::unique_ptr<HuxElement> read(HuxWindow::Read("dialog", &stored.persistence()));
    auto* window = static_cast<HuxWindow*>(read.get());
    auto* remember = static_cast<HuxButton*>(window->FindByStringID("remember"));
    auto* first = static_cast<HuxButton*>(window->FindByStringID("first"));
    auto* second = static_cast<HuxButton*>(window->FindByStringID("second"));
    ASSERT_TRUE(remember != nullptr && first != nullptr && second != nullptr);
    if (osDraw) {
      EXPECT_EQ(StyleKinds({remember, first, second}),
                (std::vector<uint32_t>{HUX_BS_CHECKBOX, HUX_BS_PUSHBUTTON, HUX_BS_DEFPUSHBUTTON}));
    } else {
      // Owner draw takes the same four bits as the default style, so the style cannot show the
      // default here; IsDrawnAsDefault below has to carry it.
      EXPECT_EQ(StyleKinds({first, second}), (std::vector<uint32_t>{HUX_BS_OWNERDRAW, HUX_BS_OWNERDRAW}));
    }
    EXPECT_EQ(second->IsDrawnAsDefault(), 1);
    EXPECT_EQ(first->IsDrawnAsDefault(), 0);
  }
}

#ifndef _WIN32
// Headless the system's focus message comes at once (the Wine tests give
// the focus with real keys): the buttons that show the system's default
// style after each object takes the focus. A push button that may not be
// the default looks it only while it has the focus, and then the declared
// default, current again, keeps its look too.
TEST_F(DefaultButton, TheDefaultStyleFollowsTheFocus) {
  auto* option = new HuxButton(0, 0, 5, 1, "option", nullptr, HuxButton::kCheckBox);
  option->SetStringID("option");
  window.Add(option);
  window.SetDefaultButton(ok, 1);
  // The native controls must exist before the steps, since the focus and the shown style are
  // theirs.
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  struct Step {
    const char* name;
    HuxButton* focused;  // null: none yet
    std::vector<std::string> shown;
  };
  const Step steps[] = {
      {"the declared default before any focus", nullptr, {"ok"}},
      {"another button that may be default takes it", apply, {"apply"}},
      {"a button that may not be default shows it beside the declared one", box, {"ok", "box"}},
      {"back to the other button", apply, {"apply"}},
      {"a check box gives it back to the declared default", option, {"ok"}},
      {"the declared default with the focus", ok, {"ok"}},
      {"and without it again", option, {"ok"}},
  };
  // The steps build on each other: each starts with the focus where the one before left it.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.focused != nullptr) {
      step.focused->SetFocus(1);
      EXPECT_EQ(step.focused->focus, 1);
    }
    // Collected in the fixed order ok, apply, box, option, whatever the order of the focus, so
    // {"ok", "box"} says nothing about which came first.
    std::vector<std::string> shown;
    for (HuxButton* button : std::vector<HuxButton*>{ok, apply, box, option})
      if (button->ShowsDefaultStyle()) shown.push_back(button->stringID);
    EXPECT_EQ(shown, step.shown);
  }
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
}
#endif

// 0x0D is the virtual key code of Return. The event is built on a pointer to the caller's message,
// so that message has to stay alive as long as the event is used.
HuxEventStruct ReturnKey(HuxNativeMessage& native) {
  native = {nullptr, HUX_MESSAGE_KEY_DOWN, 0x0D, 0, 0, 0, 0};
  return HuxEventStruct(1, &native);
}

TEST_F(DefaultButton, ReturnPressesTheCurrentDefaultButtonOnce) {
  // Both buttons record, so a press of either one would show up while no default is declared.
  for (RecordingButton* b : {ok, apply}) b->SetUserFunction(RecordCode);
  userCodes.clear();
  HuxNativeMessage native;
  HuxEventStruct key = ReturnKey(native);
  EXPECT_EQ(window.HandleEvent(key), -2) << "no declared default, no press";
  EXPECT_TRUE(userCodes.empty());

  window.SetDefaultButton(ok, 1);
  key = ReturnKey(native);
  EXPECT_EQ(window.HandleEvent(key), 0);
  EXPECT_EQ(userCodes, std::vector<int32_t>{1002});

  window.NotifyFocus(apply, 1);
  // Recording the negated code tells apply's press from ok's: -1002 can come from this function
  // alone.
  apply->SetUserFunction([](HuxWindowObject*, HuxEventStruct&, int32_t code) -> int32_t {
    userCodes.push_back(-code);
    return 0;
  });
  key = ReturnKey(native);
  window.HandleEvent(key);
  EXPECT_EQ(userCodes.back(), -1002) << "the button that holds the default now";
}

// The key is aimed at the inner window but handed to the outer one. Comparing the whole vector
// demands exactly one press; a second one on behalf of the inner window would add another 1002.
TEST_F(DefaultButton, OnlyTheTopLevelWindowPressesIt) {
  auto* inner = new HuxWindow(0, 5, 20, 10);
  window.Add(inner);
  ok->SetUserFunction(RecordCode);
  window.SetDefaultButton(ok, 1);
  userCodes.clear();
  HuxNativeMessage native;
  HuxEventStruct key = ReturnKey(native);
  key.targetWindow = reinterpret_cast<HuxWindow*>(inner);  // pressed in the inner window
  window.HandleEvent(key);
  EXPECT_EQ(userCodes, std::vector<int32_t>{1002});
}

}  // namespace
