// The plain Win32 side of the designer start-up benchmark: a program that
// makes a top-level frame with as many child windows as the designer's main
// window has, shows and paints it and, once the frame and every child have
// finished their first paint, appends "ready" to the log that
// VORN_DESIGNER_LOG names, as the designer does. Before that it writes the designer's other lines for
// what it shows: "window TITLE L T R B" for the frame and "place PATH L T R B"
// for each child (screen pixels, right and bottom exclusive), so that the
// benchmark can count children the same way on either program.
// Usage: designer_start_plain [CHILDREN [LEFT TOP RIGHT BOTTOM]]
//        (default 60 children in a frame of 640 by 480 at the screen's corner)
// It ends when its frame is closed; its exit code is 0.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/HuxWindows.hpp"

namespace {

const char kFrameClass[] = "VornPlainDesignerFrame";
const char kTitle[] = "Plain designer frame";
constexpr int kMaxChildren = 10000;
constexpr int kChildWidth = 28, kChildHeight = 22, kGap = 2;

FILE* logFile = nullptr;
int wanted = 0;
int painted = 0;
bool framePainted = false;
bool readyWritten = false;
WNDPROC buttonProcedure = nullptr;

void Log(const std::string& line) {
  if (logFile == nullptr) return;
  std::fprintf(logFile, "%s\n", line.c_str());
  std::fflush(logFile);
}

std::string Box(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

void NoteReady() {
  if (readyWritten || !framePainted || painted < wanted) return;
  readyWritten = true;
  Log("ready");
}

// The first finished paint of each child counts once.
LRESULT CALLBACK CountingButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = CallWindowProcA(buttonProcedure, window, message, wParam, lParam);
  if (message == WM_PAINT && GetWindowLongA(window, GWL_USERDATA) == 0) {
    SetWindowLongA(window, GWL_USERDATA, 1);
    ++painted;
    NoteReady();
  }
  return answer;
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    framePainted = true;
    NoteReady();
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);  // the frame closed: the program ends
  return DefWindowProcA(window, message, wParam, lParam);
}

// The children in rows across the client area, as many as fit in a row.
void MakeChildren(HWND frame) {
  RECT client;
  GetClientRect(frame, &client);
  const int perRow = client.right > kGap + kChildWidth ? (client.right - kGap) / (kChildWidth + kGap) : 1;
  for (int i = 0; i < wanted; ++i) {
    const int x = kGap + (i % perRow) * (kChildWidth + kGap), y = kGap + (i / perRow) * (kChildHeight + kGap);
    const std::string text = std::to_string(i + 1);
    HWND child = CreateWindowExA(0, "BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_PUSHBUTTON,
                                 x, y, kChildWidth, kChildHeight, frame,
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(i + 1)), GetModuleHandleA(nullptr),
                                 nullptr);
    if (child == nullptr) continue;
    WNDPROC previous =
        reinterpret_cast<WNDPROC>(SetWindowLongA(child, GWL_WNDPROC, reinterpret_cast<LONG>(CountingButtonProcedure)));
    if (buttonProcedure == nullptr) buttonProcedure = previous;
  }
}

void LogPlaces(HWND frame) {
  RECT place;
  GetWindowRect(frame, &place);
  Log(std::string("window ") + kTitle + " " + Box(place));
  for (int i = 0; i < wanted; ++i) {
    HWND child = GetDlgItem(frame, i + 1);
    if (child == nullptr || !GetWindowRect(child, &place)) continue;
    Log("place PlainFrame~child" + std::to_string(i + 1) + " " + Box(place));
  }
}

int Number(const char* text, int fallback) { return text != nullptr ? std::atoi(text) : fallback; }

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  wanted = __argc > 1 ? Number(__argv[1], 60) : 60;
  if (wanted < 0 || wanted > kMaxChildren) return 2;
  RECT place = {0, 0, 640, 480};
  if (__argc > 5)
    place = {Number(__argv[2], 0), Number(__argv[3], 0), Number(__argv[4], 640), Number(__argv[5], 480)};
  if (place.right <= place.left || place.bottom <= place.top) return 2;

  char path[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("VORN_DESIGNER_LOG", path, sizeof path);
  if (length > 0 && length < sizeof path) logFile = std::fopen(path, "ab");

  WNDCLASSA frameClass = {};
  frameClass.lpfnWndProc = FrameProcedure;
  frameClass.hInstance = instance;
  frameClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  frameClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  frameClass.lpszClassName = kFrameClass;
  if (!RegisterClassA(&frameClass)) return 3;
  HWND frame = CreateWindowExA(0, kFrameClass, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance,
                               nullptr);
  if (frame == nullptr) return 3;
  MakeChildren(frame);
  LogPlaces(frame);
  ShowWindow(frame, SW_SHOW);
  // Painted at once, children too, as the designer paints its main window
  // before it says ready; the loop below catches any child left over.
  RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (logFile != nullptr) std::fclose(logFile);
  return 0;
}
