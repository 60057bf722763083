// The headless native half of the table record: no edit control to pass a
// press or a key on to.
#include "objects/HuxTableRecord.hpp"

void HuxTableRecord::PassPressOn(const HuxEventStruct&) {}
void HuxTableRecord::PassKeyTo(HuxWindowObject&, const HuxEventStruct&) {}
