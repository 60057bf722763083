// A display that records what is drawn on it, one line of text per
// primitive, with the colours of the palette in force, so that a test can
// compare a whole drawing with the one it expects.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "objects/HuxDisplay.hpp"

namespace objecttest {

class RecordingDisplay : public HuxDisplay {
 public:
  std::vector<std::string> drawn;

  int32_t DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width) override {
    Record("line " + Box(x1, y1, x2, y2) + " w" + std::to_string(width) + Foreground());
    return 0;
  }
  int32_t DrawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                        int32_t fill) override {
    Record("rect " + Box(left, top, right, bottom) + " w" + std::to_string(width) + " fill" +
           std::to_string(fill) + Background());
    return 0;
  }
  int32_t DrawText(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t length,
                   int32_t hz, int32_t vt, int32_t hotKey, int32_t fill) override {
    Record("text " + Box(left, top, right, bottom) + " \"" + (text != nullptr ? text : "") + "\" " +
           std::to_string(length) + " " + std::to_string(hz) + std::to_string(vt) + " " + std::to_string(hotKey) +
           " fill" + std::to_string(fill) + Foreground());
    return 0;
  }
  int32_t DrawPixel(int32_t x, int32_t y, int32_t colorIndex) override {
    Record("pixel " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(colorIndex));
    return 0;
  }
  int32_t DrawPolygon(int32_t count, const int32_t* points, int32_t width, int32_t fill, int32_t close) override {
    std::string line = "polygon";
    for (int32_t i = 0; i < count; ++i)
      line += " " + std::to_string(points[2 * i]) + "," + std::to_string(points[2 * i + 1]);
    Record(line + " w" + std::to_string(width) + " fill" + std::to_string(fill) + " close" + std::to_string(close) +
           Foreground());
    return 0;
  }
  // Pictures are recorded only when asked for: "bitmap X,Y" and the pixels
  // row by row ("/" between rows), a hex digit each, "." where transparent.
  int32_t DrawBitmap(int32_t x, int32_t y, HuxBitmapStruct& image) override {
    if (withBitmaps) {
      std::string line = "bitmap " + std::to_string(x) + "," + std::to_string(y) + " ";
      for (int32_t row = 0; row < image.height; ++row) {
        if (row > 0) line += "/";
        for (int32_t column = 0; column < image.width; ++column) {
          const uint8_t pixel = image.array != nullptr ? image.array[row * image.width + column] : 0xFF;
          line += pixel == 0xFF ? '.' : "0123456789ABCDEF"[pixel & 15];
        }
      }
      Record(line);
    }
    return HuxDisplay::DrawBitmap(x, y, image);
  }
  int32_t DrawXorFrames(const HuxRegionStruct* newRegion, const HuxRegionStruct* oldRegion) override {
    Record("xor " + Box(newRegion) + " over " + Box(oldRegion) + Foreground());
    return 0;
  }

  // The context the primitives would draw into, with each record.
  bool withContext = false;
  bool withBitmaps = false;

 private:
  void Record(std::string line) {
    if (withContext) line += " on " + std::to_string(reinterpret_cast<uintptr_t>(GetDeviceContext()));
    drawn.push_back(line);
  }
  static std::string Box(int32_t a, int32_t b, int32_t c, int32_t d) {
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
  }
  static std::string Box(const HuxRegionStruct* r) {
    return r != nullptr ? Box(r->left, r->top, r->right, r->bottom) : "-";
  }
  std::string Foreground() const { return " fg " + Color(GetForegroundColor(), GetPalette().rgbForeground); }
  std::string Background() const { return " bg " + Color(GetBackgroundColor(), GetPalette().rgbBackground); }
  static std::string Color(int32_t index, int32_t literal) {
    return index == -3 ? "#" + std::to_string(literal) : std::to_string(index);
  }
};

// The drawn lines that begin with the word.
inline std::vector<std::string> Only(const std::vector<std::string>& drawn, const std::string& word) {
  std::vector<std::string> kept;
  for (const std::string& line : drawn)
    if (line.compare(0, word.size(), word) == 0) kept.push_back(line);
  return kept;
}

// The drawing with each line cut before its colours.
inline std::vector<std::string> WithoutColours(const std::vector<std::string>& drawn) {
  std::vector<std::string> kept;
  for (const std::string& line : drawn) kept.push_back(line.substr(0, std::min(line.find(" fg"), line.find(" bg"))));
  return kept;
}

}  // namespace objecttest
