// Where objects lie on the screen, for programs that tell a test where to
// point or click (a test log): screen pixels, the right and bottom edges
// exclusive. Nothing here changes what is shown.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"  // HuxNativeHandle

class HuxMenuItem;
class HuxWindow;
class HuxWindowObject;

struct HuxScreenBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// An object with a native window of its own: that window's outer
// rectangle (a top-level window's frame); one drawn in its parent's native
// window: its region there. False while the object has no native window.
bool HuxScreenBoxOf(HuxWindowObject& object, HuxScreenBox& box);

// Told when a pull-down menu of a window has opened on the screen: the
// window and the item whose menu it is (HuxOpenMenuEntryBox then places its
// entries). A program that logs places sets it; while it is null nobody is
// told.
using HuxMenuShownHook = void (*)(HuxWindow& window, HuxMenuItem& item);
extern HuxMenuShownHook huxMenuShown;
// The system opened the menu of that handle in the window's menu bar (at
// any depth): tells the hook once the menu is on the screen. False while it
// is not there yet, so that the caller asks again later.
bool HuxTellMenuShown(HuxWindow& window, HuxNativeHandle menuHandle);

// The object's region in pixels, right and bottom exclusive, inside the
// native window it is drawn in.
HuxScreenBox HuxRegionBox(HuxWindowObject& object);

// Native half: framework/platform/HuxScreenPlaces.cpp; headless
// framework/platform/headless/HuxScreenPlaces.cpp, where every client area
// lies at the screen's origin and a window is where its region says.
// The outer rectangle of the object's own native window.
bool HuxOwnWindowBox(HuxWindowObject& object, HuxScreenBox& box);
// The entry at the position (from 0) of the window's menu bar; false when
// the bar is not shown or has no such entry (always headless).
bool HuxMenuEntryBox(HuxWindow& window, int32_t position, HuxScreenBox& box);
// The entry at the position (from 0) of the item's menu while that menu is
// open on the screen; false otherwise (always headless).
bool HuxOpenMenuEntryBox(HuxMenuItem& item, int32_t position, HuxScreenBox& box);
// Draws at once whatever of the window and the native windows inside it
// waits to be drawn, so that it has been painted when this returns.
void HuxPaintNow(HuxWindowObject& window);
