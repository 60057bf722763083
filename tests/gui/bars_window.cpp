// A framework window with its decorations, a status bar along its bottom
// holding a prompt as its part, a tool bar at the top wrapping seven buttons
// ("B1" to "B7", 56 by 24 pixels) and one at the left wrapping three
// (28 by 28). The first button sets the part's text to "Pressed B1".
//
// Once painted it writes to the result file the system's face, shadow and
// highlight colours ("colours RRGGBB RRGGBB RRGGBB"), then the places on the
// screen (left top right bottom, right and bottom outside) of the frame, the
// bars, the part and the top bar's buttons ("frame ...", "top ...", "left
// ...", "status ...", "part ...", "button N ...") and "ready". Each time the
// frame has been sized and has kept its size for a moment it writes the
// places again and "sized"; a press of the first button writes "pressed B1".
// It ends when the test asks (the result's ".stop" file).
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxToolBar.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

FILE* result = nullptr;
HuxPrompt* part = nullptr;

void Line(const std::string& text) {
  std::fprintf(result, "%s\n", text.c_str());
  std::fflush(result);
}

std::string Place(const char* name, HuxNativeHandle handle) {
  RECT r;
  GetWindowRect(static_cast<HWND>(handle), &r);
  return std::string(name) + " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
         std::to_string(r.right) + " " + std::to_string(r.bottom);
}

std::string Hex(COLORREF c) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", screentest::Hex(c));
  return text;
}

int32_t Pressed(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code != 1002 || object->GetText() == nullptr) return 0;
  const std::string text = object->GetText();
  if (text == "B1") {
    part->SetText("Pressed B1");
    Line("pressed B1");
  }
  return 0;
}

HuxButton* Button(const std::string& text, int width, int height) {
  auto* button = new HuxButton(0, 0, 1, 1, text.c_str(), nullptr, HuxButton::kNative);
  button->SetCoordinateType(2);
  button->SetRegion(HuxPixelRegion(0, 0, width - 1, height - 1));
  button->SetAutoSize(0);
  button->SetUserFunction(Pressed);
  return button;
}

template <class Object>
Object* InPixels(Object* object, int right, int bottom) {
  object->SetCoordinateType(2);
  object->SetRegion(HuxPixelRegion(0, 0, right, bottom));
  return object;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  HuxDisplay screen;

  HuxWindow window(100, 100, 320, 260);
  window.SetCoordinateType(2);
  window.AddDecorations(new HuxStringData("Vorn bars"));
  auto* status = InPixels(new HuxStatusBar(0, 0, 1, 1), 9, 21);
  part = new HuxPrompt(0, 0, 1, "Ready");
  part->SetCoordinateType(2);
  part->SetRegion(HuxPixelRegion(4, 0, 153, 15));
  status->Add(part);
  auto* top = InPixels(new HuxToolBar(0, 0, 1, 1), 9, 9);
  std::vector<HuxButton*> buttons;
  for (int i = 1; i <= 7; ++i) buttons.push_back(static_cast<HuxButton*>(top->Add(Button("B" + std::to_string(i), 56, 24))));
  auto* left = InPixels(new HuxToolBar(0, 0, 1, 1), 9, 9);
  left->SetDockLocation(HuxToolBar::kLeft);
  for (int i = 1; i <= 3; ++i) left->Add(Button("S" + std::to_string(i), 28, 28));
  window.Add(status);
  window.Add(top);
  window.Add(left);
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));
  if (frame == nullptr || status->osHandle == nullptr || top->osHandle == nullptr) return 3;
  UpdateWindow(frame);
  screentest::Pump(1000);

  result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  auto places = [&] {
    Line(Place("frame", frame));
    Line(Place("top", top->osHandle));
    Line(Place("left", left->osHandle));
    Line(Place("status", status->osHandle));
    RECT bar;
    GetWindowRect(static_cast<HWND>(status->osHandle), &bar);
    const HuxRegionStruct shown = part->ToOSRegion(part, nullptr);
    Line("part " + std::to_string(bar.left + shown.left) + " " + std::to_string(bar.top + shown.top) + " " +
         std::to_string(bar.left + shown.right + 1) + " " + std::to_string(bar.top + shown.bottom + 1));
    for (size_t i = 0; i < buttons.size(); ++i)
      Line(Place(("button " + std::to_string(i + 1)).c_str(), buttons[i]->osHandle));
  };
  Line("colours " + Hex(GetSysColor(COLOR_BTNFACE)) + " " + Hex(GetSysColor(COLOR_BTNSHADOW)) + " " +
       Hex(GetSysColor(COLOR_BTNHIGHLIGHT)));
  places();
  Line("ready");

  // The frame's size is written again once it has stayed the same for half
  // a second after a change.
  RECT written;
  GetWindowRect(frame, &written);
  RECT seen = written;
  DWORD steady = GetTickCount();
  const std::string stop = resultPath + ".stop";
  for (DWORD start = GetTickCount(); GetTickCount() - start < 120000;) {
    if (screentest::Pump(100, stop)) break;
    RECT now;
    GetWindowRect(frame, &now);
    if (!EqualRect(&now, &seen)) {
      seen = now;
      steady = GetTickCount();
    } else if (!EqualRect(&now, &written) && GetTickCount() - steady > 500) {
      written = now;
      places();
      Line("sized");
    }
  }
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  std::fclose(result);
  return 0;
}
