// The Windows half of the text: the system's multi-line "EDIT" control (or,
// with OS draw off, a framework window with the word-broken text drawn on
// it), its messages, its text in both directions, the caret by index and by
// line and column, and the parent held still while word wrap makes the
// control again.
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTextLines.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr uint16_t kTextType = 8;
constexpr uint16_t kEnabledActive = 33;
constexpr int32_t kMouseCategory = 30;
constexpr int32_t kNotTaken = -2;

// The lines as the control shows them, wrapped or not.
class EditLines : public HuxTextLines {
 public:
  explicit EditLines(HWND control) : control(control) {}
  uint32_t Length() const override { return Ask(WM_GETTEXTLENGTH, 0); }
  uint32_t LineCount() const override { return Ask(EM_GETLINECOUNT, 0); }
  uint32_t LineStart(uint32_t line) const override { return Ask(EM_LINEINDEX, line); }
  uint32_t LineLength(uint32_t index) const override { return Ask(EM_LINELENGTH, index); }
  uint32_t LineOf(uint32_t index) const override { return Ask(EM_LINEFROMCHAR, index); }

 private:
  uint32_t Ask(UINT message, uint32_t value) const {
    return static_cast<uint32_t>(SendMessageA(control, message, static_cast<WPARAM>(value), 0));
  }
  HWND control;
};
}  // namespace

HuxNativeHandle HuxText::CreateOSWindow() {
  const HuxStringStyles styles = CreationStyles(HuxGetPlatformState().systemDraws3D);
  const char* text = stringData->text != nullptr ? stringData->text : "";
  osHandle = CreateOSHandle(osDraw ? "EDIT" : nullptr, styles.style, osDraw ? text : nullptr, nullptr,
                            styles.extendedStyle, nullptr, nullptr);
  if (osHandle == nullptr || !osDraw) return osHandle;
  HWND window = AsWindow(osHandle);
  const HuxPaletteStruct font = ResolvePalette(kTextType, kEnabledActive);
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(HuxDisplay::fontTable.Handle(font.font)), FALSE);
  // 0 lifts the limit: the control takes texts of any length.
  const int32_t maximum = stringData->maxLength;
  SendMessageA(window, EM_LIMITTEXT, maximum < 0 ? 0 : static_cast<WPARAM>(maximum), 0);
  // The first text does not mark the text changed.
  const uint8_t wasChanged = changed;
  UpdateListItem();
  changed = wasChanged;
  return osHandle;
}

int32_t HuxText::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  switch (message.message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
      return osDraw ? PassToClassProcedure(event) : HuxWindowObject::HandleOSEvent(event);
    case WM_WINDOWPOSCHANGED:
      return HuxWindow::HandleOSEvent(event);
    case WM_KEYDOWN:
    case WM_KEYUP:
      // Tab never reaches the control: the window moves the focus.
      if (message.wParam == VK_TAB) return kNotTaken;
      return KeyAnswer(message.wParam, HuxWindowObject::HandleOSEvent(event));
    case WM_COMMAND:
      if (HIWORD(message.wParam) == EN_CHANGE) {
        SetChanged(1);
        unanswered = 0;
      }
      return event.type;
    default:
      // A carriage return among the characters reaches the control, which
      // breaks the line there.
      return HuxWindowObject::HandleOSEvent(event);
  }
}

// Left-aligned and broken at words whatever the justification and word
// wrap say.
int32_t HuxText::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  if (bordered) DrawBorder(area, code);
  DrawBackground(area, code == S_REDISPLAY_DATA ? S_REDISPLAY : code);
  HuxDisplay* display = globalDisplay;
  const bool contents = code == S_REDISPLAY || code == S_REDISPLAY_DATA || code == S_REDISPLAY_REGION;
  HDC context = display != nullptr ? static_cast<HDC>(display->GetDeviceContext()) : nullptr;
  if (contents && context != nullptr) {
    display->SetPalette(ResolvePalette(kTextType, GetPaletteState()));
    SetBkMode(context, TRANSPARENT);
    RECT box = {area.left + 1, area.top + 1, area.right, area.bottom};
    DrawTextA(context, stringData->text != nullptr ? stringData->text : "", -1, &box, DT_WORDBREAK);
  }
  FinishDraw();
  return code;
}

void HuxText::SelectAllOSText() { HuxSelectEditText(AsWindow(osHandle), 0, -1); }

void HuxText::SetOSText(const char* text) { HuxSetEditText(AsWindow(osHandle), text); }

// A control the system has destroyed already has nothing to give: its
// empty answer must not empty the string data.
bool HuxText::ReadOSText(std::string& text) {
  HWND window = AsWindow(osHandle);
  if (!IsWindow(window)) return false;
  text = HuxReadEditText(window);
  return true;
}

void HuxText::HoldParentDrawing(uint8_t hold) {
  HWND above = parent != nullptr ? AsWindow(parent->osHandle) : nullptr;
  if (above == nullptr) return;
  if (hold) UpdateWindow(above);
  SendMessageA(above, WM_SETREDRAW, hold ? FALSE : TRUE, 0);
}

int32_t HuxText::SetCursorPosition(int32_t index) {
  if (!HasNativeEdit()) return kNoControl;
  HuxSelectEditText(AsWindow(osHandle), index, index);
  return 0;
}

int32_t HuxText::SetCursorLineColumn(const HuxPositionStruct& position) {
  if (!HasNativeEdit()) return kNoControl;
  const uint32_t index = HuxTextIndexAt(EditLines(AsWindow(osHandle)), position.column, position.line);
  return SetCursorPosition(static_cast<int32_t>(index));
}

// The selection's bounds in full 32 bits, not the answer's two halves.
int32_t HuxText::GetCursorPosition() {
  if (!HasNativeEdit()) return 0;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(AsWindow(osHandle), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int32_t>(start);
}

HuxPositionStruct HuxText::GetCursorLineColumn() {
  if (!HasNativeEdit()) return HuxPositionStruct();
  const auto start = static_cast<uint32_t>(GetCursorPosition());
  return HuxTextLineColumnAt(EditLines(AsWindow(osHandle)), start);
}
