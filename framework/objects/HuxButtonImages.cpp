// The eight images of check boxes and radio buttons: two drawings, each in
// four states. Pressed turns the inside light grey; selected adds the check
// mark or the dot in black. One character a pixel: D dark grey, K black,
// L light grey, W white, - transparent.
#include <array>
#include <cstddef>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxI18n.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxPixelCharacters.hpp"

HuxBitmapData* HuxButton::buttonImages[8] = {};

namespace {
constexpr int32_t kSize = 13;
using Pixels = std::array<uint8_t, kSize * kSize>;

const char* const kCheckDrawing[kSize] = {
    "DDDDDDDDDDDDW", "DKKKKKKKKKKLW", "DKWWWWWWWWWLW", "DKWWWWWWWWWLW", "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW", "DKWWWWWWWWWLW", "DKWWWWWWWWWLW", "DKWWWWWWWWWLW", "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW", "DLLLLLLLLLLLW", "WWWWWWWWWWWWW",
};
const char* const kRadioDrawing[kSize] = {
    "----DDDDD----", "--DDKKKKKDD--", "-DKKWWWWWKKW-", "-DKWWWWWWWLW-", "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW", "DKWWWWWWWWWLW", "DKWWWWWWWWWLW", "DKWWWWWWWWWLW", "-DKWWWWWWWLW-",
    "-DDLWWWWWLWW-", "--WWLLLLLWW--", "----WWWWW----",
};

// The inside a press turns grey, and the marks of the selected state, as
// first and last column of each row (inclusive); -1 for none.
struct Span {
  int8_t first;
  int8_t last;
};
constexpr Span kCheckInside[kSize] = {{-1, -1}, {-1, -1}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10},
                                      {2, 10},  {2, 10},  {2, 10}, {2, 10}, {-1, -1}, {-1, -1}};
constexpr Span kRadioInside[kSize] = {{-1, -1}, {-1, -1}, {4, 8},  {3, 9},   {2, 10}, {2, 10}, {2, 10},
                                      {2, 10},  {2, 10},  {3, 9},  {4, 8},   {-1, -1}, {-1, -1}};
constexpr Span kRadioDot[kSize] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {5, 7},   {4, 8},  {4, 8},
                                   {4, 8},   {5, 7},   {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
// The check mark's black pixels, row by row.
const char* const kCheckMark[kSize] = {
    "", "", "", ".........#", "........##", "...#...###", "...##.###", "...#####", "....###", ".....#", "", "", "",
};

constexpr uint8_t kBlack = 0;
constexpr uint8_t kLightGrey = 7;

void Fill(Pixels& pixels, const Span* spans, uint8_t color) {
  for (int32_t r = 0; r < kSize; ++r)
    for (int32_t c = spans[r].first; c >= 0 && c <= spans[r].last; ++c) pixels[static_cast<size_t>(r * kSize + c)] = color;
}

Pixels Draw(bool radio, bool selected, bool pressed) {
  Pixels pixels{};
  const char* const* drawing = radio ? kRadioDrawing : kCheckDrawing;
  for (int32_t r = 0; r < kSize; ++r)
    for (int32_t c = 0; c < kSize; ++c) pixels[static_cast<size_t>(r * kSize + c)] = HuxPixelColorOf(drawing[r][c]);
  if (pressed) Fill(pixels, radio ? kRadioInside : kCheckInside, kLightGrey);
  if (selected && radio) Fill(pixels, kRadioDot, kBlack);
  if (selected && !radio)
    for (int32_t r = 0; r < kSize; ++r)
      for (int32_t c = 0; kCheckMark[r][c] != 0; ++c)
        if (kCheckMark[r][c] == '#') pixels[static_cast<size_t>(r * kSize + c)] = kBlack;
  return pixels;
}

// Built once, at the first button; they stay for the whole program.
const std::array<Pixels, 8>& ImagePixels() {
  static const std::array<Pixels, 8> images = [] {
    std::array<Pixels, 8> all{};
    for (int i = 0; i < 8; ++i) all[static_cast<size_t>(i)] = Draw(i >= 4, (i & 2) != 0, (i & 1) != 0);
    return all;
  }();
  return images;
}
}  // namespace

void HuxButton::CreateButtonImages() {
  if (buttonImages[0] != nullptr) return;
  RegisterI18nHandlers(&HuxButton::ReleaseButtonImages, nullptr, 0);
  const std::array<Pixels, 8>& pixels = ImagePixels();
  for (size_t i = 0; i < 8; ++i) buttonImages[i] = HuxMakeBuiltInImage(kSize, kSize, pixels[i].data());
}

void HuxButton::ReleaseButtonImages(uint8_t flag) {
  if (flag) HuxDeleteBuiltInImages(buttonImages, 8);
}

HuxBitmapData* HuxButton::ImageFor(int32_t type, uint8_t selected, uint8_t pressed) {
  if (type != kRadioButton && type != kCheckBox) return nullptr;
  size_t index = (type == kRadioButton ? 4 : 0) + (selected ? 2 : 0) + (pressed ? 1 : 0);
  return buttonImages[index];
}
