// A framework window with its decorations, whose title is given its text
// before the window exists and whose system button shows its own two items,
// 31 "Open" and 32 "About". Once painted it writes to the result file the
// frame's place on the screen, the client area's top, the caption the frame
// shows and the texts of its system menu; then a line "menu open" once the
// system menu shows (opened by the test with Alt+Space) and "chosen TEXT" for
// every item chosen. It ends when the test asks (the result's ".stop" file).
#include <cstdio>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

FILE* result = nullptr;

void Line(const std::string& text) {
  std::fprintf(result, "%s\n", text.c_str());
  std::fflush(result);
}

int32_t Chosen(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == 1002) Line("chosen " + std::string(object->GetText() != nullptr ? object->GetText() : "?"));
  return 0;
}

// The menu loop dispatches thread timers too: the open menu is seen from here.
void CALLBACK NoteOpenMenu(HWND, UINT, UINT_PTR, DWORD) {
  static bool seen = false;
  HWND menu = FindWindowA("#32768", nullptr);
  if (!seen && menu != nullptr && IsWindowVisible(menu)) {
    seen = true;
    Line("menu open");
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  HuxWindow window(100, 100, 360, 140);
  window.SetCoordinateType(2);
  window.AddDecorations(new HuxStringData("Not yet"));
  window.SetText("Vorn decorations");
  HuxSystemButton* systemButton = window.FindSystemButton();
  systemButton->SetSystemButtonType(1);
  int16_t number = 31;
  for (const char* text : {"Open", "About"}) {
    auto* item = new HuxPopUpItem(text);
    item->numberID = number++;
    item->SetUserFunction(Chosen);
    systemButton->Add(item);
  }
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));
  HWND client = static_cast<HWND>(window.osHandle);
  if (frame == nullptr || frame == client) return 3;
  UpdateWindow(frame);
  screentest::Pump(1000);

  char caption[128] = {};
  GetWindowTextA(frame, caption, sizeof caption);
  RECT place;
  GetWindowRect(frame, &place);
  POINT origin = {0, 0};
  ClientToScreen(client, &origin);
  std::string menu;
  HMENU systemMenu = GetSystemMenu(frame, FALSE);
  for (int i = 0; i < GetMenuItemCount(systemMenu); ++i) {
    char text[64] = {};
    GetMenuStringA(systemMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    menu += std::string(i > 0 ? "|" : "") + text;
  }
  result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  std::fprintf(result, "frame %ld %ld %ld %ld\nclient %ld %ld\ncaption %s\nmenu %s\n", place.left, place.top,
               place.right, place.bottom, origin.x, origin.y, caption, menu.c_str());
  std::fflush(result);
  SetTimer(nullptr, 0, 100, NoteOpenMenu);

  screentest::Pump(120000, resultPath + ".stop");
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  std::fclose(result);
  return 0;
}
