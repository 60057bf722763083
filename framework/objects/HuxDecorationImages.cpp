// The images of the maximize and minimize buttons: 16 by 14, one character a
// pixel (K black, D dark grey, L light grey, W white). A pressed image has a
// sunken frame round a light grey face and the glyph one pixel right and
// one pixel down.
#include <array>
#include <cstddef>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxI18n.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxPixelCharacters.hpp"

HuxBitmapData* HuxMaximizeButton::maximizeImages[4] = {};
HuxBitmapData* HuxMinimizeButton::minimizeImages[2] = {};

namespace {
constexpr int32_t kWidth = 16;
constexpr int32_t kHeight = 14;
using Pixels = std::array<uint8_t, kWidth * kHeight>;
using Drawing = const char* const*;

const char* const kMax[kHeight] = {
    "WWWWWWWWWWWWWWWK", "WLLLLLLLLLLLLLDK", "WLLKKKKKKKKKLLDK", "WLLKKKKKKKKKLLDK", "WLLKLLLLLLLKLLDK",
    "WLLKLLLLLLLKLLDK", "WLLKLLLLLLLKLLDK", "WLLKLLLLLLLKLLDK", "WLLKLLLLLLLKLLDK", "WLLKLLLLLLLKLLDK",
    "WLLKKKKKKKKKLLDK", "WLLLLLLLLLLLLLDK", "WDDDDDDDDDDDDDDK", "KKKKKKKKKKKKKKKK",
};
const char* const kMaximized[kHeight] = {
    "WWWWWWWWWWWWWWWK", "WLLLLLLLLLLLLLDK", "WLLLLKKKKKKLLLDK", "WLLLLKKKKKKLLLDK", "WLLLLKLLLLKLLLDK",
    "WLLKKKKKKLKLLLDK", "WLLKKKKKKLKLLLDK", "WLLKLLLLKKKLLLDK", "WLLKLLLLKLLLLLDK", "WLLKLLLLKLLLLLDK",
    "WLLKKKKKKLLLLLDK", "WLLLLLLLLLLLLLDK", "WDDDDDDDDDDDDDDK", "KKKKKKKKKKKKKKKK",
};
const char* const kMin[kHeight] = {
    "WWWWWWWWWWWWWWWK", "WLLLLLLLLLLLLLDK", "WLLLLLLLLLLLLLDK", "WLLLLLLLLLLLLLDK", "WLLLLLLLLLLLLLDK",
    "WLLLLLLLLLLLLLDK", "WLLLLLLLLLLLLLDK", "WLLLLLLLLLLLLLDK", "WLLLLLLLLLLLLLDK", "WLLLKKKKKKLLLLDK",
    "WLLLKKKKKKLLLLDK", "WLLLLLLLLLLLLLDK", "WDDDDDDDDDDDDDDK", "KKKKKKKKKKKKKKKK",
};

constexpr uint8_t kBlack = 0;
constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kWhite = 15;

size_t At(int32_t row, int32_t column) { return static_cast<size_t>(row * kWidth + column); }

Pixels Raised(Drawing drawing) {
  Pixels pixels{};
  for (int32_t r = 0; r < kHeight; ++r)
    for (int32_t c = 0; c < kWidth; ++c) pixels[At(r, c)] = HuxPixelColorOf(drawing[r][c]);
  return pixels;
}

// The glyph is the black inside the raised frame (rows 2 to 11, columns 2
// to 13).
Pixels Pressed(Drawing drawing) {
  Pixels pixels;
  pixels.fill(kLightGrey);
  for (int32_t c = 0; c < kWidth; ++c) {
    pixels[At(0, c)] = kBlack;
    pixels[At(kHeight - 1, c)] = kWhite;
    if (c >= 1 && c < kWidth - 1) pixels[At(1, c)] = kDarkGrey;
  }
  for (int32_t r = 0; r < kHeight; ++r) {
    pixels[At(r, kWidth - 1)] = kWhite;
    if (r >= 1) pixels[At(r, 0)] = kBlack;
    if (r >= 1 && r <= 11) pixels[At(r, 1)] = kDarkGrey;
  }
  for (int32_t r = 2; r <= 11; ++r)
    for (int32_t c = 2; c <= 13; ++c)
      if (drawing[r][c] == 'K') pixels[At(r + 1, c + 1)] = kBlack;
  return pixels;
}

// Each image over its pixels, borrowed: the pixels stay for the whole
// program.
void MakeImages(HuxBitmapData** images, const Pixels* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i) images[i] = HuxMakeBuiltInImage(kWidth, kHeight, pixels[i].data());
}
}  // namespace

void HuxMaximizeButton::CreateMaximizeImages() {
  if (maximizeImages[0] != nullptr) return;
  RegisterI18nHandlers(&HuxMaximizeButton::ReleaseMaximizeImages, nullptr, 0);
  static const std::array<Pixels, 4> pixels = {Raised(kMax), Pressed(kMax), Raised(kMaximized), Pressed(kMaximized)};
  MakeImages(maximizeImages, pixels.data(), pixels.size());
}

void HuxMaximizeButton::ReleaseMaximizeImages(uint8_t flag) {
  if (flag) HuxDeleteBuiltInImages(maximizeImages, 4);
}

void HuxMinimizeButton::CreateMinimizeImages() {
  if (minimizeImages[0] != nullptr) return;
  RegisterI18nHandlers(&HuxMinimizeButton::ReleaseMinimizeImages, nullptr, 0);
  static const std::array<Pixels, 2> pixels = {Raised(kMin), Pressed(kMin)};
  MakeImages(minimizeImages, pixels.data(), pixels.size());
}

void HuxMinimizeButton::ReleaseMinimizeImages(uint8_t flag) {
  if (flag) HuxDeleteBuiltInImages(minimizeImages, 2);
}
