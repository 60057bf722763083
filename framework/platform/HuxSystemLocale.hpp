// The Windows sources of the system's regional settings. ReadSystemLocale
// takes the user locale on Windows NT and WIN.INI [Intl] elsewhere; both
// readers are open here so that each can be used on any system.
#pragma once

#include <cstdint>

#include "foundation/HuxLocaleStruct.hpp"

// The user's default locale through GetLocaleInfoA.
void ReadUserLocale(HuxLocaleStruct& record);
// The WIN.INI section [Intl]; a missing key leaves its field as it is.
void ReadProfileLocale(HuxLocaleStruct& record);
// True on the Windows NT line.
bool IsWindowsNT();

// The OEM code page in decimal, in a static buffer; the flag, when given,
// is set to 1.
const char* GetOEMCodePageName(uint8_t* flag);
