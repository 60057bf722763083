// The framework's message window as the example program shows its greeting
// (the title given, the asterisk, OK the default) with the text given as it
// is, run modally until it is answered: what a screen test compares the
// program's greeting with. Exits 0 when OK answered it.
#include "objects/HuxApplication.hpp"
#include "objects/HuxMessageWindow.hpp"

int32_t HuxApplication::Main() {
  BeginApplicationMain(this);
  if (argc < 3) return 2;
  HuxMessageWindow message(argv[1], 1, 1, 1, "%s", argv[2]);
  return message.RunModal(0) == HuxMessageWindow::ButtonValue(1) ? 0 : 1;
}
