// The help system: construction of the window and its two views, the
// class's messages and icon, and the window's own events.
#include "objects/HuxHelpSystem.hpp"

#include <array>
#include <cstdint>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxWindowManager.hpp"

HUX_DEFINE_CLASS(HuxHelpSystem, HuxWindow, 2005, "HuxHelpSystem")

namespace {
constexpr int32_t kClick = 1002;
constexpr int32_t kDoubleClick = 1012;
constexpr int32_t kCentred = 2;
constexpr int32_t kPixels = 2;

// Each row holds a text, its number, its hot key and the position of that key in the text: in
// "Show Topic" the T stands at 5. A position of -1 means no hot key, and the row with the null
// text ends the table.
const HuxLanguageStruct kBuiltInMessages[] = {
    {"Help Topic", 9, nullptr, 0, -1},
    {"Help Index", 10, nullptr, 0, -1},
    {"Show Topic", 11, nullptr, 'T', 5},
    {"Show Index", 12, nullptr, 'I', 5},
    {"Select A Topic", 6, nullptr, 0, -1},
    {"Type a word, or select one from the list.", 8, nullptr, 0, -1},
    {"Close", 5, nullptr, 'C', 0},
    {"Help Information", 7, nullptr, 0, -1},
    {"QUESTION", 3, nullptr, 0, -1},
    {nullptr, 0, nullptr, 0, -1},
};

constexpr int kIconSize = 9;
constexpr uint8_t kWhite = 15;
constexpr uint8_t kBlack = 0;

// White inside a black frame, with a black plus sign through the middle.
std::array<uint8_t, kIconSize * kIconSize> IconPixels() {
  std::array<uint8_t, kIconSize * kIconSize> pixels{};
  for (int row = 0; row < kIconSize; ++row)
    for (int column = 0; column < kIconSize; ++column) {
      bool frame = row == 0 || column == 0 || row == kIconSize - 1 || column == kIconSize - 1;
      // Both bars run from 2 to 6 and cross at 4, the middle of nine pixels, which leaves one
      // white pixel between the plus sign and the frame.
      bool plus = (row == 4 && column >= 2 && column <= 6) || (column == 4 && row >= 2 && row <= 6);
      pixels[row * kIconSize + column] = frame || plus ? kBlack : kWhite;
    }
  return pixels;
}

// The window objects' own event manager comes first, then the general one. The answer can be null,
// so callers test it before posting.
HuxEventManager* QueueManager() {
  return windowObjectEventManager != nullptr ? windowObjectEventManager : HuxEventManager::eventManager;
}

HuxStringData* MessageData(int16_t number) { return new HuxStringData(HuxHelpSystem::Message(number)); }

// A vertical scroll bar as its support object.
void AddVerticalScrollBar(HuxWindow& window) {
  window.Add(new HuxScrollBar(0, 0, 0, 0, nullptr, HuxScrollBar::kVertical));
}
}  // namespace

HuxClassMessageTable HuxHelpSystem::languageData = {"HuxHelpSystem", kBuiltInMessages, nullptr};
HuxIconData* HuxHelpSystem::iconData = nullptr;

void HuxHelpSystem::LoadLanguageData() { LoadClassMessages(languageData, LoadLanguageData, ReleaseLanguageData); }
void HuxHelpSystem::ReleaseLanguageData(uint8_t flag) { ReleaseClassMessages(languageData, flag); }

void HuxHelpSystem::LoadIconData() {
  // The icon is shared by all help systems, so a second construction finds it made and does
  // nothing.
  if (iconData != nullptr) return;
  RegisterI18nHandlers(&HuxHelpSystem::ReleaseIconData, nullptr, 0);
  // The pixels are static because the icon data is given their address; they stay valid for as
  // long as the icon data can exist.
  static const std::array<uint8_t, kIconSize * kIconSize> pixels = IconPixels();
  iconData = new HuxIconData(HuxIconStruct(kIconSize, kIconSize, pixels.data(), 1));
  iconData->destroyable = 0;
}

void HuxHelpSystem::ReleaseIconData(uint8_t flag) {
  // Only a call with the flag set releases the icon. The pointer is reset afterwards, so
  // LoadIconData can build it again.
  if (!flag || iconData == nullptr) return;
  delete iconData;
  iconData = nullptr;
}

const char* HuxHelpSystem::Message(int16_t number, uint8_t* hotKey, int32_t* hotKeyIndex) {
  // These defaults reach the caller when there is no message table: no hot key and position -1. A
  // missing text is answered as an empty string, so callers need no null test.
  uint8_t key = 0;
  int32_t index = -1;
  const char* text = languageData.table != nullptr ? languageData.table->FindMessage(number, 0, &key, &index) : nullptr;
  if (hotKey != nullptr) *hotKey = key;
  if (hotKeyIndex != nullptr) *hotKeyIndex = index;
  return text != nullptr ? text : "";
}

// ---------------------------------------------------------------- construction

HuxHelpSystem::HuxHelpSystem(HuxStorage* storage) : HuxWindow(0, 0, 66, 11), helpStorage(storage) {
  // The first help system made becomes the global one; later ones leave it in place.
  if (globalHelpSystem == nullptr) globalHelpSystem = this;
  // Messages and icon have to be loaded before BuildFrame, which puts them into the title, the
  // icon and the buttons.
  LoadLanguageData();
  LoadIconData();
  if (auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager)) manager->CenterWindow(this);
  SetDestroyable(0);
  BuildFrame();
  BuildViews();
}

// The copied objects go again: the copy builds a frame and views of its own.
HuxHelpSystem::HuxHelpSystem(const HuxHelpSystem& source) : HuxWindow(source), helpStorage(source.helpStorage) {
  // The default button may be one of the objects deleted next, so the window has to let go of it
  // first.
  HuxWindow::SetDefaultButton(nullptr, 1);
  DeleteAll();
  while (supportObjects.first != nullptr) delete Subtract(static_cast<HuxWindowObject*>(supportObjects.first));
  // Building again also points the members for buttons, prompts, field, list and text at this
  // window's own controls.
  BuildFrame();
  BuildViews();
}

HuxHelpSystem::~HuxHelpSystem() {
  if (auto* manager = dynamic_cast<HuxWindow*>(rootWindowManager)) {
    // IndexOf answers -1 when the window is not in the manager's list, and then there is nothing
    // to take out.
    if (manager->IndexOf(this) != -1) manager->Subtract(this);
  }
  // A view that is not showing is outside the window's list, so the window would not delete its
  // controls. Both views are therefore taken out and deleted here, which also keeps the window
  // from deleting the visible one a second time.
  SubtractIndexView();
  for (HuxWindowObject* control : IndexView()) delete control;
  SubtractTopicView();
  for (HuxWindowObject* control : TopicView()) delete control;
}

HuxWindowObject* HuxHelpSystem::Duplicate() const { return new HuxHelpSystem(*this); }

void HuxHelpSystem::BuildFrame() {
  border = new HuxBorder();
  Add(border);
  Add(new HuxMaximizeButton());
  Add(new HuxMinimizeButton());
  Add(new HuxSystemButton(0));
  title = new HuxTitle(MessageData(kTopicTitle));
  Add(title);
  Add(new HuxIcon(0, 0, MessageData(kIconText), iconData, 1));
  toggleButton = new HuxButton(2, 9, 14, 1);
  toggleButton->SetSendMessage(1);
  SetToggle(kShowIndex, S_HELP_SHOW_INDEX);
  // Message fills these two while the button's arguments are evaluated, so they hold the values
  // for "Close", C at position 0, when SetHotKey uses them.
  uint8_t hotKey = 0;
  int32_t hotKeyIndex = -1;
  closeButton = new HuxButton(48, 9, 14, 1, Message(kClose, &hotKey, &hotKeyIndex));
  closeButton->SetHotKey(hotKey, hotKeyIndex);
  closeButton->SetSendMessage(1);
  // The button's value is an event type, the one HandleEvent answers by closing the window.
  closeButton->SetValue(S_HELP_CLOSE);
  Add(closeButton);
}

void HuxHelpSystem::BuildViews() {
  // The positions below are given in cells and are converted to pixels once the control is in the
  // window.
  auto place = [this](HuxWindowObject* control) {
    Add(control);
    control->ConvertCoordinates(kPixels);
  };
  selectPrompt = new HuxPrompt(2, 0, 60, MessageData(kSelectTopic));
  selectPrompt->SetHzJustify(kCentred);
  typePrompt = new HuxPrompt(2, 1, 60, MessageData(kTypeWord));
  typePrompt->SetHzJustify(kCentred);
  topicField = new HuxString(2, 2, 60, new HuxStringData("", kTopicFieldLength));
  indexList = new HuxVtList(2, 3, 60, 5);
  indexList->SetAutoSort(1);
  AddVerticalScrollBar(*indexList);
  place(selectPrompt);
  place(typePrompt);
  place(topicField);
  place(indexList);
  topicTitle = new HuxPrompt(2, 0, 60, new HuxStringData(""));
  topicTitle->SetHzJustify(kCentred);
  topicText = new HuxText(2, 2, 60, 6, new HuxStringData(""));
  topicText->SetBordered(1);
  topicText->SetViewOnly(1);
  topicText->SetStringID("TOPIC_CONTEXT");
  AddVerticalScrollBar(*topicText);
  place(topicTitle);
  place(topicText);
}

// ---------------------------------------------------------------- class data

HuxStorage* HuxHelpSystem::SetStorage(HuxStorage* storage) {
  // Setting the same storage again keeps the index list. A different one empties it, since its
  // items came from the former storage, which is not deleted here.
  if (storage == helpStorage) return helpStorage;
  helpStorage = storage;
  indexList->DeleteAll();
  return helpStorage;
}

// ---------------------------------------------------------------- events

int32_t HuxHelpSystem::IndexButtonFunction(HuxWindowObject* object, HuxEventStruct& event, int32_t code) {
  if (code != kClick && code != kDoubleClick) return 0;
  HuxEventManager* manager = QueueManager();
  if (manager == nullptr) return 0;
  // The caller's event is reused for posting: its text is cleared and its payload becomes the
  // clicked button.
  event.text = nullptr;
  event.type = S_HELP_PICK_TOPIC;
  event.SetPayloadPointer(object);
  manager->Put(event, HUX_GET_NEWEST);
  // A double click posts both events, the pick before the opening, with the same button in each.
  if (code == kDoubleClick) {
    event.type = S_HELP_OPEN_TOPIC;
    manager->Put(event, HUX_GET_NEWEST);
  }
  return 0;
}

bool HuxHelpSystem::IsIndexButton(const HuxWindowObject* button) const {
  if (button == nullptr) return false;
  // Walks the list comparing addresses only, so a button deleted while its event waited in the
  // queue is simply not found.
  for (HuxWindowObject* item : indexList->Children())
    if (item == button) return true;
  return false;
}

// The address is only compared, never followed, until it is known to be
// an item of the index.
HuxButton* HuxHelpSystem::IndexButtonOf(const HuxEventStruct& event) const {
  auto* candidate = static_cast<const HuxWindowObject*>(event.GetPayloadPointer());
  // A null answer makes both callers do nothing; the cast to a button relies on the index holding
  // only buttons.
  return IsIndexButton(candidate) ? static_cast<HuxButton*>(const_cast<HuxWindowObject*>(candidate)) : nullptr;
}

int32_t HuxHelpSystem::Close() {
  if (auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager)) {
    // The window is taken out of its manager but not deleted, so it can be shown again.
    if (manager->IndexOf(this) != -1) manager->Subtract(this);
  }
  // The event is posted even if the window was in no manager.
  if (HuxEventManager* manager = QueueManager()) manager->Put(HuxEventStruct(S_CONTINUE, 0), HUX_GET_NEWEST);
  return S_HELP_CLOSE;
}

int32_t HuxHelpSystem::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_HELP_SHOW_TYPED_TOPIC: {
      const char* typed = topicField->GetText();
      // A copy is passed on because showing a topic may change the field the text comes from. A
      // null text counts as an empty topic.
      std::string topic = typed != nullptr ? typed : "";
      ShowTopic(topic.c_str());
      return event.type;
    }
    case S_HELP_SHOW_INDEX:
      // The topic view goes out before the index view comes in, because they share the same lines.
      SubtractTopicView();
      ShowIndexView();
      return event.type;
    case S_HELP_CLOSE:
      return Close();
    case S_HELP_PICK_TOPIC:
      if (HuxButton* button = IndexButtonOf(event)) {
        const char* text = button->GetText();
        // A single click only copies the item's text into the field; no topic is opened yet.
        topicField->stringData->SetText(text != nullptr ? text : "");
      }
      return event.type;
    case S_HELP_OPEN_TOPIC:
      if (HuxButton* button = IndexButtonOf(event)) {
        // The topic opened is the button's help context, not its visible text. It is copied first,
        // so it stays valid even if ShowTopic changes the index.
        std::string topic = button->helpContext != nullptr ? button->helpContext : "";
        ShowTopic(topic.c_str());
      }
      return event.type;
    case S_SIZED:
      // The controls are arranged for the new size before the window handles the event itself.
      ArrangeControls();
      return HuxWindow::HandleEvent(event);
    default:
      return HuxWindow::HandleEvent(event);
  }
}
