// The Windows half of the tree list: its rows are drawn by the framework in
// the list's own window, so painting and the focus go to the window
// object's message handling; in edit mode the designer has the mouse.
#include "objects/HuxTreeList.hpp"

#include "platform/HuxWindows.hpp"

int32_t HuxTreeList::HandleOSEvent(HuxEventStruct& event) {
  const UINT message = event.message.message;
  if (editMode && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) return HuxWindowObject::HandleEvent(event);
  if (message == WM_SETFOCUS || message == WM_PAINT || message == WM_ERASEBKGND)
    return HuxWindowObject::HandleOSEvent(event);
  return HuxWindow::HandleOSEvent(event);
}
