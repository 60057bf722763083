// Input for a window that runs modally while the test's thread is inside
// its loop: steps run one after another on a timer of that thread, and real
// keys come from the X side (xdotool).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"

namespace modalscript {

// The steps run one after another on the test thread's timer while the
// window runs; each answers true once it is done. A run that has not ended
// in its time is ended by a quit, so the test fails instead of waiting for
// ever.
class Script {
 public:
  explicit Script(std::vector<std::function<bool()>> steps) : steps(std::move(steps)), start(GetTickCount()) {
    running = this;
    timer = SetTimer(nullptr, 0, 50, Tick);
  }
  ~Script() {
    KillTimer(nullptr, timer);
    running = nullptr;
    // A quit that ended a run comes back for the loop outside: none here.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) DispatchMessageA(&message);
    }
  }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  bool Finished() const { return next == steps.size(); }
  bool TimedOut() const { return timedOut; }

 private:
  static VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    Script* script = running;
    if (script == nullptr || script->timedOut) return;
    if (GetTickCount() - script->start > 30000) {
      script->timedOut = true;
      PostQuitMessage(0);
      return;
    }
    if (!script->Finished() && script->steps[script->next]()) ++script->next;
  }
  static inline Script* running = nullptr;
  std::vector<std::function<bool()>> steps;
  size_t next = 0;
  bool timedOut = false;
  DWORD start;
  UINT_PTR timer = 0;
};

// A real key (xdotool's name: "Return", "Escape", "shift+Tab") to the frame:
// the X side gives the window of the frame's title the keyboard first, as
// the key would otherwise go where the pointer happens to be. A step once
// given, whether it could be or not (a step that failed is not retried).
inline bool KeyTo(HWND frame, const std::string& key) {
  char title[64] = "";
  GetWindowTextA(frame, title, sizeof title);
  EXPECT_TRUE(realinput::StartOnXSide(std::string("xdotool search --name \"^") + title + "$\" windowfocus --sync key " +
                                      key));
  return true;
}

}  // namespace modalscript
