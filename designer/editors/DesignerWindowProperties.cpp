#include "editors/DesignerWindowProperties.hpp"

#include "core/sheet/PropertyRows.hpp"

const PropertyDescriptor windowTable[] = {kEndOfTable};

void HandleWindowProperty(HuxWindow&, HuxEventStruct&) {}

void InsertSupportObject(HuxWindow&, HuxWindowObject*) {}
