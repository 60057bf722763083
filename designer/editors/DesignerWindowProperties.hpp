// The settings of every designed object whose framework class is a window:
// the window table (merged after the common table), its handler, which
// such classes route the IDs 230 to 249 to, and the placing of a window
// decoration among the window's support objects.
#pragma once

#include "core/sheet/PropertyTypes.hpp"

class HuxWindow;
class HuxWindowObject;
struct HuxEventStruct;

// The window rows, ended by kEndOfTable.
extern const PropertyDescriptor windowTable[];

// One property event for the window; IDs and events no row names change
// nothing.
void HandleWindowProperty(HuxWindow& window, HuxEventStruct& event);

// The decoration (border, maximize, minimize or system button, title) at
// its place among the window's support objects; the window takes it, or it
// is deleted when the window has one of its kind already. Any other object
// is left as it is.
void InsertSupportObject(HuxWindow& window, HuxWindowObject* object);
