// The one lookup of designed objects open for editing by their full
// storage path. Stand-in until the browser lands: nothing is found.
#include "core/app/DesignerControl.hpp"

HuxWindowObject* DesignerControl::FindOpenObject(const char*) { return nullptr; }
