// Files of the X side seen from a test under Wine, and the directory the
// screenshots are kept in (programs there start through realinput).
#pragma once

#include <cstdio>
#include <string>

#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"

namespace xside {

using realinput::StartOnXSide;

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
