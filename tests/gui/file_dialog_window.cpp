// A framework program whose own application main shows a main window and
// then runs a file dialog in mode 0 (the system's open dialog titled "New")
// twice with the same dialog object, starting in the directory of the result
// file (argument 1). Once its main window has painted it writes "ready" and
// that directory; while the first dialog shows, "owner", whether the main
// window's frame owns it ("main" or "other") and whether the frame takes
// input ("enabled" or "disabled"); after each run "first" or "second", the
// answer, the directory and the file name, separated by "|". Each line is
// written at once. Answers 0.
#include <cstdio>
#include <string>

#include "objects/HuxApplication.hpp"
#include "objects/HuxFileDialog.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;

FILE* result = nullptr;
HWND mainFrame = nullptr;
bool ownerNoted = false;

// A thread timer: the system dialog's own message loop calls it while the
// dialog shows.
void CALLBACK NoteOwner(HWND, UINT, UINT_PTR, DWORD) {
  HWND shown = FindWindowA(nullptr, "New");
  if (ownerNoted || shown == nullptr || !IsWindowVisible(shown)) return;
  ownerNoted = true;
  std::fprintf(result, "owner %s %s\n", GetWindow(shown, GW_OWNER) == mainFrame ? "main" : "other",
               IsWindowEnabled(mainFrame) ? "enabled" : "disabled");
  std::fflush(result);
}

void WriteRun(const char* run, int32_t answer, const HuxFileDialog& dialog) {
  std::fprintf(result, "%s %d|%s|%s\n", run, static_cast<int>(answer), dialog.directory, dialog.fileName);
  std::fflush(result);
}

}  // namespace

int32_t HuxApplication::Main() {
  BeginApplicationMain(this);
  if (argc < 2) return 2;
  const std::string resultPath = argv[1];
  const std::string directory = resultPath.substr(0, resultPath.find_last_of("\\/"));
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (manager == nullptr) return 3;

  auto* window = new HuxWindow(100, 100, 400, 200);
  window->SetCoordinateType(kPixel);
  manager->Add(window);
  mainFrame = static_cast<HWND>(window->GetOSHandle(2));
  if (mainFrame == nullptr) return 4;
  manager->osHandle = window->osHandle;
  SetWindowTextA(mainFrame, "Vorn file dialog");
  UpdateWindow(mainFrame);
  screentest::Pump(500);

  result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 5;
  std::fprintf(result, "ready %s\n", directory.c_str());
  std::fflush(result);

  HuxFileDialog dialog(0, 0, 0, 0);
  dialog.SetDirectory(directory.c_str());
  dialog.SetFilter("*.vrn");
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, NoteOwner);
  WriteRun("first", dialog.RunModal(0), dialog);
  KillTimer(nullptr, timer);
  WriteRun("second", dialog.RunModal(0), dialog);
  std::fclose(result);

  manager->Subtract(window);
  delete window;
  return 0;
}
