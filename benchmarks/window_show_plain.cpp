// The plain Win32 side of the window-show benchmark: the same 200 child
// windows made straight with CreateWindowExA in a frame of the same size,
// each of a registered class whose WM_PAINT draws a sunken 2-pixel edge and
// fills the rest, as the framework draws a bordered object; or the same 200
// "BUTTON" controls, half of them drawn by the system and half by the
// frame (WM_DRAWITEM), as the framework draws a 3-D button.
#include <cstdio>

#include "window_show.hpp"

namespace showbench {
namespace {

const char kCellClass[] = "VornShowPlainCell";

int paintedCells = 0;
WNDPROC buttonProcedure = nullptr;

// The first finished paint of each cell counts once.
void CountFirstPaint(HWND window) {
  if (GetWindowLongA(window, GWL_USERDATA) != 0) return;
  SetWindowLongA(window, GWL_USERDATA, 1);
  ++paintedCells;
}

// The system's button procedure, counting the first paint.
LRESULT CALLBACK CountingButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = CallWindowProcA(buttonProcedure, window, message, wParam, lParam);
  if (message == WM_PAINT) CountFirstPaint(window);
  return answer;
}

void MakeButtons(HWND frame) {
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (int i = 0; i < kObjects; ++i) {
    HuxRegionStruct place = PlaceOf(i);
    DWORD kind = i < kSystemDrawnButtons ? BS_PUSHBUTTON : BS_OWNERDRAW;
    HWND button = CreateWindowExA(WS_EX_NOPARENTNOTIFY, "BUTTON", ButtonText(i).c_str(),
                                  WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | kind, place.left, place.top,
                                  place.right - place.left + 1, place.bottom - place.top + 1, frame,
                                  reinterpret_cast<HMENU>(static_cast<intptr_t>(i + 1)), GetModuleHandleA(nullptr),
                                  nullptr);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongA(button, GWL_WNDPROC, reinterpret_cast<LONG>(CountingButtonProcedure)));
    if (buttonProcedure == nullptr) buttonProcedure = previous;
  }
}

LRESULT CALLBACK CellProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window, &paint);
  RECT area;
  GetClientRect(window, &area);
  DrawEdge(context, &area, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  FillRect(context, &area, GetSysColorBrush(COLOR_BTNFACE));
  EndPaint(window, &paint);
  CountFirstPaint(window);
  return 0;
}
}  // namespace

LRESULT CALLBACK ButtonFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_DRAWITEM) return DefWindowProcA(window, message, wParam, lParam);
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  RECT area = item->rcItem;
  bool pushed = (item->itemState & ODS_SELECTED) != 0;
  DrawEdge(item->hDC, &area, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
  FillRect(item->hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
  char text[16];
  int length = GetWindowTextA(item->hwndItem, text, sizeof text);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(item->hDC, text, length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  return TRUE;
}

PlainShow::PlainShow(Scene scene) : scene(scene) {
  WNDCLASSA cellClass = {};
  cellClass.style = CS_DBLCLKS;
  cellClass.lpfnWndProc = CellProcedure;
  cellClass.hInstance = GetModuleHandleA(nullptr);
  cellClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  cellClass.lpszClassName = kCellClass;
  RegisterClassA(&cellClass);
}

bool PlainShow::Run(ShowTimes& times) {
  paintedCells = 0;
  Clock::time_point start = Clock::now();
  HWND frame = MakeFrame(scene == Scene::buttons);
  if (scene == Scene::buttons) MakeButtons(frame);
  for (int i = 0; i < kObjects && scene == Scene::objects; ++i) {
    HuxRegionStruct place = PlaceOf(i);
    CreateWindowExA(0, kCellClass, nullptr, WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE, place.left, place.top,
                    place.right - place.left + 1, place.bottom - place.top + 1, frame,
                    reinterpret_cast<HMENU>(static_cast<intptr_t>(i + 1)), GetModuleHandleA(nullptr), nullptr);
  }
  ShowWindow(frame, kShowFrame);
  bool painted = PumpUntilPainted(paintedCells, kObjects);
  times.total = SecondsSince(start);
  if (!painted) std::fprintf(stderr, "window_show_benchmark: %d of %d plain cells painted\n", paintedCells, kObjects);
  DestroyWindow(frame);
  DrainMessages();
  return painted;
}

}  // namespace showbench
