// The image operations belong to the display device, which fills them in;
// until it exists no display is made, and nothing calls them.
#include "platform/HuxDisplay.hpp"

int32_t HuxDisplay::ConvertBitmapToOS(HuxBitmapStruct&) { return 0; }
int32_t HuxDisplay::DestroyOSBitmap(HuxBitmapStruct&) { return 0; }
int32_t HuxDisplay::DestroyBitmapArray(HuxBitmapStruct&) { return 0; }
int32_t HuxDisplay::ConvertIconToOS(HuxIconStruct&) { return 0; }
int32_t HuxDisplay::DestroyOSIcon(HuxIconStruct&) { return 0; }
int32_t HuxDisplay::DestroyIconArray(HuxIconStruct&) { return 0; }
int32_t HuxDisplay::ConvertMouseToOS(HuxMouseStruct&) { return 0; }
int32_t HuxDisplay::DestroyOSMouse(HuxMouseStruct&) { return 0; }
int32_t HuxDisplay::DestroyMouseArray(HuxMouseStruct&) { return 0; }
