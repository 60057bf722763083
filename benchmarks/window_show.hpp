// The window-show benchmark's two sides and what they share: the same 200
// child windows in a grid (bordered objects, or buttons of which the first
// half the system draws and the second half their program), shown in a
// top-level frame of the same size, and the message loop that runs until
// every child has finished its first paint. Windows only.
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

// What the window holds: bordered objects, or buttons (the first
// kObjects / 2 system-drawn push buttons, the rest drawn by their program).
enum class Scene { objects, buttons };
constexpr int kSystemDrawnButtons = kObjects / 2;
// Button i's text.
std::string ButtonText(int i);

// A pixel region of that size (right and bottom inclusive, as every region).
HuxRegionStruct PixelRegion(int left, int top, int width, int height);
// Object i's place in the window's client area.
HuxRegionStruct PlaceOf(int i);

double SecondsSince(Clock::time_point start);

// How a frame is shown: not activated. Under Wine without a window manager,
// hiding or destroying the active window waits two seconds for the X server.
constexpr int kShowFrame = SW_SHOWNOACTIVATE;

// A plain top-level frame with a client area of the window's size, at the
// screen's corner, hidden until shown; with drawsButtons its procedure draws
// its owner-drawn buttons (a sunken 2-pixel edge when pushed, a raised one
// else, the face and the text).
HWND MakeFrame(bool drawsButtons = false);

// The procedure of the frame that draws its buttons (the plain side's).
LRESULT CALLBACK ButtonFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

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
  FrameworkShow(const std::string& directory, Scene scene);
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
  Scene scene;
  bool hosted = false;
  bool decided = false;
};

// The plain side: the same frame and children made with CreateWindowExA,
// each child painting a sunken 2-pixel edge and a fill with GDI, or the
// same "BUTTON" controls (BS_PUSHBUTTON and BS_OWNERDRAW).
class PlainShow {
 public:
  explicit PlainShow(Scene scene);
  bool Run(ShowTimes& times);

 private:
  Scene scene;
};

}  // namespace showbench
