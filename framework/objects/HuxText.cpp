// The text: construction, its string data, its settings, the fixed window
// settings, and its events.
#include "objects/HuxText.hpp"

#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxSystemColors.hpp"

namespace {
// Ties a text control to a HuxStringData object, so the text can live in two places: the string
// data and, while HasNativeEdit holds, the native control. UpdateListItem carries it from the data
// to the display, and ReadNativeText brings it back when the text is asked for, the focus is lost
// or the native window is released. The control observes its data for as long as it holds it, and
// has to stop observing before giving it up. The constructors leave stringData set, and most
// methods use it without a test for null.
constexpr int32_t kNoMatch = 9999;
constexpr int32_t kObserverFlags = 3;
constexpr uint16_t kBackgroundType = 2;
constexpr int32_t kSystemWindow = 5;  // the system's window colour
constexpr int8_t kLiteralColor = -3;
constexpr int32_t kUnset = -1;

// Only a literal colour still unset takes the system's.
int32_t Filled(int8_t index, int32_t literal, uint32_t color) {
  // Index -3 with literal -1 takes the system's colour; index 2 with literal -1 stays at -1, and a
  // literal already set is kept.
  return index == kLiteralColor && literal == kUnset ? static_cast<int32_t>(color) : literal;
}
}  // namespace

// Editing keys: Shift+Backspace, Home and Page Up, Ctrl+Insert, Shift+Delete,
// Delete, End and Page Down, Shift+Insert.
const HuxEventMapStruct HuxText::textEventMap[] = {
    {1119, 10, 0x08, 0x200},   {1117, 10, 0x24, 0x200}, {1117, 10, 0x21, 0x200},
    {1127, 10, 0x802D, 0x204}, {1104, 10, 0x2E, 0x203}, {1108, 10, 0x2E, 0x200},
    {1118, 10, 0x23, 0x200},   {1118, 10, 0x22, 0x200}, {1105, 10, 0x802D, 0x203},
    {kNoMatch, 0, 0, 0},
};

// The background in the system's colours.
const HuxPaletteMapStruct HuxText::textPaletteMap[] = {
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 2, 2, 1)},
    {0, 0, HuxPaletteStruct()},
};

// Null text counts as empty. The string data is created here and later released through
// DeleteIfUnused.
HuxText::HuxText(int32_t left, int32_t top, int32_t width, int32_t height, const char* text, int32_t maximum)
    : HuxWindow(left, top, width, height) {
  SetBordered(1);
  SetDestroyable(0);
  SetMoveable(0);
  SetSizeable(0);
  SetStringData(new HuxStringData(text != nullptr ? text : "", maximum));
}

// Null data is allowed: SetStringData then creates an empty one.
HuxText::HuxText(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* data)
    : HuxWindow(left, top, width, height) {
  SetBordered(1);
  SetDestroyable(0);
  SetMoveable(0);
  SetSizeable(0);
  SetStringData(data);
}

// Destroyable string data is duplicated, so the copy can be edited on its own; other data is
// shared, and both texts observe the same object. The flags are copied before SetStringData runs
// because its update reads unanswered.
HuxText::HuxText(const HuxText& source)
    : HuxWindow(source),
      autoClear(source.autoClear),
      invalid(source.invalid),
      unanswered(source.unanswered),
      viewOnly(source.viewOnly),
      wordWrap(source.wordWrap),
      hzJustify(source.hzJustify) {
  HuxStringData* data = source.stringData;
  if (data != nullptr && data->destroyable) data = static_cast<HuxStringData*>(data->Duplicate());
  SetStringData(data);
}

HuxText::~HuxText() {
  if (stringData == nullptr) return;
  // The observer goes first, so that data which lives on in other controls keeps no pointer to
  // this one.
  stringData->RemoveObserver(this, StringDataChanged);
  HuxData::DeleteIfUnused(stringData);
  stringData = nullptr;
}

HuxWindowObject* HuxText::Duplicate() const { return new HuxText(*this); }

// ---------------------------------------------------------------- data

int32_t HuxText::StringDataChanged(void* object, int32_t kind) {
  // The pointer is the one given to AddObserver, so that call must keep passing a HuxText. Kind 2
  // sends the data's text to the display, and kind 1 fetches the control's text into the data.
  auto* text = static_cast<HuxText*>(object);
  if (kind == 2) return text->UpdateListItem();
  if (kind == 1) return text->ReadNativeText();
  return 0;
}

// Setting the same data again only renews the observer; the data is not released, since it stays
// in use.
int32_t HuxText::SetStringData(HuxStringData* data) {
  if (data == nullptr) data = new HuxStringData();
  if (stringData != nullptr) {
    stringData->RemoveObserver(this, StringDataChanged);
    if (stringData != data) HuxData::DeleteIfUnused(stringData);
  }
  stringData = data;
  stringData->AddObserver(this, StringDataChanged, kObserverFlags);
  return UpdateListItem();
}

// Typing still in the native control is fetched first. The pointer belongs to the string data, so
// callers should not keep it across a change of text.
const char* HuxText::GetText() {
  ReadNativeText();
  return stringData->text != nullptr ? stringData->text : "";
}

int32_t HuxText::SetText(const char* text) {
  stringData->SetText(text != nullptr ? text : "");
  return UpdateListItem();
}

// All three are needed: a handle, a window of the text's own and drawing by the system. Otherwise
// the text is shown by redisplaying the object.
uint8_t HuxText::HasNativeEdit() const { return osHandle != nullptr && ownOSWindow && osDraw ? 1 : 0; }

int32_t HuxText::UpdateListItem() {
  // While the text is unanswered its data is emptied before it is shown.
  if (unanswered) stringData->SetText("");
  if (HasNativeEdit()) SetOSText(stringData->text != nullptr ? stringData->text : "");
  else SendSelf(S_REDISPLAY_DATA);
  return 0;
}

// The observer flags are 0 meanwhile, so that the text read does not come
// back to the control as a change.
int32_t HuxText::ReadNativeText() {
  std::string text;
  // With no native edit, or when reading fails, the string data keeps what it has; the answer is 0
  // either way.
  if (!HasNativeEdit() || !ReadOSText(text)) return 0;
  stringData->SetObserverFlags(this, 0);
  stringData->SetText(text.c_str());
  // Puts back the flags AddObserver was given. No return may come between the two calls, or the
  // control would stop hearing of changes.
  stringData->SetObserverFlags(this, kObserverFlags);
  return 0;
}

// ---------------------------------------------------------------- settings

uint8_t HuxText::SetAutoClear(uint8_t flag) { return autoClear = flag; }
int32_t HuxText::SetHzJustify(int32_t justify) { return SetNativeSetting(hzJustify, justify); }
uint8_t HuxText::SetViewOnly(uint8_t flag) { return SetNativeSetting(viewOnly, flag); }
uint8_t HuxText::SetInvalid(uint8_t flag) { return invalid = flag; }

uint8_t HuxText::SetUnanswered(uint8_t flag) {
  // The early return keeps a repeated call from clearing the data again. Turning the flag off does
  // not bring the old text back.
  if (flag == unanswered) return unanswered;
  if (flag) stringData->Clear();
  return unanswered = flag;
}

// The parent is drawn before the control goes and holds its drawing until
// the new control is there, so that it does not flicker.
uint8_t HuxText::SetWordWrap(uint8_t flag) {
  if (flag == wordWrap) return wordWrap;
  // Set before the window is remade, so that the new control is created with the new wrapping.
  wordWrap = flag;
  if (osHandle == nullptr) return wordWrap;
  HoldParentDrawing(1);
  // The release event makes HandleEvent read the control first, so text typed so far survives the
  // change.
  SendSelf(S_RELEASE_NATIVE_WINDOW);
  SendSelf(S_MAKE_NATIVE_WINDOW);
  if (parent != nullptr && IsAutomaticUpdate(parent, 0)) HoldParentDrawing(0);
  SendSelf(S_REDISPLAY);
  return wordWrap;
}

// A text is dragged, drawn and placed as a window object, not as a window.
int32_t HuxText::HandleDragDrop(HuxEventStruct& event) { return HuxWindowObject::HandleDragDrop(event); }
uint8_t HuxText::SetVisible(uint8_t flag) { return HuxWindowObject::SetVisible(flag); }
int32_t HuxText::ApplyRegion() { return HuxWindowObject::ApplyRegion(); }
HuxNativeHandle HuxText::GetOSHandle(int32_t) { return osHandle; }

// ---------------------------------------------------------------- maps

const HuxPaletteStruct* HuxText::MapPalette(uint16_t type, uint16_t state) {
  // The text's own palette map comes first, and the window's answers for what it lacks.
  if (const HuxPaletteStruct* own = SearchPaletteMap(textPaletteMap, type, state)) return own;
  return HuxWindow::MapPalette(type, state);
}

void HuxText::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (type != kBackgroundType) {
    HuxWindowObject::MapSystemColors(palette, type, state);
    return;
  }
  // Foreground and background both fall back to the window colour; a literal colour already set
  // stays.
  const uint32_t window = HuxGetSystemColor(kSystemWindow);
  palette.rgbForeground = Filled(palette.colorForeground, palette.rgbForeground, window);
  palette.rgbBackground = Filled(palette.colorBackground, palette.rgbBackground, window);
}

// Keys not in the text's map go to the window object's mapping, skipping the window's.
int32_t HuxText::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  int32_t logical = object->SearchEventMap(textEventMap, event);
  return logical != kNoMatch ? logical : HuxWindowObject::MapClassEvent(object, event);
}

// ---------------------------------------------------------------- events

void HuxText::TakeValidation(int32_t answer) {
  // kKeptInvalid sets invalid and also counts as an answer, so it clears unanswered too. Other
  // answers than these two leave both flags alone, and invalid is never cleared here.
  if (answer == kKeptInvalid) invalid = 1;
  if (answer == kAccepted || answer == kKeptInvalid) unanswered = 0;
}

int32_t HuxText::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case 1:
      return HandleOSEvent(event);
    case S_OBJECT_LEAVING: {
      // The base handles the event first, because its answer is the validation result that updates
      // the flags.
      int32_t answer = HuxWindowObject::HandleEvent(event);
      TakeValidation(answer);
      return answer;
    }
    // Only changes to the children need the window's handling; the other cases go to the window
    // object or to HandleOSEvent.
    case S_ADD_CHILD:
    case S_REMOVE_CHILD:
      return HuxWindow::HandleEvent(event);
    case S_FOCUS_GAINED:
      // Selecting everything lets the first key typed replace the old text.
      if (autoClear && HasNativeEdit()) SelectAllOSText();
      return HuxWindowObject::HandleEvent(event);
    // What was typed reaches the string data before the control goes.
    case S_FOCUS_LOST:
    case S_RELEASE_NATIVE_WINDOW:
      ReadNativeText();
      return HuxWindowObject::HandleEvent(event);
    default:
      return HuxWindowObject::HandleEvent(event);
  }
}
