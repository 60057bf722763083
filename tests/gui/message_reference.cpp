// The framework's message window as the example program shows its greeting
// (the title given, the asterisk, OK the default) with the text given as it
// is, run modally until it is answered: what a screen test compares the
// program's greeting with. With "report" after the text it is the window
// the error system reports through instead (the stop sign, OK). Exits 0
// when OK answered it.
#include <cstring>

#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxMessageWindow.hpp"

int32_t HuxApplication::Main() {
  BeginApplicationMain(this);
  if (argc < 3) return 2;
  if (argc > 3 && std::strcmp(argv[3], "report") == 0)
    return HuxMessageWindow::Report(argv[1], HUX_BUTTON_OK, argv[2]) == S_DLG_OK ? 0 : 1;
  HuxMessageWindow message(argv[1], 1, 1, 1, "%s", argv[2]);
  return message.RunModal(0) == HuxMessageWindow::ButtonValue(1) ? 0 : 1;
}
