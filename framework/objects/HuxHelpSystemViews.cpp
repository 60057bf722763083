// The help system's two views and ShowTopic, which chooses between them.
#include <string>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxHelpTopics.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxVtList.hpp"

namespace {
constexpr int32_t kMouseDevice = 30;
constexpr int32_t kWaitPointer = -3202;
constexpr int32_t kNormalPointer = -3200;

// The window objects' event manager is preferred and the general one is the fallback; with
// neither, the pointer simply stays as it is.
void SendPointer(int32_t image) {
  HuxEventManager* manager =
      windowObjectEventManager != nullptr ? windowObjectEventManager : HuxEventManager::eventManager;
  if (manager != nullptr) manager->SendDeviceEvent(kMouseDevice, image);
}
}  // namespace

// The tests run from strict to loose: a topic's exact name wins over a title that merely begins
// with the text. The other view is taken out before the new one goes in, so the two never share
// the client area. When nothing matches, neither view is touched and the window is still shown or
// focused.
int32_t HuxHelpSystem::ShowTopic(const char* topicName) {
  HuxHelpTopic topic;
  if (topicName == nullptr || topicName[0] == '\0') {
    SubtractTopicView();
    ShowIndexView();
  } else if (HuxHelpTopics::FindByName(helpStorage, topicName, topic)) {
    SubtractIndexView();
    ShowTopicView(topic.title.c_str(), topic.text.c_str());
  } else if (HuxHelpTopics::FindByTitlePrefix(helpStorage, topicName, topic)) {
    SubtractIndexView();
    ShowTopicView(topic.title.c_str(), topic.text.c_str());
    for (HuxButton* button : indexList->Children<HuxButton>()) {
      // The string ID is the topic name FillIndex stored, not the label on the button. Marking the
      // button and filling the field leaves the found topic chosen when the user goes back to the
      // index. If the index was never filled, the loop finds nothing.
      if (button->stringID == nullptr || topic.name != button->stringID) continue;
      button->SetSelected(1);
      const char* text = button->GetText();
      topicField->stringData->SetText(text != nullptr ? text : "");
      break;
    }
  }
  ShowWindow();
  return 0;
}

void HuxHelpSystem::ShowWindow() {
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  // The cast also gives null when there is no window manager at all, and the window is then left
  // unshown.
  if (manager == nullptr) return;
  if (manager->IndexOf(this) == -1) manager->Add(this);
  else SetFocus(1);
}

std::array<HuxWindowObject*, 4> HuxHelpSystem::IndexView() const {
  return {selectPrompt, typePrompt, indexList, topicField};
}

std::array<HuxWindowObject*, 2> HuxHelpSystem::TopicView() const { return {topicTitle, topicText}; }

void HuxHelpSystem::SubtractView(const HuxWindowObject* const* controls, size_t count) {
  // The parent test makes this harmless for controls that are not in the window, so ShowTopic can
  // subtract a view without knowing which one is up.
  for (size_t i = 0; i < count; ++i)
    if (controls[i] != nullptr && controls[i]->parent == this) Subtract(const_cast<HuxWindowObject*>(controls[i]));
}

void HuxHelpSystem::SubtractIndexView() {
  const auto controls = IndexView();
  SubtractView(controls.data(), controls.size());
}

void HuxHelpSystem::SubtractTopicView() {
  const auto controls = TopicView();
  SubtractView(controls.data(), controls.size());
}

// Read once per storage: later index views keep the buttons.
void HuxHelpSystem::FillIndex() {
  // A first child means the index is already filled. A storage without topics leaves the list
  // empty, so it is read again at each index view.
  if (helpStorage == nullptr || indexList->first != nullptr) return;
  SendPointer(kWaitPointer);
  indexList->DeleteAll();
  for (const HuxHelpTopic& topic : HuxHelpTopics::List(helpStorage)) {
    auto* button = new HuxButton(0, 0, 30, 1, topic.label.c_str());
    button->SetDepth(0);
    button->SetSendOnDoubleClick(1);
    button->SetUserFunction(IndexButtonFunction);
    // ShowTopic compares this ID with a found topic's name to select the button, so it has to stay
    // the name even though the button shows the label.
    button->SetStringID(topic.name.c_str());
    button->SetHelpContext(topic.name.c_str());
    indexList->Add(button);
  }
  SendPointer(kNormalPointer);
}

void HuxHelpSystem::SetToggle(int16_t message, int32_t value) {
  if (toggleButton->parent == this) Subtract(toggleButton);
  // These values stand if Message does not set them.
  uint8_t hotKey = 0;
  int32_t hotKeyIndex = -1;
  toggleButton->SetText(Message(message, &hotKey, &hotKeyIndex));
  toggleButton->SetHotKey(hotKey, hotKeyIndex);
  toggleButton->SetValue(value);
  // Close can serve as the insertion point only while it is a child of this window.
  Add(toggleButton, closeButton != nullptr && closeButton->parent == this ? closeButton : nullptr);
  // Taking a button out forgets it as the default: Return presses it again.
  HuxWindow::SetDefaultButton(toggleButton, 1);
}

template <size_t count>
void HuxHelpSystem::AddView(const std::array<HuxWindowObject*, count>& controls) {
  // With automatic update off, adding up to four controls does not repaint the window for each;
  // the single redraw below covers them together.
  SetAutomaticUpdate(0);
  for (HuxWindowObject* control : controls)
    if (control->parent != this) Add(control);
  SetAutomaticUpdate(1);
  if (osHandle == nullptr) return;
  HuxRegionStruct client = GetClientRegion(this);
  // The redraw goes straight to HandleEvent instead of through the queue, so it is handled before
  // AddView returns.
  HuxEventStruct redraw(S_REDISPLAY_REGION, 0u, client.coordinateType, client.left, client.top, client.right,
                        client.bottom);
  HandleEvent(redraw);
}

void HuxHelpSystem::ShowIndexView() {
  // The list is filled before AddView puts it into the window.
  FillIndex();
  title->SetText(Message(kIndexTitle));
  SetToggle(kShowTopic, S_HELP_SHOW_TYPED_TOPIC);
  AddView(IndexView());
}

void HuxHelpSystem::ShowTopicView(const char* topicTitleText, const char* text) {
  topicTitle->SetText(topicTitleText);
  // The length counts the characters up to the terminating zero, without the zero itself.
  topicText->stringData->SetText(text, static_cast<int32_t>(std::string(text).size()));
  title->SetText(Message(kTopicTitle));
  SetToggle(kShowIndex, S_HELP_SHOW_INDEX);
  AddView(TopicView());
}
