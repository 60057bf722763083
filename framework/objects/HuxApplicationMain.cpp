// The road from the program entry to the program's own Main. Kept apart from
// the application object, so that a program which makes one without the
// entry (a test) need not define Main.
#include "objects/HuxApplication.hpp"

int HuxRunApplication(int argc, char** argv) {
  HuxApplication application(argc, argv);
  return application.Main();
}
