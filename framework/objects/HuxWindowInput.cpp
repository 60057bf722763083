// The window's native messages on their way to the object they are for: a
// key the top-level window received descends level by level to the object
// it was pressed in; what the object leaves is a hot key, a move of the
// focus with Tab or an arrow, the help key, or the window's own message.
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxLatin1.hpp"
#include "objects/HuxInputConversion.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr int32_t kHotKey = -120;
constexpr int32_t kNotTaken = -2;
constexpr uint32_t kTab = 0x09;
constexpr uint32_t kReturn = 0x0D;
constexpr uint32_t kShift = 0x10;
constexpr uint32_t kAlt = 0x12;  // the Alt key itself is no hot key
constexpr uint32_t kLeft = 0x25;
constexpr uint32_t kDown = 0x28;
constexpr uint32_t kF1 = 0x70;
constexpr size_t kKeyByte = 4;

bool IsMouseMessage(uint32_t message) {
  return (message >= HUX_MESSAGE_FIRST_MOUSE && message <= HUX_MESSAGE_LAST_MOUSE) || HuxIsNonClientMouse(message);
}

bool ShiftHeld() { return (HuxInputKeyStates(false).KeyState(kShift) & HUX_KEY_HELD) != 0; }
}  // namespace

int32_t HuxWindow::HandleOSEvent(HuxEventStruct& event) {
  if (editMode && IsMouseMessage(event.message.message)) return HuxWindowObject::HandleEvent(event);
  // The event names the object a key was pressed in (the target window
  // field holds any object).
  auto* target = reinterpret_cast<HuxWindowObject*>(event.targetWindow);
  const bool routed = target != nullptr && target != this;
  int32_t answer = kNotTaken;
  if (routed) {
    HuxWindowObject* step = target;
    while (step != nullptr && step->parent != this) step = step->parent;
    if (step != nullptr) answer = step->HandleEvent(event);
  }
  // Return presses the default button when the answer so far is -2 or 0,
  // even when the focused object took the key; only the top-level window
  // does, once.
  if ((answer == kNotTaken || answer == 0) && event.message.message == HUX_MESSAGE_KEY_DOWN &&
      event.message.wParam == kReturn && GetRootWindow() == this && PressDefaultButton() != kNotTaken)
    return 0;
  if (answer == kNotTaken) answer = HandleKeys(event, routed);
  if (routed || answer != kNotTaken) return answer;
  return HandleWindowMessage(event);
}

int32_t HuxWindow::HandleKeys(HuxEventStruct& event, bool routed) {
  const uint32_t message = event.message.message;
  const uint32_t key = event.message.wParam;
  const bool keyDown = message == HUX_MESSAGE_KEY_DOWN;
  const bool atRoot = GetRootWindow() == this;
  if ((message == HUX_MESSAGE_SYSTEM_KEY_DOWN || (keyDown && plainHotKeys)) && key != kAlt) {
    int32_t answer = DispatchHotKey(event);
    if (answer != kNotTaken) return answer;
    if (message == HUX_MESSAGE_SYSTEM_KEY_DOWN) return atRoot ? PassSystemKey(event) : kNotTaken;
  }
  if (message == HUX_MESSAGE_SYSTEM_KEY_UP) return atRoot ? PassSystemKey(event) : kNotTaken;
  if (!keyDown) return kNotTaken;
  if (key == kTab) {
    HuxWindowObject* next = FindTabTarget(ShiftHeld());
    if (next == nullptr) return kNotTaken;
    next->SetFocus(1);
    return 0;
  }
  if (key >= kLeft && key <= kDown) {
    HuxWindowObject* next = FindArrowTarget(key);
    if (next == nullptr) return kNotTaken;
    next->SetFocus(1);
    return 0;
  }
  // A key pressed in an object reaches the help of each level up to the
  // first with a help context; one meant for the window itself gets it
  // with its own messages.
  if (key == kF1 && routed) return HuxWindowObject::HandleOSEvent(event);
  return kNotTaken;
}

// The current child first, then every object of the window in order.
int32_t HuxWindow::DispatchHotKey(HuxEventStruct& event) {
  HuxEventStruct hotKey = event;
  hotKey.text = nullptr;  // the text stays with the event it came in
  ConvertInput(hotKey);
  hotKey.type = kHotKey;
  hotKey.payload.bytes[kKeyByte] = ToLatin1Upper(hotKey.payload.bytes[kKeyByte]);
  HuxWindowObject* first = AsObject(current);
  int32_t answer = first != nullptr ? first->HandleEvent(hotKey) : kNotTaken;
  if (answer != kNotTaken) return answer;
  FirstOfObjects([&](HuxWindowObject* object) -> HuxWindowObject* {
    if (object == first) return nullptr;
    answer = object->HandleEvent(hotKey);
    return answer != kNotTaken ? object : nullptr;
  });
  return answer;
}

uint8_t HuxWindow::ConvertInput(HuxEventStruct& event) {
  if (!editMode && event.type == 1 && HuxIsNonClientMouse(event.message.message)) return 0;
  const uint8_t converted = HuxWindowObject::ConvertInput(event);
  // The outer window's origin is not the client window's.
  if (converted && ClassifyEvent(event, 0) == HUX_MOUSE_DEVICE && ownOSWindow && osHandle != nullptr) {
    HuxPositionStruct offset = ClientOffset();
    event.payload.values[1] -= offset.column;
    event.payload.values[2] -= offset.line;
  }
  return converted;
}
