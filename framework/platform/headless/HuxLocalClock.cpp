// Headless stand-in: the POSIX local time, or the time a test fixed.
#include "foundation/HuxLocalClock.hpp"

#include <time.h>

#include "platform/headless/HuxHeadless.hpp"

bool ReadLocalTime(HuxLocalTimeStruct& now) {
  if (HuxHeadless::state.fixedLocalTime != nullptr) {
    now = *HuxHeadless::state.fixedLocalTime;
    return true;
  }
  now = HuxLocalTimeStruct{};
  timespec clock;
  tm local;
  if (clock_gettime(CLOCK_REALTIME, &clock) != 0 || localtime_r(&clock.tv_sec, &local) == nullptr)
    return false;
  now.year = local.tm_year + 1900;
  now.month = local.tm_mon + 1;
  now.day = local.tm_mday;
  now.hour = local.tm_hour;
  now.minute = local.tm_min;
  // A leap second reads as the last second of its minute.
  now.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  now.hundredths = static_cast<int32_t>(clock.tv_nsec / 10000000);
  return true;
}
