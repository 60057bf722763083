// The plain Win32 side of the window-show benchmark: the same 200 child
// windows made straight with CreateWindowExA in a frame of the same size,
// each of a registered class whose WM_PAINT draws a sunken 2-pixel edge and
// fills the rest, as the framework draws a bordered object.
#include <cstdio>

#include "window_show.hpp"

namespace showbench {
namespace {

const char kCellClass[] = "VornShowPlainCell";

int paintedCells = 0;

LRESULT CALLBACK CellProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window, &paint);
  RECT area;
  GetClientRect(window, &area);
  DrawEdge(context, &area, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  FillRect(context, &area, GetSysColorBrush(COLOR_BTNFACE));
  EndPaint(window, &paint);
  // The first finished paint of each cell counts once.
  if (GetWindowLongA(window, GWL_USERDATA) == 0) {
    SetWindowLongA(window, GWL_USERDATA, 1);
    ++paintedCells;
  }
  return 0;
}
}  // namespace

PlainShow::PlainShow() {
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
  for (int i = 0; i < kObjects; ++i) {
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
