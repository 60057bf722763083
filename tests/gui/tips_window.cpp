// A whole framework program (its own application main, the framework's main
// loop and help-tips device): a window holding two adjacent buttons with
// quick tips (the first also with a help-object tip) and a string field
// that is the help bar, above a panel of the program's own that repaints itself in a
// second colour when the test asks (the result's ".repaint" file), so that
// the tips show over something repainting underneath. The test moves the
// real pointer; the program writes to the result file (argument 1), in the
// screen's pixels:
//   ready SAVE_X SAVE_Y OPEN_X OPEN_Y AWAY_X AWAY_Y PANEL_LEFT PANEL_TOP
//         PANEL_RIGHT PANEL_BOTTOM FIRST SECOND TIP_TEXT TIP_BACK (RRGGBB)
//   tip NAME LEFT TOP RIGHT BOTTOM after MS   a tip showed, MS after the
//                                             pointer entered its button
//   hidden                                    the tip went
//   bar TEXT                                  the help bar's text changed
//   repainted / refreshed                     the panel, or the whole window,
//                                             painted anew (".refresh")
// It ends when the test asks (".stop").
#include <cstdio>
#include <string>

#include "foundation/HuxEventManager.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxHelpTips.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

constexpr COLORREF kFirst = RGB(0, 128, 0);
constexpr COLORREF kSecond = RGB(0, 0, 192);
constexpr UINT_PTR kWatchTimer = 7;

std::string resultPath;
FILE* result = nullptr;
COLORREF panelColour = kFirst;
HuxHelpTips* tips = nullptr;
HuxWindowObject* buttons[2] = {nullptr, nullptr};
const char* const kNames[2] = {"save", "open"};
HuxWindow* window = nullptr;
HuxWindowObject* helpBar = nullptr;

void Write(const char* line) {
  std::fprintf(result, "%s\n", line);
  std::fflush(result);
}

bool Requested(const char* suffix) {
  const std::string path = resultPath + suffix;
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  DeleteFileA(path.c_str());
  return true;
}

// Every 10 ms: which button the pointer entered and when, whether a tip
// showed or went, and the test's requests.
void Watch(HWND panel) {
  static HuxWindowObject* entered = nullptr;
  static DWORD enteredAt = 0;
  static HuxWindowObject* shownFor = nullptr;
  HuxWindowObject* pointer = huxPointerObjects.pointerObject;
  if (pointer != entered) {
    entered = pointer;
    enteredAt = GetTickCount();
  }
  if (tips->tipVisible && pointer != shownFor) {
    shownFor = pointer;
    const char* name = pointer == buttons[0] ? kNames[0] : pointer == buttons[1] ? kNames[1] : "other";
    const HuxRegionStruct& r = tips->tipRegion;
    std::fprintf(result, "tip %s %d %d %d %d after %lu\n", name, static_cast<int>(r.left), static_cast<int>(r.top),
                 static_cast<int>(r.right), static_cast<int>(r.bottom), GetTickCount() - enteredAt);
    std::fflush(result);
  } else if (!tips->tipVisible && shownFor != nullptr) {
    shownFor = nullptr;
    Write("hidden");
  }
  static std::string barText = "Ready";
  const char* text = helpBar->GetText();
  if (barText != (text != nullptr ? text : "")) {
    barText = text != nullptr ? text : "";
    Write(("bar " + barText).c_str());
  }
  if (Requested(".repaint")) {
    panelColour = kSecond;
    InvalidateRect(panel, nullptr, FALSE);
    UpdateWindow(panel);
    Write("repainted");
  }
  if (Requested(".refresh")) {
    RedrawWindow(static_cast<HWND>(window->GetOSHandle(2)), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    Write("refreshed");
  }
  if (GetFileAttributesA((resultPath + ".stop").c_str()) != INVALID_FILE_ATTRIBUTES)
    PostMessageA(static_cast<HWND>(window->GetOSHandle(2)), WM_CLOSE, 0, 0);
}

LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(panel, &paint);
      HBRUSH brush = CreateSolidBrush(panelColour);
      FillRect(dc, &paint.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(panel, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_TIMER:
      Watch(panel);
      return 0;
    default:
      return DefWindowProcA(panel, message, wParam, lParam);
  }
}

HWND MakePanel(HWND parent, int left, int top, int width, int height) {
  WNDCLASSA panelClass = {};
  panelClass.lpfnWndProc = PanelProcedure;
  panelClass.hInstance = GetModuleHandleA(nullptr);
  panelClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  panelClass.lpszClassName = "VornTipsPanel";
  if (!RegisterClassA(&panelClass)) return nullptr;
  HWND panel = CreateWindowExA(0, "VornTipsPanel", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, panelClass.hInstance, nullptr);
  if (panel != nullptr) SetTimer(panel, kWatchTimer, 10, nullptr);
  return panel;
}

HuxWindowObject* Button(const char* text, const char* tip, int left) {
  auto* button = new HuxButton(0, 0, 1, 1, text);
  button->SetCoordinateType(2);
  button->SetRegion(HuxPixelRegion(left, 20, left + 119, 49));
  button->SetQuickTip(tip);
  return button;
}

int32_t AllowExit(HuxDisplay*, HuxEventManager*, HuxWindowObject*) { return 0; }

POINT OnScreen(HWND of, int x, int y) {
  POINT point = {x, y};
  ClientToScreen(of, &point);
  return point;
}

}  // namespace

int32_t HuxApplication::Main() {
  BeginApplicationMain(this);
  if (argc < 2) return 2;
  resultPath = argv[1];
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  for (HuxElement* e = HuxEventManager::eventManager->first; e != nullptr; e = e->next)
    if (e->IsA(HuxHelpTips::classID)) tips = static_cast<HuxHelpTips*>(e);
  if (manager == nullptr || tips == nullptr) return 3;
  manager->SetExitFunction(AllowExit);

  window = new HuxWindow(100, 100, 400, 240);
  window->SetCoordinateType(2);
  buttons[0] = Button("Save", "Save the file", 20);
  buttons[1] = Button("Open", "Open a file\nfrom the disk", 140);
  buttons[0]->SetHelpObjectTip("Saves the document under its name");
  helpBar = new HuxString(0, 0, 1, "Ready");
  helpBar->SetCoordinateType(2);
  helpBar->SetRegion(HuxPixelRegion(270, 20, 394, 49));
  window->Add(buttons[0]);
  window->Add(buttons[1]);
  window->Add(helpBar);
  manager->Add(window);
  HuxEventStruct barRequest(S_TIP_TEXT, 0);
  barRequest.SetPayloadPointer(helpBar);
  tips->HandleEvent(barRequest);
  HWND client = static_cast<HWND>(window->osHandle);
  if (client == nullptr || buttons[0]->osHandle == nullptr) return 4;
  manager->osHandle = window->osHandle;
  HWND panel = MakePanel(client, 0, 60, 400, 180);
  if (panel == nullptr) return 5;
  UpdateWindow(static_cast<HWND>(window->GetOSHandle(2)));
  screentest::Pump(1000);

  result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 6;
  const POINT save = OnScreen(client, 80, 35), open = OnScreen(client, 200, 35), away = OnScreen(client, 340, 35);
  const POINT panelFrom = OnScreen(panel, 0, 0), panelTo = OnScreen(panel, 399, 179);
  std::fprintf(result, "ready %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %06X %06X %06X %06X\n", save.x, save.y, open.x,
               open.y, away.x, away.y, panelFrom.x, panelFrom.y, panelTo.x, panelTo.y, screentest::Hex(kFirst),
               screentest::Hex(kSecond), screentest::Hex(GetSysColor(COLOR_INFOTEXT)),
               screentest::Hex(GetSysColor(COLOR_INFOBK)));
  std::fflush(result);
  Run(0);
  std::fclose(result);
  return 0;
}
