// The Windows half of the string field: the system "EDIT" control (or, with
// OS draw off, a framework window the field draws itself), its text kept in
// step with the field's string data, Return and Tab, the keys the field
// keeps, typing changes, the clipboard and variable-name typing and paste;
// the control's colours come from the window object's own handling. A
// password field's control gives nothing to the clipboard.
#include <cstdlib>
#include <string>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxString.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr uint16_t kTextType = 8;
constexpr uint16_t kEnabledActive = 33;
constexpr int32_t kMouseCategory = 30;
constexpr int32_t kNotTaken = -2;

int32_t CallClass(const HuxNativeMessage& message) {
  return static_cast<int32_t>(
      HuxCallClassProcedure(AsWindow(message.window), message.message, message.wParam, message.lParam));
}

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// An ISO 8859-1 text in the local code set, as the control takes it.
std::string ToLocal(const std::string& iso) {
  if (currentCodeSet == nullptr) return iso;
  char* local = currentCodeSet->IsoToLocal(iso.c_str(), nullptr, 0, 1);
  if (local == nullptr) return iso;
  std::string text = local;
  std::free(local);
  return text;
}
}  // namespace

HuxNativeHandle HuxString::CreateOSWindow() {
  const HuxStringStyles styles = CreationStyles(HuxGetPlatformState().systemDraws3D);
  osHandle = CreateOSHandle(osDraw ? "EDIT" : nullptr, styles.style, nullptr, nullptr, styles.extendedStyle,
                            nullptr, nullptr);
  if (osHandle == nullptr || !osDraw) return osHandle;
  HWND window = AsWindow(osHandle);
  const int32_t maximum = stringData->maxLength;
  SendMessageA(window, EM_LIMITTEXT, maximum < 0 ? 0 : static_cast<WPARAM>(maximum), 0);
  const HuxPaletteStruct text = ResolvePalette(kTextType, kEnabledActive);
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(HuxDisplay::fontTable.Handle(text.font)), FALSE);
  // The first text does not mark the field changed.
  const uint8_t wasChanged = changed;
  UpdateListItem();
  changed = wasChanged;
  return osHandle;
}

void HuxString::SelectAllOSText() { HuxSelectEditText(AsWindow(osHandle), 0, -1); }

void HuxString::PlaceOSCaret(int32_t position) { HuxSelectEditText(AsWindow(osHandle), position, position); }

void HuxString::SetOSText(const char* text) { HuxSetEditText(AsWindow(osHandle), text); }

bool HuxString::ReadOSText(std::string& text) {
  if (osHandle == nullptr) return false;
  text = HuxReadEditText(AsWindow(osHandle));
  return true;
}

// A password's cut or copy would hand its text out: nothing is sent.
void HuxString::SendOSClipboard(int32_t code) {
  if (osHandle == nullptr || (password && code != S_PASTE)) return;
  const UINT message = code == S_CUT ? WM_CUT : code == S_COPY ? WM_COPY : WM_PASTE;
  SendMessageA(AsWindow(osHandle), message, 0, 0);
}

int32_t HuxString::HandleOSEvent(HuxEventStruct& event) {
  HuxNativeMessage& message = event.message;
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  switch (message.message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
      return osDraw ? CallClass(message) : HuxWindowObject::HandleOSEvent(event);
    case WM_KEYDOWN:
    case WM_KEYUP: {
      const auto key = static_cast<uint32_t>(message.wParam);
      // The control would copy or cut without asking: the key goes nowhere.
      if (password && CopiesOut(key, Held(VK_CONTROL), Held(VK_SHIFT))) return 0;
      switch (KeyRole(key)) {
        case HuxFieldKey::kAction:
          return message.message == WM_KEYDOWN ? SendSelf(kAction) : 0;
        case HuxFieldKey::kNavigate:
          return kNotTaken;
        case HuxFieldKey::kKept: {
          const int32_t answer = HuxWindowObject::HandleOSEvent(event);
          return answer == kNotTaken ? 0 : answer;
        }
        case HuxFieldKey::kPassed:
          break;
      }
      return HuxWindowObject::HandleOSEvent(event);
    }
    case WM_CHAR:
      if (variableName) message.wParam = static_cast<WPARAM>(static_cast<unsigned char>(
                            VariableNameChar(static_cast<char>(message.wParam))));
      return HuxWindowObject::HandleOSEvent(event);
    case WM_COMMAND:
      if (HIWORD(message.wParam) == EN_CHANGE) {
        SetChanged(1);
        unanswered = 0;
      }
      return event.type;
    case WM_LBUTTONDOWN:
      if (!osDraw) SetFocus(1);
      return HuxWindowObject::HandleOSEvent(event);
    case WM_CUT:
    case WM_COPY:
      // Ctrl+X, Ctrl+C and the like come to the control as these.
      if (password) return 0;
      return HuxWindowObject::HandleOSEvent(event);
    case WM_PASTE:
      if (variableName && PasteVariableName()) return event.type;
      return HuxWindowObject::HandleOSEvent(event);
    default:
      return HuxWindowObject::HandleOSEvent(event);
  }
}

// The clipboard's text typed into the control one character at a time, as
// far as the maximum length leaves room; false without clipboard text.
bool HuxString::PasteVariableName() {
  HWND window = AsWindow(osHandle);
  std::string iso;
  if (window == nullptr || !HuxReadClipboardText(window, iso)) return false;
  ReadNativeText();
  const int32_t room = PasteRoom(stringData->maxLength, stringData->GetLength());
  for (char c : ToLocal(VariableNamePaste(iso, room)))
    SendMessageA(window, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
  return true;
}
