// What the date-time value takes from the current locale: the calendar's
// cut-over and the default formats.
#pragma once

#include <cstddef>

#include "foundation/HuxLocaleStruct.hpp"

// The current locale's record, or the built-in "US" one while there is none.
const HuxLocaleStruct& DateTimeLocale();
// The same after making the current locale when there is none yet, as the
// formatter and the parser do.
const HuxLocaleStruct& DateTimeLocaleForText();
// One of the locale's owned texts; the empty text when it is missing.
const char* DateTimeLocaleText(const HuxLocaleStruct& record, size_t text);
