// Texts read from a data file that are later used as printf-style formats
// must consume the arguments their caller passes exactly as the built-in text
// does; otherwise a translated message could read the wrong argument type or
// write through %n.
#pragma once

// True when the candidate holds the same conversions as the reference, in the
// same order and spelled the same (flags, width, precision, length and
// conversion letter), and neither holds %n. "%%" is plain text. A null text
// counts as the empty one.
bool SameFormatConversions(const char* candidate, const char* reference);
