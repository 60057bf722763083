// A whole framework program: its own application main writes a small data
// file holding a top-level window with three bordered fields and a progress
// bar at 25 percent, opens the window from it through the window manager and
// runs the main loop. Once painted it writes "ready", the bar's inside on the
// screen (left, top, width, height), the colours of its filled and empty
// parts to the result file (argument 1), and "field c" with the middle of
// that field on the screen. Each field whose user function sees
// S_OBJECT_ENTERED writes "entered" and its name at once; when the loop ends the program writes "queries" and
// how often the exit query was asked, "answer" and the loop's answer, which
// is also the exit code.
#include <cstdio>
#include <string>

#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxScrollData.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxProgressBar.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;
constexpr int kEdge = 2;

FILE* result = nullptr;
int exitQueries = 0;

// Written at once: the test waits for each before its next key.
int32_t NoteEntered(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == S_OBJECT_ENTERED && object->stringID != nullptr && result != nullptr) {
    std::fprintf(result, "entered %s\n", object->stringID);
    std::fflush(result);
  }
  return 0;
}

int32_t AllowExit(HuxDisplay*, HuxEventManager*, HuxWindowObject*) {
  ++exitQueries;
  return 0;
}

unsigned Hex(int32_t index) {
  COLORREF c = HuxDisplay::colorTable.ColorOf(index, 0);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

bool WriteWindow(const std::string& fileName) {
  HuxStorage storage(fileName.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  HuxObjectPersistence persistence(&storage);
  HuxWindow window(100, 100, 460, 200);
  window.SetStringID("Main");
  window.SetCoordinateType(kPixel);
  const char* names[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    auto* field = new HuxWindowObject(20 + 110 * i, 20, 90, 24);
    field->SetStringID(names[i]);
    field->bordered = 1;
    field->SetCoordinateType(kPixel);
    window.Add(field);
  }
  // 404 pixels wide: an inside of 400, of which a quarter is filled.
  auto* bar = new HuxProgressBar(20, 80, 404, 44, new HuxScrollData(0, 200, 50, 1, 1));
  bar->SetStringID("bar");
  bar->SetCoordinateType(kPixel);
  bar->SetTextStyle(2);
  window.Add(bar);
  return window.Write(&persistence) == 0 && storage.Save(0) == 0;
}

HuxWindowObject* Child(HuxWindow& window, const char* name) {
  for (HuxElement* e = window.first; e != nullptr; e = e->next) {
    auto* object = static_cast<HuxWindowObject*>(e);
    if (object->stringID != nullptr && std::string(object->stringID) == name) return object;
  }
  return nullptr;
}

}  // namespace

int32_t HuxApplication::Main() {
  BeginApplicationMain(this);
  if (argc < 2) return 2;
  const std::string resultPath = argv[1];
  const std::string dataPath = resultPath + ".vrn";
  if (!WriteWindow(dataPath)) return 3;

  HuxStorage storage(dataPath.c_str(), HUX_STORAGE_READ);
  if (storage.error != 0) return 4;
  HuxObjectPersistence persistence(&storage);
  persistence.AddObjectClass("HuxWindow", HuxWindow::classID, HuxWindow::Read);
  persistence.AddObjectClass("HuxWindowObject", HuxWindowObject::classID, HuxWindowObject::Read);
  persistence.AddObjectClass("HuxProgressBar", HuxProgressBar::classID, HuxProgressBar::Read);
  defaultObjectPersistence = &persistence;
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (manager == nullptr) return 5;
  manager->SetExitFunction(AllowExit);
  HuxEventStruct open(A_OPEN_WINDOW, 0);
  open.text = DuplicateString("~HuxWindow~Main");
  manager->HandleEvent(open);
  defaultObjectPersistence = nullptr;

  auto* window = dynamic_cast<HuxWindow*>(static_cast<HuxWindowObject*>(manager->first));
  HuxWindowObject* bar = window != nullptr ? Child(*window, "bar") : nullptr;
  HuxWindowObject* field = window != nullptr ? Child(*window, "b") : nullptr;
  if (bar == nullptr || field == nullptr || bar->osHandle == nullptr || field->osHandle == nullptr) return 6;
  for (const char* name : {"a", "b", "c"}) Child(*window, name)->SetUserFunction(NoteEntered);
  HWND frame = static_cast<HWND>(window->GetOSHandle(2));
  manager->osHandle = window->osHandle;
  SetWindowTextA(frame, "Vorn application");
  UpdateWindow(frame);
  screentest::Pump(1000);

  RECT place;
  GetWindowRect(static_cast<HWND>(bar->osHandle), &place);
  result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 7;
  std::fprintf(result, "ready %ld %ld %ld %ld %06X %06X\n", place.left + kEdge, place.top + kEdge,
               place.right - place.left - 2 * kEdge, place.bottom - place.top - 2 * kEdge, Hex(1), Hex(15));
  // Where the test clicks: the middle of the last field on the screen.
  GetWindowRect(static_cast<HWND>(Child(*window, "c")->osHandle), &place);
  std::fprintf(result, "field c %ld %ld\n", (place.left + place.right) / 2, (place.top + place.bottom) / 2);
  std::fflush(result);

  const int32_t answer = Run(0);
  std::fprintf(result, "queries %d\nanswer %d\n", exitQueries, static_cast<int>(answer));
  std::fclose(result);
  return answer;
}
