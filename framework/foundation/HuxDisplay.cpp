// What the display is on every platform: the class-wide metrics as they are
// before a display exists (the display's constructor sets them from the
// screen; conversions guard against the zero values) and the global display.
#include "platform/HuxDisplay.hpp"

int32_t HuxDisplay::cellWidth = 0;
int32_t HuxDisplay::cellHeight = 0;
int32_t HuxDisplay::pixelsPerInchX = 0;
int32_t HuxDisplay::pixelsPerInchY = 0;
int32_t HuxDisplay::miniNumeratorX = 1;
int32_t HuxDisplay::miniDenominatorX = 1;
int32_t HuxDisplay::miniNumeratorY = 10;
int32_t HuxDisplay::miniDenominatorY = 10;

HuxDisplay* globalDisplay = nullptr;

HuxDisplay::~HuxDisplay() = default;
