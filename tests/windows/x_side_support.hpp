// Programs of the X side started from a test under Wine (xdotool,
// ImageMagick, the shell), and the directory the screenshots are kept in.
#pragma once

#include <cstdio>
#include <string>

#include "platform/HuxWindows.hpp"

namespace xside {

// Starts a program of the X side (xdotool, ImageMagick, the shell), which
// Wine starts like any other but gives no handle to wait on: what it did is
// seen by its effects. Answers whether it could be started.
inline bool StartOnXSide(const std::string& command) {
  std::string line = "Z:\\usr\\bin\\" + command;
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  return true;
}

inline bool Exists(const std::string& unixPath) {
  return GetFileAttributesA(("Z:" + unixPath).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The directory the screenshots are kept in, as the X side names it (Wine
// maps the root to Z:).
inline std::string ScreenshotDirectory() {
  char current[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof current, current);
  std::string path(current);
  if (path.size() < 2 || (path[0] != 'Z' && path[0] != 'z') || path[1] != ':') return "";
  path = path.substr(2);
  for (char& c : path)
    if (c == '\\') c = '/';
  std::string directory = path + "/../screenshots";
  CreateDirectoryA(("Z:" + directory).c_str(), nullptr);
  return directory;
}

// The pixels (rows of COLORREF, width by height) kept as
// <screenshots>/<name>.png through a PPM copy that ImageMagick converts;
// answers whether the conversion could be started.
inline bool KeepAsPng(const std::string& name, const COLORREF* pixels, int width, int height) {
  const std::string directory = ScreenshotDirectory();
  if (directory.empty()) return false;
  const std::string ppm = directory + "/" + name + ".ppm";
  FILE* file = std::fopen(("Z:" + ppm).c_str(), "wb");
  if (file == nullptr) return false;
  std::fprintf(file, "P6 %d %d 255\n", width, height);
  for (int i = 0; i < width * height; ++i) {
    const unsigned char rgb[3] = {GetRValue(pixels[i]), GetGValue(pixels[i]), GetBValue(pixels[i])};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
  return StartOnXSide("sh -c \"convert " + ppm + " " + directory + "/" + name + ".png && rm " + ppm + "\"");
}

}  // namespace xside
