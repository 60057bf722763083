// The help window: it shows the help topics of a storage data file (see
// HuxHelpTopics.hpp) either one at a time, its title above its text (the
// topic view), or as an index of every topic, from which the user picks one
// or types the beginning of its title (the index view). ShowTopic decides
// the view and shows the window; Close only takes it off the screen.
//
// The first help system made while globalHelpSystem is null becomes it; the
// program builds it, never stores it, and resets the global when it deletes
// it. The window is not destroyable: the window manager never deletes it.
//
// Its buttons reach it through the event queue: the toggle button (the
// declared default) sends -1999 in the index view (show the typed topic)
// and -1998 in the topic view (show the index), Close -1997, and the index
// buttons -1996 (click: copy the text into the field) and -1995 (double
// click: show the topic). An index event whose button is no longer in the
// index (SetStorage emptied it meanwhile) does nothing.
//
// The six view controls belong to the help system whichever view holds
// them; the frame and the two buttons are the window's.
//
// Files: HuxHelpSystem.cpp (construction, class data, events),
// HuxHelpSystemViews.cpp (ShowTopic and the two views),
// HuxHelpSystemLayout.cpp (the layout on S_SIZED). No native half of its
// own: the window's serves.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/HuxClassMessages.hpp"
#include "objects/HuxHelpStub.hpp"
#include "objects/HuxWindow.hpp"

class HuxButton;
class HuxIconData;
class HuxPrompt;
class HuxStorage;
class HuxString;
class HuxText;
class HuxVtList;

// The help window's own events.
constexpr int32_t S_HELP_SHOW_TYPED_TOPIC = -1999;
constexpr int32_t S_HELP_SHOW_INDEX = -1998;
constexpr int32_t S_HELP_CLOSE = -1997;
constexpr int32_t S_HELP_PICK_TOPIC = -1996;
constexpr int32_t S_HELP_OPEN_TOPIC = -1995;

class HuxHelpSystem : public HuxHelpStub, public HuxWindow {
  HUX_DECLARE_CLASS();

 public:
  // Message numbers of the class's table.
  static constexpr int16_t kTopicTitle = 9;
  static constexpr int16_t kIndexTitle = 10;
  static constexpr int16_t kShowTopic = 11;
  static constexpr int16_t kShowIndex = 12;
  static constexpr int16_t kSelectTopic = 6;
  static constexpr int16_t kTypeWord = 8;
  static constexpr int16_t kClose = 5;
  static constexpr int16_t kIconText = 7;
  static constexpr int32_t kTopicFieldLength = 100;

  static HuxClassMessageTable languageData;
  // The minimize icon's 9 by 9 image: white, a black frame and plus sign.
  static HuxIconData* iconData;

  HuxStorage* helpStorage = nullptr;  // borrowed; may be null
  HuxBorder* border = nullptr;
  HuxTitle* title = nullptr;
  HuxButton* toggleButton = nullptr;
  HuxButton* closeButton = nullptr;
  HuxPrompt* selectPrompt = nullptr;
  HuxPrompt* typePrompt = nullptr;
  HuxString* topicField = nullptr;
  HuxVtList* indexList = nullptr;
  HuxPrompt* topicTitle = nullptr;
  HuxText* topicText = nullptr;

  explicit HuxHelpSystem(HuxStorage* storage);
  // The window's settings and the source's storage, with a frame and views
  // of its own.
  HuxHelpSystem(const HuxHelpSystem& source);
  HuxHelpSystem& operator=(const HuxHelpSystem&) = delete;
  // Out of the window manager; the view controls go, then the window.
  ~HuxHelpSystem() override;

  // Null or empty: the index. Otherwise the topic of exactly that name, or
  // else the first whose title begins with it (ignoring case); neither
  // leaves the view as it was. The window is shown, or given the focus.
  int32_t ShowTopic(const char* topic) override;
  // Another storage empties the index, read again at the next index view.
  virtual HuxStorage* SetStorage(HuxStorage* storage);
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;

  // The index buttons' user function: a click queues -1996, a double click
  // -1996 and then -1995, each with the button in the payload. Answers 0.
  static int32_t IndexButtonFunction(HuxWindowObject* object, HuxEventStruct& event, int32_t code);
  static void LoadLanguageData();
  static void ReleaseLanguageData(uint8_t flag);
  static void LoadIconData();
  static void ReleaseIconData(uint8_t flag);
  // The message's text, empty without a table or the message.
  static const char* Message(int16_t number, uint8_t* hotKey = nullptr, int32_t* hotKeyIndex = nullptr);

  // Keeps the window at least 50 by 8 cells and lays the buttons along the
  // bottom and the views above them, two cell widths from every edge.
  void ArrangeControls();

 private:
  // The index button is one of indexList's items now.
  bool IsIndexButton(const HuxWindowObject* button) const;
  void BuildFrame();
  void BuildViews();
  // The four controls of the index view, in the order the view adds them,
  // and the two of the topic view.
  std::array<HuxWindowObject*, 4> IndexView() const;
  std::array<HuxWindowObject*, 2> TopicView() const;
  void SubtractView(const HuxWindowObject* const* controls, size_t count);
  void SubtractIndexView();
  void SubtractTopicView();
  void ShowIndexView();
  void ShowTopicView(const char* topicTitleText, const char* text);
  void FillIndex();
  // The toggle button with the message's text, hot key and value, again
  // before Close.
  void SetToggle(int16_t message, int32_t value);
  // Adds the controls with automatic update off, then redraws the client area.
  template <size_t count>
  void AddView(const std::array<HuxWindowObject*, count>& controls);
  void ShowWindow();
  int32_t Close();
  // The index button in the event's payload, null when it is no longer one.
  HuxButton* IndexButtonOf(const HuxEventStruct& event) const;
};
