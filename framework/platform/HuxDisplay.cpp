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

// The image operations belong to the display device, which fills them in;
// until it exists no display is made, and nothing calls them.
HuxDisplay::~HuxDisplay() = default;
int32_t HuxDisplay::ConvertBitmapToOS(HuxBitmapStruct&) { return 0; }
int32_t HuxDisplay::DestroyOSBitmap(HuxBitmapStruct&) { return 0; }
int32_t HuxDisplay::DestroyBitmapArray(HuxBitmapStruct&) { return 0; }
int32_t HuxDisplay::ConvertIconToOS(HuxIconStruct&) { return 0; }
int32_t HuxDisplay::DestroyOSIcon(HuxIconStruct&) { return 0; }
int32_t HuxDisplay::DestroyIconArray(HuxIconStruct&) { return 0; }
int32_t HuxDisplay::ConvertMouseToOS(HuxMouseStruct&) { return 0; }
int32_t HuxDisplay::DestroyOSMouse(HuxMouseStruct&) { return 0; }
int32_t HuxDisplay::DestroyMouseArray(HuxMouseStruct&) { return 0; }
