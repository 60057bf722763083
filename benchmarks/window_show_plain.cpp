// The plain Win32 side of the window-show benchmark: the same 200 child
// windows made straight with CreateWindowExA in a frame of the same size:
// cells of a registered class whose WM_PAINT draws a sunken 2-pixel edge and
// fills the rest, as the framework draws a bordered object; or "BUTTON"
// controls, push buttons and owner-drawn ones that the frame paints.
#include <cstdio>
#include <string>

#include "window_show.hpp"

namespace showbench {
namespace {

const char kCellClass[] = "VornShowPlainCell";

int paintedCells = 0;
WNDPROC buttonProcedure = nullptr;

// The first finished paint of each child counts once.
void CountPaint(HWND window) {
  if (GetWindowLongA(window, GWL_USERDATA) == 0) {
    SetWindowLongA(window, GWL_USERDATA, 1);
    ++paintedCells;
  }
}

// The system's button procedure, noting the first paint.
LRESULT CALLBACK CountingButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = CallWindowProcA(buttonProcedure, window, message, wParam, lParam);
  if (message == WM_PAINT) CountPaint(window);
  return answer;
}

HWND MakeChild(ShowKind kind, int i, HWND frame) {
  const HuxRegionStruct place = PlaceOf(i);
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
  const char* windowClass = kCellClass;
  std::string text;
  if (kind == ShowKind::buttons) {
    windowClass = "BUTTON";
    style |= SystemDrawnButton(i) ? BS_PUSHBUTTON : BS_OWNERDRAW;
    text = ButtonText(i);
  }
  HWND child = CreateWindowExA(0, windowClass, text.empty() ? nullptr : text.c_str(), style, place.left, place.top,
                               place.right - place.left + 1, place.bottom - place.top + 1, frame,
                               reinterpret_cast<HMENU>(static_cast<intptr_t>(i + 1)), GetModuleHandleA(nullptr),
                               nullptr);
  if (child != nullptr && kind == ShowKind::buttons) {
    WNDPROC previous = reinterpret_cast<WNDPROC>(
        SetWindowLongA(child, GWL_WNDPROC, reinterpret_cast<LONG>(CountingButtonProcedure)));
    if (buttonProcedure == nullptr) buttonProcedure = previous;
  }
  return child;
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
  CountPaint(window);
  return 0;
}
}  // namespace

PlainShow::PlainShow(ShowKind kind) : kind(kind) {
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
  HWND frame = MakeFrame();
  for (int i = 0; i < kObjects; ++i) MakeChild(kind, i, frame);
  ShowWindow(frame, kShowFrame);
  bool painted = PumpUntilPainted(paintedCells, kObjects);
  times.total = SecondsSince(start);
  if (!painted) std::fprintf(stderr, "window_show_benchmark: %d of %d plain cells painted\n", paintedCells, kObjects);
  DestroyWindow(frame);
  DrainMessages();
  return painted;
}

}  // namespace showbench
