// The system's colours as the system reports them.
#include "objects/HuxSystemColors.hpp"

#include "platform/HuxWindows.hpp"

// HuxGetSystemColor passes its index to Windows unchanged, so the build must stop if one of these
// numbers differs from the system's.
static_assert(HUX_SYSTEM_WINDOW_TEXT == COLOR_WINDOWTEXT && HUX_SYSTEM_APP_WORKSPACE == COLOR_APPWORKSPACE && HUX_SYSTEM_BUTTON_FACE == COLOR_BTNFACE &&
                  HUX_SYSTEM_BUTTON_SHADOW == COLOR_BTNSHADOW && HUX_SYSTEM_BUTTON_HIGHLIGHT == COLOR_BTNHIGHLIGHT &&
                  HUX_SYSTEM_3D_DARK_SHADOW == COLOR_3DDKSHADOW && HUX_SYSTEM_3D_LIGHT == COLOR_3DLIGHT,
              "the system's colour numbers");

// The result is a COLORREF, with red in the lowest byte.
uint32_t HuxGetSystemColor(int32_t index) { return GetSysColor(index); }
