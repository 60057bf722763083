// The window decorations a designed window holds among its support
// objects, always in this order: border, maximize button, minimize button,
// system button, title. The one placement rule serves the containment of a
// designed window (a decoration dropped into it) and its window properties
// (a decoration switched on).
#pragma once

#include <cstdint>

class HuxWindow;
class HuxWindowObject;

// Whether the class identifier is one of the five decorations: border 1,
// maximize button 7, minimize button 8, system button 1006, title 17.
bool IsDecoration(int16_t classID);

// Adds the decoration to the window's support objects at its place: right
// after the nearest earlier kind the window has, else before its first
// support object. False, with nothing changed and the object still the
// caller's, when it is no decoration, the window has one of its kind
// already, or the window does not take it.
bool PlaceDecoration(HuxWindow& window, HuxWindowObject* decoration);
