// Real input for the tests under Wine, as a person's: the pointer moved on
// the screen, its left button and keys pressed (SendInput).
#pragma once

#include <string>

#include "platform/HuxWindows.hpp"

namespace realinput {

inline void MovePointer(int x, int y) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = (x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN);
  input.mi.dy = (y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(input));
}

inline void PressLeftButton(bool down) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof(input));
}

inline void PressKey(WORD key, bool down) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof(input));
}

// Runs a program of the X side found in /usr/bin (xdotool, ImageMagick's
// import), which Wine starts like any other, with its arguments, and waits
// up to 10 s for it to end when asked. False when it could not be started.
inline bool RunOnTheXServer(const std::string& commandLine, bool wait = true) {
  std::string command = "Z:\\usr\\bin\\" + commandLine;
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (wait) WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// Wine takes the modifier keys' state from the X server with every pointer
// move, so a modifier (xdotool's name: "ctrl", "shift") is held there.
inline bool HoldOnTheXServer(const char* modifier, bool down) {
  return RunOnTheXServer(std::string("xdotool ") + (down ? "keydown " : "keyup ") + modifier);
}

}  // namespace realinput
