// The headless native half of the scroll bar: there is no native bar, so
// its values stay where they are.
#include "objects/HuxScrollBar.hpp"

int32_t HuxScrollBar::ReadNativePosition() { return 0; }
int32_t HuxScrollBar::UpdateNativeScroll() { return 0; }
