// Headless stand-in: no screen, but metrics of a typical 96-dpi display so
// that coordinate conversion works. Tests may set other values (never zero).
#include "platform/HuxDisplay.hpp"

int32_t HuxDisplay::cellWidth = 8;
int32_t HuxDisplay::cellHeight = 24;
int32_t HuxDisplay::pixelsPerInchX = 96;
int32_t HuxDisplay::pixelsPerInchY = 96;
int32_t HuxDisplay::miniNumeratorX = 1;
int32_t HuxDisplay::miniDenominatorX = 10;
int32_t HuxDisplay::miniNumeratorY = 1;
int32_t HuxDisplay::miniDenominatorY = 10;

HuxDisplay* globalDisplay = nullptr;
