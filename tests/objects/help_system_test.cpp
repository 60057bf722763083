// The help window over a small storage of topics: its two views, the index
// in title order, ShowTopic by name and by the beginning of a title, the
// events of its buttons (a stale index event among them), SetStorage, the
// layout on S_SIZED and the class data.
#include "objects/HuxHelpSystem.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxStringData.hpp"
#include "foundation/HuxStrings.hpp"
#include "help_topics_support.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxWindowManager.hpp"
#include "objects_test_support.hpp"

using helptest::TopicStorage;

namespace {

// A help window on the two example topics, with event and window managers of its own. Tests either
// call the window directly or let events queue up and deliver them, so that they can look in
// between.
class HelpSystemTest : public objecttest::ObjectTest {
 protected:
  // The managers are set in their globals before the help window is built, and the topics are
  // filled before their storage is handed over.
  HelpSystemTest() : events(40) {
    windowObjectEventManager = &events;
    manager.reset(new HuxWindowManager());
    applicationWindowManager = manager.get();
    topics.Example();
    help.reset(new HuxHelpSystem(topics.storage.get()));
    // Hidden: under Wine a shown top-level window is waited for when it goes.
    help->visible = 0;
  }
  // Taken down in the reverse order: the help window goes while its storage and both managers
  // still exist, then the window manager. What their going queued is taken out while the event
  // manager, a member, is still there.
  ~HelpSystemTest() override {
    help.reset();
    manager.reset();
    std::vector<HuxEventStruct> ignored = Queued();
    i18ntest::ResetI18n();
  }

  // Reading empties the queue, so a second call finds only what came after the first; tests also
  // call it just to clear away earlier events. Type 1 events carry native messages and are left
  // out.
  std::vector<HuxEventStruct> Queued() {
    std::vector<HuxEventStruct> queued;
    HuxEventStruct event;
    // The framework's queue only: a native window's messages never end.
    while (events.Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0)
      if (event.type != 1) queued.push_back(event);
    return queued;
  }
  std::vector<int32_t> QueuedTypes() {
    std::vector<int32_t> types;
    for (const HuxEventStruct& event : Queued()) types.push_back(event.type);
    return types;
  }
  // The queued events handed to the help window, as the main loop would.
  void Deliver() {
    // The events are all taken out before the first is handled. What a handler queues meanwhile
    // stays for the next call and is not delivered in this one.
    for (HuxEventStruct& event : Queued()) help->HandleEvent(event);
  }
  // Goes past the queue and gives back the window's own answer to the code.
  int32_t Send(int32_t code) {
    HuxEventStruct event(code, 0);
    return help->HandleEvent(event);
  }

  std::vector<std::string> IndexTexts() {
    std::vector<std::string> texts;
    // The cast relies on the index list holding nothing but buttons, one for each topic.
    for (HuxElement* e = help->indexList->first; e != nullptr; e = e->next)
      texts.push_back(static_cast<HuxButton*>(e)->GetText());
    return texts;
  }
  HuxButton* IndexButton(const std::string& text) {
    for (HuxElement* e = help->indexList->first; e != nullptr; e = e->next)
      if (static_cast<HuxButton*>(e)->GetText() == text) return static_cast<HuxButton*>(e);
    return nullptr;
  }
  // A control is on view when the help window is its parent. Those of the other view still exist
  // but are taken out, so a test may read them at any time.
  bool Holds(HuxWindowObject* control) { return control->parent == help.get(); }
  // All six controls are checked, the four that must be there and the two that must not. A switch
  // that stopped halfway satisfies neither view and shows as "mixed".
  bool ShowsIndex() {
    return Holds(help->selectPrompt) && Holds(help->typePrompt) && Holds(help->topicField) &&
           Holds(help->indexList) && !Holds(help->topicTitle) && !Holds(help->topicText);
  }
  bool ShowsTopic() {
    return Holds(help->topicTitle) && Holds(help->topicText) && !Holds(help->selectPrompt) &&
           !Holds(help->typePrompt) && !Holds(help->topicField) && !Holds(help->indexList);
  }
  // One string holds the view, the window's title, the toggle button's text and the topic, so a
  // single comparison catches any part that was not switched with the others.
  std::string View() {
    if (ShowsIndex()) return std::string("index ") + help->GetText() + " / " + help->toggleButton->GetText();
    if (ShowsTopic())
      return std::string("topic ") + help->GetText() + " / " + help->toggleButton->GetText() + ": " +
             help->topicTitle->GetText() + " = " + help->topicText->GetText();
    return "mixed";
  }
  std::string Field() { return help->topicField->GetText(); }

  // The order matters at the end: members go in reverse, so the event manager is the last to be
  // destroyed.
  HuxEventManager events;
  std::unique_ptr<HuxWindowManager> manager;
  TopicStorage topics;
  std::unique_ptr<HuxHelpSystem> help;
};

// ---------------------------------------------------------------- views

TEST_F(HelpSystemTest, NoTopicShowsTheIndexInTitleOrder) {
  // The cast gives both entries the same type, which the list in braces needs. Null and the empty
  // string must mean the same: no topic asked for.
  for (const char* topic : {static_cast<const char*>(nullptr), ""}) {
    help->ShowTopic(topic);
    EXPECT_EQ(View(), "index Help Index / Show Topic");
    // The toggle button's value is the code it will send, so it has to change with each view along
    // with its text and hot key.
    EXPECT_EQ(help->toggleButton->value, S_HELP_SHOW_TYPED_TOPIC);
    EXPECT_EQ(help->toggleButton->hotKeyChar, 'T');
  }
  // Printing is A_1 and Opening files is B_2, so this order can only come from the titles and not
  // from the topic names.
  EXPECT_EQ(IndexTexts(), (std::vector<std::string>{"Opening files", "Printing"}));
  HuxButton* printing = IndexButton("Printing");
  ASSERT_NE(printing, nullptr);
  EXPECT_STREQ(printing->stringID, "A_1");
  EXPECT_STREQ(printing->helpContext, "A_1");
  EXPECT_EQ(help->GetDefaultButton(1), help->toggleButton);
  EXPECT_EQ(help->toggleButton->next, help->closeButton) << "the toggle button stays before Close";
}

TEST_F(HelpSystemTest, ATopicIsShownByItsNameOrTheBeginningOfItsTitle) {
  struct Case {
    const char* asked;
    const char* view;
  } const cases[] = {
      {"A_1", "topic Help Topic / Show Index: Printing = How to print."},
      {"print", "topic Help Topic / Show Index: Printing = How to print."},
      {"OPENING", "topic Help Topic / Show Index: Opening files = How to open a file."},
  };
  for (const Case& c : cases) {
    // Back to the index before each case. The first two cases end in the same view, and without
    // this the second would pass even if "print" found nothing.
    help->ShowTopic(nullptr);
    help->ShowTopic(c.asked);
    EXPECT_EQ(View(), c.view) << c.asked;
    EXPECT_EQ(help->toggleButton->value, S_HELP_SHOW_INDEX) << c.asked;
    EXPECT_EQ(help->toggleButton->hotKeyChar, 'I') << c.asked;
  }
}

TEST_F(HelpSystemTest, ATopicFoundByItsTitleIsSelectedInAFilledIndex) {
  // Showing the index first fills its list. Only then are there buttons for the topic search to
  // select.
  help->ShowTopic(nullptr);
  help->ShowTopic("print");
  EXPECT_TRUE(IndexButton("Printing")->selected);
  EXPECT_FALSE(IndexButton("Opening files")->selected);
  // The field gets the topic's full title and not the letters that were asked for.
  EXPECT_EQ(Field(), "Printing");
}

TEST_F(HelpSystemTest, ANameThatFindsNothingLeavesTheViewAsItWas) {
  help->ShowTopic("A_1");
  const std::string before = View();
  // The first three would be matches if names were read as patterns. The last is longer than the
  // title it begins with, and a title has to begin with the whole text asked for.
  for (const char* asked : {"*", "?_1", "A*", "save", "Printing more"}) {
    help->ShowTopic(asked);
    EXPECT_EQ(View(), before) << asked;
  }
  // Once more from the index, where even a match on the topic shown before would change the view.
  help->ShowTopic(nullptr);
  help->ShowTopic("*");
  EXPECT_TRUE(ShowsIndex()) << "\"*\" is no pattern";
}

// The window manager reaches the help window through the global and hands it the event's text.
// Starting from the index, the topic view at the end can only come from these requests.
TEST_F(HelpSystemTest, ARequestOfTheWindowManagerNamesATopicExactly) {
  globalHelpSystem = help.get();
  help->ShowTopic(nullptr);
  for (const char* text : {"*", "B_2"}) {
    HuxEventStruct request(A_SHOW_HELP_TOPIC, 0);
    // The event gets a copy of its own, which the test does not free.
    request.text = DuplicateString(text);
    manager->HandleEvent(request);
  }
  EXPECT_EQ(View(), "topic Help Topic / Show Index: Opening files = How to open a file.");
}

TEST_F(HelpSystemTest, IsShownOnceAndThenGivenTheFocus) {
  EXPECT_EQ(manager->IndexOf(help.get()), -1) << "built, not shown";
  help->ShowTopic("A_1");
  help->ShowTopic("B_2");
  help->ShowTopic(nullptr);
  int count = 0;
  // Each match adds 1, so a window added again by the second or third ShowTopic would be counted
  // twice.
  for (HuxElement* e = manager->first; e != nullptr; e = e->next) count += e == help.get();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(manager->first, help.get());
}

// ---------------------------------------------------------------- events

TEST_F(HelpSystemTest, TheToggleButtonSwitchesTheViews) {
  help->ShowTopic("A_1");
  // The code is read from the button each time, because switching the view has just changed it. On
  // the way back the window looks up what stands in the field, here only the beginning of a title.
  EXPECT_EQ(Send(help->toggleButton->value), S_HELP_SHOW_INDEX);
  EXPECT_EQ(View(), "index Help Index / Show Topic");
  help->topicField->SetText("open");
  EXPECT_EQ(Send(help->toggleButton->value), S_HELP_SHOW_TYPED_TOPIC);
  EXPECT_EQ(View(), "topic Help Topic / Show Index: Opening files = How to open a file.");
}

TEST_F(HelpSystemTest, AClickCopiesAnIndexTopicAndADoubleClickShowsIt) {
  help->ShowTopic(nullptr);
  HuxButton* printing = IndexButton("Printing");
  // Code 1002 is a click and 1012 a double click. The function goes by its third argument, so the
  // same input event can serve for both.
  HuxEventStruct input(1002, 0);
  EXPECT_EQ(HuxHelpSystem::IndexButtonFunction(printing, input, 1002), 0);
  EXPECT_EQ(QueuedTypes(), (std::vector<int32_t>{S_HELP_PICK_TOPIC})) << "a click queues the pick only";
  // Clicked a second time because reading the types above emptied the queue.
  HuxHelpSystem::IndexButtonFunction(printing, input, 1002);
  Deliver();
  EXPECT_EQ(Field(), "Printing");
  EXPECT_TRUE(ShowsIndex());

  HuxButton* opening = IndexButton("Opening files");
  // A double click queues the pick and then the opening, in that order, so the field already holds
  // the title when the topic comes up. Both events carry the button itself as their payload.
  HuxHelpSystem::IndexButtonFunction(opening, input, 1012);
  std::vector<HuxEventStruct> queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].type, S_HELP_PICK_TOPIC);
  EXPECT_EQ(queued[1].type, S_HELP_OPEN_TOPIC);
  for (HuxEventStruct& event : queued) {
    EXPECT_EQ(event.GetPayloadPointer(), opening);
    help->HandleEvent(event);
  }
  EXPECT_EQ(Field(), "Opening files");
  EXPECT_EQ(View(), "topic Help Topic / Show Index: Opening files = How to open a file.");

  for (int32_t code : {1001, 1003, -2}) HuxHelpSystem::IndexButtonFunction(opening, input, code);
  EXPECT_TRUE(QueuedTypes().empty()) << "only clicks and double clicks queue";
}

TEST_F(HelpSystemTest, AnIndexEventQueuedBeforeSetStorageEmptiedTheIndexDoesNothing) {
  help->ShowTopic(nullptr);
  HuxEventStruct input(1012, 0);
  // Leaves two events in the queue that point to a button of the index.
  HuxHelpSystem::IndexButtonFunction(IndexButton("Printing"), input, 1012);
  TopicStorage other;
  other.WithTopicsDirectory().Topic("C_3", "Saving", "Saving", "How to save.");
  // The buttons are deleted at once, but the new topics are listed only when the index is shown
  // again. The queued pointers now lead to freed memory, so the window may only compare them with
  // the buttons it has.
  help->SetStorage(other.storage.get());
  EXPECT_EQ(help->indexList->first, nullptr) << "the buttons are deleted";
  Deliver();  // the queued button is freed: it must not be followed
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(View(), "index Help Index / Show Topic");

  // This button is alive, so the event must be turned down because it is not in the index list and
  // not because its pointer is stale.
  HuxEventStruct stray(S_HELP_OPEN_TOPIC, 0);
  stray.SetPayloadPointer(help->closeButton);
  help->HandleEvent(stray);
  EXPECT_TRUE(ShowsIndex()) << "a button outside the index is no index button";
}

TEST_F(HelpSystemTest, SetStorageMakesTheNextIndexListTheNewTopics) {
  help->ShowTopic(nullptr);
  TopicStorage other;
  other.WithTopicsDirectory().Topic("C_3", "Saving", "Saving", "How to save.");
  // Setting the storage already in use changes nothing. A different one, or null, empties the
  // index, and the next ShowTopic without a topic fills it from what is then set.
  help->SetStorage(topics.storage.get());
  EXPECT_EQ(IndexTexts().size(), 2u) << "the same storage keeps the index";
  help->SetStorage(other.storage.get());
  help->ShowTopic(nullptr);
  EXPECT_EQ(IndexTexts(), std::vector<std::string>{"Saving"});
  help->SetStorage(nullptr);
  help->ShowTopic(nullptr);
  EXPECT_TRUE(IndexTexts().empty());
  help->ShowTopic("C_3");
  EXPECT_TRUE(ShowsIndex()) << "without a storage no topic is found";
}

TEST_F(HelpSystemTest, CloseTakesTheWindowOffAndWakesTheMainLoop) {
  help->ShowTopic("A_1");
  // Clears what showing the window queued, so that the events read later come from closing it.
  Queued();
  EXPECT_EQ(Send(help->closeButton->value), S_HELP_CLOSE);
  // Closing only takes the window out of the manager. The object stays, which is why the next
  // ShowTopic can bring it back.
  EXPECT_EQ(manager->IndexOf(help.get()), -1);
  std::vector<int32_t> queued = QueuedTypes();
  EXPECT_FALSE(queued.empty());
  EXPECT_EQ(queued.back(), S_CONTINUE) << "the main loop wakes to find no window";
  help->ShowTopic(nullptr);
  EXPECT_EQ(manager->first, help.get()) << "shown again by the next topic";
}

// ---------------------------------------------------------------- layout

class HelpLayout : public HelpSystemTest {
 protected:
  // The window in pixels at the given size, laid out once.
  void SizeTo(int32_t width, int32_t height) {
    HuxRegionStruct pixels;
    pixels.coordinateType = 2;
    pixels.right = width - 1;
    pixels.bottom = height - 1;
    help->SetRegion(pixels);
    help->ArrangeControls();
  }
  // Makes a converted copy, so the tests can compare pixels whatever unit a control keeps its
  // region in.
  static HuxRegionStruct Pixels(HuxWindowObject* object) { return HuxRegionStruct(object->region, 2); }
};

TEST_F(HelpLayout, EnlargingByTwoCellHeightsMovesBothButtonsDownTogether) {
  const int32_t cw = HuxDisplay::cellWidth;
  const int32_t ch = HuxDisplay::cellHeight;
  SizeTo(66 * cw, 11 * ch);
  // Both views' controls are measured although no topic has been asked for: the layout also covers
  // those not on view, so that switching needs no new one.
  HuxRegionStruct toggle = Pixels(help->toggleButton);
  HuxRegionStruct close = Pixels(help->closeButton);
  HuxRegionStruct text = Pixels(help->topicText);
  HuxRegionStruct list = Pixels(help->indexList);
  // The margin below is in cell widths too, the same as at the right, and not in lines.
  EXPECT_EQ(close.bottom, 11 * ch - 1 - 2 * cw) << "two cell widths above the bottom";
  EXPECT_EQ(close.right, 66 * cw - 1 - 2 * cw);
  EXPECT_EQ(close.bottom - close.top + 1, ch) << "one line high, as built";
  EXPECT_EQ(close.right - close.left + 1, 14 * cw);
  EXPECT_EQ(toggle.left, 2 * cw) << "the toggle button keeps its edges";
  // Columns 2 to 15, so 14 cells wide like Close, which keeps its width but is moved along with
  // the right edge.
  EXPECT_EQ(toggle.right, 16 * cw - 1);
  EXPECT_EQ(text.bottom, close.top - 2 * cw);
  EXPECT_EQ(list.bottom, close.top - 2 * cw);
  for (HuxWindowObject* control : {static_cast<HuxWindowObject*>(help->selectPrompt),
                                   static_cast<HuxWindowObject*>(help->topicField),
                                   static_cast<HuxWindowObject*>(help->topicText)})
    EXPECT_EQ(Pixels(control).right, 66 * cw - 1 - 2 * cw);

  // Two lines more. Both buttons go down by 2 * ch, and the text and the list, which end a fixed
  // distance above Close, gain the same at their bottom.
  SizeTo(66 * cw, 13 * ch);
  HuxRegionStruct toggle2 = Pixels(help->toggleButton);
  HuxRegionStruct close2 = Pixels(help->closeButton);
  EXPECT_EQ(toggle2.top, close2.top);
  EXPECT_EQ(toggle2.bottom, close2.bottom);
  EXPECT_EQ(close2.top - close.top, 2 * ch);
  EXPECT_EQ(toggle2.top - toggle.top, 2 * ch);
  EXPECT_EQ(Pixels(help->topicText).bottom - text.bottom, 2 * ch);
  EXPECT_EQ(Pixels(help->indexList).bottom - list.bottom, 2 * ch);
  EXPECT_EQ(Pixels(help->topicText).top, text.top) << "the text grows, it does not move";
}

// The least size is 50 cells by 8 lines, and each direction is raised on its own: 30 cells become
// 50 while 11 lines stay. One pixel short of 50 cells is already too small.
TEST_F(HelpLayout, ATooSmallWindowIsWidenedAndRaisedFirst) {
  const int32_t cw = HuxDisplay::cellWidth;
  const int32_t ch = HuxDisplay::cellHeight;
  struct Case {
    int32_t width, height;
    int32_t widened, raised;
  } const cases[] = {
      {30 * cw, 11 * ch, 50 * cw, 11 * ch},
      {50 * cw - 1, 11 * ch, 50 * cw, 11 * ch},
      {66 * cw, 5 * ch, 66 * cw, 8 * ch},
      {10 * cw, ch, 50 * cw, 8 * ch},
  };
  for (const Case& c : cases) {
    // Every case starts from the same good layout, so Close's place before and after can be
    // compared.
    SizeTo(66 * cw, 11 * ch);
    HuxRegionStruct close = Pixels(help->closeButton);
    SizeTo(c.width, c.height);
    HuxRegionStruct window = Pixels(help.get());
    EXPECT_EQ(window.right - window.left + 1, c.widened) << c.width;
    EXPECT_EQ(window.bottom - window.top + 1, c.raised) << c.height;
    // A layout that has to enlarge the window does only that; the controls are left for the layout
    // at the new size.
    EXPECT_EQ(Pixels(help->closeButton).top, close.top) << "nothing else moves this time";
  }
  help->SetMinimized(1);
  SizeTo(10 * cw, ch);
  EXPECT_EQ(Pixels(help.get()).right, 10 * cw - 1) << "a minimized window is not widened";
}

// ---------------------------------------------------------------- class data

TEST_F(HelpSystemTest, TheFirstHelpSystemBecomesTheGlobalOne) {
  EXPECT_EQ(globalHelpSystem, help.get());
  // The global is taken already, so the second window leaves it alone.
  HuxHelpSystem second(nullptr);
  EXPECT_EQ(globalHelpSystem, help.get());
  EXPECT_EQ(second.destroyable, 0);
  // The global is cleared while the windows still exist, so that it does not point to one that has
  // gone.
  globalHelpSystem = nullptr;
}

TEST_F(HelpSystemTest, TheMinimizeIconIsAPlusInAFrame) {
  HuxIcon* icon = help->FindMinimizeIcon();
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->iconData, HuxHelpSystem::iconData);
  EXPECT_STREQ(icon->GetText(), "Help Information");
  const HuxIconStruct& image = HuxHelpSystem::iconData->image;
  // The size is checked before the pixels are read, since the loops below take 9 rows of 9 from
  // the array.
  ASSERT_EQ(image.width, 9);
  ASSERT_EQ(image.height, 9);
  EXPECT_EQ(HuxHelpSystem::iconData->destroyable, 0);
  std::string rows;
  for (int row = 0; row < 9; ++row) {
    // The pixels lie row after row: the middle one is 4 * 9 + 4 = 40. A 0 is drawn as '#',
    // anything else as a dot.
    for (int column = 0; column < 9; ++column) rows += image.array[row * 9 + column] == 0 ? '#' : '.';
    rows += '\n';
  }
  EXPECT_EQ(rows,
            "#########\n"
            "#.......#\n"
            "#...#...#\n"
            "#...#...#\n"
            "#.#####.#\n"
            "#...#...#\n"
            "#...#...#\n"
            "#.......#\n"
            "#########\n");
}

TEST_F(HelpSystemTest, ACopyBuildsAFrameAndViewsOfItsOwn) {
  std::unique_ptr<HuxWindowObject> copy(help->Duplicate());
  auto* other = static_cast<HuxHelpSystem*>(copy.get());
  // Hidden for the same reason as the fixture's window, and before ShowTopic would show it.
  other->visible = 0;
  // The storage is shared, while the controls must be the copy's own, or a change of view in one
  // window would move the other's. The equal counts show that none was left out or added twice.
  EXPECT_EQ(other->helpStorage, help->helpStorage);
  EXPECT_NE(other->toggleButton, help->toggleButton);
  EXPECT_EQ(other->toggleButton->parent, other);
  EXPECT_EQ(other->supportObjects.Count(), help->supportObjects.Count());
  EXPECT_EQ(other->Count(), help->Count());
  other->ShowTopic("B_2");
  EXPECT_STREQ(other->topicTitle->GetText(), "Opening files");
  globalHelpSystem = nullptr;
}

}  // namespace
