// The platform's local date and time, for "now".
#pragma once

#include <cstdint>

struct HuxLocalTimeStruct {
  int32_t year;   // such as 2024
  int32_t month;  // 1 to 12
  int32_t day;    // 1 to 31
  int32_t hour;   // 0 to 23
  int32_t minute;
  int32_t second;
  int32_t hundredths;  // 0 to 99
};

// False, with every field 0, when the platform cannot tell the time.
bool ReadLocalTime(HuxLocalTimeStruct& now);
