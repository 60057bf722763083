// The headless dialog window has one fake window as any window. A modal one
// is a question asked: it is recorded (a message window with its message),
// and the next scripted answer, when a test queued one, gives its named
// children their texts and is put into the queue, so that its run ends with
// it (HuxHeadless.hpp).
#include "objects/HuxDialogWindow.hpp"

#include "foundation/HuxEventManager.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "platform/headless/HuxHeadless.hpp"

HuxNativeHandle HuxDialogWindow::CreateOSWindow() {
  HuxNativeHandle handle = HuxWindow::CreateOSWindow();
  HuxHeadlessModalAnswer entry;
  if (!modal) return handle;
  const bool answered = HuxHeadlessAskModal(GetText(), GetClassName(), entry);
  if (auto* message = dynamic_cast<HuxMessageWindow*>(this)) HuxHeadless::state.modalWindows.back().message = message->GetMessage();
  if (!answered) return handle;
  for (const auto& [name, text] : entry.texts)
    if (HuxWindowObject* child = FindByStringID(name.c_str())) child->SetText(text.c_str());
  if (windowObjectEventManager != nullptr) {
    HuxEventStruct answer(entry.answer, 0);
    // The window manager closes the window the payload names.
    if (entry.answer == S_CLOSE) answer.SetPayloadPointer(static_cast<HuxWindowObject*>(this));
    windowObjectEventManager->Put(answer, HUX_GET_NEWEST);
  }
  return handle;
}
