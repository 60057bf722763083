// What the headless stand-in records in place of sounds and message boxes,
// so that tests can read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/HuxLocalClock.hpp"

struct HuxHeadlessReport {
  std::string title;
  int32_t buttons;
  std::string text;
};

namespace HuxHeadless {
extern int beepCount;
extern std::vector<HuxHeadlessReport> reports;
// The dialog result a recorded report answers (S_DLG_OK unless a test sets it).
extern int32_t reportAnswer;
// When set, the local clock answers this time instead of the system's.
extern const HuxLocalTimeStruct* fixedLocalTime;
}  // namespace HuxHeadless

// Records a message report and answers HuxHeadless::reportAnswer.
int32_t HuxHeadlessReportMessage(const char* title, int32_t buttons, const char* text);
