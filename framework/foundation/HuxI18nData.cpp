#include "foundation/HuxI18nData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

// The level names the family; the record adds nothing.
HUX_DEFINE_PERSISTENT_BASE(HuxI18nData, HuxData, 3120, "HuxI18nData", 0)
