// The report on Windows: the framework's message window, which the window
// layer puts in while the application's window manager exists; before and
// without it (a program of the foundation alone) the system's message box.
#include "foundation/HuxErrorSystem.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The message box offers fixed sets of buttons: the set that holds the
// buttons asked for, else OK alone.
UINT ButtonSet(uint16_t buttons) {
  uint16_t set = buttons & static_cast<uint16_t>(~HUX_BUTTON_HELP);
  UINT type = MB_OK;
  if (set == (HUX_BUTTON_OK | HUX_BUTTON_CANCEL)) type = MB_OKCANCEL;
  else if (set == (HUX_BUTTON_YES | HUX_BUTTON_NO)) type = MB_YESNO;
  else if (set == (HUX_BUTTON_YES | HUX_BUTTON_NO | HUX_BUTTON_CANCEL)) type = MB_YESNOCANCEL;
  else if (set == (HUX_BUTTON_ABORT | HUX_BUTTON_RETRY | HUX_BUTTON_IGNORE)) type = MB_ABORTRETRYIGNORE;
  else if (set == (HUX_BUTTON_RETRY | HUX_BUTTON_CANCEL)) type = MB_RETRYCANCEL;
  if ((buttons & HUX_BUTTON_HELP) != 0) type |= MB_HELP;
  return type;
}

int32_t DialogResult(int answer) {
  switch (answer) {
    case IDOK: return S_DLG_OK;
    case IDYES: return S_DLG_YES;
    case IDNO: return S_DLG_NO;
    case IDABORT: return S_DLG_ABORT;
    case IDRETRY: return S_DLG_RETRY;
    case IDIGNORE: return S_DLG_IGNORE;
    default: return S_DLG_CANCEL;  // closed, or the box could not be shown
  }
}

}  // namespace

int32_t HuxErrorSystem::ReportMessage(HuxWindowManager*, const char* title, uint16_t buttons, const char* text) {
  SoundBeep();
  if (windowReport != nullptr) return windowReport(title, buttons, text);
  // The text is shown as it is: the box does no formatting of its own.
  int answer = MessageBoxA(nullptr, text != nullptr ? text : "", title != nullptr ? title : "",
                           ButtonSet(buttons) | MB_ICONHAND | MB_DEFBUTTON1 | MB_TASKMODAL);
  return DialogResult(answer);
}
