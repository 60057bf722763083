// The button: construction, its settings, the overridden window-object
// operations, the action and its dispatchers, and drops on a button.
#include "objects/HuxButton.hpp"

#include <cstdlib>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStringData.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindow.hpp"

namespace {
// Ends the event map and is also what SearchEventMap answers when no row fits, so no row may use
// it as a real event.
constexpr int32_t kNoMatch = 9999;
constexpr int32_t kRefused = -1;

// A data object of the source: a destroyable one is the copy's own, any
// other is shared.
template <class Data>
Data* CopyOrShare(Data* data) {
  // Null passes through, so a source without data gives a copy without data.
  if (data == nullptr || !data->destroyable) return data;
  return static_cast<Data*>(data->Duplicate());
}

// Stops observing the data object and lets it go unless it stays bound.
template <class Data>
void LetGo(Data* old, Data* kept, HuxButton* button, HuxUpdateFunction function) {
  // The observer is removed even when old and kept are the same object, because the setters add it
  // again afterwards. It has to go before DeleteIfUnused, or this button's own observation would
  // still count as a use.
  if (old == nullptr) return;
  old->RemoveObserver(button, function);
  if (old != kept) HuxData::DeleteIfUnused(old);
}
}  // namespace

// Space pressed and released act as the primary mouse button's press and
// release.
const HuxEventMapStruct HuxButton::buttonEventMap[] = {
    {1003, 10, 0x20, 0x200},
    {1005, 10, 0x20, 0x400},
    {kNoMatch, 0, 0, 0},
};

// Text and background in system colours, the focus rectangle's foreground
// too.
const HuxPaletteMapStruct HuxButton::buttonPaletteMap[] = {
    {0x8, 0, HuxPaletteRow(-3, -3, 0, 2)},
    {0x2, 0, HuxPaletteRow(-3, -3, 0, 2)},
    {0x80, 0, HuxPaletteRow(-3, 0, 2, 0)},
    {0, 0, HuxPaletteStruct()},
};

HuxButton::HuxButton(int32_t left, int32_t top, int32_t width, int32_t height, const char* text,
                     HuxBitmapData* bitmap, int32_t type)
    : HuxGivenRegionObject(left, top, width, height), buttonType(type) {
  if (type == kFlat) depth = 0;
  CreateButtonImages();
  // While the constructor runs, virtual setters resolve to HuxButton's versions, so a derived
  // class's overrides are not reached from here.
  if (bitmap != nullptr) SetBitmapData(bitmap);
  if (text != nullptr) SetStringData(new HuxStringData(text));
}

HuxButton::HuxButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* text,
                     HuxBitmapData* bitmap, int32_t type)
    : HuxGivenRegionObject(left, top, width, height), buttonType(type) {
  if (type == kFlat) depth = 0;
  CreateButtonImages();
  if (bitmap != nullptr) SetBitmapData(bitmap);
  if (text != nullptr) SetStringData(text);
}

// The text is duplicated because both destructors free their own. The data pointers and pressed
// are left out of the list and start at their defaults.
HuxButton::HuxButton(const HuxButton& source)
    : HuxGivenRegionObject(source),
      value(source.value),
      sendMessageText(DuplicateString(source.sendMessageText)),
      depth(source.depth),
      allowDefault(source.allowDefault),
      allowToggling(source.allowToggling),
      autoRepeat(source.autoRepeat),
      autoSize(source.autoSize),
      buttonType(source.buttonType),
      hotKeyChar(source.hotKeyChar),
      hotKeyIndex(source.hotKeyIndex),
      sendOnDoubleClick(source.sendOnDoubleClick),
      sendOnDownClick(source.sendOnDownClick),
      sendMessage(source.sendMessage),
      hzJustify(source.hzJustify),
      vtJustify(source.vtJustify) {
  CreateButtonImages();
  // The setter, rather than a plain assignment, registers the copy as an observer. The pointer is
  // still null at this point, so nothing is let go.
  SetBitmapData(CopyOrShare(source.bitmapData));
  SetStringData(CopyOrShare(source.stringData));
}

// A destroyable bitmap data nobody else observes goes with the button
// whatever its type: a check box or radio button never shows it, and
// keeping it would lose it for good.
HuxButton::~HuxButton() {
  // The root window may remember this button as its default button and must forget it before the
  // object is gone. A root that is no HuxWindow is passed over.
  if (auto* root = dynamic_cast<HuxWindow*>(GetRootWindow())) root->ForgetDefaultButton(this);
  LetGo(bitmapData, static_cast<HuxBitmapData*>(nullptr), this, BitmapChanged);
  LetGo(stringData, static_cast<HuxStringData*>(nullptr), this, StringChanged);
  bitmapData = nullptr;
  stringData = nullptr;
  std::free(sendMessageText);
}

HuxWindowObject* HuxButton::Duplicate() const { return new HuxButton(*this); }

// ---------------------------------------------------------------- data

int32_t HuxButton::BitmapChanged(void* object, int32_t kind) {
  // The untyped pointer is the button given to AddObserver. Kinds other than 2 are answered with 0
  // and change nothing.
  if (kind == 2) return static_cast<HuxButton*>(object)->UpdateBitmap();
  return 0;
}

int32_t HuxButton::StringChanged(void* object, int32_t kind) {
  if (kind == 2) return static_cast<HuxButton*>(object)->UpdateListItem();
  return 0;
}

HuxBitmapData* HuxButton::SetBitmapData(HuxBitmapData* data) {
  // Setting the same data again is allowed: its observer is removed, the data is kept because old
  // equals kept, and the observer is added once more, leaving one registration.
  LetGo(bitmapData, data, this, BitmapChanged);
  bitmapData = data;
  if (data != nullptr) data->AddObserver(this, BitmapChanged, 3);
  // Without a native window there is nothing to measure or redraw yet. The answer is null in
  // either case, not the former data.
  if (osHandle != nullptr) UpdateBitmap();
  return nullptr;
}

// Only the binding changes here; later changes of the text arrive through StringChanged.
int32_t HuxButton::SetStringData(HuxStringData* data) {
  LetGo(stringData, data, this, StringChanged);
  stringData = data;
  if (data != nullptr) data->AddObserver(this, StringChanged, 3);
  return 0;
}

int32_t HuxButton::ClearBitmapData() {
  if (bitmapData == nullptr) return 0;
  LetGo(bitmapData, static_cast<HuxBitmapData*>(nullptr), this, BitmapChanged);
  // Set to null before S_REDISPLAY_DATA is sent, so the redraw no longer finds the old data.
  bitmapData = nullptr;
  if (osHandle != nullptr) SendSelf(S_REDISPLAY_DATA);
  return 0;
}

int32_t HuxButton::ClearStringData() {
  if (stringData == nullptr) return 0;
  LetGo(stringData, static_cast<HuxStringData*>(nullptr), this, StringChanged);
  stringData = nullptr;
  if (osHandle != nullptr) SendSelf(S_REDISPLAY_DATA);
  return 0;
}

// The pointer belongs to the string data and is no copy for the caller to free.
const char* HuxButton::GetText() { return stringData != nullptr ? stringData->text : nullptr; }

// Null is stored as an empty text. Existing string data is changed in place, so other objects
// sharing it get the new text too; new data is made only when none is bound.
int32_t HuxButton::SetText(const char* text) {
  if (text == nullptr) text = "";
  if (stringData != nullptr) stringData->SetText(text);
  else SetStringData(new HuxStringData(text));
  return 0;
}

// ---------------------------------------------------------------- settings

uint8_t HuxButton::SetAllowDefault(uint8_t flag) {
  return SetNativeSetting(HuxSetting::allowDefault, allowDefault, flag);
}
uint8_t HuxButton::SetAllowToggling(uint8_t flag) {
  return SetNativeSetting(HuxSetting::allowToggling, allowToggling, flag);
}
uint8_t HuxButton::SetAutoRepeat(uint8_t flag) { return SetNativeSetting(HuxSetting::autoRepeat, autoRepeat, flag); }
uint8_t HuxButton::SetAutoSize(uint8_t flag) { return SetNativeSetting(HuxSetting::autoSize, autoSize, flag); }
int32_t HuxButton::SetDepth(int32_t newDepth) { return SetNativeSetting(HuxSetting::depth, depth, newDepth); }
int32_t HuxButton::SetHzJustify(int32_t justify) { return SetNativeSetting(HuxSetting::hzJustify, hzJustify, justify); }
int32_t HuxButton::SetVtJustify(int32_t justify) { return SetNativeSetting(HuxSetting::vtJustify, vtJustify, justify); }
uint8_t HuxButton::SetSendOnDoubleClick(uint8_t flag) {
  return SetNativeSetting(HuxSetting::sendOnDoubleClick, sendOnDoubleClick, flag);
}
uint8_t HuxButton::SetSendOnDownClick(uint8_t flag) {
  return SetNativeSetting(HuxSetting::sendOnDownClick, sendOnDownClick, flag);
}
// Uses StoreSetting rather than SetNativeSetting, because the value may change while the native
// window exists.
int32_t HuxButton::SetValue(int32_t newValue) { return StoreSetting(HuxSetting::value, value, newValue); }

int32_t HuxButton::SetButtonType(int32_t type) {
  if (KeepPinned(HuxSetting::buttonType, buttonType)) return buttonType;
  if (osHandle != nullptr) return buttonType;
  buttonType = type;
  // The depth follows the type, so a depth set earlier is lost and SetDepth belongs after this
  // call. The constructors clear it for a flat button only.
  depth = type == kNative || type == k3D ? 2 : 0;
  return buttonType;
}

// The character is stored in upper case, so 'a' is kept and answered as 'A'. With a native window
// both fields stay and the old character is answered.
uint8_t HuxButton::SetHotKey(uint8_t character, int32_t index) {
  if (osHandle == nullptr) {
    hotKeyChar = ToLatin1Upper(character);
    hotKeyIndex = index;
  }
  return hotKeyChar;
}

// The button owns the copy; the answered pointer holds until the next call or the button's end. A
// pinned setting answers null.
const char* HuxButton::SetSendMessageText(const char* text) {
  if (IsPinned(HuxSetting::sendMessageText)) return nullptr;
  std::free(sendMessageText);
  sendMessageText = DuplicateString(text);
  return sendMessageText;
}

uint8_t HuxButton::SetSendMessage(uint8_t flag) {
  if (KeepPinned(HuxSetting::sendMessage, sendMessage)) return sendMessage;
  if (osHandle != nullptr || flag == sendMessage) return sendMessage;
  sendMessage = flag;
  // Flag and dispatcher change together, since Activate calls through the pointer without looking
  // at the flag. An unchanged flag returns earlier and leaves the dispatcher alone.
  userFunctionDispatcher = flag ? static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher)
                                : &HuxWindowObject::DispatchUserFunction;
  return sendMessage;
}

// Native and 3-D buttons take the system's colours, never the parent's.
uint8_t HuxButton::SetParentPalette(uint8_t flag) {
  if (KeepPinned(HuxSetting::parentPalette, parentPalette)) return parentPalette;
  // The request is overridden rather than refused: whatever flag comes in, 0 is stored for these
  // two types.
  if (buttonType == kNative || buttonType == k3D) return parentPalette = 0;
  return HuxWindowObject::SetParentPalette(flag);
}

const HuxPaletteStruct* HuxButton::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(buttonPaletteMap, type, state)) return own;
  return HuxWindowObject::MapPalette(type, state);
}

int32_t HuxButton::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  // The function is static, so the map is searched through the object passed in.
  int32_t logical = object->SearchEventMap(buttonEventMap, event);
  return logical != kNoMatch ? logical : HuxWindowObject::MapClassEvent(object, event);
}

// ---------------------------------------------------------------- action

// A selected button stays selected in a window of single selection.
int32_t HuxButton::Activate(HuxEventStruct& event, int32_t code) {
  // The selection changes before the dispatcher runs, so the user function sees the new state. A
  // selected button is switched off when its parent is no window or has a selectionType other than
  // 0; with selectionType 0 it stays on.
  if (allowToggling) {
    auto* window = dynamic_cast<HuxWindow*>(parent);
    if (!selected) SetSelected(1);
    else if (window == nullptr || window->selectionType != 0) SetSelected(0);
  }
  return (this->*userFunctionDispatcher)(event, code);
}

// The value event carries a copy of the send-message text and the button;
// a queue that has no room takes neither.
int32_t HuxButton::SendMessageDispatcher(HuxEventStruct& event, int32_t code) {
  // The user function runs first, and its answer is handed back without deciding whether the value
  // event is sent.
  int32_t answer = DispatchUserFunction(event, code);
  // A double action sends the value whatever sendOnDoubleClick says; a single action sends it only
  // while that flag is off.
  if (code == kDoubleAction || (code == kAction && !sendOnDoubleClick)) {
    HuxEventStruct sent(value, 0u);
    sent.text = DuplicateString(sendMessageText);
    sent.SetPayloadPointer(this);
    // The button's own event manager takes precedence over the global one.
    HuxEventManager* manager =
        windowObjectEventManager != nullptr ? windowObjectEventManager : HuxEventManager::eventManager;
    // The text copy passes to the queue with the event. If there is no manager or Put fails,
    // nobody else holds it, so it is freed here.
    if (manager == nullptr || !manager->Put(sent, HUX_GET_NEWEST)) std::free(sent.text);
  }
  return answer;
}

// ---------------------------------------------------------------- drops

// A drop of a button gives this one its text and, where both show
// bitmaps, its bitmap data (shared); the dragged button keeps both.
int32_t HuxButton::HandleDragDrop(HuxEventStruct& event) {
  HuxWindowObject* dragged = huxPointerObjects.dragObject;
  int32_t code = event.type;
  // A default drop becomes a move if the dragged object allows moving, else a copy. An object that
  // allows neither, or no object at all, is refused.
  if (code == S_DROP_DEFAULT) {
    if (dragged == nullptr) return kRefused;
    if (dragged->IsMoveDraggable()) code = S_DROP_MOVE;
    else if (dragged->IsCopyDraggable()) code = S_DROP_COPY;
    else return kRefused;
  }
  if (code != S_DROP_MOVE && code != S_DROP_COPY) return HuxWindowObject::HandleDragDrop(event);
  if (IsDisabled(this, 1)) return kRefused;
  // A button that accepts no drops, or one dropped on itself, answers the code as if the drop were
  // done but changes nothing.
  if (!acceptDrop || dragged == this) return code;
  if (dragged == nullptr || !dragged->IsA(classID)) {
    // The resolved code goes to the base class in a copy, so the caller's event keeps its own
    // type.
    HuxEventStruct drop = event;
    drop.type = code;
    return HuxWindowObject::HandleDragDrop(drop);
  }
  auto* source = static_cast<HuxButton*>(dragged);
  // Check boxes and radio buttons show built-in images, so neither side may be one. Data already
  // shared is skipped.
  if (source->bitmapData != nullptr && source->bitmapData != bitmapData && !IsCheckKind() && !source->IsCheckKind())
    SetBitmapData(source->bitmapData);
  // Compares pointers, not characters: they are equal when both buttons share one string data or
  // neither has a text. Equal texts held in separate data are set again.
  if (source->GetText() != GetText()) SetText(source->GetText());
  return code;
}
