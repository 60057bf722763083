// A framework window with a menu bar, driven by real input from its script.
// Once shown it writes "ready" and the screen rectangles of its menu-bar
// entries; every focus event and choice of a menu object is written as it
// happens ("entered NAME", "leaving NAME", "chosen NAME"), and while a
// submenu is open the rectangles of its entries ("rect NAME l t r b").
// Stage 2 (the script's "<result>.stage2" file): Edit is disabled and the
// pixels of its entry counted ("edit black N grey N"), an item is added to
// the empty Help submenu ("help entries N"), and Extra, which opens a
// submenu, is taken out of Edit's menu ("removed bycommand B count N N").
// Stage 3: a free-standing pop-up menu over the window, chosen by a click,
// then a second one dismissed with Escape; what the queue holds after each
// is written ("queued CODE"). Answers 0 once all of it ran.
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

FILE* result = nullptr;
HWND frame = nullptr;

void Line(const std::string& text) {
  std::fprintf(result, "%s\n", text.c_str());
  std::fflush(result);
}

std::string Rect(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

const char* NameOf(HuxWindowObject* object) { return object->stringID != nullptr ? object->stringID : "?"; }

// The submenus whose places are written while they are open.
std::vector<HuxPopUpMenu*> submenus;

// Places are known only once the system has put an opened submenu on the
// screen: a timer, which the menu loop dispatches too, writes them.
void WriteEntryRects(HuxPopUpMenu* menu) {
  if (!menu->focus || menu->osHandle == nullptr) return;
  int position = 0;
  for (HuxElement* e = menu->first; e != nullptr; e = e->next, ++position) {
    RECT place;
    if (GetMenuItemRect(frame, static_cast<HMENU>(menu->osHandle), static_cast<UINT>(position), &place))
      Line("rect " + std::string(NameOf(static_cast<HuxWindowObject*>(e))) + " " + Rect(place));
  }
}

int32_t Record(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == S_OBJECT_ENTERED) {
    Line("entered " + std::string(NameOf(object)));
  } else if (code == S_OBJECT_LEAVING) {
    Line("leaving " + std::string(NameOf(object)));
  } else if (code == 1002) {
    Line("chosen " + std::string(NameOf(object)));
  }
  return 0;
}

void CALLBACK WriteOpenSubmenus(HWND, UINT, UINT_PTR, DWORD) {
  for (HuxPopUpMenu* menu : submenus) WriteEntryRects(menu);
}

template <typename Object>
Object* Named(Object* object, const char* name) {
  object->SetStringID(name);
  object->SetUserFunction(Record);
  return object;
}

HuxPopUpItem* Entry(HuxMenuItem& owner, const char* text, const char* name, int32_t type = 0) {
  auto* item = Named(new HuxPopUpItem(text, type), name);
  owner.Add(item);
  return item;
}

HuxPullDownItem* BarEntry(HuxPullDownMenu& bar, const char* text, const char* name) {
  auto* item = Named(new HuxPullDownItem(text), name);
  Named(&item->menu, (std::string(name) + "Menu").c_str());
  submenus.push_back(&item->menu);
  bar.Add(item);
  return item;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Dispatches until the file exists; false after a minute without it.
bool WaitFor(const std::string& path) {
  const DWORD start = GetTickCount();
  while (!Exists(path)) {
    if (GetTickCount() - start > 60000) return false;
    screentest::Pump(50);
  }
  return true;
}

// The text of a disabled entry is grey: no black pixel is left in its place.
// The system draws it in a grey of its own, embossed or not and smoothed or
// not by the menu's font, so any shade of grey counts but the black and
// white of the text and the emboss and the menu's own colour.
bool IsGrey(COLORREF c) {
  return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && c != RGB(0, 0, 0) &&
         c != RGB(255, 255, 255) && c != GetSysColor(COLOR_MENU);
}

void CountEntryPixels(HuxPullDownMenu& bar, int position) {
  RECT place;
  GetMenuItemRect(frame, static_cast<HMENU>(bar.osHandle), static_cast<UINT>(position), &place);
  HDC screen = GetDC(nullptr);
  int black = 0, grey = 0;
  for (int y = place.top; y < place.bottom; ++y)
    for (int x = place.left; x < place.right; ++x) {
      COLORREF c = GetPixel(screen, x, y);
      if (c == RGB(0, 0, 0)) ++black;
      if (IsGrey(c)) ++grey;
    }
  ReleaseDC(nullptr, screen);
  Line("edit black " + std::to_string(black) + " grey " + std::to_string(grey));
}

void WriteQueued(HuxEventManager& events) {
  HuxEventStruct event;
  while (events.Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) Line("queued " + std::to_string(event.type));
}

void ShowPopUp(HuxWindowManager& manager, HuxEventManager& events, const char* name, int x, int y) {
  auto* popUp = new HuxPopUpMenu(0, 0);
  popUp->SetStringID(name);
  popUp->SetCoordinateType(2);
  popUp->SetRegion(HuxPixelRegion(x, y, x, y));
  for (const char* item : {"Alpha", "Beta"}) {
    auto* entry = Named(new HuxPopUpItem(item), (std::string(name) + item).c_str());
    popUp->Add(entry);
  }
  Line(std::string(name) + " " + std::to_string(x) + " " + std::to_string(y));
  manager.Add(popUp);  // shown until chosen or dismissed
  WriteQueued(events);
  manager.Subtract(popUp);
  delete popUp;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  HuxDisplay display;
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 20;
  HuxEventManager events(20);
  windowObjectEventManager = &events;
  HuxWindowManager manager;

  auto* screen = new HuxWindow(screentest::kLeft, screentest::kTop, 400, 200);
  screen->SetCoordinateType(2);
  screen->SetStringID("main");
  screen->numberID = 100;
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE}) {
    auto* decoration = new HuxWindowObject(0, 0, 1, 1);
    decoration->supportObject = 1;
    decoration->ownOSWindow = 0;
    decoration->numberID = number;
    screen->Add(decoration);
  }
  auto* bar = Named(new HuxPullDownMenu(), "bar");
  HuxPullDownItem* file = BarEntry(*bar, "File", "file");
  Entry(*file, "Open", "open");
  Entry(*file, "-", "separator", HuxPopUpItem::kSeparator);
  HuxPopUpItem* recent = Entry(*file, "Recent", "recent");
  Named(&recent->menu, "recentMenu");
  submenus.push_back(&recent->menu);
  Entry(*recent, "One", "one");
  Entry(*recent, "Two", "two");
  HuxPullDownItem* edit = BarEntry(*bar, "Edit", "edit");
  Entry(*edit, "Cut", "cut", HuxPopUpItem::kCut);
  HuxPopUpItem* extra = Entry(*edit, "Extra", "extra");
  Entry(*extra, "Deep", "deep");
  HuxPullDownItem* help = BarEntry(*bar, "Help", "help");
  screen->Add(bar);
  manager.Add(screen);
  frame = static_cast<HWND>(screen->GetOSHandle(2));
  if (frame == nullptr || bar->osHandle == nullptr) return 3;
  SetWindowTextA(frame, "Vorn menus");
  ShowWindow(frame, SW_SHOW);
  UpdateWindow(frame);
  screentest::Pump(500);

  result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  std::string ready = "ready";
  for (int position = 0; position < 3; ++position) {
    RECT place;
    GetMenuItemRect(frame, static_cast<HMENU>(bar->osHandle), static_cast<UINT>(position), &place);
    ready += " " + Rect(place);
  }
  Line(ready);
  SetTimer(nullptr, 0, 200, WriteOpenSubmenus);

  if (!WaitFor(resultPath + ".stage2")) return 5;
  edit->SetDisabled(1);
  screentest::Pump(300);
  CountEntryPixels(*bar, 1);
  help->Add(Named(new HuxPopUpItem("About"), "about"));
  Line("help entries " + std::to_string(GetMenuItemCount(GetSubMenu(static_cast<HMENU>(bar->osHandle), 2))));
  HMENU editMenu = static_cast<HMENU>(edit->menu.osHandle);
  const int before = GetMenuItemCount(editMenu);
  const bool byCommand =
      GetMenuState(editMenu, static_cast<UINT>(reinterpret_cast<uintptr_t>(extra->menu.osHandle)), MF_BYCOMMAND) !=
      static_cast<UINT>(-1);
  edit->Subtract(extra);
  Line("removed bycommand " + std::to_string(byCommand ? 1 : 0) + " count " + std::to_string(before) + " " +
       std::to_string(GetMenuItemCount(editMenu)));
  delete extra;
  Line("stage2 done");

  if (!WaitFor(resultPath + ".stage3")) return 6;
  WriteQueued(events);
  ShowPopUp(manager, events, "first", 300, 300);
  ShowPopUp(manager, events, "second", 300, 300);
  Line("done");
  screentest::Pump(60000, resultPath + ".stop");
  std::fclose(result);
  return 0;
}
