#include "platform/HuxPenBrushCache.hpp"

HuxCache penBrushCache(32, CreatePenOrBrush, DeleteGDIObject);
