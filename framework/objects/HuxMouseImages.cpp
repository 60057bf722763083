// The pointer images built into the framework: one row per mouse image code.
// Rows with a system cursor show the system's own; every picture is drawn
// here, one character per pixel: '#' black, 'o' white, '.' or
// past a line's end clear. The drag pointers are the arrow over a dashed
// box, with a mark for a copy or a link laid over it.
#include "objects/HuxMouseImages.hpp"

#include <cstddef>
#include <cstring>

#include "foundation/HuxImageData.hpp"

namespace {

// The widest line has 10 characters and there are 16 lines, the size its rows give. Shorter lines
// need no padding, because Lay leaves the pixels past their end untouched.
const char* const kArrowPicture[] = {
    "#",
    "##",
    "#o#",
    "#oo#",
    "#ooo#",
    "#oooo#",
    "#ooooo#",
    "#oooooo#",
    "#ooooooo#",
    "#oooo#####",
    "#oo#o#",
    "#o#.#o#",
    "##..#o#",
    "#....#o#",
    ".....#o#",
    "......#",
};

const char* const kBeamPicture[] = {
    "##.##",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "##.##",
};

const char* const kWaitPicture[] = {
    "###############",
    "###############",
    ".#ooooooooooo#",
    "..#ooooooooo#",
    "..#ooooooooo#",
    "...#ooooooo#",
    "...#ooooooo#",
    "....#ooooo#",
    "....#ooooo#",
    ".....#ooo#",
    ".....#ooo#",
    "......#o#",
    "......#o#",
    "......#o#",
    "......#o#",
    "......#o#",
    ".....#ooo#",
    ".....#ooo#",
    "....#ooooo#",
    "....#ooooo#",
    "...#ooooooo#",
    "...#########",
    "..###########",
    "..###########",
    ".#############",
    "###############",
    "###############",
};

const char* const kMovePicture[] = {
    ".........#",
    "........###",
    ".......#####",
    "......#######",
    ".........#",
    ".........#",
    "...#.....#.....#",
    "..##.....#.....##",
    ".###.....#.....###",
    "###################",
    ".###.....#.....###",
    "..##.....#.....##",
    "...#.....#.....#",
    ".........#",
    ".........#",
    "......#######",
    ".......#####",
    "........###",
    ".........#",
};

// The empty first and last strings are clear rows. They count among the layer's 12 lines and keep
// the arrows in the middle of the picture's height.
const char* const kSizeWEPicture[] = {
    "",
    "....#......#",
    "...#........#",
    "..#..........#",
    ".#............#",
    "################",
    "################",
    ".#............#",
    "..#..........#",
    "...#........#",
    "....#......#",
    "",
};

// The widest line has 11 characters while the rows using it are 12 wide, so the last column stays
// clear.
const char* const kSizeNSPicture[] = {
    ".....##",
    "....####",
    "...#.##.#",
    "..#..##..#",
    ".#...##...#",
    ".....##",
    ".....##",
    ".....##",
    ".....##",
    ".....##",
    ".....##",
    ".#...##...#",
    "..#..##..#",
    "...#.##.#",
    "....####",
    ".....##",
};

const char* const kSizeNWSEPicture[] = {
    "####",
    "##",
    "#.#",
    "#..#",
    "....#",
    ".....#",
    "......#",
    ".......#",
    "........#..#",
    ".........#.#",
    "..........##",
    "........####",
};

const char* const kSizeNESWPicture[] = {
    "........####",
    "..........##",
    ".........#.#",
    "........#..#",
    ".......#",
    "......#",
    ".....#",
    "....#",
    "#..#",
    "#.#",
    "##",
    "####",
};

const char* const kCrossPicture[] = {
    ".....#",
    ".....#",
    ".....#",
    ".....#",
    ".....#",
    "#####.#####",
    ".....#",
    ".....#",
    ".....#",
    ".....#",
    ".....#",
};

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

// The dashed box under the drag pointers' arrow.
const char* const kDragBox[] = {
    "#####.#####",
    "#.........#",
    "",
    "#.........#",
    "#.........#",
    "",
    "#.........#",
    "#####.#####",
};

// Serves twice: alone inside the dashed box, and to the right of the box when a link mark takes
// the inside.
const char* const kCopyMark[] = {
    "..#..",
    "..#..",
    "#####",
    "..#..",
    "..#..",
};

const char* const kLinkMark[] = {
    "...#.",
    "#####",
    "#..#.",
    "#....",
    "#....",
};

// IDC_ identifiers of the system cursors.
constexpr int32_t kArrow = 32512, kBeam = 32513, kWait = 32514, kCross = 32515, kSizeNWSE = 32642,
                  kSizeNESW = 32643, kSizeWE = 32644, kSizeNS = 32645, kSizeAll = 32646;

// Fills the unused layer places; its null lines make HuxMouseImagePixels pass over it.
constexpr HuxMouseLayer kNone = {nullptr, 0, 0, 0};
// A layer gives its lines, their number, and the x and y where its top left corner goes. The
// number is written by hand and Lay trusts it as the loop's bound, so it must not exceed the
// strings in the array. Change both together.
constexpr HuxMouseLayer kArrowLayer = {kArrowPicture, 16, 0, 0};
constexpr HuxMouseLayer kBeamLayer = {kBeamPicture, 15, 0, 0};
constexpr HuxMouseLayer kWaitLayer = {kWaitPicture, 27, 0, 0};
constexpr HuxMouseLayer kMoveLayer = {kMovePicture, 19, 0, 0};
constexpr HuxMouseLayer kSizeWELayer = {kSizeWEPicture, 12, 0, 0};
constexpr HuxMouseLayer kSizeNSLayer = {kSizeNSPicture, 16, 0, 0};
constexpr HuxMouseLayer kSizeNWSELayer = {kSizeNWSEPicture, 12, 0, 0};
constexpr HuxMouseLayer kSizeNESWLayer = {kSizeNESWPicture, 12, 0, 0};
constexpr HuxMouseLayer kCrossLayer = {kCrossPicture, 11, 0, 0};
constexpr HuxMouseLayer kDropRefusedLayer = {kDropRefused, 20, 0, 0};
// Starts at row 16, just below the arrow's rows 0 to 15, and covers columns 3 to 13 and rows 16 to
// 23.
constexpr HuxMouseLayer kDragBoxLayer = {kDragBox, 8, 3, 16};
// Covers columns 6 to 10 and rows 18 to 22, which lie within the box's border. The link mark takes
// the same place.
constexpr HuxMouseLayer kCopyLayer = {kCopyMark, 5, 6, 18};
constexpr HuxMouseLayer kLinkLayer = {kLinkMark, 5, 6, 18};
// Covers columns 14 to 18, just right of the box, which ends at column 13. Its picture must
// therefore be at least 19 wide, or Lay would cut the mark off.
constexpr HuxMouseLayer kLinkCopyLayer = {kCopyMark, 5, 14, 20};

// Each row gives the code, the system cursor or 0, the width and height, the hot spot and up to
// four layers. The hot spot counts from the top left, so 9, 9 is the middle of the 19 by 19 move
// picture. Rows are found by code, so their order is free, but a repeated code would hide the
// later row. HuxMouse::HandleEvent looks up only codes from -3299 to -3200.
const HuxMouseImageRow kRows[] = {
    {-3200, kArrow, 10, 16, 0, 0, {kArrowLayer, kNone, kNone, kNone}},
    {-3221, kArrow, 10, 16, 0, 0, {kArrowLayer, kNone, kNone, kNone}},
    {-3201, kBeam, 5, 15, 2, 6, {kBeamLayer, kNone, kNone, kNone}},
    {-3202, kWait, 15, 27, 7, 13, {kWaitLayer, kNone, kNone, kNone}},
    {-3204, kSizeAll, 19, 19, 9, 9, {kMoveLayer, kNone, kNone, kNone}},
    {-3205, kSizeWE, 16, 12, 7, 5, {kSizeWELayer, kNone, kNone, kNone}},
    {-3206, kSizeWE, 16, 12, 7, 5, {kSizeWELayer, kNone, kNone, kNone}},
    {-3207, kSizeNS, 12, 16, 5, 7, {kSizeNSLayer, kNone, kNone, kNone}},
    {-3208, kSizeNS, 12, 16, 5, 7, {kSizeNSLayer, kNone, kNone, kNone}},
    {-3209, kSizeNWSE, 12, 12, 5, 5, {kSizeNWSELayer, kNone, kNone, kNone}},
    {-3210, kSizeNESW, 12, 12, 5, 5, {kSizeNESWLayer, kNone, kNone, kNone}},
    {-3211, kSizeNESW, 12, 12, 5, 5, {kSizeNWSELayer, kNone, kNone, kNone}},
    {-3212, kSizeNWSE, 12, 12, 5, 5, {kSizeNESWLayer, kNone, kNone, kNone}},
    {-3203, kCross, 11, 11, 5, 5, {kCrossLayer, kNone, kNone, kNone}},
    {-3213, 0, 20, 20, 7, 7, {kDropRefusedLayer, kNone, kNone, kNone}},
    {-3215, 0, 15, 26, 7, 7, {kArrowLayer, kDragBoxLayer, kNone, kNone}},
    {-3216, 0, 15, 26, 7, 7, {kArrowLayer, kDragBoxLayer, kCopyLayer, kNone}},
    {-3218, 0, 19, 26, 7, 7, {kArrowLayer, kDragBoxLayer, kLinkLayer, kNone}},
    {-3219, 0, 19, 26, 7, 7, {kArrowLayer, kDragBoxLayer, kLinkLayer, kLinkCopyLayer}},
};

// Draws the layer's marked pixels over the picture, inside its size.
void Lay(std::vector<uint8_t>& pixels, const HuxMouseImageRow& row, const HuxMouseLayer& layer) {
  for (int32_t line = 0; line < layer.lineCount; ++line) {
    const char* text = layer.lines[line];
    int32_t y = layer.y + line;
    for (int32_t column = 0; text[column] != '\0'; ++column) {
      int32_t x = layer.x + column;
      // Drops pixels beyond the right or bottom edge, which would otherwise land in the next line
      // or past the buffer. Left and top are not tested, so a layer's x and y must not be
      // negative.
      if (x >= row.width || y >= row.height) continue;
      // Pixels lie line by line from the top. The drag box's first one, at 3, 16 in a picture 15
      // wide, is number 16 * 15 + 3 = 243.
      uint8_t& pixel = pixels[static_cast<std::size_t>(y * row.width + x)];
      // Other characters change nothing, so a '.' in an upper layer lets the layer below show
      // through.
      if (text[column] == '#') pixel = 0;
      else if (text[column] == 'o') pixel = 15;
    }
  }
}

}  // namespace

// The rows are static, so the pointer stays good and nobody frees it.
const HuxMouseImageRow* HuxMouseImageRows() { return kRows; }

// Taken from the array itself, so a row added above is counted without further change. HuxMouse
// sizes its table from it.
const int HuxMouseImageRowCount = sizeof kRows / sizeof kRows[0];

// Looks at the first layer alone, so a row with a picture must fill its layers from the front.
bool HuxMouseImageRow::Drawn() const { return layers[0].lines != nullptr; }

// Starts from a picture that is clear throughout, one byte per pixel, so 15 by 26 takes 390 bytes.
// The layers are laid in their order in the row, and a later one covers an earlier one where both
// have marks.
std::vector<uint8_t> HuxMouseImagePixels(const HuxMouseImageRow& row) {
  std::vector<uint8_t> pixels(static_cast<std::size_t>(row.width) * static_cast<std::size_t>(row.height),
                              HUX_TRANSPARENT_PIXEL);
  for (const HuxMouseLayer& layer : row.layers)
    if (layer.lines != nullptr) Lay(pixels, row, layer);
  return pixels;
}
