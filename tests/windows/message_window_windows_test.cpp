// The message window and the error report on a real screen. A framework
// program's report shows the framework's message window: a dialog frame with
// the hand, the text and the buttons where the layout puts them (checked on
// the screen's windows and on a screenshot), laid out from the text as the
// display measures it on a device context. Return answers the default, a
// click on Cancel answers Cancel, Help reaches the help system and leaves the
// window open, closing the window answers Cancel, Escape answers Cancel when
// there is a Cancel button and does nothing without one. The input is real and comes
// from the X side (xdotool), while the test's thread runs the window modally;
// a timer of that thread looks at the window and gives the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxHelpStub.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxWindowManager.hpp"
#include "modal_script_support.hpp"
#include "real_input_support.hpp"
#include "window_test_support.hpp"
#include "x_side_support.hpp"

using windowtest::AsWindow;

namespace {

using modalscript::Script;
using xside::Exists;
using xside::ScreenshotDirectory;
using xside::StartOnXSide;

constexpr uint16_t kOK = 1, kCancel = 64, kHelp = 128;
constexpr int32_t kTextType = 8;

// A screenshot of the whole screen kept as a PNG file and read back through
// a PPM copy: Start takes it, Ready answers true once it could be read.
class Screenshot {
 public:
  bool Start(const std::string& name) {
    const std::string directory = ScreenshotDirectory();
    if (directory.empty()) return false;
    const std::string png = directory + "/" + name + ".png";
    ppm = directory + "/" + name + ".ppm";
    done = ppm + ".done";
    DeleteFileA(("Z:" + done).c_str());
    return StartOnXSide("sh -c \"import -window root " + png + " && convert " + png + " " + ppm + " && touch " +
                        done + "\"");
  }
  bool Ready() {
    if (!Exists(done)) return false;
    FILE* file = std::fopen(("Z:" + ppm).c_str(), "rb");
    if (file == nullptr) return false;
    int maximum = 0;
    const bool header = std::fscanf(file, "P6 %d %d %d", &width, &height, &maximum) == 3 && maximum == 255;
    std::fgetc(file);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    read = header && std::fread(pixels.data(), 1, pixels.size(), file) == pixels.size();
    std::fclose(file);
    DeleteFileA(("Z:" + ppm).c_str());
    DeleteFileA(("Z:" + done).c_str());
    return true;
  }
  bool read = false;
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return RGB(pixels[at], pixels[at + 1], pixels[at + 2]);
  }
  // The pixels of a screen rectangle (inclusive) that the test accepts.
  int Count(const RECT& r, const std::function<bool(COLORREF)>& accepted) const {
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) count += accepted(At(x, y)) ? 1 : 0;
    return count;
  }

 private:
  std::string ppm;
  std::string done;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

bool IsRed(COLORREF c) { return GetRValue(c) > 100 && GetGValue(c) < 60 && GetBValue(c) < 60; }
bool IsDark(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }

// A help system that counts the topics asked of it.
struct CountingHelp : HuxHelpStub {
  int32_t ShowTopic(const char*) override {
    ++shown;
    return 0;
  }
  int shown = 0;
};

// The width of a text in a font index of the display, measured on the
// screen's context.
int TextWidth(const std::string& text, int32_t font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, static_cast<HFONT>(HuxDisplay::fontTable.Handle(font)));
  SIZE extent = {};
  GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return extent.cx;
}

RECT ScreenRect(HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  --place.right;
  --place.bottom;
  return place;
}

// A region of the client area in pixels as a rectangle of the screen.
RECT OnScreen(const POINT& origin, const HuxRegionStruct& r) {
  return {origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

class MessageWindowWindows : public ::testing::Test {
 protected:
  MessageWindowWindows() { i18ntest::ResetI18n(); }
  ~MessageWindowWindows() override {
    application.reset();
    i18ntest::ResetI18n();
  }

  HuxWindowManager* Manager() { return dynamic_cast<HuxWindowManager*>(applicationWindowManager); }

  // The message window the manager runs, once it is on the screen and has
  // had time to paint.
  HuxMessageWindow* Shown() {
    HuxWindowManager* manager = Manager();
    auto* window = manager != nullptr && manager->first != nullptr
                       ? dynamic_cast<HuxMessageWindow*>(static_cast<HuxWindowObject*>(manager->first))
                       : nullptr;
    if (window == nullptr || window->osHandle == nullptr || !IsWindowVisible(Frame(*window))) {
      seenSince = 0;
      return nullptr;
    }
    if (seenSince == 0) seenSince = GetTickCount();
    return GetTickCount() - seenSince > 500 ? window : nullptr;
  }
  static HWND Frame(HuxMessageWindow& window) { return AsWindow(window.GetOSHandle(2)); }
  static std::vector<HuxButton*> Buttons(HuxMessageWindow& window) {
    std::vector<HuxButton*> buttons;
    for (HuxElement* e = window.firstButton; e != nullptr; e = e->next) buttons.push_back(static_cast<HuxButton*>(e));
    return buttons;
  }
  static HuxButton* ButtonOf(HuxMessageWindow& window, const char* text) {
    for (HuxButton* button : Buttons(window))
      if (std::string(button->GetText()) == text) return button;
    return nullptr;
  }

  // The real pointer clicked in the middle of the button; a step once
  // given, whether it could be or not (a step that failed is not retried).
  static bool Click(HuxButton* button) {
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return true;
    const RECT place = ScreenRect(AsWindow(button->osHandle));
    const int x = (place.left + place.right) / 2, y = (place.top + place.bottom) / 2;
    EXPECT_TRUE(StartOnXSide("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1"));
    return true;
  }
  static bool Key(HuxMessageWindow& window, const char* key) { return modalscript::KeyTo(Frame(window), key); }

  char program[8] = "program";
  char* arguments[1] = {program};
  std::unique_ptr<HuxApplication> application{new HuxApplication(1, arguments)};
  DWORD seenSince = 0;
};

TEST_F(MessageWindowWindows, TheApplicationsReportShowsTheMessageWindowWhereTheLayoutPutsItsParts) {
  ASSERT_NE(errorSystem, nullptr);
  const std::string first = "The file could not be saved.";
  const std::string second = "The disk is full.";
  Screenshot shot;
  bool taken = false;
  POINT shotOrigin = {0, 0};
  HuxRegionStruct shotIcon;
  Script script({[&] {
                   HuxMessageWindow* window = Shown();
                   if (window == nullptr) return false;
                   const HWND frame = Frame(*window);
                   char frameClass[32] = "";
                   GetClassNameA(frame, frameClass, sizeof frameClass);
                   EXPECT_STREQ(frameClass, "#32770") << "a real dialog frame";
                   char caption[64] = "";
                   GetWindowTextA(frame, caption, sizeof caption);
                   EXPECT_STREQ(caption, "Vorn report");
                   EXPECT_EQ(window->image, 3);

                   // The client area and its parts, and the frame on the screen.
                   POINT origin = {0, 0};
                   ClientToScreen(AsWindow(window->osHandle), &origin);
                   RECT client;
                   GetClientRect(AsWindow(window->osHandle), &client);
                   EXPECT_EQ(client.right, window->clientRegion.right + 1);
                   EXPECT_EQ(client.bottom, window->clientRegion.bottom + 1);
                   const RECT outer = ScreenRect(frame);
                   const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
                   const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
                   // Centred as a box two cells wider and higher than its client area
                   // (the frame as the layout reckons it); the real frame, as big as
                   // the system makes it round the client area, starts at its corner.
                   const int laidWidth = client.right + 2 * HuxDisplay::cellWidth;
                   const int laidHeight = client.bottom + 2 * HuxDisplay::cellHeight;
                   EXPECT_EQ(outer.left, (screenWidth - laidWidth) / 2) << Describe(outer);
                   EXPECT_EQ(outer.top, (screenHeight - laidHeight) / 2) << Describe(outer);
                   RECT frameClient;
                   GetClientRect(frame, &frameClient);
                   EXPECT_EQ(frameClient.right, client.right) << "the frame holds the whole client area";
                   EXPECT_EQ(frameClient.bottom, client.bottom);

                   // The text measured on a device context in its own font.
                   const int32_t font =
                       window->messageText->ResolvePalette(kTextType, window->GetPaletteState()).font;
                   const int textWidth = std::max(TextWidth(first, font), TextWidth(second, font));
                   const HuxRegionStruct text = window->messageText->region;
                   EXPECT_EQ(text.right - text.left + 1, textWidth + 10) << "the widest line and the margin";
                   HuxRegionStruct iconPixels = window->icon->region;
                   window->icon->ConvertRegion(iconPixels, 2);
                   EXPECT_EQ(text.left, iconPixels.right + 1 + 2 * HuxDisplay::cellWidth) << "right of the icon";

                   // Each button's own window where the layout puts it, as wide as
                   // the layout says, and its text fits inside with room each side.
                   const std::vector<HuxButton*> buttons = Buttons(*window);
                   EXPECT_EQ(buttons.size(), 2u);
                   const int32_t buttonFont = window->firstButton->ResolvePalette(kTextType, 0).font;
                   int widest = 0;
                   for (HuxButton* button : buttons) widest = std::max(widest, TextWidth(button->GetText(), buttonFont));
                   const int32_t buttonWidth = std::max(10 * HuxDisplay::cellWidth, 2 * HuxDisplay::cellWidth + widest);
                   for (HuxButton* button : buttons) {
                     const RECT place = ScreenRect(AsWindow(button->osHandle));
                     const RECT laid = OnScreen(origin, button->region);
                     EXPECT_EQ(Describe(place), Describe(laid)) << button->GetText();
                     EXPECT_EQ(place.right - place.left + 1, buttonWidth) << button->GetText();
                     EXPECT_GE(place.right - place.left + 1, TextWidth(button->GetText(), buttonFont) + 8)
                         << button->GetText() << ": its text fits";
                     // Sized again by itself, the button keeps the layout's place.
                     const HuxRegionStruct laidOut = button->region;
                     button->SendSelf(S_COMPUTE_SIZE);
                     EXPECT_EQ(Describe(OnScreen(origin, button->region)), Describe(OnScreen(origin, laidOut)))
                         << button->GetText() << "'s own size agrees with the layout";
                     EXPECT_LE(place.bottom, origin.y + client.bottom - 1) << "inside the client area";
                     EXPECT_GT(place.top, origin.y + text.bottom) << "below the text";
                   }

                   // On the screenshot: the hand, the text and the buttons at their places.
                   EXPECT_TRUE(shot.Start("message_window")) << "the screenshot could not be started";
                   shotOrigin = origin;
                   shotIcon = iconPixels;
                   return true;
                 },
                 [&] {
                   if (!shot.Ready()) return false;
                   HuxMessageWindow* window = Shown();
                   taken = shot.read && window != nullptr;
                   if (!taken) return true;
                   const POINT origin = shotOrigin;
                   const COLORREF face = shot.At(origin.x + 2, origin.y + 2);
                   const RECT icon = OnScreen(origin, shotIcon);
                   EXPECT_GT(shot.Count(icon, IsRed), 300) << "the hand at " << Describe(icon);
                   const RECT shownText = OnScreen(origin, window->messageText->region);
                   EXPECT_GT(shot.Count(shownText, IsDark), 40) << "the text at " << Describe(shownText);
                   for (HuxButton* button : Buttons(*window)) {
                     const RECT place = OnScreen(origin, button->region);
                     const RECT inside = {place.left + 3, place.top + 3, place.right - 3, place.bottom - 3};
                     EXPECT_GT(shot.Count(inside, IsDark), 10) << button->GetText() << "'s text";
                     const RECT left = {place.left - 3, place.top, place.left - 3, place.bottom};
                     EXPECT_EQ(shot.Count(left, [&](COLORREF c) { return c == face; }), place.bottom - place.top + 1)
                         << "nothing drawn just left of " << button->GetText();
                     const RECT edge = {place.left, place.top + 3, place.left, place.bottom - 3};
                     EXPECT_LT(shot.Count(edge, [&](COLORREF c) { return c == face; }), 3)
                         << button->GetText() << "'s own edge at the layout's left";
                   }
                   return true;
                 },
                 [&] { return Shown() != nullptr && Key(*Shown(), "Return"); }});
  EXPECT_EQ(errorSystem->ReportError(nullptr, "Vorn report", kOK | kCancel, "%s\r\n%s", first.c_str(),
                                     second.c_str()),
            S_DLG_OK)
      << "Return answers the default, OK";
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.TimedOut());
  EXPECT_TRUE(taken);
  EXPECT_EQ(Manager()->first, nullptr) << "the window is taken out and gone";
}

TEST_F(MessageWindowWindows, AReportShowsPercentSignsUnchangedAndAClickOnCancelAnswersIt) {
  std::string shown;
  Script script({[&] {
    HuxMessageWindow* window = Shown();
    if (window == nullptr) return false;
    shown = window->GetMessage();
    return Click(ButtonOf(*window, "Cancel"));
  }});
  EXPECT_EQ(errorSystem->ReportMessage(nullptr, "Vorn report", kOK | kCancel, "%d %s %%"), S_DLG_CANCEL);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.TimedOut());
  EXPECT_EQ(shown, "%d %s %%");
}

TEST_F(MessageWindowWindows, ReturnAnswersTheDeclaredDefault) {
  HuxMessageWindow window("Question", 4, kOK | kCancel, kCancel, "Go on?");
  std::string current;
  Script script({[&] {
    if (Shown() == nullptr) return false;
    HuxButton* button = window.GetDefaultButton(1);
    current = button != nullptr ? button->GetText() : "";
    return Key(window, "Return");
  }});
  EXPECT_EQ(window.RunModal(0), S_DLG_CANCEL);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.TimedOut());
  EXPECT_EQ(current, "Cancel");
}

TEST_F(MessageWindowWindows, HelpReachesTheHelpSystemAndLeavesTheWindowOpenUntilOK) {
  CountingHelp help;
  HuxHelpStub* saved = globalHelpSystem;
  globalHelpSystem = &help;
  HuxMessageWindow window("Question", 0, kOK | kHelp, kOK, "Go on?");
  int helpSeen = 0;
  DWORD helpAt = 0;
  bool openAfterHelp = false;
  Script script({[&] { return Shown() != nullptr && Click(ButtonOf(window, "Help")); },
                 [&] {
                   if (help.shown == 0) return false;
                   helpAt = GetTickCount();
                   return true;
                 },
                 [&] {
                   // Still open a moment later: then OK ends it.
                   if (GetTickCount() - helpAt < 500) return false;
                   helpSeen = help.shown;
                   openAfterHelp = Shown() != nullptr;
                   return Click(ButtonOf(window, "OK"));
                 }});
  EXPECT_EQ(window.RunModal(0), S_DLG_OK);
  globalHelpSystem = saved;
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.TimedOut());
  EXPECT_EQ(helpSeen, 1);
  EXPECT_TRUE(openAfterHelp);
}

// As a system message box: Escape is the Cancel button, in the report a
// value field shows for a value out of range as in any message window; with
// no Cancel button it does nothing, and Return still answers the default.
TEST_F(MessageWindowWindows, EscapeAnswersAsTheCancelButtonAndWithoutOneDoesNothing) {
  Script escapeInAReport({[&] { return Shown() != nullptr && Key(*Shown(), "Escape"); }});
  EXPECT_EQ(errorSystem->ReportError(nullptr, "Vorn report", kOK | kCancel, "%s", "Out of range"), S_DLG_CANCEL);
  EXPECT_TRUE(escapeInAReport.Finished());
  EXPECT_FALSE(escapeInAReport.TimedOut());

  constexpr uint16_t kYes = 2, kNo = 4;
  HuxMessageWindow window("Question", 4, kYes | kNo, kYes, "Go on?");
  DWORD escapedAt = 0;
  bool openAfterEscape = false;
  Script withoutCancel({[&] {
                          if (Shown() == nullptr) return false;
                          escapedAt = GetTickCount();
                          return Key(window, "Escape");
                        },
                        [&] {
                          if (GetTickCount() - escapedAt < 1000) return false;
                          openAfterEscape = Shown() != nullptr;
                          return Key(window, "Return");
                        }});
  EXPECT_EQ(window.RunModal(0), S_DLG_YES);
  EXPECT_TRUE(withoutCancel.Finished());
  EXPECT_FALSE(withoutCancel.TimedOut());
  EXPECT_TRUE(openAfterEscape) << "Escape left the window without a Cancel button open";
}

TEST_F(MessageWindowWindows, ClosingTheReportWithAltF4AnswersCancel) {
  Script script({[&] { return Shown() != nullptr && Key(*Shown(), "alt+F4"); }});
  EXPECT_EQ(errorSystem->ReportMessage(nullptr, "Vorn report", kOK | kCancel, "Disk full"), S_DLG_CANCEL);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.TimedOut());
  EXPECT_EQ(Manager()->first, nullptr);
}

}  // namespace
