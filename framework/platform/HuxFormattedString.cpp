// The Windows half of the formatted field: the string field's "EDIT"
// control, edited under the mask. Each change is a key simulated straight to
// the control's class procedure with Shift, Control and Alt up, so the
// system control does the editing itself; what to change is decided by the
// portable mask editor (HuxMaskEditor).
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxMaskEditor.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The message goes to the class procedure with the three modifier keys in
// the given states; the keyboard state is put back afterwards.
LRESULT SimulateKey(HWND window, UINT message, WPARAM key, bool alt, bool control, bool shift) {
  BYTE state[256];
  GetKeyboardState(state);
  const BYTE saved[3] = {state[VK_MENU], state[VK_CONTROL], state[VK_SHIFT]};
  state[VK_MENU] = alt ? 0x80 : 0;
  state[VK_CONTROL] = control ? 0x80 : 0;
  state[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(state);
  LRESULT answer = HuxCallClassProcedure(window, message, key, 1);
  GetKeyboardState(state);
  state[VK_MENU] = saved[0];
  state[VK_CONTROL] = saved[1];
  state[VK_SHIFT] = saved[2];
  SetKeyboardState(state);
  return answer;
}

// The field's control as the mask editor sees it.
class ControlModel : public HuxMaskEditModel {
 public:
  ControlModel(HuxFormattedString& editedField, HWND control) : field(editedField), window(control) {}

  void GetSelection(int32_t& start, int32_t& end) override {
    DWORD from = 0, to = 0;
    SendMessageA(window, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    start = static_cast<int32_t>(from);
    end = static_cast<int32_t>(to);
  }
  void SetSelection(int32_t start, int32_t end) override { HuxSelectEditText(window, start, end); }
  std::string ReadText() override {
    field.ReadNativeText();
    return field.stringData->text != nullptr ? field.stringData->text : "";
  }
  void ReplaceSelection(char character) override { Type(character); }
  void ReplaceAtCaret(char character) override {
    SimulateKey(window, WM_KEYDOWN, VK_DELETE, false, false, false);
    Type(character);
  }
  void CopySelection() override { SendMessageA(window, WM_COPY, 0, 0); }

 private:
  void Type(char character) {
    SimulateKey(window, WM_CHAR, static_cast<unsigned char>(character), false, false, false);
  }

  HuxFormattedString& field;
  HWND window;
};

}  // namespace

std::unique_ptr<HuxMaskEditModel> HuxFormattedString::MakeEditModel() {
  if (!HasNativeEdit()) return nullptr;
  return std::make_unique<ControlModel>(*this, AsWindow(osHandle));
}

int32_t HuxFormattedString::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  std::unique_ptr<HuxMaskEditModel> model = MakeEditModel();
  if (model == nullptr) return HuxString::HandleOSEvent(event);
  HuxMaskEditor editor(*model, Mask(), DeleteText());
  switch (message.message) {
    case WM_KEYDOWN: {
      const auto key = static_cast<int32_t>(message.wParam);
      bool control = Held(VK_CONTROL);
      // Delete reads Control from the event's modifiers, as the key maps do.
      if (key == VK_DELETE) {
        ConvertInput(event);
        control = (event.modifiers & HUX_CTRL_HELD) != 0;
      }
      if (editor.KeyDown(key, control, Held(VK_SHIFT))) return 0;
      return HuxString::HandleOSEvent(event);
    }
    case WM_CHAR:
      if (editor.Character(static_cast<unsigned char>(message.wParam))) return 0;
      return HuxWindowObject::HandleOSEvent(event);
    case WM_LBUTTONUP: {
      int32_t answer = HuxString::HandleOSEvent(event);
      int32_t start = 0, end = 0;
      model->GetSelection(start, end);
      if (!editMode && start == end) editor.MoveCaret(HuxMaskEditor::kSettle);
      return answer;
    }
    case WM_CUT:
      editor.Cut();
      return static_cast<int32_t>(message.message);
    case WM_CLEAR:
      editor.Clear();
      return static_cast<int32_t>(message.message);
    case WM_PASTE: {
      std::string pasted;
      if (!HuxReadClipboardText(AsWindow(osHandle), pasted)) return HuxString::HandleOSEvent(event);
      editor.Paste(pasted);
      return static_cast<int32_t>(message.message);
    }
    default:
      return HuxString::HandleOSEvent(event);
  }
}
