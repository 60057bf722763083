// A combo box drawn by the framework, as the closed box shows: its border,
// the arrow button at the right (a raised 3-D edge round a light grey face
// with a black down arrow at its centre), the box's background and, for a
// redisplay, its text at the top left. The combo box's Windows half draws
// through it.
#pragma once

#include <cstdint>

class HuxComboBox;

// Answers the code.
int32_t HuxDrawComboBox(HuxComboBox& combo, int32_t code);
