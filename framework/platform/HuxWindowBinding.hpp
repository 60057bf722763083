// How a native window of the framework is bound to its window object
// (Windows only): the object's address in GWL_USERDATA and ObjectWindowProc
// as the window's procedure. Default processing always goes to the class's
// own procedure, which is not stored anywhere else.
#pragma once

#include "foundation/HuxEvent.hpp"
#include "platform/HuxWindows.hpp"

class HuxWindowObject;

// The window procedure of every framework native window
// (framework/platform/HuxWindowObject.cpp).
LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The procedure of the window's class.
WNDPROC HuxClassProcedure(HWND window);
LRESULT HuxCallClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The message of an event to its window's class procedure; the answer.
int32_t HuxCallClassProcedure(const HuxNativeMessage& message);
// Nothing of the framework reaches the window afterwards: no object, and
// its own class's procedure.
void HuxUnbindWindow(HWND window);
// The object of a window bound to one; null for any other window, whatever
// its user data holds.
HuxWindowObject* HuxObjectOfWindow(HWND window);
