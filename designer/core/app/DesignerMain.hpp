// The designer's application main, called by the program's
// HuxApplication::Main once the framework's services stand: it finds and
// opens "vdesign.vrn", installs the designer's help and help tips, makes the
// main window, opens the document named by argument 1, runs the main loop
// and releases what it made. Answers 0; without a readable "vdesign.vrn"
// it reports so and answers 0 at once, showing no window.
#pragma once

#include <cstdint>

class HuxApplication;

int32_t DesignerMain(HuxApplication* application);
