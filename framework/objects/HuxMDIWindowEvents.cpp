// The MDI window's requests, the order of a parent's children, the active
// child following the focus, and the system colours of the two kinds. What
// the system's MDI client is asked goes through SendToClient.
#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxSystemColors.hpp"

namespace {
constexpr uint16_t kBackgroundType = 2;
constexpr int32_t kNotTaken = -2;
}  // namespace

HuxWindowObject* HuxMDIWindow::CurrentChild() { return AsObject(current); }

void HuxMDIWindow::AskClient(ClientRequest request, HuxWindowObject* child) {
  HuxWindowObject* holder = IsChild() ? parent : this;
  if (holder == nullptr || holder->osHandle == nullptr) return;
  HuxNativeHandle outer = nullptr;
  if (child != nullptr) {
    if (child->osHandle == nullptr) return;
    outer = child->GetOSHandle(2);
  }
  SendToClient(holder->osHandle, request, outer);
}

int32_t HuxMDIWindow::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  HuxWindowObject* child = IsChild() ? nullptr : CurrentChild();
  switch (code) {
    case 1:
      return HandleOSEvent(event);
    case kTileWindows:
      if (!IsChild()) AskClient(ClientRequest::kTile, nullptr);
      return code;
    case kCascadeWindows:
      if (!IsChild()) AskClient(ClientRequest::kCascade, nullptr);
      return code;
    case kNextWindow:
      if (child != nullptr) AskClient(ClientRequest::kNext, child);
      return code;
    case kRestore:
    case kMinimize:
    case kMaximize:
      if (IsChild())
        ChangeShowState(code);
      else if (child != nullptr)
        child->HandleEvent(event);
      return code;
    case kClose:
      return CloseChild(event);
    case S_RELEASE_NATIVE_WINDOW:
      // Only a window its parent's client made goes through that client; a
      // child without a parent was made as a frame and goes as one.
      if (parent != nullptr && osHandle != nullptr) return ReleaseChildWindow(event);
      return HuxWindow::HandleEvent(event);
    case S_ATTACH_NATIVE_WINDOW:
      return AttachNativeWindows(event);
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// Children are made from the last to the first, each behind the one before
// it, so that the first ends on top and active.
int32_t HuxMDIWindow::AttachNativeWindows(HuxEventStruct& event) {
  const int32_t answer = HuxWindowObject::HandleEvent(event);
  if (IsChild()) {
    Broadcast(event, 0);
    return answer;
  }
  for (HuxWindowObject* support : SupportObjects()) support->HandleEvent(event);
  for (HuxElement* e = last; e != nullptr; e = e->previous) AsObject(e)->HandleEvent(event);
  return answer;
}

void HuxMDIWindow::ChangeShowState(int32_t request) {
  if (request == kMinimize) {
    SetMinimized(1);
  } else if (request == kMaximize) {
    SetMaximized(1);
  } else {
    // The client restores the child without a system command, so the flags
    // are cleared here; a later maximize is sent again.
    maximized = minimized = 0;
    AskClient(ClientRequest::kRestore, this);
  }
}

int32_t HuxMDIWindow::ReleaseChildWindow(HuxEventStruct& event) {
  if (focus) NotifyFocus(nullptr, 0);
  AskClient(ClientRequest::kDestroy, this);
  SendSelf(S_NATIVE_WINDOW_GONE);
  return event.type;
}

HuxEventStruct HuxMDIWindow::CloseRequest() {
  HuxEventStruct close(kClose, 0);
  close.SetPayloadPointer(static_cast<HuxWindowObject*>(this));
  close.targetWindow = dynamic_cast<HuxWindow*>(parent);
  return close;
}

HuxWindow* HuxMDIWindow::WindowToClose(const HuxEventStruct& event) {
  auto* named = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
  if (named == nullptr) return dynamic_cast<HuxWindow*>(AsObject(first));
  if (named->parent != this || named->supportObject) return nullptr;
  return dynamic_cast<HuxWindow*>(named);
}

int32_t HuxMDIWindow::CloseChild(HuxEventStruct& event) {
  HuxWindow* window = WindowToClose(event);
  if (window == nullptr || window->locked) return event.type;
  if (window->SendSelf(S_QUERY_CLOSE) != 0) return event.type;
  Subtract(window);
  if (window->destroyable) delete window;
  return event.type;
}

HuxWindowObject* HuxMDIWindow::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (!IsChild() && object != nullptr && position == nullptr && !object->supportObject)
    position = AsObject(first);
  return HuxWindow::Add(object, position);
}

uint8_t HuxMDIWindow::SetMaximized(uint8_t flag) {
  if (!IsChild()) return HuxWindow::SetMaximized(flag);
  if (flag == maximized) return maximized;
  maximized = flag;
  if (osHandle != nullptr) AskClient(flag ? ClientRequest::kMaximize : ClientRequest::kRestore, this);
  return maximized;
}

HuxWindowObject* HuxMDIWindow::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  if (!IsChild() && gaining && object != nullptr && object->parent == this && !object->supportObject)
    AskClient(ClientRequest::kActivate, object);
  return HuxWindow::NotifyFocus(object, gaining);
}

int32_t HuxMDIWindow::Navigate(HuxEventStruct&) { return kNotTaken; }

void HuxMDIWindow::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (type != kBackgroundType) {
    HuxWindow::MapSystemColors(palette, type, state);
    return;
  }
  const int32_t system = IsChild() ? HUX_SYSTEM_BUTTON_FACE : HUX_SYSTEM_APP_WORKSPACE;
  HuxFillSystemColors(palette, {system, system});
}
