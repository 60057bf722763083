// Windows writes directory names with "\".
#include "foundation/HuxTextConversion.hpp"

const char* LocalDirectorySeparator() { return "\\"; }
