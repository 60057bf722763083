// The tool-bar pictures: scissors, two pages, a clipboard and a bent arrow.
#include "ResourcePictures.hpp"

#include <cstring>
#include <string>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxImageData.hpp"

namespace vresource {
namespace {

// k black, n navy, o olive, d dark grey, b blue, w white.
const char* const kCut[kPictureSize] = {
    "................", "....k.....k.....", "....k.....k.....", "....kk...kk.....",
    ".....k...k......", ".....kk.kk......", "......kkk.......", ".......k........",
    "......nkn.......", "....nnn.nnn.....", "...n..n.n..n....", "...n..n.n..n....",
    "...n..n.n..n....", "....nn...nn.....", "................", "................",
};
// The second page overlaps the lower right of the first. As in the other pictures, there must be
// 16 rows of 16 characters, because MakeToolPicture indexes them by kPictureSize without looking
// for a string's end.
const char* const kCopy[kPictureSize] = {
    "................", ".kkkkkkk........", ".kwwwwwk........", ".kwkkkwk........",
    ".kwwwwwk........", ".kwkkkkkkkkkk...", ".kwwwwkwwwwwk...", ".kwkkkkwkkkwk...",
    ".kwwwwkwwwwwk...", ".kkkkkkwkkkwk...", "......kwwwwwk...", "......kwkkkwk...",
    "......kwwwwwk...", "......kkkkkkk...", "................", "................",
};
const char* const kPaste[kPictureSize] = {
    "................", ".....kkkk.......", ".kkkkdwwdkkkk...", ".koookkkkoook...",
    ".kooooooooook...", ".koookkkkkkkkkk.", ".koookwwwwwwwwk.", ".koookwkkkkkkwk.",
    ".koookwwwwwwwwk.", ".koookwkkkkkkwk.", ".koookwwwwwwwwk.", ".koookwkkkkwwwk.",
    ".koookwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................", "................",
};
const char* const kUndo[kPictureSize] = {
    "................", "................", "....b...........", "...bb...........",
    "..bbbbbbbbb.....", ".bbbbbbbbbbb....", "..bbb......bb...", "...bb.......bb..",
    "....b.......bb..", "............bb..", "...........bb...", ".........bbb....",
    "......bbbbb.....", "................", "................", "................",
};

}  // namespace

// A caller that wants to notice an unknown character must test for -1 before narrowing the answer:
// cut to one byte, -1 becomes 0xFF, the same as transparent.
int32_t PictureColor(char c) {
  switch (c) {
    case '.': return 0xFF;
    case 'k': return 0;
    case 'n': return 1;
    case 'o': return 6;
    case 'd': return 8;
    case 'b': return 9;
    case 'w': return 15;
    default: return -1;
  }
}

const char* const* PictureRows(ToolPicture picture) {
  switch (picture) {
    case ToolPicture::Cut: return kCut;
    case ToolPicture::Copy: return kCopy;
    case ToolPicture::Paste: return kPaste;
    // Undo leaves the switch for the return below it, which also gives any value outside the
    // enumeration a valid picture.
    case ToolPicture::Undo: break;
  }
  return kUndo;
}

HuxBitmapData* MakeToolPicture(ToolPicture picture, const char* name) {
  const char* const* rows = PictureRows(picture);
  std::string pixels;
  // Row by row from the top, so pixel (x, y) lands at byte y * 16 + x: the 'b' in row 2, column 4
  // of kUndo becomes 9 at byte 36. Black pixels are zero bytes, which std::string holds like any
  // other; the size given to SetBitmap, not a terminator, bounds the data.
  for (int32_t y = 0; y < kPictureSize; ++y)
    for (int32_t x = 0; x < kPictureSize; ++x) pixels += static_cast<char>(PictureColor(rows[y][x]));
  auto* data = new HuxBitmapData(HuxImageStruct());
  data->SetBitmap(kPictureSize, kPictureSize, reinterpret_cast<const uint8_t*>(pixels.data()));
  data->SetStringID(name);
  return data;
}

}  // namespace vresource
