/*
 * Defines the internationalisation layer's two service pointers, both null at the start.
 */
#include "foundation/HuxI18nGlobals.hpp"

HuxDataPersistence* i18nPersistence = nullptr;
HuxStorage* i18nStorage = nullptr;
