// The platform application: it lives for the whole run in WinMain's frame.
// It records the platform the program runs on, sets up 3-D drawing and
// registers the framework's window classes; it undoes all of it at the end,
// after every native window has gone.
#pragma once

class HuxMSWindowsApp {
 public:
  explicit HuxMSWindowsApp(void* instance);
  virtual ~HuxMSWindowsApp();
  HuxMSWindowsApp(const HuxMSWindowsApp&) = delete;
  HuxMSWindowsApp& operator=(const HuxMSWindowsApp&) = delete;
};

// The framework's three window classes "HuxWindow", "HuxMDIFrame" and
// "HuxMDIChild" of the instance; failures are not reported.
void HuxRegisterWindowClasses(void* instance);
void HuxUnregisterWindowClasses(void* instance);
