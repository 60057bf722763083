// Headless stand-in: an application main starts with nothing to prepare.
#include "platform/HuxProgramEntry.hpp"

void BeginApplicationMain(HuxApplication*) {}
