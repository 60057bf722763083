#include "core/sheet/HuxPropertyTable.hpp"

HuxPropertyTable::HuxPropertyTable() : HuxWindow(0, 0, 0, 0) {}

void HuxPropertyTable::SetEnabled(uint8_t flag) { enabled = flag != 0 ? 1 : 0; }

void HuxPropertyTable::FetchValue(int16_t, int32_t) {}

// A page holds no rows yet: there is no editor to make anew.
void HuxPropertyTable::SetEditorType(int16_t, int16_t) {}
