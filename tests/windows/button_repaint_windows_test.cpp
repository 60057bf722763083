// A window of buttons painted again takes every pen and brush from the cache:
// the second paint makes no new GDI pen or brush, whether the system's
// control or the framework draws the button.
#include <gtest/gtest.h>

#include <memory>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPenBrushCache.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"

namespace {

void PaintNow(HuxWindow& window) {
  RedrawWindow(static_cast<HWND>(window.GetOSHandle(2)), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

TEST(ButtonRepaint, MakesNoNewPenOrBrush) {
  objecttest::GlobalsScope globals;
  HuxDisplay display;
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 20;
  {
    HuxWindow window(0, 0, 1, 1);
    window.visible = 0;  // painted on request all the same; Wine waits for a shown window to go
    window.SetCoordinateType(2);
    window.SetRegion(HuxPixelRegion(50, 50, 449, 249));
    const int32_t types[] = {HuxButton::kNative, HuxButton::kRadioButton, HuxButton::kCheckBox, HuxButton::k3D,
                             HuxButton::kFlat, HuxButton::kToolbarButton};
    int i = 0;
    for (uint8_t osDraw : {1, 0})
      for (int32_t type : types) {
        auto* button = new HuxButton(0, 0, 1, 1, "Button", nullptr, type);
        button->SetCoordinateType(2);
        const int left = 10 + (i % 4) * 95, top = 10 + (i / 4) * 40;
        button->SetRegion(HuxPixelRegion(left, top, left + 89, top + 29));
        button->SetAutoSize(0);
        button->SetOSDraw(osDraw);
        window.Add(button);
        ++i;
      }
    window.SendSelf(S_MAKE_NATIVE_WINDOW);
    ASSERT_NE(window.osHandle, nullptr);
    ShowWindow(static_cast<HWND>(window.GetOSHandle(2)), SW_SHOWNOACTIVATE);
    PaintNow(window);
    const int32_t cached = penBrushCache.count;
    EXPECT_GT(cached, 0) << "the framework-drawn buttons drew through the cache";
    HuxElement* front = penBrushCache.first;
    PaintNow(window);
    PaintNow(window);
    EXPECT_EQ(penBrushCache.count, cached);
    EXPECT_EQ(penBrushCache.first, front) << "the front of the cache is the last made";
    ShowWindow(static_cast<HWND>(window.GetOSHandle(2)), SW_HIDE);
  }
  i18ntest::ResetI18n();
}

}  // namespace
