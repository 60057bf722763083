// The settings of every designed object whose framework class is a window:
// the window table (merged after the common table), its handler, which
// such classes route the IDs 230 to 249 to, and the one placement of a
// window decoration among the window's support objects, which serves both
// a decoration dropped into a designed window and one switched on here.
//
// The decorations stand in this order: border, maximize button, minimize
// button, system button, title.
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"

class HuxWindow;
class HuxWindowObject;
struct HuxEventStruct;

// The window rows, ended by kEndOfTable.
extern const PropertyDescriptor windowTable[];

// One property event for the window; IDs and events no row names change
// nothing.
void HandleWindowProperty(HuxWindow& window, HuxEventStruct& event);

// Whether the class identifier is one of the five decorations: border 1,
// maximize button 7, minimize button 8, system button 1006, title 17.
bool IsDecoration(int16_t classID);

// Adds the decoration to the window's support objects at its place: right
// after the nearest earlier kind the window has, else before its first
// support object. False, with nothing changed and the object still the
// caller's, when it is no decoration, the window has one of its kind
// already, or the window does not take it.
bool PlaceDecoration(HuxWindow& window, HuxWindowObject* decoration);

// The decoration at its place (PlaceDecoration); the window takes it, or it
// is deleted when the window has one of its kind already. Any other object
// is left as it is.
void InsertSupportObject(HuxWindow& window, HuxWindowObject* object);
