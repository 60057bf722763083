// Headless stand-in: there are no regional settings, so the record keeps the
// built-in "US" values it was given.
#include "foundation/HuxLocaleStruct.hpp"

bool HuxLocaleStruct::ReadSystemLocale(HuxLocaleStruct&) { return true; }
