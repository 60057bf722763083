// Window objects the framework draws, in a window of their own, so that a
// screenshot can be checked at places computed from the cell size: a sunken
// and a raised edge in colours of their own, a sunken edge in the system's
// colours, and an object in edit mode that a real drag sizes.
//
// Once the objects have painted, the program writes the cell size, the
// window's place and the system's edge colours to the file named on its
// command line; after a drag it writes the dragged object's region to that
// name with ".dragged" appended; it ends when ".stop" appears.
#include <cstdio>
#include <string>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"
#include "screen_program.hpp"

namespace {

std::string resultPath;
int ticks = 0;

// Light edge red on yellow, dark edge blue on green, background cyan.
HuxPaletteData* OwnColours() {
  auto* data = new HuxPaletteData(uint8_t{0});
  HuxPaletteStruct light, dark, background;
  light.colorForeground = 12;
  light.colorBackground = 14;
  dark.colorForeground = 9;
  dark.colorBackground = 2;
  background.colorForeground = 0;
  background.colorBackground = 11;
  data->SetPalette(32, 0, light);
  data->SetPalette(64, 0, dark);
  data->SetPalette(2, 0, background);
  return data;
}

// An object drawn by the framework, bordered.
class Bordered : public HuxWindowObject {
 public:
  Bordered(int32_t column, int32_t line) : HuxWindowObject(column, line, 8, 2) {
    bordered = 1;
    osDraw = 0;
  }
};

// A widget whose border is a raised edge.
class Raised : public Bordered {
 public:
  using Bordered::Bordered;
  int32_t DrawBorder(HuxRegionStruct& area, int32_t code) override { return DrawShadow(area, 2, code); }
};

// An object in edit mode; the designer's placing request follows each press.
class Designed : public HuxWindowObject {
 public:
  Designed() : HuxWindowObject(1, 8, 8, 2) {
    osDraw = 0;
    editMode = 1;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == D_PLACE_OBJECT) {
      if (FILE* out = std::fopen((resultPath + ".dragged").c_str(), "wb")) {
        std::fprintf(out, "%d %d %d %d %d\n", region.coordinateType, region.left, region.top, region.right,
                     region.bottom);
        std::fclose(out);
      }
    }
    return HuxWindowObject::HandleEvent(event);
  }
};

unsigned Hex(int colour) {
  COLORREF c = GetSysColor(colour);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

void Report() {
  if (FILE* out = std::fopen(resultPath.c_str(), "wb")) {
    std::fprintf(out, "%d %d %d %d %06X %06X %06X %06X %06X\n", HuxDisplay::cellWidth, HuxDisplay::cellHeight,
                 screentest::kLeft, screentest::kTop, Hex(COLOR_BTNSHADOW), Hex(COLOR_BTNHIGHLIGHT),
                 Hex(COLOR_3DDKSHADOW), Hex(COLOR_3DLIGHT), Hex(COLOR_BTNFACE));
    std::fclose(out);
  }
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Reported once the objects had time for their first paint.
  if (message == WM_TIMER && ++ticks == 3) Report();
  return screentest::HandleMessage(window, message, wParam, lParam, resultPath);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;
  HuxEventManager events(64);
  windowObjectEventManager = &events;

  HWND frame = screentest::MakeWindow(instance, FrameProc, "VornObjectWindow", "Vorn object window",
                                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 30 * HuxDisplay::cellWidth,
                                      12 * HuxDisplay::cellHeight, WS_CLIPCHILDREN);
  if (frame == nullptr) return 4;

  HuxWindowObject parent(0, 0, 30, 12);
  parent.osHandle = frame;
  Bordered sunken(1, 1);
  sunken.SetPaletteData(OwnColours());
  Raised raised(11, 1);
  raised.SetPaletteData(OwnColours());
  Bordered system(1, 4);
  Designed designed;
  HuxWindowObject* objects[] = {&sunken, &raised, &system, &designed};
  for (HuxWindowObject* object : objects) {
    object->parent = &parent;
    HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
    object->HandleEvent(make);
    if (object->osHandle == nullptr) return 5;
  }
  screentest::RunMessageLoop();
  for (HuxWindowObject* object : objects) {
    HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
    object->HandleEvent(release);
  }
  parent.osHandle = nullptr;
  windowObjectEventManager = nullptr;
  return 0;
}
