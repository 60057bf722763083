// The Windows half of the prompt: a system "STATIC" control that paints
// itself when it may (HuxPrompt::IsSystemPainted), else the framework draws
// it; its colours, the text measured in its font, and clicks that only
// bring its window to the front.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxTextBinding.hpp"
#include "platform/HuxLabelColors.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr int32_t kMouseCategory = 30;
}  // namespace

void HuxSetControlText(HuxNativeHandle window, const std::string& text) {
  SendMessageA(AsWindow(window), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

HuxNativeHandle HuxPrompt::CreateOSWindow() {
  osHandle = CreateOSHandle("STATIC", CreationStyle(), nullptr, nullptr, 0, nullptr, nullptr);
  if (osHandle == nullptr) return nullptr;
  HuxGiveControlFont(*this);
  UpdateListItem();
  return osHandle;
}

// Inside a drawing the display measures with the context it holds.
HuxRegionStruct HuxPrompt::MeasureText() {
  HuxDisplay* display = windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay;
  if (display == nullptr) return HuxRegionStruct();
  HWND window = AsWindow(osHandle);
  HDC context = window != nullptr && display->GetDeviceContext() == nullptr ? GetDC(window) : nullptr;
  if (context != nullptr) display->AttachDeviceContext(context);
  const int32_t font = display->SetFont(ResolvePalette(kTextType, GetPaletteState()).font);
  HuxRegionStruct size = display->GetTextSize(stringData->text, -1);
  display->SetFont(font);
  if (context != nullptr) {
    display->DetachDeviceContext();
    ReleaseDC(window, context);
  }
  return size;
}

int32_t HuxPrompt::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  switch (message.message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
      if (!IsSystemPainted()) return HuxWindowObject::HandleOSEvent(event);
      return static_cast<int32_t>(
          HuxCallClassProcedure(AsWindow(message.window), message.message, message.wParam, message.lParam));
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_CTLCOLORSTATIC: {
      const uint16_t state = GetPaletteState();
      return static_cast<int32_t>(HuxPaintLabelColors(reinterpret_cast<HDC>(message.wParam),
                                                      ResolvePalette(kTextType, state),
                                                      ResolvePalette(kBackgroundType, state)));
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      // The click goes no further than bringing the window to the front.
      HuxWindowObject* root = GetRootWindow();
      HuxNativeHandle frame = root != nullptr ? root->GetOSHandle(2) : nullptr;
      if (frame != nullptr) SetForegroundWindow(AsWindow(frame));
      return static_cast<int32_t>(message.message);
    }
    default:
      return HuxWindowObject::HandleOSEvent(event);
  }
}
