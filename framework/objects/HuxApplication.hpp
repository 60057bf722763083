// The application object: every framework program has one. Its constructor
// builds the framework's global services in the order in which they need
// each other (display, data manager, internationalisation defaults, the
// converted arguments, search path, internationalisation data file, event
// manager with its devices, window manager, error system); Run is the main
// loop; the destructor tears the services down again, skipping any that is
// missing. It has no class identity and is never stored.
//
// The program entry makes it with the split command line, calls the
// program's own Main (each program defines it) and destroys it afterwards
// (HuxRunApplication, objects/HuxProgramEntry.hpp).
#pragma once

#include <cstdint>

#include "objects/HuxProgramEntry.hpp"

class HuxApplication {
 public:
  int32_t argc;
  char** argv = nullptr;  // argc owned copies converted to ISO 8859-1; null for none

  // Argument 0 names the program: the search path is built from it.
  HuxApplication(int32_t argc, char** argv);
  HuxApplication(const HuxApplication&) = delete;
  HuxApplication& operator=(const HuxApplication&) = delete;
  ~HuxApplication();

  // Gets each event (the flags go to every Get) and gives it to the window
  // manager until it answers S_EXIT (-32) or -3; -3 at once without a
  // window. When Get can deliver nothing more although waiting was asked
  // for, nothing can wake the loop again and it answers -3.
  int32_t Run(int32_t flags);

  // The program's own main function; answers its exit code.
  int32_t Main();
};
