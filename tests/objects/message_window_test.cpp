// The message window: the buttons a mask gives and the default among them,
// the children built when it is prepared (again), the layout over a fake
// text measure and its centring, the answers of RunModal and of Escape, the
// settings that hold once the native window exists, and the record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindowManager.hpp"
#include "exit_query_support.hpp"
#include "objects_test_support.hpp"
#include "objects/HuxDisplay.hpp"

namespace {

// Cells of 8 by 20 keep the expected pixels easy to work out: a margin of two cells is 16 pixels
// across, and one of one cell is 20 down.
constexpr int32_t kCellWidth = 8;
constexpr int32_t kCellHeight = 20;
constexpr int32_t kCharWidth = 6;  // the fake measure's pixels per character
constexpr int32_t kLineHeight = 10;

// A display whose text measure is fixed: six pixels a character, ten a line.
class FakeMeasure : public HuxDisplay {
 public:
  // A fixed screen of 640 by 480 and a post-space of 2 make the centring and the button bottoms
  // computable by hand, whatever the real screen is.
  FakeMeasure() {
    columns = 640;
    lines = 480;
    postSpace = 2;
  }
  HuxRegionStruct GetTextSize(const char* text, int32_t length) override {
    // Null is tested first, so it measures as empty text. A negative length takes the string up to
    // its terminator, any other length exactly that many characters.
    const std::string measured = text == nullptr ? "" : length < 0 ? std::string(text) : std::string(text, length);
    HuxRegionStruct size;
    size.coordinateType = 2;
    size.left = size.top = 1;
    // The region is inclusive and starts at 1, so right equals the width: "Cancel" gives 1 to 36,
    // which is 36 pixels. Empty text gives right 0, a width of 0.
    size.right = kCharWidth * static_cast<int32_t>(measured.size());
    size.bottom = kLineHeight;
    return size;
  }
};

// Writes a region as text, such as "2:16,20,115,51", so that one comparison covers the coordinate
// type and all four edges and a failure prints them together.
std::string Box(const HuxRegionStruct& r) {
  return std::to_string(r.coordinateType) + ":" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
}

class MessageWindowTest : public objecttest::ObjectTest {
 protected:
  MessageWindowTest() {
    // Making a display measures its font: the cells are set after it.
    HuxDisplay::cellWidth = kCellWidth;
    // The cell sizes are static members and not part of the fake object, so setting them in the
    // FakeMeasure constructor would depend on what the base constructor did before. Here the
    // display member is already complete.
    HuxDisplay::cellHeight = kCellHeight;
  }
  // A destructor body runs before the members are destroyed, so globalDisplay is already null when
  // the display member goes.
  ~MessageWindowTest() override {
    globalDisplay = nullptr;
    i18ntest::ResetI18n();
  }

  // Hands the event straight to the window, without a queue or a manager. The buttons and the icon
  // exist only after this, so tests that look at them or lay the window out call it first.
  static void Prepare(HuxMessageWindow& window) {
    HuxEventStruct prepare(S_PREPARE_OBJECT, 0);
    window.HandleEvent(prepare);
  }
  // Call it after Prepare, since the layout places children that preparing builds. The window
  // answers the event's own code when it has handled it.
  static void LayOut(HuxMessageWindow& window) {
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    EXPECT_EQ(window.HandleEvent(compute), S_COMPUTE_SIZE);
  }
  // Walks from firstButton to the end of the child list. The unchecked cast holds only while
  // nothing but buttons follows the first one, the order
  // TheMaskGivesTheButtonsInBitOrderWithTheirValues checks. A null firstButton gives an empty
  // vector.
  static std::vector<HuxButton*> Buttons(HuxMessageWindow& window) {
    std::vector<HuxButton*> buttons;
    for (HuxElement* e = window.firstButton; e != nullptr; e = e->next) buttons.push_back(static_cast<HuxButton*>(e));
    return buttons;
  }
  // Lists class names in list order, so a comparison shows a missing, doubled or misplaced child
  // at once. It serves both the window's own children and its supportObjects.
  static std::vector<std::string> ClassesOf(HuxList& list) {
    std::vector<std::string> names;
    for (HuxElement* e = list.first; e != nullptr; e = e->next) names.push_back(e->GetClassName());
    return names;
  }

  FakeMeasure display;
};

// ---------------------------------------------------------------- identity and settings

TEST_F(MessageWindowTest, IsAWindowButNoDialogToCallersAndPinsItsSettings) {
  HuxMessageWindow window("Note", 0, 1, 1, "Saved");
  EXPECT_EQ(window.GetClassID(), 21);
  EXPECT_STREQ(window.GetClassName(), "HuxMessageWindow");
  // One object answers to several class ids, its own 21 among them. The dialog class is the
  // exception that the next lines check, by id and by name.
  for (int16_t id : {21, 1007, 18, 0}) EXPECT_TRUE(window.IsA(id)) << id;
  EXPECT_FALSE(window.IsA(HuxDialogWindow::classID));
  EXPECT_FALSE(window.IsAByName(HuxDialogWindow::className));
  EXPECT_TRUE(window.IsAByName(HuxWindow::className));
  EXPECT_EQ(window.modal, 1);
  EXPECT_EQ(window.destroyable, 0);
  // Each of these setters is asked for a value other than the pinned one and answers the pinned
  // one: SetMoveable(0) still answers 1, SetLocked(1) still answers 0.
  EXPECT_EQ(window.SetDestroyable(1), 0);
  EXPECT_EQ(window.SetSizeable(1), 0);
  EXPECT_EQ(window.SetMoveable(0), 1);
  EXPECT_EQ(window.SetAutomaticUpdate(0), 1);
  EXPECT_EQ(window.SetLocked(1), 0);
  EXPECT_EQ(window.SetMaximized(1), 0);
  EXPECT_EQ(window.SetMinimized(1), 0);
  EXPECT_EQ(window.SetSelectionType(2), 0);
  EXPECT_EQ(window.SetTemporary(1), 0);
  EXPECT_EQ(window.SetBordered(1), 0);
  EXPECT_EQ(window.SetHelpObjectTip("tip"), nullptr);
  EXPECT_EQ(window.helpObjectTip, nullptr);
}

TEST_F(MessageWindowTest, TheMessageIsFormattedAndOutsideTextShownUnchanged) {
  HuxMessageWindow counted("Note", 0, 1, 1, "%d files", 3);
  EXPECT_EQ(counted.GetMessage(), "3 files");
  // Text from outside goes in as the argument of "%s": its percent signs
  // are shown, not read as conversions.
  HuxMessageWindow outside("Note", 3, 1, 1, "%s", "100% done %d %s");
  EXPECT_EQ(outside.GetMessage(), "100% done %d %s");
}

// Formatting goes through a buffer of kMessageSize characters, one of them for the terminator.
// 3000 characters are therefore cut to kMessageSize - 1 and do not run past the end.
TEST_F(MessageWindowTest, ALongMessageIsCutToTheBuffer) {
  const std::string longText(3000, 'x');
  HuxMessageWindow window("Note", 0, 1, 1, "%s", longText.c_str());
  EXPECT_EQ(window.GetMessage(), std::string(HuxMessageWindow::kMessageSize - 1, 'x'));
}

TEST_F(MessageWindowTest, TheSettingsHoldOnceTheNativeWindowExists) {
  HuxMessageWindow window("Note", 1, 1, 1, "Saved");
  // SetButtons adds bits to the mask and ClearButtons takes bits away, both answering the
  // resulting mask: 1 with 64 added is 65, and 65 without 1 is 64. The default button is a
  // separate setting and stays 1.
  EXPECT_EQ(window.SetButtons(64), 65);
  EXPECT_EQ(window.ClearButtons(1), 64);
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  window.HandleEvent(make);
  // The checks below mean something only with a native window in place, so the test stops here if
  // there is none.
  ASSERT_NE(window.osHandle, nullptr);
  // From here each setter answers the value still held and changes nothing. The mask stays 64
  // whether a bit is to be added or cleared, and the message stays "Saved".
  EXPECT_EQ(window.SetButtons(1), 64);
  EXPECT_EQ(window.ClearButtons(64), 64);
  EXPECT_EQ(window.SetDefaultButton(64), 1);
  EXPECT_EQ(window.SetImage(3), 1);
  window.SetMessage("Other");
  EXPECT_EQ(window.GetMessage(), "Saved");
  // Gives the native window back while the C++ object is still whole, before the local window is
  // destroyed at the end of the test.
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  window.HandleEvent(release);
}

// ---------------------------------------------------------------- buttons by mask

struct MaskCase {
  const char* name;
  uint16_t buttons;
  uint16_t defaultButton;
  std::vector<std::string> texts;
  std::vector<int32_t> values;
  std::vector<uint8_t> hotKeys;
  int defaultIndex;  // -1 none
};

// The values follow the bit positions: bit 0 (1) gives -2999 and bit 6 (64) gives -2999 + 6 =
// -2993. Bit 7 (128) leaves the series and gives S_HELP. A default that names a button outside the
// mask, such as 2 with the mask 1 | 128, leaves the window without a default.
TEST_F(MessageWindowTest, TheMaskGivesTheButtonsInBitOrderWithTheirValues) {
  const MaskCase cases[] = {
      {"OK and Cancel, Cancel the default", 1 | 64, 64, {"OK", "Cancel"}, {-2999, -2993}, {'O', 'C'}, 1},
      {"no buttons", 0, 0, {}, {}, {}, -1},
      {"Yes and No, No the default", 2 | 4, 4, {"Yes", "No"}, {-2998, -2997}, {'Y', 'N'}, 1},
      {"Abort, Retry, Ignore", 8 | 16 | 32, 16, {"Abort", "Retry", "Ignore"}, {-2996, -2995, -2994},
       {'A', 'R', 'I'}, 1},
      {"Help sends the help event, a default of no button", 1 | 128, 2, {"OK", "Help"}, {-2999, S_HELP},
       {'O', 'H'}, -1},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuxMessageWindow window("Question", 4, c.buttons, c.defaultButton, "Go on?");
    Prepare(window);
    const std::vector<HuxButton*> buttons = Buttons(window);
    // A fatal check, because the loop below indexes the expected lists by the position of the
    // button.
    ASSERT_EQ(buttons.size(), c.texts.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_STREQ(buttons[i]->GetText(), c.texts[i].c_str());
      EXPECT_EQ(buttons[i]->value, c.values[i]);
      EXPECT_EQ(buttons[i]->hotKeyChar, c.hotKeys[i]);
      // The hot key is the first letter of the text, so its index is 0 for each button here.
      EXPECT_EQ(buttons[i]->hotKeyIndex, 0);
      EXPECT_EQ(buttons[i]->sendMessage, 1);
      EXPECT_EQ(buttons[i]->allowDefault, 1);
    }
    // With no buttons the message text must be the last child. This is the order that lets Buttons
    // walk to the end of the list.
    EXPECT_EQ(window.last, buttons.empty() ? static_cast<HuxElement*>(window.messageText) : buttons.back())
        << "the buttons are the last children";
    HuxButton* expected = c.defaultIndex < 0 ? nullptr : buttons[static_cast<size_t>(c.defaultIndex)];
    EXPECT_EQ(window.GetDefaultButton(1), expected);
    if (expected != nullptr) {
      // The default button is also made the current element. Without a default nothing is claimed
      // about current.
      EXPECT_EQ(window.current, expected);
    }
  }
}

// Preparing again keeps the message text and makes the icon and the buttons anew. The kept text
// therefore moves to the front of the list, and the icon is added behind it but still before the
// buttons.
TEST_F(MessageWindowTest, PreparedTwiceItRebuildsTheIconAndButtonsOnly) {
  HuxMessageWindow window("Question", 4, 1 | 64, 64, "Go on?");
  Prepare(window);
  const std::vector<std::string> children = ClassesOf(window);
  const std::vector<std::string> support = ClassesOf(window.supportObjects);
  EXPECT_EQ(children, (std::vector<std::string>{"HuxIcon", "HuxText", "HuxButton", "HuxButton"}));
  EXPECT_EQ(support, (std::vector<std::string>{"HuxBorder", "HuxSystemButton", "HuxTitle"}));
  HuxText* text = window.messageText;
  Prepare(window);
  EXPECT_EQ(ClassesOf(window), (std::vector<std::string>{"HuxText", "HuxIcon", "HuxButton", "HuxButton"}));
  EXPECT_EQ(ClassesOf(window.supportObjects), support);
  // The same pointer proves that the text object was kept and not replaced by an equal one.
  EXPECT_EQ(window.messageText, text);
  ASSERT_EQ(Buttons(window).size(), 2u);
  // The buttons are looked up afresh because the second Prepare rebuilt them. A button pointer
  // taken before it must not be used here.
  EXPECT_EQ(window.GetDefaultButton(1), Buttons(window)[1]);
  EXPECT_EQ(window.current, Buttons(window)[1]);
}

// ---------------------------------------------------------------- layout

TEST(MessageWindowLines, EndAtEachKindOfLineEnd) {
  struct {
    const char* text;
    std::vector<std::string> lines;
  } const cases[] = {
      {"one", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\rtwo", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"one\n\rtwo", {"one", "", "two"}},
      {"one\r\n\r\ntwo", {"one", "", "two"}},
      {"", {""}},
      {nullptr, {""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HuxMessageWindow::SplitLines(c.text), c.lines) << (c.text != nullptr ? c.text : "null");
}

// The input of one layout and the numbers it must give. The widths and heights are counts of
// pixels, while the text region and buttonBottom are inclusive coordinates.
struct LayoutCase {
  const char* name;
  HuxMessageWindow::Measures measures;
  int32_t buttons;
  bool hasIcon;
  int32_t iconWidth, iconHeight;
  int32_t width, height;
  HuxRegionStruct text;
  std::vector<int32_t> lefts;
  int32_t buttonWidth, buttonBottom;
};

// Cells of 8 by 20 pixels and a post-space of 2.
TEST(MessageWindowLayout, PlacesTheTextAndCentresTheButtonRow) {
  const LayoutCase cases[] = {
      {"two buttons wider than the text", {100, 32, 36}, 2, false, 0, 0, 200, 112, HuxPixelRegion(16, 20, 115, 51),
       {16, 104}, 80, 89},
      {"no buttons: text and icon alone", {100, 32, 0}, 0, true, 32, 32, 180, 112, HuxPixelRegion(64, 20, 163, 51), {},
       80, 89},
      {"a wide button text, an icon taller than the text", {50, 30, 100}, 1, true, 32, 40, 148, 110,
       HuxPixelRegion(64, 20, 113, 49), {16}, 116, 97},
      {"the text wider than the row, rounded towards zero", {101, 21, 10}, 1, false, 0, 0, 133, 101,
       HuxPixelRegion(16, 20, 116, 40), {26}, 80, 78},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ComputeLayout takes each size as an argument, so these cases need no window and no display.
    // The height is the text height plus four cells, 32 + 80 = 112. The button bottom counts from
    // the taller of text and icon: with an icon of 40 it is 20 + 40 + 40 - 2 - 1 = 97.
    const HuxMessageWindow::Layout layout = HuxMessageWindow::ComputeLayout(
        c.measures, c.buttons, c.hasIcon, c.iconWidth, c.iconHeight, kCellWidth, kCellHeight, 2);
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.height, c.height);
    EXPECT_EQ(Box(layout.text), Box(c.text));
    EXPECT_EQ(layout.buttonLefts, c.lefts);
    EXPECT_EQ(layout.buttonWidth, c.buttonWidth);
    EXPECT_EQ(layout.buttonBottom, c.buttonBottom);
  }
}

// "Line one" and "Line two" measure 48 by 10 each: the text is 58 wide and
// 2 x 11 + 10 = 32 high; as three lines it would be 43.
TEST_F(MessageWindowTest, MeasuresACarriageReturnAndLineFeedAsOneLineEnd) {
  HuxMessageWindow window("Note", 0, 1, 1, "%s", "Line one\r\nLine two");
  Prepare(window);
  LayOut(window);
  HuxRegionStruct text = window.messageText->region;
  // Without an icon the text starts two cells from the left and one from the top, which gives the
  // region 16,20 to 73,51. Counting the line end twice would move the bottom to 62.
  EXPECT_EQ(Box(text), Box(HuxPixelRegion(16, 20, 16 + 58 - 1, 20 + 32 - 1)));
}

TEST_F(MessageWindowTest, LaysItselfOutAndIsCentredOnTheScreen) {
  HuxWindowManager screen;
  // The global points at a local object only while the window is prepared and laid out.
  applicationWindowManager = &screen;
  // "Cancel" is the widest button text: 36 pixels, so each button is the
  // ten-cell minimum of 80.
  HuxMessageWindow window("Question", 0, 1 | 64, 64, "%s", "Delete it?");
  Prepare(window);
  LayOut(window);
  // Cleared before the checks, because a failing ASSERT leaves the function early and would leave
  // the global pointing at a destroyed manager.
  applicationWindowManager = nullptr;
  // "Delete it?" has 10 characters, so the text is 60 + 10 = 70 wide and 10 + 1 + 10 = 21 high.
  // The button row of 168 is wider, so it sets the width: 168 + 32 = 200. The height is 21 + 80 =
  // 101.
  const HuxMessageWindow::Layout expected = HuxMessageWindow::ComputeLayout(
      {kCharWidth * 10 + 10, kLineHeight + 1 + 10, kCharWidth * 6}, 2, false, 0, 0, kCellWidth, kCellHeight, 2);
  EXPECT_EQ(expected.width, 200);
  EXPECT_EQ(Box(window.clientRegion),
            Box(HuxPixelRegion(0, 0, expected.width - 1, expected.height - 1)));
  // The whole window is two cells wider and two cells higher than its client region: 200 + 16 =
  // 216 by 101 + 40 = 141.
  const int32_t width = expected.width + 2 * kCellWidth;
  const int32_t height = expected.height + 2 * kCellHeight;
  // Centred on 640 by 480: left is (640 - 216) / 2 = 212 and top is (480 - 141) / 2 = 169, the
  // half pixel dropped.
  const int32_t left = (display.columns - width) / 2;
  const int32_t top = (display.lines - height) / 2;
  EXPECT_EQ(Box(window.region),
            Box(HuxPixelRegion(left, top, left + width - 1, top + height - 1)));
  EXPECT_EQ(Box(window.messageText->region), Box(expected.text));
  const std::vector<HuxButton*> buttons = Buttons(window);
  ASSERT_EQ(buttons.size(), 2u);
  for (size_t i = 0; i < buttons.size(); ++i) {
    HuxRegionStruct r = buttons[i]->region;
    EXPECT_EQ(r.coordinateType, 2);
    EXPECT_EQ(r.left, expected.buttonLefts[i]);
    EXPECT_EQ(r.right, expected.buttonLefts[i] + expected.buttonWidth - 1);
    EXPECT_EQ(r.bottom, expected.buttonBottom);
    // Only the bottom of a button comes from the layout, so the top is merely checked not to lie
    // below it.
    EXPECT_LE(r.top, r.bottom);
  }
}

TEST_F(MessageWindowTest, WithoutButtonsTheSizeFollowsTheTextAndIcon) {
  HuxMessageWindow window("Note", 2, 0, 0, "%s", "Disk full");
  Prepare(window);
  LayOut(window);
  ASSERT_NE(window.icon, nullptr);
  // A copy of the region is converted to pixels (type 2), so the icon keeps its own coordinates.
  HuxRegionStruct iconPixels = window.icon->region;
  window.icon->ConvertRegion(iconPixels, 2);
  const int32_t iconWidth = iconPixels.right - iconPixels.left + 1;
  EXPECT_EQ(window.firstButton, nullptr);
  // The icon takes its width plus two cells, the margins four cells, and the nine characters 54 +
  // 10 = 64 pixels. In all that is the icon width + 112.
  EXPECT_EQ(window.clientRegion.right + 1, iconWidth + 2 * kCellWidth + 4 * kCellWidth + kCharWidth * 9 + 10);
  EXPECT_EQ(window.clientRegion.bottom + 1, 4 * kCellHeight + kLineHeight + 1 + 10);
}

// ---------------------------------------------------------------- answers

class MessageWindowRun : public MessageWindowTest {
 protected:
  MessageWindowRun() : events(20) {
    objecttest::ExitAnswers::Set({0});
    windowObjectEventManager = &events;
    manager.reset(new HuxWindowManager(objecttest::ExitAnswers::Exit));
    applicationWindowManager = manager.get();
  }
  // The manager goes first, while the queue it works with still exists. What is left in the queue
  // is then drained, so nothing queued by one test stays behind.
  ~MessageWindowRun() override {
    manager.reset();
    objecttest::DrainQueued(events);
  }
  // The button of the text is pressed: its value goes into the queue.
  static void Press(HuxMessageWindow& window, const char* text) {
    for (HuxButton* button : Buttons(window))
      if (std::string(button->GetText()) == text) {
        HuxEventStruct action(1002, 0);
        button->HandleEvent(action);
        return;
      }
    ADD_FAILURE() << "no button " << text;
  }

  // Declared before manager, so that the queue is built first and destroyed last.
  HuxEventManager events;
  std::unique_ptr<HuxWindowManager> manager;
};

TEST_F(MessageWindowRun, AnswersTheValueOfThePressedButton) {
  struct {
    uint16_t buttons;
    const char* pressed;
    int32_t answer;
  } const cases[] = {
      {1 | 64, "OK", S_DLG_OK},   {1 | 64, "Cancel", S_DLG_CANCEL}, {2 | 4, "Yes", S_DLG_YES},
      {2 | 4, "No", S_DLG_NO},    {8 | 16 | 32, "Retry", S_DLG_RETRY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed);
    HuxMessageWindow window("Question", 0, c.buttons, 0, "Go on?");
    window.visible = 0;
    Prepare(window);
    // Pressed before the run starts: the answer already waits in the queue, so RunModal finds it
    // at once and needs no user.
    Press(window, c.pressed);
    EXPECT_EQ(window.RunModal(0), c.answer);
    // The run takes the window out of its manager again, so the local window can be destroyed
    // without staying in a list.
    EXPECT_EQ(window.parent, nullptr);
  }
}

TEST_F(MessageWindowRun, HelpLeavesItOpenUntilOKEndsIt) {
  // Looks at each event on its way and passes it on unchanged, so the window behaves as the plain
  // one does.
  struct SeeingHelp : HuxMessageWindow {
    SeeingHelp() : HuxMessageWindow("Question", 0, 1 | 128, 1, "Go on?") {}
    int help = 0;
    int32_t HandleEvent(HuxEventStruct& event) override {
      if (event.type == S_HELP) ++help;
      return HuxMessageWindow::HandleEvent(event);
    }
  } window;
  window.visible = 0;
  Prepare(window);
  // The order matters: help has to come first to show that the run goes on after it. If help ended
  // the run, the answer would be S_HELP and the OK value would stay in the queue.
  Press(window, "Help");
  Press(window, "OK");
  EXPECT_EQ(window.RunModal(0), S_DLG_OK);
  for (const std::string& code : objecttest::DrainQueued(events))
    EXPECT_TRUE(code != std::to_string(S_HELP) && code != std::to_string(S_DLG_OK))
        << "the run took both: help did not end it, OK did";
}

// As a system message box: Escape pressed on any of its buttons sends the
// Cancel button's value when there is one, and nothing without one.
TEST_F(MessageWindowRun, EscapeSendsTheCancelButtonsValueAndWithoutOneNothing) {
  struct {
    uint16_t buttons;
    uint16_t defaultButton;
    std::vector<std::string> queued;
  } const cases[] = {
      {1 | 64, 1, {std::to_string(S_DLG_CANCEL)}},
      {16 | 64, 16, {std::to_string(S_DLG_CANCEL)}},
      {2 | 4, 2, {}},
      {1, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons);
    HuxMessageWindow window("Question", 0, c.buttons, c.defaultButton, "Go on?");
    window.visible = 0;
    Prepare(window);
    HuxNativeMessage native = {nullptr, HUX_MESSAGE_KEY_DOWN, 0x1B, 0, 0, 0, 0};
    // A native key press reaches the window as an event of type 1 that points to the message. The
    // message is a local and has to live until HandleEvent returns.
    HuxEventStruct escape(1, &native);
    escape.targetWindow = reinterpret_cast<HuxWindow*>(window.firstButton);  // pressed on the first button
    window.HandleEvent(escape);
    // The whole queue is compared, so a second event would fail as well. With 16 | 64 and Retry as
    // the default the Cancel value is still sent: the default plays no part.
    EXPECT_EQ(objecttest::DrainQueued(events), c.queued);
  }
}

// The error report's window, seen by the window manager while it runs: a
// probe event queued before the answer reaches the manager then.
class MessageWindowReport : public MessageWindowRun {
 protected:
  static constexpr int32_t kProbe = 5001;
  // The starting values differ from what a report shows, such as image -1 against 3, so a probe
  // that never met the window fails the checks.
  struct Seen {
    int16_t image = -1;
    uint16_t buttons = 0;
    std::string title;
    std::string message;
    std::string defaultButton;
  };
  // Runs inside the modal loop, the one moment when the report's window is among the manager's
  // children. Texts are copied as strings because that window is gone once Report returns.
  struct Watching : HuxWindowManager {
    Watching() : HuxWindowManager(objecttest::ExitAnswers::Exit) {}
    int32_t HandleEvent(HuxEventStruct& event) override {
      // The cast gives null for an empty list and for a first child of another class, so the probe
      // is then passed on without recording.
      auto* shown = event.type == kProbe ? dynamic_cast<HuxMessageWindow*>(static_cast<HuxWindowObject*>(first))
                                         : nullptr;
      if (shown != nullptr) {
        seen.image = static_cast<int16_t>(shown->image);
        seen.buttons = shown->buttons;
        seen.title = shown->title != nullptr ? shown->title->GetText() : "";
        seen.message = shown->GetMessage();
        HuxButton* button = shown->GetDefaultButton(1);
        seen.defaultButton = button != nullptr ? button->GetText() : "";
      }
      return HuxWindowManager::HandleEvent(event);
    }
    Seen seen;
  };
  // Replaces the manager made by the base fixture. Making the new one first would let the old
  // one's destructor clear the globals after they were set.
  MessageWindowReport() {
    // The manager going takes the globals with it: the watching one comes after.
    manager.reset();
    windowObjectEventManager = &events;
    // The unique_ptr owns the manager. The watching pointer only gives access to seen, and is
    // valid as long as manager holds this object.
    manager.reset(watching = new Watching());
    applicationWindowManager = manager.get();
  }
  int32_t Report(uint16_t buttons, const char* text, const HuxEventStruct& ending) {
    // Both events are queued before Report blocks. The probe has to come first, because the ending
    // event stops the run and the window would no longer be there to look at.
    events.Put(HuxEventStruct(kProbe, 0), HUX_GET_NEWEST);
    events.Put(ending, HUX_GET_NEWEST);
    return HuxMessageWindow::Report("Vorn report", buttons, text);
  }
  Watching* watching = nullptr;
};

TEST_F(MessageWindowReport, ShowsTheHandTheButtonsOKDefaultAndTheTextUnchanged) {
  EXPECT_EQ(Report(1 | 64, "%d %s %%", HuxEventStruct(S_DLG_OK, 0)), S_DLG_OK);
  const Seen& seen = watching->seen;
  EXPECT_EQ(seen.image, 3);
  EXPECT_EQ(seen.buttons, 1 | 64);
  EXPECT_EQ(seen.title, "Vorn report");
  EXPECT_EQ(seen.message, "%d %s %%") << "the text is the argument of \"%s\", never the format";
  EXPECT_EQ(seen.defaultButton, "OK");
  EXPECT_EQ(manager->first, nullptr) << "taken out again";
}

// A report answers a button's result: closed without one it was cancelled.
TEST_F(MessageWindowReport, AnswersTheButtonPressedAndCancelWhenClosedOrEndedByAQuit) {
  struct {
    uint16_t buttons;
    int32_t ending;
    int32_t answer;
  } const cases[] = {
      {1 | 64, S_DLG_CANCEL, S_DLG_CANCEL}, {2 | 4, S_DLG_NO, S_DLG_NO},
      {1 | 64, S_CLOSE, S_DLG_CANCEL},      {1, S_EXIT, S_DLG_CANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    EXPECT_EQ(Report(c.buttons, "Disk full", HuxEventStruct(c.ending, 0)), c.answer);
    EXPECT_EQ(manager->first, nullptr);
    // Whatever the run left in the queue is removed, so that the next case meets only its own
    // probe and ending.
    objecttest::DrainQueued(events);
  }
}

// ---------------------------------------------------------------- copy and record

TEST_F(MessageWindowTest, ACopyHasTheSettingsAndMessageButNoChildren) {
  HuxMessageWindow window("Question", 4, 1 | 64, 64, "Go on?");
  Prepare(window);
  std::unique_ptr<HuxWindowObject> duplicate(window.Duplicate());
  auto* copy = static_cast<HuxMessageWindow*>(duplicate.get());
  EXPECT_EQ(copy->buttons, 65);
  EXPECT_EQ(copy->defaultButton, 64);
  EXPECT_EQ(copy->image, 4);
  EXPECT_EQ(copy->GetMessage(), "Go on?");
  EXPECT_EQ(copy->first, nullptr);
  EXPECT_EQ(copy->title, nullptr);
  EXPECT_EQ(copy->firstButton, nullptr);
  EXPECT_EQ(copy->GetDefaultButton(1), nullptr);
  // The copy can be prepared like a new window and builds its own two buttons from the copied
  // mask.
  Prepare(*copy);
  EXPECT_EQ(Buttons(*copy).size(), 2u);
  EXPECT_EQ(ClassesOf(copy->supportObjects), (std::vector<std::string>{"HuxBorder", "HuxSystemButton", "HuxTitle"}))
      << "the copied support objects serve, none added twice";
}

struct StoredMessageCase {
  const char* name;
  const char* titleName;  // null: the title data has no name
  std::string message;
  bool prepared;  // written with its children built
};

// The message is read whole, also past the 1023 characters a formatted
// message holds; a title data without a name is not stored, so the window
// reads back without a title; the children are never stored, so a window
// written prepared reads back bare and builds them once.
TEST_F(MessageWindowTest, ReadsBackTheMessageTitleIconAndButtons) {
  const StoredMessageCase cases[] = {
      {"a named title", "QuestionTitle", "Delete \"a.vrn\"?", false},
      {"a message longer than the formatting buffer", "LongTitle", std::string(1500, 'm'), false},
      {"read without names", nullptr, "", false},
      {"written prepared", "PreparedTitle", "Go on?", true},
  };
  for (const StoredMessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    objecttest::StoredObjects stored;
    auto* titleData = new HuxStringData("Question");
    titleData->SetStringID(c.titleName);
    HuxMessageWindow window(titleData, 4, 2 | 4 | 128, 4, "%s", c.message.c_str());
    // The constructor formats into the fixed buffer and would cut the 1500 characters. SetMessage
    // stores them whole, and has to do so before the window is written.
    if (c.message.size() >= HuxMessageWindow::kMessageSize) window.SetMessage(c.message.c_str());
    window.SetStringID("ask");
    if (c.prepared) Prepare(window);
    ASSERT_EQ(stored.Write(window), 0);
    stored.SaveAndReopen();
    // A program knows the classes of the children: stored ones would be read.
    HuxObjectPersistence& persistence = stored.persistence();
    persistence.AddObjectClass(HuxButton::className, HuxButton::classID, HuxButton::Read);
    persistence.AddObjectClass(HuxText::className, HuxText::classID, HuxText::Read);
    persistence.AddObjectClass(HuxIcon::className, HuxIcon::classID, HuxIcon::Read);
    persistence.AddObjectClass(HuxBorder::className, HuxBorder::classID, HuxBorder::Read);
    persistence.AddObjectClass(HuxSystemButton::className, HuxSystemButton::classID, HuxSystemButton::Read);
    persistence.AddObjectClass(HuxTitle::className, HuxTitle::classID, HuxTitle::Read);
    // Read makes a new object and the unique_ptr takes it over. The cast below relies on the class
    // that was stored under "ask".
    std::unique_ptr<HuxElement> read(HuxMessageWindow::Read("ask", &persistence));
    auto* back = static_cast<HuxMessageWindow*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->error, 0);
    EXPECT_EQ(back->image, 4);
    EXPECT_EQ(back->buttons, 2 | 4 | 128);
    EXPECT_EQ(back->defaultButton, 4);
    EXPECT_EQ(back->GetMessage(), c.message);
    // An empty message makes no text object at all when read back, which is why HuxText is also
    // missing from the expected children below.
    EXPECT_EQ(back->messageText == nullptr, c.message.empty());
    if (c.titleName != nullptr) {
      ASSERT_NE(back->title, nullptr);
      EXPECT_STREQ(back->title->GetText(), "Question");
    } else {
      EXPECT_EQ(back->title, nullptr);
    }
    EXPECT_EQ(back->first, nullptr);
    // The support objects are not stored either. Were they read back, Prepare could add a second
    // border or title.
    EXPECT_EQ(back->supportObjects.first, nullptr);
    Prepare(*back);
    std::vector<std::string> children{"HuxIcon", "HuxText", "HuxButton", "HuxButton", "HuxButton"};
    if (c.message.empty()) children.erase(children.begin() + 1);
    EXPECT_EQ(ClassesOf(*back), children);
    EXPECT_EQ(Buttons(*back).size(), 3u);
    // The mask 2 | 4 | 128 gives Yes, No and Help in bit order, so the default 4 is the button at
    // index 1.
    EXPECT_EQ(back->GetDefaultButton(1), Buttons(*back)[1]);
    EXPECT_NE(back->icon, nullptr);
  }
}

}  // namespace
