/*
 * Copies the system's local time into the caller's record, cutting milliseconds down to hundredths
 * (987 becomes 98).
 */
#include "foundation/HuxLocalClock.hpp"

#include "platform/HuxWindows.hpp"

bool ReadLocalTime(HuxLocalTimeStruct& now) {
  SYSTEMTIME time;
  GetLocalTime(&time);
  now.year = time.wYear;
  now.month = time.wMonth;
  now.day = time.wDay;
  now.hour = time.wHour;
  now.minute = time.wMinute;
  now.second = time.wSecond;
  now.hundredths = time.wMilliseconds / 10;
  return true;
}
