// The property tables whose rows have help topics in the designer's
// resource file: one topic per attribute key (the key is the row's help
// context), titled by the label of the first row that has the key.
#pragma once

#include "core/sheet/PropertyTypes.hpp"

// Null-ended.
extern const PropertyDescriptor* const helpTopicTables[];
