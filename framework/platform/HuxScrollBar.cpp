// The native half of the scroll bar. The bar has no native control of its
// own kind yet: it keeps the window's native window, and its values stay in
// its scroll data.
#include "objects/HuxScrollBar.hpp"

int32_t HuxScrollBar::ReadNativePosition() { return 0; }
int32_t HuxScrollBar::UpdateNativeScroll() { return 0; }
