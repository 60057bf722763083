#include "editors/DesignerCommonProperties.hpp"

#include "core/sheet/PropertyRows.hpp"

const PropertyDescriptor commonTable[] = {kEndOfTable};

void HandleCommonProperty(HuxWindowObject&, HuxEventStruct&) {}

std::string EscapeNewlines(const char* text) { return text != nullptr ? text : ""; }

std::string UnescapeNewlines(const char* text) { return text != nullptr ? text : ""; }
