// A button's new text reaches its system control, its hot key marked and a
// literal ampersand doubled.
#include <gtest/gtest.h>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Builds a hidden window placed in pixels with one native button, changes the text through the
// button's string data rather than through the button itself, and reads back what the system
// control holds. A hot key and an ampersand in one text tell the two uses of & apart.
TEST(ButtonText, ANewTextReachesTheSystemControl) {
  objecttest::GlobalsScope globals;
  HuxDisplay display;
  {
    HuxWindow window(0, 0, 1, 1);
    window.visible = 0;
    window.SetCoordinateType(2);
    window.SetRegion(HuxPixelRegion(50, 50, 249, 149));
    auto* button = new HuxButton(0, 0, 1, 1, "Old");
    button->SetCoordinateType(2);
    button->SetRegion(HuxPixelRegion(10, 10, 109, 39));
    button->SetAutoSize(0);
    button->SetHotKey('G', 0);
    window.Add(button);
    window.SendSelf(S_MAKE_NATIVE_WINDOW);
    ASSERT_NE(button->osHandle, nullptr);
    ASSERT_TRUE(button->DrawnBySystem());
    // With the hot key G, "Go & see" becomes "&Go && see": the single ampersand marks the G, the
    // pair shows as one.
    button->stringData->SetText("Go & see");
    char shown[64] = "";
    GetWindowTextA(static_cast<HWND>(button->osHandle), shown, sizeof shown);
    EXPECT_STREQ(shown, "&Go && see");
  }
  i18ntest::ResetI18n();
}

}  // namespace
