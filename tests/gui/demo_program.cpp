// The demonstration program: a whole framework program that reads its
// windows from "demo.vrn" (found by bare name beside the program, written at
// build time by the native generator), a window holding one object of every
// kind and an MDI frame with two children, and runs the main loop. Every
// object's user function comes from the persistence's name table and writes
// what it heard to the event log (argument 1), one line at once:
//   ready                                the windows are shown and painted
//   missing NAME                         an object the window was read without
//   place NAME LEFT TOP RIGHT BOTTOM     where an object lies on the screen
//                                        (right and bottom exclusive)
//   item NAME LEFT TOP RIGHT BOTTOM      where a menu bar entry lies
//   tab INDEX LEFT TOP RIGHT BOTTOM      where a notebook tab lies
//   client LEFT TOP RIGHT BOTTOM         the window's client area
//   heard NAME entered|leaving|action|N  an object's user function was called
//   message shown / message answered N   the message window and its answer
//   message window up / menu up          the message window or a menu is on
//                                        the screen
//   help shown TITLE / help closed       the help window came and went (the
//                                        title of the topic it shows)
//   pop-up shown / pop-up closed         the pop-up menu
// It ends when the test asks (the log's ".stop" file) or its windows close.
#include <cstdio>
#include <string>

#include "demo_window.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxPopUpMenu.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

constexpr const char* kMessageTitle = "Demo message";

std::string logPath;
FILE* eventLog = nullptr;
HuxWindowManager* manager = nullptr;
HuxHelpSystem* help = nullptr;
HuxPopUpMenu* popUp = nullptr;
HuxWindow* mainWindow = nullptr;

void Log(const std::string& line) {
  if (eventLog == nullptr) return;
  std::fprintf(eventLog, "%s\n", line.c_str());
  std::fflush(eventLog);
}

std::string NameOf(HuxWindowObject* object) { return object->stringID != nullptr ? object->stringID : "(unnamed)"; }

std::string CodeWord(int32_t code) {
  switch (code) {
    case S_OBJECT_ENTERED:
      return "entered";
    case S_OBJECT_LEAVING:
      return "leaving";
    case HuxButton::kAction:
      return "action";
    default:
      return std::to_string(code);
  }
}

// "DemoHeard": what every object hears.
int32_t Heard(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  Log("heard " + NameOf(object) + " " + CodeWord(code));
  return 0;
}

// "DemoMessage": a message window, run modally, on the button's action.
int32_t ShowMessage(HuxWindowObject* object, HuxEventStruct& event, int32_t code) {
  Heard(object, event, code);
  if (code != HuxButton::kAction) return 0;
  HuxMessageWindow message(kMessageTitle, 1, 1 | 64, 1, "%s", "The demonstration raised a message window.");
  Log("message shown");
  Log("message answered " + std::to_string(message.RunModal(0)));
  return 0;
}

// "DemoPopUp": the file's pop-up menu at the button, on its action.
int32_t ShowPopUp(HuxWindowObject* object, HuxEventStruct& event, int32_t code) {
  Heard(object, event, code);
  if (code != HuxButton::kAction || popUp == nullptr || object->osHandle == nullptr) return 0;
  RECT place;
  GetWindowRect(static_cast<HWND>(object->osHandle), &place);
  popUp->SetRegion(HuxPixelRegion(place.left, place.bottom, place.left, place.bottom));
  Log("pop-up shown");
  manager->Add(popUp);  // shown until an item is chosen or it is dismissed
  manager->Subtract(popUp);
  Log("pop-up closed");
  return 0;
}

std::string Box(const RECT& place) {
  return std::to_string(place.left) + " " + std::to_string(place.top) + " " + std::to_string(place.right) + " " +
         std::to_string(place.bottom);
}

std::string Box(const HuxScreenBox& place) { return Box(RECT{place.left, place.top, place.right, place.bottom}); }

void LogPlace(HuxWindow& window, const std::string& name) {
  HuxWindowObject* object = window.FindByStringID(name.c_str());
  HuxScreenBox place;
  if (object == nullptr)
    Log("missing " + name);
  else if (HuxScreenBoxOf(*object, place))
    Log("place " + name + " " + Box(place));
}

// The notebook's tabs where its last layout put them, in its pixels.
void LogTabs(HuxWindow& window) {
  auto* notebook = dynamic_cast<HuxNotebook*>(window.FindByStringID("notebook"));
  if (notebook == nullptr || notebook->osHandle == nullptr || !notebook->ownOSWindow) return;
  HWND inside = static_cast<HWND>(notebook->osHandle);
  int index = 0;
  for (const HuxRegionStruct& tab : notebook->tabRow.tabs) {
    RECT place = {tab.left, tab.top, tab.right + 1, tab.bottom + 1};
    MapWindowPoints(inside, nullptr, reinterpret_cast<POINT*>(&place), 2);
    Log("tab " + std::to_string(index++) + " " + Box(place));
  }
}

void LogMenuItems(HuxWindow& window) {
  auto* bar = dynamic_cast<HuxPullDownMenu*>(window.FindByStringID("menuBar"));
  if (bar == nullptr) return;
  int position = 0;
  for (HuxElement* e = bar->first; e != nullptr; e = e->next, ++position) {
    HuxScreenBox place;
    if (HuxMenuEntryBox(window, position, place))
      Log("item " + NameOf(static_cast<HuxWindowObject*>(e)) + " " + Box(place));
  }
}

// Every 50 ms: the help window's coming and going, the message window's and
// a menu's showing, and the stop request.
void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD) {
  static bool helpShown = false;
  const bool shown = help != nullptr && help->osHandle != nullptr && manager->IndexOf(help) != -1;
  if (shown != helpShown) {
    helpShown = shown;
    const char* topic = help->topicTitle != nullptr ? help->topicTitle->GetText() : nullptr;
    Log(shown ? std::string("help shown ") + (topic != nullptr ? topic : "") : std::string("help closed"));
  }
  // Menus and the message window run loops of their own, which dispatch
  // this timer too.
  static bool messageUp = false;
  HWND message = FindWindowA(nullptr, kMessageTitle);
  if ((message != nullptr && IsWindowVisible(message)) != messageUp) {
    messageUp = !messageUp;
    if (messageUp) Log("message window up");
  }
  static bool menuUp = false;
  HWND menu = FindWindowA("#32768", nullptr);  // the system's class of a shown menu
  if ((menu != nullptr && IsWindowVisible(menu)) != menuUp) {
    menuUp = !menuUp;
    if (menuUp) Log("menu up");
  }
  if (GetFileAttributesA((logPath + ".stop").c_str()) != INVALID_FILE_ATTRIBUTES) {
    HuxEventStruct exit(S_EXIT, 0);
    HuxEventManager::eventManager->Put(exit, HUX_GET_NEWEST);
  }
}

int32_t AllowExit(HuxDisplay*, HuxEventManager*, HuxWindowObject*) { return 0; }

HuxWindow* Open(const std::string& path) {
  HuxEventStruct open(A_OPEN_WINDOW, 0);
  open.text = DuplicateString(path.c_str());
  manager->HandleEvent(open);
  auto* window = dynamic_cast<HuxWindow*>(manager->FindByStringID(path.substr(path.rfind('~') + 1).c_str()));
  return window != nullptr && window->osHandle != nullptr ? window : nullptr;
}

}  // namespace

int32_t HuxApplication::Main() {
  BeginApplicationMain(this);
  if (argc < 2) return 2;
  logPath = argv[1];
  manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (manager == nullptr) return 3;
  manager->SetExitFunction(AllowExit);

  // Found by its bare name on the search path: beside the program.
  HuxStorage storage("demo.vrn", HUX_STORAGE_READ);
  if (storage.error != 0) return 4;
  HuxObjectPersistence objects(&storage);
  demo::SetClasses(objects);
  objects.AddUserFunction(demo::kHeard, Heard);
  objects.AddUserFunction(demo::kMessage, ShowMessage);
  objects.AddUserFunction(demo::kPopUp, ShowPopUp);
  help = new HuxHelpSystem(&storage);
  popUp = static_cast<HuxPopUpMenu*>(HuxPopUpMenu::Read(demo::kPopUpName, &objects));
  if (popUp == nullptr) return 5;
  popUp->SetCoordinateType(2);

  eventLog = std::fopen(logPath.c_str(), "wb");
  if (eventLog == nullptr) return 6;
  defaultObjectPersistence = &objects;
  mainWindow = Open(std::string("~HuxWindow~") + demo::kWindowName);
  HuxWindow* frame = Open(std::string("~HuxMDIWindow~") + demo::kFrameName);
  defaultObjectPersistence = nullptr;
  if (mainWindow == nullptr || frame == nullptr) return 7;
  manager->osHandle = mainWindow->osHandle;
  for (HuxWindow* window : {frame, mainWindow}) UpdateWindow(static_cast<HWND>(window->GetOSHandle(2)));
  screentest::Pump(1000);

  for (const demo::Kind& kind : demo::Kinds()) LogPlace(*mainWindow, kind.name);
  for (const char* inner :
       {"toolNew", "toolFind", "Banana", "East", "Fruit", "spinField", "pageGeneralField", "scrolledField"})
    LogPlace(*mainWindow, inner);
  for (const std::string& child : demo::FrameChildren()) LogPlace(*frame, child + "Field");
  LogMenuItems(*mainWindow);
  LogTabs(*mainWindow);
  RECT client;
  HWND inside = static_cast<HWND>(mainWindow->osHandle);
  GetClientRect(inside, &client);
  MapWindowPoints(inside, nullptr, reinterpret_cast<POINT*>(&client), 2);
  Log("client " + Box(client));
  Log("ready");
  const UINT_PTR watch = SetTimer(nullptr, 0, 50, Watch);

  const int32_t answer = Run(0);
  KillTimer(nullptr, watch);
  Log("answer " + std::to_string(answer));
  std::fclose(eventLog);
  eventLog = nullptr;
  delete popUp;
  // The window manager never deletes the help window: it goes here, out of
  // the manager's list first when it is still shown.
  if (manager->IndexOf(help) != -1) manager->Subtract(help);
  delete help;
  globalHelpSystem = nullptr;
  return 0;
}
