// The program's entry point on Windows.
#include "objects/HuxCommandLine.hpp"
#include "objects/HuxProgramEntry.hpp"
#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxWindows.hpp"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int) {
  // Win32 always passes null here; the rule stays for the older systems'.
  if (previous != nullptr) return 1;
  HuxMSWindowsApp platform(instance);
  // Room for the longest path and its terminator, which a path that fills
  // the buffer exactly does not get from the system.
  char modulePath[MAX_PATH + 1];
  DWORD length = GetModuleFileNameA(instance, modulePath, sizeof modulePath);
  HuxCommandLine::EndModulePath(modulePath, sizeof modulePath, length);
  HuxCommandLine arguments(modulePath, commandLine);
  return HuxRunApplication(arguments.Count(), arguments.Arguments());
}
