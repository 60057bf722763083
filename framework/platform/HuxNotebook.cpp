// The Windows half of the notebook: a child window of the framework's class
// that the notebook draws itself (HuxNotebookDraw.cpp), the page keys the
// window's handling leaves, and presses on the tabs. Only the current page
// has native windows (HuxNotebook.cpp).
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxInputConversion.hpp"
#include "objects/HuxNotebook.hpp"
#include "platform/HuxWindows.hpp"

namespace {
constexpr int32_t kNotTaken = -2;

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

bool Held(uint32_t key) { return (HuxInputKeyStates(false).KeyState(key) & HUX_KEY_HELD) != 0; }

// A press's point in the notebook's window, its own pixels.
POINT PointOf(const HuxNativeMessage& message) {
  return {static_cast<int16_t>(message.lParam & 0xFFFF),
          static_cast<int16_t>((static_cast<uint32_t>(message.lParam) >> 16) & 0xFFFF)};
}

}  // namespace

// The page the key selects, when there is one, becomes current.
bool HuxNotebook::SelectPageForKey(uint32_t key, bool control) {
  const int32_t page = PageForKey(key, control, Held(VK_SHIFT));
  if (page < 0) return false;
  SelectPage(page);
  return true;
}

HuxNativeHandle HuxNotebook::CreateOSWindow() {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (visible) style |= WS_VISIBLE;
  if (IsDisabled(this, 1) && !editMode) style |= WS_DISABLED;
  osHandle = CreateOSHandle(nullptr, style, nullptr, nullptr, WS_EX_NOPARENTNOTIFY, nullptr, nullptr);
  return osHandle;
}

int32_t HuxNotebook::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  if (editMode && IsMouseMessage(message.message)) {
    // The designer's notebook: the pointer on a tab or a shown button still
    // works as it does outside edit mode before the designer sees it.
    const POINT point = PointOf(message);
    const bool onRow = tabRow.TabAt(point.x, point.y, HuxNotebookTabRow::Buttons()) >= 0 ||
                       (tabButtons.shown && (tabButtons.back.Holds(point.x, point.y) || tabButtons.forward.Holds(point.x, point.y)));
    if (onRow) {
      editMode = 0;
      HandleOSEvent(event);
      editMode = 1;
    }
    return HuxWindowObject::HandleEvent(event);
  }
  switch (message.message) {
    case WM_KEYDOWN: {
      // Ctrl+Tab comes first: left to the window, it would move the focus
      // inside the page and never come back to the notebook.
      const bool control = Held(VK_CONTROL);
      if (message.wParam == VK_TAB && control && SelectPageForKey(message.wParam, control)) return 0;
      const int32_t answer = HuxWindow::HandleOSEvent(event);
      if (answer != kNotTaken || !SelectPageForKey(message.wParam, control)) return answer;
      return 0;
    }
    case WM_LBUTTONDOWN: {
      const int32_t answer = HuxWindow::HandleOSEvent(event);
      const POINT point = PointOf(message);
      const int32_t tab = tabRow.TabAt(point.x, point.y, tabButtons);
      if (tab >= tabRow.firstShown) SelectPage(tab);
      return answer;
    }
    case WM_PAINT:
    case WM_ERASEBKGND:
      return HuxWindowObject::HandleOSEvent(event);
    default:
      return HuxWindow::HandleOSEvent(event);
  }
}
