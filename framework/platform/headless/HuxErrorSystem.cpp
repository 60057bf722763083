// Headless stand-in: the beep is counted and the report recorded; the answer
// is the one a test scripted.
#include "foundation/HuxErrorSystem.hpp"

#include "foundation/HuxPlatformServices.hpp"
#include "platform/headless/HuxHeadless.hpp"

int32_t HuxErrorSystem::ReportMessage(HuxWindowManager*, const char* title, uint16_t buttons, const char* text) {
  SoundBeep();
  return HuxHeadlessReportMessage(title, buttons, text);
}
