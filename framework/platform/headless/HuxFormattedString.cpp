// The headless native half of the formatted field: no control to edit.
#include "objects/HuxFormattedString.hpp"

int32_t HuxFormattedString::HandleOSEvent(HuxEventStruct& event) { return HuxString::HandleOSEvent(event); }
std::unique_ptr<HuxMaskEditModel> HuxFormattedString::MakeEditModel() { return nullptr; }
