// The plain Win32 side of the property-sheet benchmark, and the pump both
// sides share: a frame of the sheet's size whose page, rebuilt each time,
// holds a tab control with the sheet's tab texts and, in the tab's display
// area, a label and a value STATIC for each row the sheet's shown page
// shows, as a dialog written by hand would show them. The tab control is
// drawn without the system's visual style, as the framework's notebook
// looks: under Wine's default theme the styled pane alone takes some 75 ms a
// paint (its picture stretched from the theme's bitmap).
#include <cstdio>

#include "sheet_benchmark.hpp"

namespace sheetbench {
namespace {

const char kFrameClass[] = "VornSheetPlainFrame";
const char kPageClass[] = "VornSheetPlainPage";
// How long the queue must stay empty before painting counts as settled, and
// how long the pump waits in all.
constexpr DWORD kSettleMs = 40;
constexpr double kGiveUpMs = 5000;
// The gap round the rows and between a label and its value, in pixels.
constexpr int kGap = 4;

void RegisterClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kFrameClass;
  RegisterClassA(&windowClass);
  windowClass.lpszClassName = kPageClass;
  RegisterClassA(&windowClass);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
}

HWND MakeChild(const char* windowClass, const char* text, DWORD style, const RECT& place, HWND parent, HFONT font) {
  HWND child = CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, parent, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  if (child != nullptr) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// The window drawn in the classic look: an empty theme name (one blank)
// keeps every style from it. Nothing where the system has no themes.
void DrawClassic(HWND window) {
  using SetTheme = HRESULT(WINAPI*)(HWND, const wchar_t*, const wchar_t*);
  static SetTheme setTheme = [] {
    HMODULE themes = LoadLibraryA("uxtheme.dll");
    FARPROC entry = themes != nullptr ? GetProcAddress(themes, "SetWindowTheme") : nullptr;
    return reinterpret_cast<SetTheme>(reinterpret_cast<void*>(entry));
  }();
  if (setTheme != nullptr) setTheme(window, L" ", L" ");
}

// The height of a row: the font's line and a gap.
int RowHeight(HWND window, HFONT font) {
  HDC context = GetDC(window);
  HGDIOBJ old = SelectObject(context, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(context, &metrics);
  SelectObject(context, old);
  ReleaseDC(window, context);
  return metrics.tmHeight + kGap;
}
}  // namespace

double MillisecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

bool PumpUntilSettled(HWND inside, Clock::time_point& paintEnd, int& paints) {
  HWND top = inside != nullptr ? GetAncestor(inside, GA_ROOT) : nullptr;
  const Clock::time_point start = Clock::now();
  paints = 0;
  MSG message;
  while (MillisecondsBetween(start, Clock::now()) < kGiveUpMs) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
      if (message.message == WM_PAINT && top != nullptr && (message.hwnd == top || IsChild(top, message.hwnd))) {
        paintEnd = Clock::now();
        ++paints;
      }
      continue;
    }
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, kSettleMs, QS_ALLINPUT) == WAIT_TIMEOUT) return true;
  }
  return false;
}

PlainSheet::PlainSheet(int left, int top, int right, int bottom) {
  RegisterClasses();
  font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  frame = CreateWindowExA(0, kFrameClass, "Plain sheet", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN,
                          left, top, right - left, bottom - top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (frame == nullptr) return;
  ShowWindow(frame, SW_SHOWNOACTIVATE);
  Clock::time_point painted;
  int paints = 0;
  PumpUntilSettled(frame, painted, paints);
}

PlainSheet::~PlainSheet() {
  if (frame != nullptr) DestroyWindow(frame);
}

bool PlainSheet::Rebuild(const SheetContents& contents, double& milliseconds) {
  const Clock::time_point start = Clock::now();
  if (page != nullptr) DestroyWindow(page);
  RECT area;
  GetClientRect(frame, &area);
  page = MakeChild(kPageClass, nullptr, WS_CLIPCHILDREN, area, frame, font);
  HWND tabs = MakeChild(WC_TABCONTROLA, nullptr, WS_CLIPSIBLINGS, area, page, font);
  if (page == nullptr || tabs == nullptr) return false;
  DrawClassic(tabs);
  for (size_t i = 0; i < contents.tabs.size(); ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(contents.tabs[i].c_str());
    SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  if (contents.shownTab >= 0) SendMessageA(tabs, TCM_SETCURSEL, contents.shownTab, 0);
  RECT shown = area;
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&shown));
  const int height = RowHeight(page, font);
  const int middle = (shown.left + shown.right) / 2;
  int y = shown.top + kGap;
  for (const SheetRow& row : contents.rows) {
    MakeChild("STATIC", row.label.c_str(), SS_LEFT, RECT{shown.left + kGap, y, middle - kGap, y + height}, page, font);
    MakeChild("STATIC", row.value.c_str(), SS_LEFT | WS_BORDER, RECT{middle, y, shown.right - kGap, y + height}, page,
              font);
    y += height;
  }
  Clock::time_point painted = start;
  int paints = 0;
  const bool settled = PumpUntilSettled(frame, painted, paints);
  milliseconds = MillisecondsBetween(start, painted);
  if (paints == 0) std::fprintf(stderr, "sheet_benchmark: the plain page did not paint\n");
  return settled && paints > 0;
}

}  // namespace sheetbench
