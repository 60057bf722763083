/*
 * Holds the shared pointer to the help system, initially null.
 */
#include "objects/HuxHelpStub.hpp"

HuxHelpStub* globalHelpSystem = nullptr;
