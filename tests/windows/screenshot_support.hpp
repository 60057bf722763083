// Programs of the X side started from a test under Wine, and screenshots of
// the whole screen taken by the X side's ImageMagick: kept as PNG files in
// the build's screenshots directory and read back through a PPM copy, so
// that a test checks the pixels a person sees.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/HuxWindows.hpp"

namespace screenshot {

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

// A screenshot of the whole screen kept as a PNG file and read back through
// a PPM copy: Start takes it, Ready answers true once it could be read.
class Screenshot {
 public:
  bool Start(const std::string& name) {
    const std::string directory = ScreenshotDirectory();
    if (directory.empty()) return false;
    const std::string png = directory + "/" + name + ".png";
    ppm = directory + "/" + name + ".ppm";
    done = ppm + ".done";
    DeleteFileA(("Z:" + done).c_str());
    return StartOnXSide("sh -c \"import -window root " + png + " && convert " + png + " " + ppm + " && touch " +
                        done + "\"");
  }
  bool Ready() {
    if (!Exists(done)) return false;
    FILE* file = std::fopen(("Z:" + ppm).c_str(), "rb");
    if (file == nullptr) return false;
    int maximum = 0;
    const bool header = std::fscanf(file, "P6 %d %d %d", &width, &height, &maximum) == 3 && maximum == 255;
    std::fgetc(file);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    read = header && std::fread(pixels.data(), 1, pixels.size(), file) == pixels.size();
    std::fclose(file);
    DeleteFileA(("Z:" + ppm).c_str());
    DeleteFileA(("Z:" + done).c_str());
    return true;
  }
  bool read = false;
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return RGB(pixels[at], pixels[at + 1], pixels[at + 2]);
  }
  // The pixels of a screen rectangle (inclusive) that the test accepts.
  int Count(const RECT& r, const std::function<bool(COLORREF)>& accepted) const {
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) count += accepted(At(x, y)) ? 1 : 0;
    return count;
  }

 private:
  std::string ppm;
  std::string done;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

}  // namespace screenshot
