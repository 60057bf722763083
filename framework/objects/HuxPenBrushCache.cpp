/*
 * Defines the shared cache with its capacity, create function and delete function.
 */
#include "objects/HuxPenBrushCache.hpp"

HuxCache penBrushCache(32, CreatePenOrBrush, DeleteGDIObject);
