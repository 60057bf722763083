// The headless native half of the tree list: no messages to treat, so the
// window's handling answers.
#include "objects/HuxTreeList.hpp"

int32_t HuxTreeList::HandleOSEvent(HuxEventStruct& event) { return HuxWindow::HandleOSEvent(event); }
