// Headless stand-in: the devices' system calls are recorded
// (HuxHeadless.hpp); a system cursor is a fake handle made from its number.
#include "objects/HuxDeviceServices.hpp"

#include <chrono>
#include <cstdint>

#include "platform/headless/HuxHeadless.hpp"

namespace {
// Writes what the pointer, caret and timer calls ask for into the deviceCalls record, where the
// later ones read it back; only the tick count comes from a real clock. The record is looked up on
// each call, so a replaced state takes effect at once.
HuxHeadlessDeviceCalls& Calls() { return HuxHeadless::state.deviceCalls; }
}  // namespace

int32_t HuxShowPointer(bool show) { return Calls().pointerCount += show ? 1 : -1; }

void HuxShowCaret(bool show) {
  if (show)
    ++Calls().caretShows;
  else
    ++Calls().caretHides;
}

void HuxMovePointer(int32_t x, int32_t y) {
  Calls().pointerX = x;
  Calls().pointerY = y;
}

void HuxSetPointer(HuxNativeHandle cursor) {
  Calls().pointer = cursor;
  ++Calls().pointerSets;
}

HuxNativeHandle HuxLoadSystemPointer(int32_t identifier) {
  return reinterpret_cast<HuxNativeHandle>(static_cast<uintptr_t>(identifier));
}

uint32_t HuxGetCaretBlinkTime() { return Calls().caretBlinkTime; }

void HuxSetCaretBlinkTime(uint32_t milliseconds) { Calls().caretBlinkTime = milliseconds; }

uint32_t HuxTickCount() {
  using namespace std::chrono;
  // The cast keeps the low 32 bits, so the count wraps after about 49.7 days; unsigned differences
  // stay right across one wrap.
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t HuxStartTimer(uint32_t milliseconds) {
  Calls().timerDelay = milliseconds;
  // Counting before answering makes the first identifier of a fresh record 1, not 0.
  return ++Calls().timersStarted;
}

void HuxStopTimer(uint32_t) { ++Calls().timersStopped; }
