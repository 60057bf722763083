/*
 * Keeps a message window in the window manager for as long as the object lives; without a manager
 * the window is made but not added.
 */
#include "core/documents/DesignerProgressWindow.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"

DesignerProgressWindow::DesignerProgressWindow(const char* title, const char* prompt)
    : window(new HuxWindow(0, 0, 60, 5)) {
  window->Add(new HuxBorder());
  window->Add(new HuxTitle(title));
  window->Add(new HuxPrompt(5, 2, 40, prompt));
  window->SetLocked(1);
  window->SetModal(1);
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (manager == nullptr) return;
  manager->CenterWindow(window);
  manager->Add(window);
  window->SendSelf(S_REDISPLAY_DATA);
}

DesignerProgressWindow::~DesignerProgressWindow() {
  window->SetLocked(0);
  if (auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager))
    if (manager->IndexOf(window) != -1) manager->Subtract(window);
  delete window;
}
