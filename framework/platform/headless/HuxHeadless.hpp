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

// What the headless display's image operations did. Each conversion makes
// fake native handles (never null, never dereferenced) and counts them;
// each destroy counts and clears.
struct HuxHeadlessImageCounts {
  int bitmapsMade = 0;
  int masksMade = 0;
  int iconsMade = 0;
  int cursorsMade = 0;
  int bitmapsDestroyed = 0;
  int masksDestroyed = 0;
  int iconsDestroyed = 0;
  int cursorsDestroyed = 0;
  int arraysFreed = 0;
  // Destroys of handles the display never made or had destroyed already.
  int strayDestroys = 0;
};

namespace HuxHeadless {
extern HuxHeadlessImageCounts imageCounts;
// Handles made and not yet destroyed.
int LiveImageHandles();
}  // namespace HuxHeadless
