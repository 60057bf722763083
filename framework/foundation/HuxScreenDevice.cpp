// The class-wide metrics as they are before a display exists. InUse is
// defined with the global display (objects/HuxDisplay.cpp).
#include "foundation/HuxScreenDevice.hpp"

int32_t HuxScreenDevice::cellWidth = 0;
int32_t HuxScreenDevice::cellHeight = 0;
int32_t HuxScreenDevice::pixelsPerInchX = 0;
int32_t HuxScreenDevice::pixelsPerInchY = 0;
int32_t HuxScreenDevice::miniNumeratorX = 1;
int32_t HuxScreenDevice::miniDenominatorX = 1;
int32_t HuxScreenDevice::miniNumeratorY = 10;
int32_t HuxScreenDevice::miniDenominatorY = 10;
