// The two registration tables behind the formatted output and input engines.
// Rows stay in registration order; a lookup takes the first row with the
// letter, so a letter registered twice keeps its first handler.
#pragma once

#include <cstdint>

#include "foundation/HuxFormatEngine.hpp"

constexpr int32_t HUX_CONVERSION_TABLE_ROOM = 40;

struct HuxOutputConversionStruct {
  char letter;
  HuxOutputHandler handler;
};

struct HuxInputConversionStruct {
  char letter;
  HuxInputHandler handler;
};

struct HuxOutputConversionTable {
  HuxOutputConversionStruct rows[HUX_CONVERSION_TABLE_ROOM];
  int32_t count;
};

struct HuxInputConversionTable {
  HuxInputConversionStruct rows[HUX_CONVERSION_TABLE_ROOM];
  int32_t count;
};

extern HuxOutputConversionTable outputConversionTable;
extern HuxInputConversionTable inputConversionTable;

// The handler of the first row with the letter; null when there is none.
HuxOutputHandler FindOutputConversion(char letter);
HuxInputHandler FindInputConversion(char letter);
