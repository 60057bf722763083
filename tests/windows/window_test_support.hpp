// Helpers for the window tests under Wine: native handles as windows, and
// the support objects the system draws, which count only by their number.
#pragma once

#include <gtest/gtest.h>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"

namespace windowtest {

inline HWND AsWindow(HuxNativeHandle handle) { return static_cast<HWND>(handle); }

inline HuxWindowObject* Decoration(int16_t number) {
  auto* decoration = new HuxWindowObject(0, 0, 1, 1);
  decoration->supportObject = 1;
  decoration->ownOSWindow = 0;
  decoration->numberID = number;
  return decoration;
}

// A shown top-level window at a pixel place, over a display with cells of 8
// by 20 pixels, for a whole test suite: Wine takes long to take a shown
// top-level window off the screen. The objects' texts start the
// internationalisation service, which goes with the window.
class ShownWindow {
 public:
  ShownWindow(int left, int top, int width, int height) : display(new HuxDisplay()) {
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    window = new HuxWindow(0, 0, 1, 1);
    window->SetCoordinateType(2);
    window->SetRegion(HuxPixelRegion(left, top, left + width - 1, top + height - 1));
    window->SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  ~ShownWindow() {
    delete window;
    i18ntest::ResetI18n();
    delete display;
  }
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;

  HuxDisplay* display;
  HuxWindow* window;
};

// A suite whose tests share one shown window at the pixel place, brought to
// the front before each test.
template <int left, int top, int width, int height>
class ShownWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shown = new ShownWindow(left, top, width, height);
    window = shown->window;
  }
  static void TearDownTestSuite() {
    delete shown;
    shown = nullptr;
    window = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(window->osHandle, nullptr);
    SetForegroundWindow(AsWindow(window->GetOSHandle(2)));
    realinput::Pump(50);
  }

  static inline ShownWindow* shown = nullptr;
  static inline HuxWindow* window = nullptr;
};

}  // namespace windowtest
