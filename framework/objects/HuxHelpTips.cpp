#include "objects/HuxHelpTips.hpp"

#include <cstdlib>
#include <ctime>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxPlatformState.hpp"

HUX_DEFINE_CLASS(HuxHelpTips, HuxDevice, 3005, "HuxHelpTips")

int32_t HuxHelpTips::tipDelay = 50;
int32_t HuxHelpTips::tipContinueTime = 50;

namespace {

int32_t Milliseconds() {
  return static_cast<int32_t>(static_cast<int64_t>(std::clock()) * 1000 / CLOCKS_PER_SEC);
}

// Windows 95 and Windows NT 4.0 on take the system's tip colours; older
// systems get black on yellow.
HuxPaletteStruct TipPalette() {
  const HuxPlatformState& platform = HuxGetPlatformState();
  bool systemColours = platform.kind == 2 || (platform.kind == 3 && platform.version >= 400);
  HuxPaletteStruct palette;
  palette.lineStyle = 0;
  palette.fillPattern = 0;
  palette.colorForeground = systemColours ? -3 : 0;
  palette.colorBackground = systemColours ? -3 : 14;
  palette.monoForeground = 0;
  palette.monoBackground = 2;
  palette.font = 0;
  return palette;
}

}  // namespace

HuxHelpTips::HuxHelpTips(int32_t initialState, int32_t style)
    : HuxDevice(HUX_HELP_TIPS_DEVICE, initialState), tipStyle(style), lastMoveTime(Milliseconds()) {
  SetStringID(className);
  SetNumberID(classID);
}

HuxHelpTips::~HuxHelpTips() { std::free(helpObjectText); }

int32_t HuxHelpTips::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_POINTER_LEFT: HideTip(); break;
    case S_POINTER_ENTERED:
    case S_HELP_OBJECT_TIP:
    case S_DEVICE_REMOVED: break;
    case S_TIP_TEXT: SetHelpObject(static_cast<HuxWindowObject*>(event.GetPayloadPointer())); break;
    case S_DEVICE_ADDED: tipPalette = TipPalette(); break;
    case S_DEVICE_STATE: return state;
    case S_DEVICE_ON:
    case S_DEVICE_OFF: state = event.type; break;
    default: return -2;
  }
  return event.type;
}

void HuxHelpTips::Poll() {}

void HuxHelpTips::SetHelpObject(HuxWindowObject* object) {
  if (applicationWindowManager == nullptr || object == nullptr) return;
  std::free(helpObjectText);
  helpObjectText = DuplicateString(object->GetText());
}

int32_t HuxHelpTips::SetTipStyle(int32_t style) { return tipStyle = style; }

void HuxHelpTips::HideTip() {
  tipVisible = 0;
  timerID = 0;
}

int32_t HuxHelpTips::SetTipDelay(int32_t value) { return tipDelay = value; }

int32_t HuxHelpTips::SetTipContinueTime(int32_t value) { return tipContinueTime = value; }
