// Times taking 100,000 posted messages through the framework's main loop
// (HuxEventManager::Get, the window manager's HandleEvent and dispatch step,
// ObjectWindowProc, the window's HandleEvent) against a plain
// GetMessageA/DispatchMessageA loop over a plain window of a registered
// class. Both windows are shown top-level windows; the messages are
// WM_USER + 1, which each side counts and answers with 0. They are posted in
// batches, each pumped before the next is posted, so the system's queue never
// holds more than a batch. The runs of the two alternate; the first of each
// warms up and is not counted. Prints the medians and their ratio (the goal:
// at most 1.5). Windows only; run under Wine by scripts/benchmark.sh pump.
// Usage: event_pump_benchmark [RUNS] [both|framework|plain]   (default 11 both)
#include <chrono>
#include <cstdio>
#include <vector>

#include "benchmark_runs.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMessages = 100000;
constexpr int kBatch = 1000;
constexpr UINT kCounted = WM_USER + 1;
constexpr int32_t kQueueSize = 64;
const char kPlainClass[] = "VornPumpPlain";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Posts one batch to the window; false when the system refused a message.
bool PostBatch(HWND window) {
  for (int i = 0; i < kBatch; ++i)
    if (!PostMessageA(window, kCounted, static_cast<WPARAM>(i), 0)) return false;
  return true;
}

// ---------------------------------------------------------------- framework

int frameworkCounted = 0;

// A top-level window that answers the counted message itself.
class CountingWindow : public HuxWindow {
 public:
  CountingWindow() : HuxWindow(0, 0, 20, 6) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == 1 && event.message.message == kCounted) {
      ++frameworkCounted;
      return 0;
    }
    return HuxWindow::HandleEvent(event);
  }
};

// Every batch through the framework's main loop; the time in ms, or a
// negative figure when a message was refused or the loop ended.
double RunFramework(HuxEventManager& events, HuxWindowManager& manager, HWND target) {
  frameworkCounted = 0;
  Clock::time_point start = Clock::now();
  HuxEventStruct event;
  for (int posted = 0; posted < kMessages; posted += kBatch) {
    if (!PostBatch(target)) return -1;
    while (frameworkCounted < posted + kBatch) {
      if (events.Get(event, 0) != 0) return -1;
      int32_t answer = manager.HandleEvent(event);
      if (answer == S_EXIT || answer == -3) return -1;
    }
  }
  return MillisecondsSince(start);
}

// ---------------------------------------------------------------- plain

int plainCounted = 0;

LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCounted) {
    ++plainCounted;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakePlainWindow() {
  WNDCLASSA plainClass = {};
  plainClass.lpfnWndProc = PlainProcedure;
  plainClass.hInstance = GetModuleHandleA(nullptr);
  plainClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  plainClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  plainClass.lpszClassName = kPlainClass;
  RegisterClassA(&plainClass);
  HWND window = CreateWindowExA(0, kPlainClass, "event pump", WS_OVERLAPPEDWINDOW, 200, 0, 160, 80, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

double RunPlain(HWND target) {
  plainCounted = 0;
  Clock::time_point start = Clock::now();
  MSG message;
  for (int posted = 0; posted < kMessages; posted += kBatch) {
    if (!PostBatch(target)) return -1;
    while (plainCounted < posted + kBatch) {
      if (GetMessageA(&message, nullptr, 0, 0) <= 0) return -1;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return MillisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  benchruns::RunChoice choice;
  if (!benchruns::ReadRunChoice(argc, argv, 11, choice)) return 2;
  const int runs = choice.runs;
  const bool framework = choice.framework, plain = choice.plain;

  // The display, the event manager and the window manager, made in the
  // order a program makes them.
  HuxDisplay display;
  HuxEventManager events(kQueueSize);
  int status = 0;
  {
    HuxWindowManager manager;
    auto* window = new CountingWindow;
    manager.Add(window);
    HWND target = static_cast<HWND>(window->osHandle);
    HWND plainWindow = plain ? MakePlainWindow() : nullptr;
    if (framework && target == nullptr) {
      std::fprintf(stderr, "event_pump_benchmark: the framework window got no native window\n");
      status = 1;
    }
    if (plain && plainWindow == nullptr) {
      std::fprintf(stderr, "event_pump_benchmark: the plain window could not be made\n");
      status = 1;
    }
    std::vector<double> frameworkTimes, plainTimes;
    for (int run = 0; run <= runs && status == 0; ++run) {
      if (framework) {
        double ms = RunFramework(events, manager, target);
        if (ms < 0) {
          std::fprintf(stderr, "event_pump_benchmark: the framework loop stopped after %d messages\n",
                       frameworkCounted);
          status = 1;
        } else if (run > 0) {
          frameworkTimes.push_back(ms);
        }
      }
      if (plain && status == 0) {
        double ms = RunPlain(plainWindow);
        if (ms < 0) {
          std::fprintf(stderr, "event_pump_benchmark: the plain loop stopped after %d messages\n", plainCounted);
          status = 1;
        } else if (run > 0) {
          plainTimes.push_back(ms);
        }
      }
    }
    if (status == 0) {
      std::printf("event pump: %d posted messages (batches of %d); medians of %d runs\n", kMessages, kBatch, runs);
      if (framework)
        std::printf("  framework   (Get, window manager, ObjectWindowProc): %8.2f ms\n", benchruns::Median(frameworkTimes));
      if (plain) std::printf("  plain Win32 (GetMessageA, DispatchMessageA):          %8.2f ms\n", benchruns::Median(plainTimes));
      if (framework && plain)
        std::printf("  ratio framework / plain Win32: %.2f  (goal: at most 1.5)\n",
                    benchruns::Median(frameworkTimes) / benchruns::Median(plainTimes));
    }
    if (plainWindow != nullptr) DestroyWindow(plainWindow);
  }
  return status;
}
