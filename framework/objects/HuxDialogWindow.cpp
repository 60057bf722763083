// The dialog window: its pinned settings and the modal loop.
#include "objects/HuxDialogWindow.hpp"

#include "foundation/HuxEventManager.hpp"
#include "objects/HuxWindowManager.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxDialogWindow, HuxWindow, 22, "HuxDialogWindow", 0)

namespace {
bool IsDialogEvent(int32_t code) { return code >= S_DLG_OK && code <= -2000; }
}  // namespace

HuxDialogWindow::HuxDialogWindow(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindow(left, top, width, height) {
  SetDestroyable(0);
  SetModal(1);
  SetSizeable(0);
}

HuxDialogWindow::HuxDialogWindow(const HuxDialogWindow& source) : HuxWindow(source) {}

HuxWindowObject* HuxDialogWindow::Duplicate() const { return new HuxDialogWindow(*this); }

int32_t HuxDialogWindow::HandleEvent(HuxEventStruct& event) {
  if (event.type >= S_DLG_OK && event.type <= S_DLG_HELP) return event.type;
  return HuxWindow::HandleEvent(event);
}

int32_t HuxDialogWindow::RunModal(int32_t flags) {
  if (destroyable) return -1;
  HuxEventManager* events = windowObjectEventManager;
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  if (manager != nullptr) manager->Add(this);
  HuxEventStruct event;
  int32_t answer = -3;
  while (events != nullptr) {
    if (events->Get(event, flags) != 0) {
      // Only the no-wait flag lets Get come back empty-handed while more
      // can still come; otherwise nothing will ever arrive.
      if (!(flags & HUX_GET_NO_WAIT)) break;
    } else if (IsDialogEvent(event.type)) {
      answer = HandleEvent(event);
    } else if (PassToWindowManager(event) == S_EXIT) {
      // The quit came back and the exit is agreed: the dialog ends and the
      // loop outside gets the quit again, without a second exit query.
      auto* root = dynamic_cast<HuxWindowManager*>(rootWindowManager);
      if (root != nullptr) root->ResumeExit();
      answer = S_EXIT;
    }
    if (osHandle == nullptr || answer != -3) break;
  }
  if (manager != nullptr) manager->Subtract(this);
  return answer;
}
