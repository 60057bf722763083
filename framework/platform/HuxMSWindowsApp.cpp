#include "platform/HuxMSWindowsApp.hpp"

#include "objects/HuxControls3D.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/HuxWindowProcedures.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The plain class has the system's default procedure, named null here: a
// table made before the program runs would hold the import's stub, not the
// procedure the system reports for the class.
struct WindowClass {
  const char* name;
  WNDPROC procedure;
};
const WindowClass kWindowClasses[] = {
    {"HuxWindow", nullptr}, {"HuxMDIFrame", MDIFrameWindowProc}, {"HuxMDIChild", MDIChildWindowProc}};

// The entry points the 3-D library was started with, for its stop.
HuxControls3D controls3D;

void* LoadByName(const char* name) { return LoadLibraryA(name); }

void* EntryByOrdinal(void* library, int ordinal) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), MAKEINTRESOURCEA(ordinal)));
}

void Release(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

// The library's entry points are stdcall: each must be called with exactly
// the arguments it takes, or the stack is left unbalanced.
int32_t CallEntry(void* entry, int ordinal, void* argument) {
  if (ordinal == 5) return reinterpret_cast<BOOL(WINAPI*)()>(entry)();
  return reinterpret_cast<BOOL(WINAPI*)(HANDLE)>(entry)(static_cast<HANDLE>(argument));
}

const HuxLibraryCalls kLibraryCalls = {LoadByName, EntryByOrdinal, Release, CallEntry};

}  // namespace

void HuxRegisterWindowClasses(void* instance) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_DBLCLKS;
  windowClass.hInstance = static_cast<HINSTANCE>(instance);
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  for (const WindowClass& each : kWindowClasses) {
    windowClass.lpfnWndProc = each.procedure != nullptr ? each.procedure : DefWindowProcA;
    windowClass.lpszClassName = each.name;
    RegisterClassA(&windowClass);
  }
}

void HuxUnregisterWindowClasses(void* instance) {
  for (const WindowClass& each : kWindowClasses) UnregisterClassA(each.name, static_cast<HINSTANCE>(instance));
}

HuxMSWindowsApp::HuxMSWindowsApp(void* instance) {
  // The platform's facts as read (or as a test put them in place).
  HuxPlatformState state = HuxGetPlatformState();
  state.instance = instance;
  controls3D = HuxStartControls3D(state, kLibraryCalls);
  HuxSetPlatformState(state);
  HuxRegisterWindowClasses(instance);
  // The system's common controls, which the framework's controls use,
  // once for the whole run.
  InitCommonControls();
}

HuxMSWindowsApp::~HuxMSWindowsApp() {
  const HuxPlatformState& state = HuxGetPlatformState();
  HuxUnregisterWindowClasses(state.instance);
  HuxStopControls3D(state, controls3D, kLibraryCalls);
  controls3D = HuxControls3D();
  HuxPlatformState after = state;
  after.library3D = nullptr;
  after.library3DEntry3 = nullptr;
  if (after.LibraryInUse()) after.controls3D = 0;
  HuxSetPlatformState(after);
}
