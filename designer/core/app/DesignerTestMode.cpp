// Test mode: the designer's own windows step aside and copies of the
// designed windows run as plain framework windows, with the document as the
// place windows are opened from and its help contexts as the help, until
// End Test, the last copy closed, S_EXIT or event 1000. Every way out puts
// the designer back as it was: no window opened from the document any
// more, the default persistence null again (the application deletes
// whatever it holds at exit, and the document's persistence is the main
// window's), the designer's windows in their former order, the selection
// selected again.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
// Ends test mode as End Test does; nothing of the framework sends it.
constexpr int32_t kEndEvent = 1000;
constexpr int32_t kAvailableRegion = 2;

// A designed window that test mode copies: not the main window, not the
// hierarchy editor (which answers as a designed object too).
bool IsCopied(HuxWindowObject* window, const HuxWindowObject* control) {
  if (window == control) return false;
  if (window->stringID != nullptr && std::strcmp(window->stringID, "HuxHierarchyEditor") == 0) return false;
  return window->SendSelf(D_IS_DESIGNER_OBJECT) == 0;
}

// "Test Mode" in the screen's lower right corner, with its one button.
HuxWindow* MakeTestWindow() {
  const int32_t columns = globalDisplay != nullptr && HuxDisplay::cellWidth > 0
                              ? globalDisplay->columns / HuxDisplay::cellWidth : 0;
  const int32_t lines = globalDisplay != nullptr && HuxDisplay::cellHeight > 0
                            ? globalDisplay->lines / HuxDisplay::cellHeight : 0;
  auto* window = new HuxWindow(columns - 15, lines - 2, 15, 1);
  window->Add(new HuxBorder());
  window->Add(new HuxTitle(new HuxStringData("Test Mode")));
  window->SetSizeable(0);
  window->SetLocked(1);
  window->SetStringID("EndTestModeWindow");
  auto* button = new HuxButton(0, 0, 15, 1, new HuxStringData("End Test"), nullptr, HuxButton::kNative);
  // Named, as every object of the designer's own windows is, so that the
  // test log gives its place.
  button->SetStringID("EndTestButton");
  button->SetAutoSize(0);
  button->SetRegionType(kAvailableRegion);
  button->SetValue(D_END_TEST_MODE);
  button->SetSendMessage(1);
  window->Add(button);
  return window;
}

// The codes that end the loop.
bool EndsTestMode(int32_t code) { return code == kEndEvent || code == D_END_TEST_MODE || code == S_EXIT; }
}  // namespace

void DesignerControl::RunTestMode() {
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (manager == nullptr) return;
  bool anyDesigned = false;
  for (HuxElement* e = manager->last; e != nullptr && !anyDesigned; e = e->previous)
    anyDesigned = IsCopied(AsObject(e), this);
  if (!anyDesigned) return;
  testMode = 1;

  // The designer's windows, back-most first.
  HuxWindowObject* remembered = selection;
  SelectObject(nullptr);
  // No window is the main window meanwhile.
  manager->osHandle = reinterpret_cast<HuxNativeHandle>(static_cast<intptr_t>(-1));
  std::vector<HuxWindowObject*> designer;
  while (manager->last != nullptr) {
    HuxWindowObject* window = AsObject(manager->last);
    manager->Subtract(window);
    designer.push_back(window);
  }

  defaultObjectPersistence = documentPersistence;
  HuxHelpStub* designerHelp = globalHelpSystem;
  globalHelpSystem = nullptr;
  auto* testHelp = new HuxHelpSystem(documentStorage);
  globalHelpSystem = testHelp;

  for (HuxWindowObject* window : designer)
    if (IsCopied(window, this))
      if (HuxWindowObject* copy = window->Duplicate()) {
        manager->Add(copy, nullptr);
        if (auto* shown = dynamic_cast<HuxWindow*>(copy)) DesignerLog::Shown(*shown);
      }
  HuxWindow* testWindow = MakeTestWindow();
  manager->Add(testWindow, nullptr);
  DesignerLog::Shown(*testWindow);

  HuxEventManager* events = windowObjectEventManager != nullptr ? windowObjectEventManager : HuxEventManager::eventManager;
  HuxEventStruct event;
  for (;;) {
    // Get waits for the next event; when it cannot, none will ever come.
    if (events == nullptr || events->Get(event, 0) != 0) break;
    int32_t code = event.type;
    if (code != S_EXIT && code != kEndEvent) {
      manager->HandleEvent(event);
      // Only the test window left, or not even that: nothing to test.
      if (manager->first == nullptr || (AsObject(manager->first) == testWindow && manager->first->next == nullptr))
        code = D_END_TEST_MODE;
    }
    if (EndsTestMode(code)) break;
  }

  defaultObjectPersistence = nullptr;
  while (manager->first != nullptr) {
    HuxWindowObject* window = AsObject(manager->first);
    manager->Subtract(window);
    if (window != testHelp) delete window;
  }
  testMode = 0;

  manager->Add(this, nullptr);
  manager->osHandle = osHandle;
  delete testHelp;
  globalHelpSystem = designerHelp;
  for (HuxWindowObject* window : designer)
    if (window != this) manager->Add(window, nullptr);
  SetFocus(1);
  SelectObject(remembered);
}
