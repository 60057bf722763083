// The dialog window: its pinned settings and the modal loop.
#include "objects/HuxDialogWindow.hpp"

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxWindowManager.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxDialogWindow, HuxWindow, 22, "HuxDialogWindow", 0)

namespace {
constexpr uint32_t kEscape = 0x1B;
constexpr int32_t kNotTaken = -2;

bool IsDialogEvent(int32_t code) { return code >= S_DLG_OK && code <= -2000; }

bool IsCancelButton(HuxWindowObject& object) {
  if (!object.IsA(HuxButton::classID)) return false;
  auto& button = static_cast<HuxButton&>(object);
  return button.sendMessage && button.value == S_DLG_CANCEL && !HuxWindowObject::IsDisabled(&button, 1);
}

HuxButton* CancelButtonIn(HuxWindow& window) {
  for (HuxElement* e = window.first; e != nullptr; e = e->next) {
    auto* object = static_cast<HuxWindowObject*>(e);
    if (IsCancelButton(*object)) return static_cast<HuxButton*>(object);
    if (object->IsA(HuxWindow::classID))
      if (HuxButton* inside = CancelButtonIn(*static_cast<HuxWindow*>(object))) return inside;
  }
  return nullptr;
}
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

// As with Return, an answer of 0 from the object the key was pressed in
// still leaves the key to the dialog; only the top-level dialog answers it.
int32_t HuxDialogWindow::HandleOSEvent(HuxEventStruct& event) {
  const int32_t answer = HuxWindow::HandleOSEvent(event);
  if ((answer != kNotTaken && answer != 0) || event.message.message != HUX_MESSAGE_KEY_DOWN ||
      event.message.wParam != kEscape || GetRootWindow() != this)
    return answer;
  HuxButton* cancel = FindCancelButton();
  if (cancel == nullptr) return answer;
  cancel->SendSelf(HuxButton::kAction);
  return 0;
}

HuxButton* HuxDialogWindow::FindCancelButton() { return CancelButtonIn(*this); }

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
