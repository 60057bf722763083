// The window-show benchmark's two sides and what they share: the same 200
// bordered child windows in a grid, shown in a plain top-level frame of the
// same size, and the message loop that runs until every child has finished
// its first paint. Windows only.
#pragma once

#include <chrono>
#include <string>

#include "foundation/HuxRegion.hpp"
#include "platform/HuxWindows.hpp"

namespace showbench {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr int kObjects = kColumns * kRows;
constexpr int kObjectWidth = 40;
constexpr int kObjectHeight = 24;
constexpr int kGap = 4;
constexpr int kClientWidth = kGap + kColumns * (kObjectWidth + kGap);
constexpr int kClientHeight = kGap + kRows * (kObjectHeight + kGap);

// A pixel region of that size (right and bottom inclusive, as every region).
HuxRegionStruct PixelRegion(int left, int top, int width, int height);
// Object i's place in the window's client area.
HuxRegionStruct PlaceOf(int i);

double SecondsSince(Clock::time_point start);

// How a frame is shown: not activated. Under Wine without a window manager,
// hiding or destroying the active window waits two seconds for the X server.
constexpr int kShowFrame = SW_SHOWNOACTIVATE;

// A plain top-level frame with a client area of the window's size, at the
// screen's corner, hidden until shown.
HWND MakeFrame();

// Dispatches messages until `painted` reaches `wanted`; false when that
// takes longer than a few seconds (something no longer paints).
bool PumpUntilPainted(const int& painted, int wanted);
// Dispatches whatever is queued, without waiting.
void DrainMessages();

// The times of one show, in seconds.
struct ShowTimes {
  double read = 0;   // the file opened and the window read (framework only)
  double total = 0;  // from the start to the last object's first paint
};

// The framework side: a window read from a storage data file that the
// benchmark writes itself, made native and pumped until painted.
class FrameworkShow {
 public:
  // Writes the window into a file in the directory; `error` tells whether
  // that failed.
  explicit FrameworkShow(const std::string& directory);
  ~FrameworkShow();
  FrameworkShow(const FrameworkShow&) = delete;
  FrameworkShow& operator=(const FrameworkShow&) = delete;

  bool Run(ShowTimes& times);
  // Whether the window is shown inside a plain frame because it makes no
  // top-level native window of its own.
  bool Hosted() const { return hosted; }
  const std::string& FileName() const { return fileName; }

  int error = 0;

 private:
  enum class Outcome { painted, noNativeWindow, failed };
  Outcome RunOnce(ShowTimes& times);

  std::string fileName;
  bool hosted = false;
  bool decided = false;
};

// The plain side: the same frame and children made with CreateWindowExA,
// each child painting a sunken 2-pixel edge and a fill with GDI.
class PlainShow {
 public:
  PlainShow();
  bool Run(ShowTimes& times);
};

}  // namespace showbench
