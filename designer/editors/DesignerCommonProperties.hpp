// The settings every designed window object shows on the property sheet:
// the common table (the rows each class's list starts with) and its
// handler, which every class routes the IDs 500 to 569 to (558 and 562, the
// user function and user object, are the skeleton's own).
#pragma once

#include <string>

#include "core/sheet/PropertyTypes.hpp"

class HuxWindowObject;
struct HuxEventStruct;

// The common rows, ended by kEndOfTable.
extern const PropertyDescriptor commonTable[];

// One property event (its payload points to the PropertyRequest) for the
// object; IDs and events no row names change nothing.
void HandleCommonProperty(HuxWindowObject& object, HuxEventStruct& event);

// A tip as one line: each line feed written as a backslash and "n"; and
// back.
std::string EscapeNewlines(const char* text);
std::string UnescapeNewlines(const char* text);
