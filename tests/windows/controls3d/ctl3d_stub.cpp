// A stand-in for the 3-D control library, for tests only: each entry point
// appends its ordinal to the file VORN_CTL3D_LOG names, so the calls can be
// read after the library is freed. Ordinal 5 turns 3-D drawing on.
#include <cstdio>
#include <cstdlib>

#include "platform/HuxWindows.hpp"

namespace {
void Record(int ordinal) {
  const char* path = std::getenv("VORN_CTL3D_LOG");
  if (path == nullptr) return;
  if (FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "%d\n", ordinal);
    std::fclose(log);
  }
}
}  // namespace

extern "C" {
BOOL WINAPI StubRegister(HINSTANCE) { return Record(12), TRUE; }
BOOL WINAPI StubEnabled() { return Record(5), TRUE; }
BOOL WINAPI StubAutoSubclass(HINSTANCE) { return Record(16), TRUE; }
BOOL WINAPI StubUnregister(HINSTANCE) { return Record(13), TRUE; }
BOOL WINAPI StubSubclassWindow(HWND) { return Record(3), TRUE; }
}
