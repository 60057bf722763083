// The internationalisation layer's global services, null until that layer
// makes them: the persistence over the internationalisation file and the
// storage it reads.
#pragma once

class HuxDataPersistence;
class HuxStorage;

extern HuxDataPersistence* i18nPersistence;
extern HuxStorage* i18nStorage;
