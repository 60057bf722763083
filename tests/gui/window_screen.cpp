// A framework window on the screen: a captioned frame with three fields and
// a trackbar, built from objects. Once painted it writes "ready", the
// trackbar's screen rectangle and how many colours its own pixels show to
// the result file; then it waits for a real Tab and a real Shift+Tab pressed
// in its fields and writes "tab" and the field that had the focus after
// each. Answers 0 when both keys arrived, 1 when they did not in time.
#include <cstdio>
#include <set>
#include <string>

#include "objects/HuxDisplay.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"

namespace {

const char kTitle[] = "Vorn window screen";
constexpr int kPixel = 2;

void InPixels(HuxWindowObject& object) { object.SetCoordinateType(kPixel); }

// A plain field of the framework: the keys it does not use go on to its
// window.
class Field : public HuxWindowObject {
 public:
  Field(const char* name, int32_t left) : HuxWindowObject(left, 20, 80, 24) {
    SetStringID(name);
    bordered = 1;
    InPixels(*this);
  }
};

// A common control inside the framework window, which paints itself as a
// system control's widget does: its messages go to its own procedure. Tab
// passes it by.
class Trackbar : public HuxWindowObject {
 public:
  Trackbar() : HuxWindowObject(20, 80, 300, 40) {
    noncurrent = 1;
    InPixels(*this);
  }
  HuxNativeHandle CreateOSWindow() override {
    osHandle = CreateOSHandle(TRACKBAR_CLASSA, WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_AUTOTICKS, nullptr, nullptr, 0,
                              nullptr, nullptr);
    SendMessageA(static_cast<HWND>(osHandle), TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageA(static_cast<HWND>(osHandle), TBM_SETPOS, TRUE, 3);
    return osHandle;
  }
  int32_t HandleOSEvent(HuxEventStruct& event) override { return PassToClassProcedure(event); }
};

// The top-level window sees every key first; it notes which field has the
// focus after each Tab.
class Screen : public HuxWindow {
 public:
  Screen() : HuxWindow(100, 100, 400, 200) { InPixels(*this); }
  int32_t HandleEvent(HuxEventStruct& event) override {
    int32_t answer = HuxWindow::HandleEvent(event);
    if (event.type == 1 && event.message.message == WM_KEYDOWN && event.message.wParam == VK_TAB) {
      HuxWindowObject* now = static_cast<HuxWindowObject*>(current);
      afterTabs.push_back(now != nullptr && now->stringID != nullptr ? now->stringID : "none");
    }
    return answer;
  }
  std::vector<std::string> afterTabs;
};

void PumpUntilIdle() {
  MSG message;
  for (int round = 0; round < 20; ++round) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(50);
  }
}

int CountColours(HWND window) {
  RECT area;
  GetClientRect(window, &area);
  HDC context = GetDC(window);
  std::set<COLORREF> colours;
  for (int y = 0; y < area.bottom; y += 2)
    for (int x = 0; x < area.right; x += 2) colours.insert(GetPixel(context, x, y));
  ReleaseDC(window, context);
  return static_cast<int>(colours.size());
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 20;

  Screen screen;
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE}) {
    auto* decoration = new HuxWindowObject(0, 0, 1, 1);
    decoration->supportObject = 1;
    decoration->ownOSWindow = 0;
    decoration->numberID = number;
    screen.Add(decoration);
  }
  screen.Add(new Field("a", 20));
  screen.Add(new Field("b", 120));
  HuxWindowObject* last = screen.Add(new Field("c", 220));
  auto* trackbar = static_cast<Trackbar*>(screen.Add(new Trackbar()));
  screen.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(screen.GetOSHandle(2));
  if (frame == nullptr) return 3;
  SetWindowTextA(frame, kTitle);
  last->SetFocus(1);
  UpdateWindow(frame);
  PumpUntilIdle();

  HWND bar = static_cast<HWND>(trackbar->osHandle);
  RECT place;
  GetWindowRect(bar, &place);
  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  std::fprintf(result, "ready %ld %ld %ld %ld %d\n", place.left, place.top, place.right, place.bottom,
               CountColours(bar));
  std::fflush(result);

  const DWORD start = GetTickCount();
  MSG message;
  while (screen.afterTabs.size() < 2 && GetTickCount() - start < 60000) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    } else {
      Sleep(10);
    }
  }
  std::fprintf(result, "tab");
  for (const std::string& name : screen.afterTabs) std::fprintf(result, " %s", name.c_str());
  std::fprintf(result, "\n");
  std::fclose(result);
  const bool arrived = screen.afterTabs.size() == 2;
  screen.SendSelf(S_RELEASE_NATIVE_WINDOW);
  return arrived ? 0 : 1;
}
