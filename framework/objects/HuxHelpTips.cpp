/*
 * Runs the tip device from two sides: HandleEvent receives pointer, help-bar and device events,
 * while Poll hands WatchQueue a look at the next queued event. Entering an object arms the device
 * and starts a delay through SetTipTimer; the matching timer message leads to ShowTip, which
 * measures the box, places it and opens the window that later paints through DrawTip. HideTip
 * takes the tip away again. The armed flag, the two times and the clock are static, and the
 * pointer object and help bar are global, so devices share them.
 */
#include "objects/HuxHelpTips.hpp"

#include <cstdlib>
#include <string>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxDeviceServices.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxInputConversion.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxTipBox.hpp"
#include "objects/HuxWindowObject.hpp"

HUX_DEFINE_CLASS(HuxHelpTips, HuxDevice, 3005, "HuxHelpTips")

int32_t HuxHelpTips::tipDelay = 50;
// In hundredths of a second like tipDelay: 50 means half a second.
int32_t HuxHelpTips::tipContinueTime = 50;
uint8_t HuxHelpTips::armed = 0;
uint32_t (*HuxHelpTips::milliseconds)() = HuxTickCount;

namespace {

constexpr uint32_t kMessageTimer = 0x113;
constexpr uint32_t kPressMessages[] = {0x201, 0x204, 0x207, 0xA1, 0xA4, 0xA7};  // left, right, middle; client, frame
constexpr int32_t kSystemInfoText = 23;
constexpr int32_t kSystemInfoBackground = 24;
constexpr int16_t kStringClass = 13;
constexpr int16_t kTextClass = 15;
void* const kWholeScreen = reinterpret_cast<void*>(-1);

// Windows 95 and Windows NT 4.0 on take the system's tip colours; older
// systems get black on yellow.
HuxPaletteStruct TipPalette() {
  const HuxPlatformState& platform = HuxGetPlatformState();
  // Kind 3 at version 351 gets the fixed colours, at 400 the system's.
  bool systemColours = platform.kind == 2 || (platform.kind == 3 && platform.version >= 400);
  HuxPaletteStruct palette;
  palette.lineStyle = 0;
  palette.fillPattern = 0;
  // The value -3 is a marker that TipColours replaces with the system colour at each drawing, so a
  // later change of the system's colours is picked up.
  palette.colorForeground = systemColours ? -3 : 0;
  palette.colorBackground = systemColours ? -3 : 14;
  palette.monoForeground = 0;
  palette.monoBackground = 2;
  palette.font = 0;
  return palette;
}

bool IsPress(const HuxEventStruct& event) {
  if (event.type != 1) return false;
  for (uint32_t number : kPressMessages)
    if (event.message.message == number) return true;
  return false;
}

bool StylesScreen(int32_t style) { return style == 0 || style == 2; }
bool StylesHelpBar(int32_t style) { return style == 1 || style == 2; }

HuxWindowObject* PointerObject() { return huxPointerObjects.pointerObject; }
// Returned by reference because SetHelpObject replaces the global pointer through it.
HuxWindowObject*& HelpBar() { return huxPointerObjects.helpObject; }

// The front window holds the focus: the window manager has it only while
// one of its windows does, and that window is brought to the front.
bool FrontWindowActive() { return applicationWindowManager != nullptr && applicationWindowManager->focus; }

}  // namespace

// The tip palette is not chosen here but when S_DEVICE_ADDED arrives, so the device has to be
// added before it draws a tip.
HuxHelpTips::HuxHelpTips(int32_t initialState, int32_t style)
    : HuxDevice(HUX_HELP_TIPS_DEVICE, initialState),
      tipStyle(style),
      lastMoveTime(static_cast<int32_t>(milliseconds())) {
  SetStringID(className);
  SetNumberID(classID);
}

// A shown tip's window goes with the device: it paints through it.
HuxHelpTips::~HuxHelpTips() {
  HuxHideTipWindow(tipWindow);
  // A delay still running would otherwise outlive the device.
  SetTipTimer(false, 0, nullptr);
  std::free(helpObjectText);
}

// Unsigned subtraction survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 gives 0x20, or 32
// milliseconds.
uint32_t HuxHelpTips::Elapsed() const { return milliseconds() - static_cast<uint32_t>(lastMoveTime); }

// Answers the event's type when handled, the device's state for S_DEVICE_STATE and -2 for an event
// it does not know.
int32_t HuxHelpTips::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_POINTER_LEFT:
      // HideTip leaves tipRecent set, which is what lets the next object's tip show at once.
      HideTip();
      armed = 0;
      break;
    case S_POINTER_ENTERED: {
      ShowHelpObjectTip();
      HuxWindowObject* object = PointerObject();
      // This must be worked out before SetTipTimer, which resets lastMoveTime. With a continue
      // time of 50, 499 milliseconds give 49 and the tip shows at once; 500 give 50 and the full
      // delay applies.
      const bool atOnce = tipRecent && object != nullptr && object->quickTip != nullptr &&
                          Elapsed() / 10 < static_cast<uint32_t>(tipContinueTime);
      // Armed either way, so that a press or a key also hides a tip that
      // showed at once.
      armed = 1;
      if (!atOnce) tipVisible = tipRecent = 0;
      // Needed even for a tip shown at once, because it records the pointer position ShowTip
      // places the box by; ShowTip then stops the timer.
      SetTipTimer(true, static_cast<uint32_t>(tipDelay) * 10, &event);
      if (atOnce) ShowTip();
      break;
    }
    case S_HELP_OBJECT_TIP: {
      HuxWindowObject* bar = HelpBar();
      if (state != S_DEVICE_ON || bar == nullptr || !StylesHelpBar(tipStyle)) break;
      auto* object = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
      // An object without a help-object tip, or no object, brings back the bar's saved text.
      bar->SetText(object != nullptr && object->helpObjectTip != nullptr ? object->helpObjectTip : helpObjectText);
      break;
    }
    case S_TIP_TEXT: SetHelpObject(static_cast<HuxWindowObject*>(event.GetPayloadPointer())); break;
    case S_DEVICE_REMOVED: SetTipTimer(false, 0, nullptr); break;
    case S_DEVICE_ADDED: tipPalette = TipPalette(); break;
    case S_DEVICE_STATE: return state;
    case S_DEVICE_ON:
    case S_DEVICE_OFF: SetState(event.type); break;
    default: return -2;
  }
  return event.type;
}

// At most one delay runs per device, as a running one is stopped first. The event may be null only
// when switching off, since it is read after that return.
void HuxHelpTips::SetTipTimer(bool on, uint32_t delay, const HuxEventStruct* event) {
  if (timerID != 0) {
    HuxStopTimer(timerID);
    timerID = 0;
  }
  if (!on) return;
  int32_t x = 0, y = 0;
  HuxMouseScreenPosition(event->message, x, y);
  tipPosition.coordinateType = 2;
  tipPosition.column = x;
  tipPosition.line = y;
  // Position and time are recorded even when no pointer object exists and no timer starts.
  lastMoveTime = static_cast<int32_t>(milliseconds());
  if (PointerObject() != nullptr) timerID = HuxStartTimer(delay);
}

void HuxHelpTips::Poll() {
  if (state == S_DEVICE_OFF || !armed || !FrontWindowActive() || HuxEventManager::eventManager == nullptr) return;
  HuxEventStruct next;
  if (HuxEventManager::eventManager->Get(next, HUX_GET_NO_WAIT | HUX_GET_KEEP | HUX_GET_QUEUE_ONLY) != 0) return;
  WatchQueue(next);
}

void HuxHelpTips::WatchQueue(const HuxEventStruct& next) {
  if (IsPress(next) || ClassifyEvent(next, 0) == HUX_KEYBOARD_DEVICE) {
    // A press during the delay only stops the timer: armed stays 1, so the next move starts the
    // delay again. Once a tip shows, a press disarms the device until the pointer enters an object
    // again.
    if (tipVisible) {
      HideTip();
      armed = 0;
    } else {
      SetTipTimer(false, 0, nullptr);
    }
    return;
  }
  if (next.type != 1) return;
  if (next.message.message == HUX_MESSAGE_FIRST_MOUSE) {  // the pointer moved
    if (tipVisible)
      lastMoveTime = static_cast<int32_t>(milliseconds());
    else
      SetTipTimer(true, static_cast<uint32_t>(tipDelay) * 10, &next);
  } else if (next.message.message == kMessageTimer && timerID != 0 && next.message.wParam == timerID &&
             !tipVisible) {
    // Comparing wParam with timerID drops a message left over from a delay that has since been
    // stopped or restarted.
    ShowTip();
  }
}

void HuxHelpTips::SetHelpObject(HuxWindowObject* object) {
  HuxWindowObject*& bar = HelpBar();
  if (applicationWindowManager == nullptr || object == bar) return;
  bar = object;
  // Clearing the help bar keeps the text saved from the previous one.
  if (object == nullptr) return;
  std::free(helpObjectText);
  helpObjectText = DuplicateString(object->GetText());
}

int32_t HuxHelpTips::SetTipStyle(int32_t style) { return tipStyle = style; }

void HuxHelpTips::ShowHelpObjectTip() {
  HuxWindowObject* object = PointerObject();
  HuxWindowObject* bar = HelpBar();
  if (object == nullptr || object->helpObjectTip == nullptr || bar == nullptr || !StylesHelpBar(tipStyle)) return;
  // The bar must hold its own text at this point, or the copy would keep another object's tip;
  // HideTip puts that text back when the pointer leaves.
  std::free(helpObjectText);
  helpObjectText = DuplicateString(bar->GetText());
  bar->SetText(object->helpObjectTip);
}

void HuxHelpTips::ShowTip() {
  HuxWindowObject* object = PointerObject();
  if (object == nullptr || object->quickTip == nullptr) return;
  HuxDisplay* display = globalDisplay;
  if (StylesScreen(tipStyle) && display != nullptr && tipWindow == nullptr) {
    // Kept as a copy because the window may repaint long after this call, and DrawTip reads it
    // each time.
    shownTip = object->quickTip;
    // Measured in the tip's font on the screen.
    const HuxRegionStruct screen = display->WholeScreen();
    display->BeginDraw(nullptr, kWholeScreen, &screen, &screen);
    display->SetPalette(TipColours());
    const HuxTipBox box = HuxMeasureTip(*display, shownTip.c_str());
    display->EndDraw();
    const int32_t below = object->IsA(kStringClass) || object->IsA(kTextClass) ? 8 : 16;
    // The region has to be set before the window opens, since DrawTip takes its size from it.
    tipRegion = HuxPlaceTip(tipPosition.column, tipPosition.line, below, box.width, box.height, display->columns,
                            display->lines);
    tipWindow = HuxShowTipWindow(*this, tipRegion);
  }
  // Set even when the style opens no window, so a press still reaches HideTip and restores the
  // help bar.
  tipVisible = tipRecent = 1;
  SetTipTimer(false, 0, nullptr);
}

void HuxHelpTips::HideTip() {
  if (HuxWindowObject* bar = HelpBar(); bar != nullptr && StylesHelpBar(tipStyle)) bar->SetText(helpObjectText);
  // A shown tip goes whatever the style has become since.
  if (tipWindow != nullptr) HuxHideTipWindow(tipWindow);
  tipVisible = 0;
  SetTipTimer(false, 0, nullptr);
}

HuxPaletteStruct HuxHelpTips::TipColours() const {
  // Works on a copy, so tipPalette keeps its -3 markers for the next drawing.
  HuxPaletteStruct palette = tipPalette;
  if (palette.colorForeground == -3) palette.rgbForeground = static_cast<int32_t>(HuxGetSystemColor(kSystemInfoText));
  if (palette.colorBackground == -3)
    palette.rgbBackground = static_cast<int32_t>(HuxGetSystemColor(kSystemInfoBackground));
  return palette;
}

void HuxHelpTips::DrawTip(void* context) {
  HuxDisplay* display = globalDisplay;
  if (display == nullptr) return;
  // The screen region is moved to the window's own origin: left 100 and right 179 become 0 and 79.
  const HuxRegionStruct box =
      HuxPixelRegion(0, 0, tipRegion.right - tipRegion.left, tipRegion.bottom - tipRegion.top);
  display->BeginDraw(context, nullptr, &box, &box);
  // The palette carries the font, so it is set before the text is measured again.
  display->SetPalette(TipColours());
  HuxDrawTip(*display, HuxMeasureTip(*display, shownTip.c_str()), box);
  display->EndDraw();
}

int32_t HuxHelpTips::SetTipDelay(int32_t value) { return tipDelay = value; }

int32_t HuxHelpTips::SetTipContinueTime(int32_t value) { return tipContinueTime = value; }
