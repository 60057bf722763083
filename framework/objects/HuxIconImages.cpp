// The five system icons, 32 by 32 pixels in the standard colours: a window
// (a black frame two pixels wide, three at the bottom, round a white face),
// a blue disc with a white letter i, a yellow disc with a black exclamation
// mark, a red octagon with STOP in white capitals and a green disc with a
// white question mark. The discs have a black outline; discs and octagon
// leave their corners transparent. Glyphs: one character a pixel, '#' set.
#include <array>
#include <cstddef>
#include <cstring>

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxIconData.hpp"
#include "objects/HuxIcon.hpp"

HuxIconData* HuxIcon::systemIcons[kSystemIconCount] = {};

namespace {
constexpr int32_t kSize = HuxIcon::kSystemIconSize;
using Pixels = std::array<uint8_t, kSize * kSize>;

constexpr uint8_t kBlack = 0;
constexpr uint8_t kBlue = 1;
constexpr uint8_t kGreen = 2;
constexpr uint8_t kRed = 4;
constexpr uint8_t kYellow = 14;
constexpr uint8_t kWhite = 15;

const char* const kNames[HuxIcon::kSystemIconCount] = {"APPLICATION", "ASTERISK", "EXCLAMATION", "HAND",
                                                       "QUESTION"};

const char* const kLetterI[] = {
    ".####.", ".####.", ".####.", "", "", "####..", "####..", ".###..", ".###..", ".###..",
    ".###..", ".###..", ".###..", ".###..", ".###..", "######", "######",
};
const char* const kExclamation[] = {
    "####", "####", "####", "####", "####", "####", "####", "####", "####", ".##.",
    ".##.", ".##.", ".##.", "", "", "####", "####", "####",
};
const char* const kQuestion[] = {
    "..######..", ".########.", "###....###", "###....###", ".......###", "......###.",
    ".....###..", "....###...", "....###...", "....###...", "",           "",
    "....###...", "....###...", "....###...",
};
// S, T, O and P, 5 by 7 each.
const char* const kStop[4][7] = {
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
};

template <size_t Rows>
void Stamp(Pixels& pixels, const char* const (&glyph)[Rows], int32_t left, int32_t top, uint8_t color) {
  for (size_t r = 0; r < Rows; ++r)
    for (size_t c = 0; glyph[r][c] != '\0'; ++c)
      if (glyph[r][c] == '#') pixels[static_cast<size_t>((top + static_cast<int32_t>(r)) * kSize + left) + c] = color;
}

// Twice the distance from the picture's centre, squared.
int32_t Distance2(int32_t x, int32_t y) {
  int32_t dx = 2 * x - (kSize - 1), dy = 2 * y - (kSize - 1);
  return dx * dx + dy * dy;
}

Pixels Disc(uint8_t fill) {
  Pixels pixels;
  for (int32_t y = 0; y < kSize; ++y)
    for (int32_t x = 0; x < kSize; ++x) {
      int32_t d = Distance2(x, y);
      uint8_t color = d > kSize * kSize ? HUX_TRANSPARENT_PIXEL : d > (kSize - 4) * (kSize - 4) ? kBlack : fill;
      pixels[static_cast<size_t>(y * kSize + x)] = color;
    }
  return pixels;
}

Pixels Window() {
  Pixels pixels;
  for (int32_t y = 0; y < kSize; ++y)
    for (int32_t x = 0; x < kSize; ++x) {
      bool frame = x < 2 || x >= kSize - 2 || y < 2 || y >= kSize - 3;
      pixels[static_cast<size_t>(y * kSize + x)] = frame ? kBlack : kWhite;
    }
  return pixels;
}

// The corners cut along the diagonals, 9 pixels in.
Pixels Octagon() {
  constexpr int32_t kCut = 9;
  Pixels pixels;
  for (int32_t y = 0; y < kSize; ++y)
    for (int32_t x = 0; x < kSize; ++x) {
      int32_t rx = kSize - 1 - x, by = kSize - 1 - y;
      bool inside = x + y >= kCut && rx + y >= kCut && x + by >= kCut && rx + by >= kCut;
      pixels[static_cast<size_t>(y * kSize + x)] = inside ? kRed : HUX_TRANSPARENT_PIXEL;
    }
  return pixels;
}

Pixels Draw(int32_t number) {
  Pixels pixels;
  switch (number) {
    case 0:
      return Window();
    case 1:
      pixels = Disc(kBlue);
      Stamp(pixels, kLetterI, 13, 7, kWhite);
      return pixels;
    case 2:
      pixels = Disc(kYellow);
      Stamp(pixels, kExclamation, 14, 7, kBlack);
      return pixels;
    case 3:
      pixels = Octagon();
      for (int32_t letter = 0; letter < 4; ++letter) Stamp(pixels, kStop[letter], 4 + 6 * letter, 12, kWhite);
      return pixels;
    default:
      pixels = Disc(kGreen);
      Stamp(pixels, kQuestion, 11, 8, kWhite);
      return pixels;
  }
}

// Built once, at the first icon; they stay for the whole program.
const std::array<Pixels, HuxIcon::kSystemIconCount>& IconPixels() {
  static const std::array<Pixels, HuxIcon::kSystemIconCount> icons = [] {
    std::array<Pixels, HuxIcon::kSystemIconCount> all{};
    for (int32_t i = 0; i < HuxIcon::kSystemIconCount; ++i) all[static_cast<size_t>(i)] = Draw(i);
    return all;
  }();
  return icons;
}
}  // namespace

const uint8_t* HuxIcon::SystemIconPixels(int32_t number) {
  if (number < 0 || number >= kSystemIconCount) return nullptr;
  return IconPixels()[static_cast<size_t>(number)].data();
}

void HuxIcon::CreateSystemIcons() {
  if (systemIcons[0] != nullptr) return;
  RegisterI18nHandlers(&HuxIcon::ReleaseSystemIcons, nullptr, 0);
  for (int32_t i = 0; i < kSystemIconCount; ++i) {
    auto* icon = new HuxIconData(HuxIconStruct(kSize, kSize, SystemIconPixels(i), 1));
    icon->image.staticHandle = 1;
    icon->destroyable = 0;
    icon->numberID = static_cast<int16_t>(i);
    icon->SetStringID(kNames[i]);
    systemIcons[i] = icon;
  }
}

void HuxIcon::ReleaseSystemIcons(uint8_t flag) {
  if (!flag || systemIcons[0] == nullptr) return;
  for (HuxIconData*& icon : systemIcons) {
    icon->image.staticHandle = 0;
    delete icon;
    icon = nullptr;
  }
}

HuxIconData* HuxIcon::FindSystemIcon(const char* name) {
  if (name == nullptr) return nullptr;
  for (HuxIconData* icon : systemIcons)
    if (icon != nullptr && icon->stringID != nullptr && std::strcmp(icon->stringID, name) == 0) return icon;
  return nullptr;
}
