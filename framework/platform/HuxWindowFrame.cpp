// The frame round a window: its window procedure and the dispatcher that the
// frames of dialogs and MDI windows share. The frame keeps the window's
// region in step with its place, lays out the support objects and the client
// window inside it, and leaves closing to the window manager.
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxFrameCommands.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindowProcedures.hpp"

namespace {
HuxEventStruct MessageEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HuxNativeMessage native = {window, message, wParam, static_cast<int32_t>(lParam), 0, 0, 0};
  return HuxEventStruct(1, &native);
}

void QueueClose(HuxWindow& window) {
  if (windowObjectEventManager == nullptr) return;
  HuxEventStruct close(S_CLOSE, 0);
  close.SetPayloadPointer(static_cast<HuxWindowObject*>(&window));
  windowObjectEventManager->Put(close, HUX_GET_NEWEST);
}

LRESULT SystemCommand(HuxWindow& window, WNDPROC defaultProcedure, HWND frame, WPARAM wParam, LPARAM lParam) {
  const HuxSystemCommandDecision decision = HuxDecideSystemCommand(window, wParam);
  switch (decision.action) {
    case HuxSystemCommandAction::kRefuse:
      return 0;
    case HuxSystemCommandAction::kProgramItem: {
      HuxWindowObject* item = window.FindByNumberID(decision.numberID);
      if (item != nullptr && item != &window) {
        HuxEventStruct event = MessageEvent(frame, WM_SYSCOMMAND, wParam, lParam);
        return item->HandleEvent(event);
      }
      break;
    }
    case HuxSystemCommandAction::kShowState: {
      window.maximized = decision.maximized;
      window.minimized = decision.minimized;
      LRESULT answer = CallWindowProcA(defaultProcedure, frame, WM_SYSCOMMAND, wParam, lParam);
      window.SendSelf(decision.notice);
      return answer;
    }
    case HuxSystemCommandAction::kDefault:
      break;
  }
  return CallWindowProcA(defaultProcedure, frame, WM_SYSCOMMAND, wParam, lParam);
}

void GreySystemMenu(HuxWindow& window, HMENU menu) {
  for (const HuxSystemMenuItem& item : HuxSystemMenuItems(window))
    EnableMenuItem(menu, item.command, MF_BYCOMMAND | (item.greyed ? MF_GRAYED : MF_ENABLED));
}

// The menu the system is about to open: it is sized and placed only as it
// shows, after WM_INITMENUPOPUP, so the places of its entries are told at
// the menu loop's first pause or highlight once it is on the screen.
HMENU menuOpening = nullptr;

void MenuMayBeShown(HuxWindow& window) {
  if (menuOpening != nullptr && HuxTellMenuShown(window, menuOpening)) menuOpening = nullptr;
}

void MenuSelect(HuxWindow& window, HWND frame, WPARAM wParam, LPARAM lParam) {
  const HuxMenuSelectRoute route = HuxRouteMenuSelect(HIWORD(wParam));
  HuxWindowObject* menuBar = HuxPullDownMenu::Find(window);
  HuxWindowObject* systemButton = window.FindByNumberID(HUX_NUMID_SYSTEM);
  if (route.menuClosed) {
    HuxWindowObject* holder = menuBar != nullptr ? menuBar : systemButton;
    if (holder != nullptr && holder->focus) holder->SendSelf(S_FOCUS_LOST);
    return;
  }
  HuxWindowObject* target = route.target == HuxMenuSelectTarget::kSystemButton ? systemButton
                            : route.target == HuxMenuSelectTarget::kMenuBar    ? menuBar
                                                                               : nullptr;
  if (target == nullptr) return;
  HuxEventStruct event = MessageEvent(frame, WM_MENUSELECT, wParam, lParam);
  target->HandleEvent(event);
}

// The frame's new place becomes the window's region; its support objects
// with windows of their own take their places and the client window what
// they leave. The place is then the last one applied, so that a region set
// back to an earlier place moves the frame again (a minimized frame's place
// is not the window's).
void FramePlaced(HuxWindow& window, const WINDOWPOS& position) {
  if ((position.flags & SWP_NOSIZE) && (position.flags & SWP_NOMOVE)) return;
  if (!window.minimized) window.TakeOuterPlace(HuxPlaceOf(position));
  const HuxRegionStruct& last = window.previousRegion;
  if (!(position.flags & SWP_NOMOVE)) {
    HuxEventStruct moved(S_MOVED, 0u, last.coordinateType, last.left, last.top, last.right, last.bottom);
    window.HandleEvent(moved);
  }
  if (!(position.flags & SWP_NOSIZE)) {
    for (HuxWindowObject* support : window.SupportObjects()) {
      if (!support->ownOSWindow || support->osHandle == nullptr) continue;
      support->SendSelf(S_COMPUTE_SIZE);
      support->ApplyRegion();
    }
    const HuxRegionStruct client = window.GetClientRegion(nullptr);
    HWND clientWindow = static_cast<HWND>(window.osHandle);
    MoveWindow(clientWindow, client.left, client.top, client.right - client.left + 1,
               client.bottom - client.top + 1, TRUE);
    UpdateWindow(clientWindow);
  }
  if (!window.minimized) window.previousRegion = window.region;
}
}  // namespace

LRESULT CALLBACK DefaultFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchFrameMessage(DefaultFrameProc, window, message, wParam, lParam);
}

LRESULT DispatchFrameMessage(WNDPROC defaultProcedure, HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  auto plain = [&] { return CallWindowProcA(defaultProcedure, frame, message, wParam, lParam); };
  auto* object = reinterpret_cast<HuxWindowObject*>(GetWindowLongA(frame, GWL_USERDATA));
  auto* window = dynamic_cast<HuxWindow*>(object);
  if (message == WM_NCDESTROY) {
    SetWindowLongA(frame, GWL_USERDATA, 0);
    SetWindowLongA(frame, GWL_WNDPROC, reinterpret_cast<LONG>(defaultProcedure));
    return plain();
  }
  if (window == nullptr) return plain();
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) window->SetFocus(1);
      return 0;
    case WM_CLOSE:
      QueueClose(*window);
      return 0;
    case WM_ACTIVATEAPP:
      if (wParam == 0 && window->focus && rootWindowManager != nullptr) rootWindowManager->NotifyFocus(nullptr, 0);
      return plain();
    case WM_QUERYDRAGICON:
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: {
      MSG key = {frame, message, wParam, lParam, 0, {0, 0}};
      TranslateMessage(&key);
      return plain();
    }
    case WM_COMMAND:
      return SendMessageA(static_cast<HWND>(window->osHandle), WM_COMMAND, wParam, lParam);
    case WM_SYSCOMMAND:
      return SystemCommand(*window, defaultProcedure, frame, wParam, lParam);
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam)) GreySystemMenu(*window, reinterpret_cast<HMENU>(wParam));
      else menuOpening = reinterpret_cast<HMENU>(wParam);
      return plain();
    case WM_ENTERIDLE:
      if (wParam == MSGF_MENU) MenuMayBeShown(*window);
      return plain();
    case WM_MENUSELECT:
      MenuMayBeShown(*window);
      MenuSelect(*window, frame, wParam, lParam);
      return 0;
    case WM_PALETTECHANGED:
      if (reinterpret_cast<HWND>(wParam) == frame) return 0;
      /* fall through */
    case WM_QUERYNEWPALETTE: {
      HuxEventStruct event = MessageEvent(frame, message, wParam, lParam);
      event.rawCode = message == WM_PALETTECHANGED ? 1 : 0;
      return window->HandleEvent(event);
    }
    case WM_WINDOWPOSCHANGED:
      FramePlaced(*window, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return plain();
    default:
      return plain();
  }
}
