// The designer program: the framework's entry makes the application object
// and calls this main, which hands it to the designer's start-up.
#include "core/app/DesignerMain.hpp"
#include "objects/HuxApplication.hpp"

int32_t HuxApplication::Main() { return DesignerMain(this); }
