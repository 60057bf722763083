// The descriptor tables of the designer's own data objects: the
// application data (page "Application"), a help context (page "Help") and
// an image (page "Image"). Each data class builds its list from its one
// table and merges nothing.
#pragma once

#include "core/sheet/PropertyTypes.hpp"

// Each ended by kEndOfTable.
extern const PropertyDescriptor applicationDataTable[];
extern const PropertyDescriptor helpDataTable[];
extern const PropertyDescriptor imageDataTable[];
