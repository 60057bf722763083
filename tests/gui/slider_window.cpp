// A framework window holding a horizontal slider over 0 to 100,000 at 0,
// drawn by the system's trackbar. Once painted it writes to the result file
// "ready" and the slider's and its thumb's places on the screen (left, top,
// right, bottom); then each value the user function hears, with the
// thumb's place then: "value V L T R B". It ends when the test asks (the
// result's ".stop" file).
#include <cstdio>
#include <string>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

std::string resultPath;

RECT ThumbOf(HWND slider) {
  RECT thumb;
  SendMessageA(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  MapWindowPoints(slider, nullptr, reinterpret_cast<POINT*>(&thumb), 2);
  return thumb;
}

std::string Place(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

void Write(const std::string& line) {
  FILE* result = std::fopen(resultPath.c_str(), "ab");
  if (result == nullptr) return;
  std::fputs((line + "\n").c_str(), result);
  std::fclose(result);
}

int32_t Heard(HuxWindowObject* object, HuxEventStruct& event, int32_t code) {
  if (code != 1002) return 0;
  Write("value " + std::to_string(event.payload.values[0]) + " " + Place(ThumbOf(static_cast<HWND>(object->osHandle))));
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;
  HuxWindow window(screentest::kLeft, screentest::kTop, 460, 120);
  screentest::Decorate(window);
  auto* slider = new HuxScrollBar(20, 40, 404, 23, 0, 100000, 0, 1, 1, HuxScrollBar::kHorizontalSlider);
  slider->SetCoordinateType(2);
  slider->SetUserFunction(Heard);
  window.Add(slider);
  if (!screentest::Show(window, "Vorn slider") || slider->osHandle == nullptr) return 3;

  HWND own = static_cast<HWND>(slider->osHandle);
  RECT place;
  GetWindowRect(own, &place);
  Write("ready " + Place(place) + " " + Place(ThumbOf(own)));
  return screentest::WaitForStop(window, resultPath);
}
