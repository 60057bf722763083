// A system key (Alt with another key) pressed in a framework window makes its
// character once: Alt+Space opens the system menu, and a second Space would
// choose the menu's first entry at once.
#include <gtest/gtest.h>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The characters the key made, taken out of the queue.
int SystemCharacters() {
  int count = 0;
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE)) ++count;
  return count;
}

TEST(SystemKey, MakesItsCharacterOnce) {
  objecttest::GlobalsScope globals;
  HuxDisplay display;
  {
    HuxWindow window(0, 0, 1, 1);
    window.visible = 0;
    window.SetCoordinateType(2);
    window.SetRegion(HuxPixelRegion(50, 50, 249, 149));
    auto* field = new HuxWindowObject(0, 0, 1, 1);
    field->SetCoordinateType(2);
    field->SetRegion(HuxPixelRegion(10, 10, 59, 29));
    window.Add(field);
    window.SendSelf(S_MAKE_NATIVE_WINDOW);
    ASSERT_NE(field->osHandle, nullptr);
    struct {
      const char* name;
      HWND target;
    } const cases[] = {{"to the focused object", AsWindow(field->osHandle)},
                       {"to the client window", AsWindow(window.osHandle)}};
    for (const auto& c : cases) {
      SystemCharacters();
      // Alt held (the context bit), Space's scan code, pressed once.
      MSG key = {c.target, WM_SYSKEYDOWN, VK_SPACE, 0x20390001, GetTickCount(), {0, 0}};
      DispatchMessageA(&key);
      EXPECT_EQ(SystemCharacters(), 1) << c.name;
    }
  }
  i18ntest::ResetI18n();
}

}  // namespace
