// The headless build runs on POSIX, which writes directory names with "/".
#include "foundation/HuxTextConversion.hpp"

const char* LocalDirectorySeparator() { return "/"; }
