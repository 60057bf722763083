// An application main starts with nothing to prepare on Windows.
#include "platform/HuxProgramEntry.hpp"

void BeginApplicationMain(HuxApplication*) {}
