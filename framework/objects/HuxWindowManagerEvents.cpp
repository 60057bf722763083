// The window manager's event operation: routing, the closing protocol, the
// quit and the exit query, and adding and removing top-level windows.
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr uint32_t kKeyDown = 0x0100;
constexpr uint32_t kKeyUp = 0x0101;
constexpr uint32_t kEscape = 0x1B;
constexpr int32_t kNothingToDo = 1040;

// The cast answers null for a null element and for a window object that is no HuxWindow, so
// callers test the answer before they use window-only fields.
HuxWindow* AsWindow(HuxElement* element) { return dynamic_cast<HuxWindow*>(AsObject(element)); }

bool IsTemporary(HuxElement* element) {
  HuxWindow* window = AsWindow(element);
  return window != nullptr && window->temporary;
}

// The window itself counts as lying in it, since an object without a parent is its own root. Only
// parent links are followed, so the answer still holds after the window has left the list.
bool LiesIn(HuxWindowObject* object, HuxWindowObject* window) {
  return object != nullptr && object->GetRootWindow() == window;
}
}  // namespace

// Only addresses are compared and the element is never read, so this may be asked about a window
// that has already been deleted. Close depends on that for the pop-ups it remembered.
bool HuxWindowManager::HoldsWindow(const HuxElement* element) const {
  for (HuxWindowObject* window : Children())
    if (window == element) return true;
  return false;
}

int32_t HuxWindowManager::HandleEvent(HuxEventStruct& event) {
  if (event.type == 1) return HandleOSEvent(event);
  // A target window comes before the switch: even an S_CLOSE that names one goes to that window
  // and not to the closing protocol here.
  if (event.targetWindow != nullptr) return AsObject(event.targetWindow)->HandleEvent(event);
  switch (event.type) {
    case A_OPEN_DOCUMENT:
    case A_PRINT_DOCUMENT:
    case A_OPEN_WINDOW:
    case A_CLOSE_WINDOW:
    case A_RESET_I18N:
    case A_MINIMIZE_WINDOWS:
    case A_RESTORE_WINDOWS:
    case A_SHOW_HELP_TOPIC:
      // The answer is dropped. This class answers -1 for A_OPEN_DOCUMENT and A_PRINT_DOCUMENT, but
      // the caller still gets the request's code.
      HandleApplicationEvent(event);
      return event.type;
    case S_I18N_CHANGED:
      Broadcast(event, -1);
      return event.type;
    case S_QUERY_EXIT:
      return exitFunction != nullptr ? exitFunction(windowObjectDisplay, windowObjectEventManager, this) : 0;
    case S_ADD_CHILD:
    case S_REMOVE_CHILD:
      return HuxWindow::HandleEvent(event);
    case S_EXIT:
      // quitAgreed stays as it is, so unless a quit was already agreed, the one posted here asks
      // the exit query when it comes back.
      PostQuit();
      return 0;
    case S_CLOSE:
    case S_CLOSE_TEMPORARY:
      return Close(event);
    case S_REDISPLAY:
      Broadcast(event, 0);
      return event.type;
    case kNothingToDo:
      return event.type;
    default:
      break;
  }
  // What is left goes to the front window, whether or not it is the current one. The S_CONTINUE
  // queued by Subtract ends up here too and gives -3 if the list is still empty.
  HuxWindowObject* front = AsObject(first);
  return front != nullptr ? front->HandleEvent(event) : -3;
}

int32_t HuxWindowManager::HandleOSEvent(HuxEventStruct& event) {
  if (event.message.message == HUX_QUIT_MESSAGE) {
    // The closing protocol asked the exit query before it posted this quit.
    if (quitAgreed) {
      // The agreement covers one quit only; a later one from elsewhere asks the exit query again.
      quitAgreed = 0;
      return S_EXIT;
    }
    return SendSelf(S_QUERY_EXIT) == 0 ? S_EXIT : 0;
  }
  const uint32_t message = event.message.message;
  // Releases count as well as presses, because letting go of a modifier changes the drag feedback
  // just as pressing it does. Neither reaches DispatchOSEvent during a drag.
  if ((message == kKeyDown || message == kKeyUp) && dragObject != nullptr) {
    if (event.message.wParam == kEscape) {
      dragObject = nullptr;
      HuxSetPointerImage(HUX_POINTER_ARROW);
    } else {
      RefreshPointer();
    }
    return 0;
  }
  return DispatchOSEvent(event);
}

void HuxWindowManager::ResumeExit() {
  quitAgreed = 1;
  PostQuit();
}

// ---------------------------------------------------------------- closing

int32_t HuxWindowManager::Close(HuxEventStruct& event) {
  const bool temporaryOnly = event.type == S_CLOSE_TEMPORARY;
  HuxWindowObject* chosen = nullptr;
  if (auto* payload = static_cast<HuxWindowObject*>(event.GetPayloadPointer())) {
    // The payload may be any object inside a window; its root is what gets closed.
    chosen = payload->GetRootWindow();
  } else {
    chosen = AsObject(first);
    // With a pop-up, a dialog and the main window in that order, S_CLOSE picks the dialog.
    // S_CLOSE_TEMPORARY looks at the front window only and does nothing if that one is not
    // temporary.
    if (!temporaryOnly)
      while (chosen != nullptr && IsTemporary(chosen)) chosen = AsObject(chosen->next);
  }
  // Only a top-level window of this window manager can be closed here.
  HuxWindow* window = chosen != nullptr && HoldsWindow(chosen) ? dynamic_cast<HuxWindow*>(chosen) : nullptr;
  const int32_t code = event.type;
  // A refusal answers the same code as a successful close, so the caller learns only whether
  // windows are left.
  if (window == nullptr || window->locked || (temporaryOnly && !window->temporary))
    return first != nullptr ? code : -3;
  // Settled before anything is removed, while the window still has the native window it is
  // recognised by.
  const bool main = IsMainWindow(*window);
  // Both queries come before the quit is posted and before any window goes, so a refusal by either
  // leaves everything in place.
  if (main && SendSelf(S_QUERY_EXIT) != 0) return code;
  if (window->SendSelf(S_QUERY_CLOSE) != 0) return code;
  if (main) {
    quitAgreed = 1;
    PostQuit();
  }
  // The temporary windows in front of it (its pop-ups) go with it; taken
  // before, because removing the window may remove some of them already.
  std::vector<HuxElement*> inFront;
  // The walk stops at the first window that is not temporary. With the order temporary A, plain B,
  // temporary C and then this window, only C goes with it.
  for (HuxElement* e = window->previous; e != nullptr && IsTemporary(e); e = e->previous) inFront.push_back(e);
  Remove(*window);
  for (HuxElement* e : inFront)
    if (HoldsWindow(e)) Remove(*AsWindow(e));
  return first != nullptr ? code : -3;
}

// The reference may be dead afterwards. An object that is no HuxWindow has no destroyable flag to
// ask and is deleted in every case.
void HuxWindowManager::Remove(HuxWindowObject& window) {
  Subtract(&window);
  HuxWindow* asWindow = dynamic_cast<HuxWindow*>(&window);
  if (asWindow == nullptr || asWindow->destroyable) delete &window;
}

// ---------------------------------------------------------------- adding and removing

HuxWindowObject* HuxWindowManager::Add(HuxWindowObject* window, HuxWindowObject* position) {
  // A window that cannot be added is handed back unchanged, so the answer does not tell whether it
  // was linked.
  if (window == nullptr || window == this || window->osHandle != nullptr || window->parent != nullptr ||
      HoldsWindow(window))
    return window;
  // A position outside the list counts as none. It is null after this line only when the list is
  // empty.
  if (position == nullptr || !HoldsWindow(position)) position = AsObject(first);
  if (position != nullptr)
    HuxList::Add(window, position);
  else
    HuxList::Add(window);
  window->SendSelf(S_MAKE_NATIVE_WINDOW);
  return window;
}

HuxWindowObject* HuxWindowManager::Subtract(HuxWindowObject* window) {
  if (window == nullptr || !HoldsWindow(window)) return window;
  // Owned windows first; the scan starts again after each, because removing
  // one may remove others it owns.
  for (bool again = true; again;) {
    again = false;
    for (HuxWindowObject* child : Children()) {
      HuxWindow* owned = AsWindow(child);
      if (owned != nullptr && owned != window && owned->owner == window) {
        // Remove comes back to Subtract, so chains of owners unwind from the far end: if this
        // window owns X and X owns Y, Y goes first, then X, then this window.
        Remove(*owned);
        again = true;
        // The list has just changed under the iteration, which therefore must not go on.
        break;
      }
    }
  }
  window->SendSelf(S_RELEASE_NATIVE_WINDOW);
  if (current == window) {
    current = nullptr;
    focus = 0;
  }
  HuxList::Remove(window);
  // Old links would lead anyone walking on from the window into a list it no longer belongs to.
  window->previous = window->next = nullptr;
  for (HuxWindowObject** record : {&dragObject, &pointerObject, &helpObject})
    if (LiesIn(*record, window)) *record = nullptr;
  if (first == nullptr) {
    if (windowObjectEventManager != nullptr) windowObjectEventManager->Put(HuxEventStruct(S_CONTINUE, 0), HUX_GET_NEWEST);
  } else if (!AsObject(first)->focus) {
    // The window now in front takes over the focus, unless it already has it.
    AsObject(first)->SetFocus(1);
  }
  return window;
}
