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

// Starts a program of the X side (xdotool, ImageMagick, the shell; the
// command names it under /usr/bin), which Wine starts like any other, and
// waits up to the milliseconds on its handle (0: not at all); what it did is
// surest seen by its effects. False when it could not be started.
inline bool StartOnXSide(const std::string& command, DWORD milliseconds = 0) {
  std::string line = "Z:\\usr\\bin\\" + command;
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (milliseconds != 0) WaitForSingleObject(process.hProcess, milliseconds);
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  return true;
}

// Wine takes the modifier keys' state from the X server with every pointer
// move, so a modifier (xdotool's name: "ctrl", "shift") is held there, with
// xdotool. False when xdotool could not be started.
inline bool HoldOnTheXServer(const char* modifier, bool down) {
  return StartOnXSide(std::string("xdotool ") + (down ? "keydown " : "keyup ") + modifier, 10000);
}

}  // namespace realinput
