// The Windows half of the group: a bordered group is a system "BUTTON"
// group box holding its children's native windows, painted by the system
// or by the framework (HuxGroup::Draw); a group without a border a plain
// framework window. Presses on the frame do nothing; the children's
// notifications go on to them.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxGroup.hpp"
#include "platform/HuxLabelColors.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr int32_t kMouseCategory = 30;
constexpr int32_t kNotTaken = -2;
}  // namespace

HuxNativeHandle HuxGroup::CreateOSWindow() {
  const uint32_t style = CreationStyle();
  if (!bordered) {
    const char* title = stringData != nullptr ? stringData->text : nullptr;
    osHandle = CreateOSHandle(nullptr, style, title, nullptr, WS_EX_NOPARENTNOTIFY, nullptr, nullptr);
    return osHandle;
  }
  osHandle = CreateOSHandle("BUTTON", style, nullptr, nullptr, WS_EX_NOPARENTNOTIFY, nullptr, nullptr);
  if (osHandle == nullptr) return nullptr;
  HuxGiveControlFont(*this);
  UpdateListItem();
  return osHandle;
}

int32_t HuxGroup::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  HWND window = AsWindow(message.window);
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  switch (message.message) {
    case WM_PAINT:
      if (!osDraw) return HuxWindowObject::HandleOSEvent(event);
      return static_cast<int32_t>(HuxCallClassProcedure(window, message.message, message.wParam, message.lParam));
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return 0;
    case WM_KEYDOWN:
      if (message.wParam == VK_TAB) return kNotTaken;
      return HuxWindow::HandleOSEvent(event);
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(message.lParam) == AsWindow(osHandle)) return 0;
      return HuxWindow::HandleOSEvent(event);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: {
      if (reinterpret_cast<HWND>(message.lParam) != AsWindow(osHandle)) return HuxWindow::HandleOSEvent(event);
      HuxWindowObject* behind = parent != nullptr ? parent : this;
      return static_cast<int32_t>(HuxPaintLabelColors(reinterpret_cast<HDC>(message.wParam),
                                                      ResolvePalette(kTextType, GetPaletteState()),
                                                      behind->ResolvePalette(kBackgroundType,
                                                                             behind->GetPaletteState())));
    }
    default:
      return HuxWindow::HandleOSEvent(event);
  }
}
