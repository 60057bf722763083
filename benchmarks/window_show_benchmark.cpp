// Times showing a window of 200 children read from a storage data file to
// its first finished paint, against a plain Win32 program making and
// painting the same 200 child windows. The children are bordered,
// framework-drawn objects, each with a native window of its own, or buttons:
// 100 drawn by the system's control and 100 owner-drawn. The runs of the two
// alternate; the first of each warms up and is not counted. Prints the
// medians and their ratio (the goal: at most 1.5). Windows only; run under
// Wine by scripts/benchmark.sh window.
// Usage: window_show_benchmark [RUNS] [both|framework|plain] [objects|buttons]
//        (default 21 both objects)
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"
#include "window_show.hpp"

namespace showbench {

namespace {
const char kFrameClass[] = "VornShowFrame";
constexpr DWORD kPaintTimeoutMs = 10000;

// An owner-drawn button as the system would draw a push button: a raised
// edge (sunken while pressed) round its text.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_DRAWITEM) return DefWindowProcA(window, message, wParam, lParam);
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  RECT area = item->rcItem;
  DrawEdge(item->hDC, &area, (item->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
  FillRect(item->hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
  char text[32];
  int length = GetWindowTextA(item->hwndItem, text, sizeof text);
  SetBkMode(item->hDC, TRANSPARENT);
  DrawTextA(item->hDC, text, length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  return TRUE;
}

void RegisterFrameClass() {
  WNDCLASSA frameClass = {};
  frameClass.lpfnWndProc = FrameProcedure;
  frameClass.hInstance = GetModuleHandleA(nullptr);
  frameClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  frameClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  frameClass.lpszClassName = kFrameClass;
  RegisterClassA(&frameClass);
}

// A folder of its own under the system's temporary folder; empty when none
// could be made.
std::string MakeTemporaryFolder() {
  char base[MAX_PATH];
  DWORD length = GetTempPathA(sizeof base, base);
  if (length == 0 || length >= sizeof base) return std::string();
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    std::string folder = std::string(base) + "vornshow" + std::to_string(GetCurrentProcessId()) + "_" +
                         std::to_string(attempt);
    if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return std::string();
}
}  // namespace

HuxRegionStruct PixelRegion(int left, int top, int width, int height) {
  HuxRegionStruct region;
  region.coordinateType = 2;
  region.left = left;
  region.top = top;
  region.right = left + width - 1;
  region.bottom = top + height - 1;
  return region;
}

std::string ButtonText(int i) { return "B" + std::to_string(i + 1); }

HuxRegionStruct PlaceOf(int i) {
  return PixelRegion(kGap + (i % kColumns) * (kObjectWidth + kGap), kGap + (i / kColumns) * (kObjectHeight + kGap),
                     kObjectWidth, kObjectHeight);
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

HWND MakeFrame() {
  return CreateWindowExA(0, kFrameClass, "window show", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kClientWidth,
                         kClientHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

bool PumpUntilPainted(const int& painted, int wanted) {
  Clock::time_point start = Clock::now();
  MSG message;
  while (painted < wanted) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
      continue;
    }
    auto waited = static_cast<DWORD>(SecondsSince(start) * 1000);
    if (waited >= kPaintTimeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPaintTimeoutMs - waited, QS_ALLINPUT);
  }
  return true;
}

void DrainMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace showbench

int main(int argc, char** argv) {
  using namespace showbench;
  benchruns::RunChoice choice;
  if (!benchruns::ReadRunChoice(argc, argv, 21, choice)) return 2;
  const int runs = choice.runs;
  const bool framework = choice.framework, plain = choice.plain;
  const char* kindName = argc > 3 ? argv[3] : "objects";
  if (std::strcmp(kindName, "objects") != 0 && std::strcmp(kindName, "buttons") != 0) {
    std::fprintf(stderr, "usage: window_show_benchmark [RUNS] [both|framework|plain] [objects|buttons]\n");
    return 2;
  }
  const ShowKind kind = std::strcmp(kindName, "buttons") == 0 ? ShowKind::buttons : ShowKind::objects;

  // The display the objects draw with, made first as a program makes it.
  HuxDisplay display;
  windowObjectDisplay = &display;
  RegisterFrameClass();

  std::string folder = MakeTemporaryFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "window_show_benchmark: no temporary folder\n");
    return 1;
  }
  int status = 0;
  {
    std::unique_ptr<FrameworkShow> frameworkShow;
    if (framework) {
      frameworkShow.reset(new FrameworkShow(folder, kind));
      if (frameworkShow->error != 0) {
        std::fprintf(stderr, "window_show_benchmark: writing %s failed (%d)\n", frameworkShow->FileName().c_str(),
                     frameworkShow->error);
        status = 1;
      }
    }
    PlainShow plainShow(kind);
    std::vector<double> frameworkTotals, readTimes, plainTotals;
    for (int run = 0; run <= runs && status == 0; ++run) {
      ShowTimes times;
      if (framework) {
        if (!frameworkShow->Run(times)) {
          status = 1;
        } else if (run > 0) {
          frameworkTotals.push_back(times.total);
          readTimes.push_back(times.read);
        }
      }
      if (plain && status == 0) {
        if (!plainShow.Run(times)) status = 1;
        else if (run > 0) plainTotals.push_back(times.total);
      }
    }
    if (status == 0) {
      if (kind == ShowKind::objects)
        std::printf("window show: %d bordered objects, each its own native window; medians of %d runs\n", kObjects,
                    runs);
      else
        std::printf("window show: %d buttons, %d drawn by the system and %d owner-drawn; medians of %d runs\n",
                    kObjects, kObjects / 2, kObjects / 2, runs);
      if (framework) {
        std::printf("  framework   (read from the .vrn, made native, painted): %8.2f ms  (reading %.2f ms)\n",
                    benchruns::Median(frameworkTotals) * 1000, benchruns::Median(readTimes) * 1000);
        if (frameworkShow->Hosted())
          std::printf("              the window makes no top-level native window yet: shown inside a plain frame\n");
      }
      if (plain) std::printf("  plain Win32 (CreateWindowExA, painted):                    %8.2f ms\n",
                             benchruns::Median(plainTotals) * 1000);
      if (framework && plain)
        std::printf("  ratio framework / plain Win32: %.2f  (goal: at most 1.5)\n",
                    benchruns::Median(frameworkTotals) / benchruns::Median(plainTotals));
    }
  }
  RemoveDirectoryA(folder.c_str());
  windowObjectDisplay = nullptr;
  return status;
}
