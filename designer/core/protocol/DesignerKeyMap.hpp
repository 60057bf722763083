// The keys every designed object and container search before their class's
// own map: Delete deletes the selection, the arrows move it and, with Shift,
// size it (key-down only, exact modifiers). Ends with the row 9999.
#pragma once

#include "objects/HuxWindowObject.hpp"

extern const HuxEventMapStruct designerKeyMap[];
