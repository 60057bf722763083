// What the tests with real input under Wine share: the messages pumped as
// the main loop's dispatch does, keys and clicks as a person's with the
// messages pumped between them, the clipboard, and one shown framework
// window kept for a whole suite (Wine takes long to take a shown top-level
// window off the screen) with the fixture that adds objects to it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"
#include "window_test_support.hpp"
#include "x_side_support.hpp"

namespace shownwindow {

// Dispatches the messages until done answers true (answers true) or the
// time has passed (answers false).
inline bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    if (done()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
  }
}

inline void Pump(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

// The key pressed, held for held milliseconds and let go, the messages
// pumped for after milliseconds then.
inline void Tap(WORD key, DWORD held, DWORD after) {
  realinput::PressKey(key, true);
  Pump(held);
  realinput::PressKey(key, false);
  Pump(after);
}

// The key tapped while the modifier is held.
inline void TapWith(WORD modifier, WORD key, DWORD held, DWORD after) {
  realinput::PressKey(modifier, true);
  Pump(held);
  Tap(key, held, after);
  realinput::PressKey(modifier, false);
  Pump(after);
}

// A click of the left button at a point of the screen.
inline void ClickAt(int x, int y) {
  realinput::MovePointer(x, y);
  Pump(50);
  realinput::PressLeftButton(true);
  Pump(50);
  realinput::PressLeftButton(false);
  Pump(100);
}

// The left button let go and the pointer moved off the shown window, so
// that the next test starts with neither.
inline void LetGoOfThePointer() {
  realinput::PressLeftButton(false);
  realinput::MovePointer(1200, 1000);
}

// The clipboard opened on the owner window (null: none) holding the text.
inline void PutClipboard(HWND owner, const std::string& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

inline std::string ClipboardText(HWND owner) {
  std::string text;
  HuxReadClipboardText(owner, text);
  return text;
}

// The pixels of a window's place on the screen, as a screenshot shows them.
class Shot {
 public:
  explicit Shot(HWND window) {
    GetWindowRect(window, &place);
    width = place.right - place.left;
    height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    pixels.resize(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y * width + x)] = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  RECT place;
  int width, height;
  std::vector<COLORREF> pixels;
};

// The whole screen kept as NAME.png in the screenshots directory beside the
// test programs' (build/windows/screenshots), taken on the X side while the
// messages are pumped (Wine shows what the windows painted only then);
// false when it was not taken within 10 s.
inline bool KeepScreenshot(const std::string& name) {
  const std::string directory = xside::ScreenshotDirectory();
  if (directory.empty()) return false;
  const std::string file = directory + "/" + name + ".png";
  const std::string done = file + ".done";
  DeleteFileA(("Z:" + done).c_str());
  if (!realinput::StartOnXSide("sh -c \"import -window root " + file + " && touch " + done + "\""))
    return false;
  const bool taken =
      PumpUntil([&] { return GetFileAttributesA(("Z:" + done).c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000);
  DeleteFileA(("Z:" + done).c_str());
  return taken;
}

// The input runs on a thread of its own while this one pumps the messages
// (a scroll bar's own loop takes them while its button is held).
inline void WithInput(const std::function<void()>& input) {
  std::atomic<bool> done{false};
  std::thread person([&] {
    input();
    done = true;
  });
  PumpUntil([&] { return done.load(); }, 20000);
  person.join();
  Pump(150);
}

// A left click at a point of the screen, given from a thread of its own.
inline void ClickFromAThread(POINT at) {
  WithInput([=] {
    realinput::MovePointer(at.x, at.y);
    Sleep(80);
    realinput::PressLeftButton(true);
    Sleep(80);
    realinput::PressLeftButton(false);
    Sleep(120);
  });
}

// A display with cells of 8 by 20 pixels and a framework window at the
// pixels given, shown; Close ends both.
struct SharedWindow {
  HuxDisplay* display = nullptr;
  HuxWindow* window = nullptr;

  void Open(int left, int top, int width, int height) {
    display = new HuxDisplay();
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    window = new HuxWindow(0, 0, 1, 1);
    window->SetCoordinateType(2);
    window->SetRegion(HuxPixelRegion(left, top, left + width - 1, top + height - 1));
    window->SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  void Close() {
    delete window;
    window = nullptr;
    i18ntest::ResetI18n();
    delete display;
    display = nullptr;
  }
};

// The object given pixel coordinates and the region from (left, top) to
// (right, bottom), before it has a native window.
template <class Object>
Object* Placed(Object* object, int left, int top, int right, int bottom) {
  object->SetCoordinateType(2);
  object->SetRegion(HuxPixelRegion(left, top, right, bottom));
  return object;
}

// A suite over one shared window at the pixels given: each test starts
// with the window in front and its messages pumped; the objects a test adds
// are taken out and deleted when it ends.
template <int left, int top, int width, int height>
class ShownWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shown.Open(left, top, width, height); }
  static void TearDownTestSuite() { shown.Close(); }

  void SetUp() override {
    ASSERT_NE(window->osHandle, nullptr);
    SetForegroundWindow(windowtest::AsWindow(window->GetOSHandle(2)));
    Pump(50);
  }
  void TearDown() override {
    for (HuxWindowObject* object : made) delete window->Subtract(object);
    made.clear();
    Pump(50);
  }

  // The object added to the window, where it gets its native window.
  template <class Object>
  Object* Add(Object* object) {
    made.push_back(object);
    window->Add(object);
    EXPECT_NE(object->osHandle, nullptr);
    return object;
  }

  inline static SharedWindow shown;
  HuxWindow* const& window = shown.window;
  std::vector<HuxWindowObject*> made;
};

}  // namespace shownwindow
