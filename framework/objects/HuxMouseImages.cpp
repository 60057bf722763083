// The pointer images built into the framework: one row per mouse image code.
// Rows with a system cursor show the system's own; the pictures of the rest
// are drawn here, one character per pixel: '#' black, 'o' white, '.' clear.
#include "objects/HuxMouseImages.hpp"

#include <cstddef>

#include "foundation/HuxImageData.hpp"

namespace {
const char* const kDropRefused[] = {
    "....................",
    "......ooo##ooo......",
    "....oo########oo....",
    "...o##oooooooo##o...",
    "..o##oo......oo##o..",
    "..o#o........o#o#o..",
    ".o#oo.......o#ooo#o.",
    ".o#o.......o#o..o#o.",
    ".o#o......o#o...o#o.",
    ".##o.....o#o....o##.",
    ".##o....o#o.....o##.",
    ".o#o...o#o......o#o.",
    ".o#o..o#o.......o#o.",
    ".o#ooo#o.......oo#o.",
    "..o#o#o........o#o..",
    "..o##oo......oo##o..",
    "...o##oooooooo##o...",
    "....oo########oo....",
    "......ooo##ooo......",
    "....................",
};

const char* const kDragMove[] = {
    "#..............",
    "##.............",
    "#o#............",
    "#oo#...........",
    "#ooo#..........",
    "#oooo#.........",
    "#ooooo#........",
    "#oooooo#.......",
    "#ooooooo#......",
    "#oooo#####.....",
    "#oo#o#.........",
    "#o#.#o#........",
    "##..#o#........",
    "#....#o#.......",
    ".....#o#.......",
    "......#........",
    "...#####.#####.",
    "...#.........#.",
    "...............",
    "...#.........#.",
    "...#.........#.",
    "...............",
    "...#.........#.",
    "...#####.#####.",
    "...............",
    "...............",
};

const char* const kDragCopy[] = {
    "#..............",
    "##.............",
    "#o#............",
    "#oo#...........",
    "#ooo#..........",
    "#oooo#.........",
    "#ooooo#........",
    "#oooooo#.......",
    "#ooooooo#......",
    "#oooo#####.....",
    "#oo#o#.........",
    "#o#.#o#........",
    "##..#o#........",
    "#....#o#.......",
    ".....#o#.......",
    "......#.....#..",
    "...#####.#####.",
    "...#......#####",
    "............#..",
    "...#........##.",
    "...#.........#.",
    "...............",
    "...#.........#.",
    "...#####.#####.",
    "...............",
    "...............",
};

const char* const kDragLink[] = {
    "#..................",
    "##.................",
    "#o#................",
    "#oo#...............",
    "#ooo#..............",
    "#oooo#.............",
    "#ooooo#............",
    "#oooooo#...........",
    "#ooooooo#..........",
    "#oooo#####.........",
    "#oo#o#.............",
    "#o#.#o#............",
    "##..#o#............",
    "#....#o#...........",
    ".....#o#...........",
    "......#............",
    "...#####.#####.....",
    "...#.........#.....",
    "................#..",
    "...#.........#####.",
    "...#.........#..#..",
    ".............#.....",
    "...#.........#.....",
    "...#####.#####.....",
    "...................",
    "...................",
};

const char* const kDragLinkCopy[] = {
    "#..................",
    "##.................",
    "#o#................",
    "#oo#...............",
    "#ooo#..............",
    "#oooo#.............",
    "#ooooo#............",
    "#oooooo#...........",
    "#ooooooo#..........",
    "#oooo#####.........",
    "#oo#o#.............",
    "#o#.#o#............",
    "##..#o#............",
    "#....#o#...........",
    ".....#o#...........",
    "......#............",
    "...#####.#####..#..",
    "...#.........#####.",
    ".............#..#..",
    "...#.........#.....",
    "...#.........#..#..",
    "................#..",
    "...#.........######",
    "...#####.#####..#..",
    "................#..",
    "...................",
};

// IDC_ identifiers of the system cursors.
constexpr int32_t kArrow = 32512, kBeam = 32513, kWait = 32514, kCross = 32515, kSizeNWSE = 32642,
                  kSizeNESW = 32643, kSizeWE = 32644, kSizeNS = 32645, kSizeAll = 32646;

const HuxMouseImageRow kRows[] = {
    {-3200, kArrow, 10, 16, 0, 0, nullptr},
    {-3221, kArrow, 10, 16, 0, 0, nullptr},
    {-3201, kBeam, 5, 15, 2, 6, nullptr},
    {-3202, kWait, 15, 27, 7, 13, nullptr},
    {-3204, kSizeAll, 19, 19, 9, 9, nullptr},
    {-3205, kSizeWE, 16, 12, 7, 5, nullptr},
    {-3206, kSizeWE, 16, 12, 7, 5, nullptr},
    {-3207, kSizeNS, 12, 16, 5, 7, nullptr},
    {-3208, kSizeNS, 12, 16, 5, 7, nullptr},
    {-3209, kSizeNWSE, 12, 12, 5, 5, nullptr},
    {-3210, kSizeNESW, 12, 12, 5, 5, nullptr},
    {-3211, kSizeNESW, 12, 12, 5, 5, nullptr},
    {-3212, kSizeNWSE, 12, 12, 5, 5, nullptr},
    {-3203, kCross, 11, 11, 5, 5, nullptr},
    {-3213, 0, 20, 20, 7, 7, kDropRefused},
    {-3215, 0, 15, 26, 7, 7, kDragMove},
    {-3216, 0, 15, 26, 7, 7, kDragCopy},
    {-3218, 0, 19, 26, 7, 7, kDragLink},
    {-3219, 0, 19, 26, 7, 7, kDragLinkCopy},
};

}  // namespace

const HuxMouseImageRow* HuxMouseImageRows() { return kRows; }

const int HuxMouseImageRowCount = sizeof kRows / sizeof kRows[0];

std::vector<uint8_t> HuxMouseImagePixels(const HuxMouseImageRow& row) {
  std::vector<uint8_t> pixels(static_cast<std::size_t>(row.width) * static_cast<std::size_t>(row.height),
                              HUX_TRANSPARENT_PIXEL);
  if (row.picture == nullptr) return pixels;
  for (int32_t y = 0; y < row.height; ++y) {
    for (int32_t x = 0; x < row.width; ++x) {
      char c = row.picture[y][x];
      uint8_t& pixel = pixels[static_cast<std::size_t>(y * row.width + x)];
      if (c == '#') pixel = 0;
      else if (c == 'o') pixel = 15;
    }
  }
  return pixels;
}
