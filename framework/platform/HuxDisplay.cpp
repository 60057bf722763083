// Metrics before a display exists; the display constructor sets them from the
// screen. Conversions guard against the zero values.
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
