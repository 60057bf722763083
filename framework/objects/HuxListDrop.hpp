// A drop on one of the framework's list windows (HuxVtList, HuxHzList,
// HuxComboBox), the same for the three. S_DROP_DEFAULT becomes a move or a
// copy by what the drag object allows. A dragged list's selected items are
// copied (their duplicates added) or moved (taken out of the source and
// added), in their order; any other object's text becomes a new string
// item, and a move leaves the source's text empty. An object that hides
// its text (a password field) gives none: its drop is refused like an
// empty text's.
#pragma once

#include <cstdint>

#include "foundation/HuxEvent.hpp"

class HuxWindow;

// The answer is the (possibly rewritten) code; -1 for a drop that cannot
// be taken (a disabled list, no text). Without accept drop, and for the
// list dropped on itself, nothing happens: a list box answers -1, a combo
// box (codeWhenRefused) the code. The drag object is the window manager's
// (HuxPointerObjects.hpp); the items of a dragged combo box are those of
// its embedded list.
int32_t HuxDropOnList(HuxWindow& target, HuxEventStruct& event, bool codeWhenRefused);
