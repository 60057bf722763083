// The expand and compress glyphs of tree items: a dark grey box with a
// transparent inside and a black sign, a plus on expand and a minus on
// compress. One character a pixel: D dark grey, K black, - transparent.
#include <array>
#include <cstddef>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxI18n.hpp"
#include "objects/HuxPixelCharacters.hpp"
#include "objects/HuxTreeItem.hpp"

HuxBitmapData* HuxTreeItem::expand = nullptr;
HuxBitmapData* HuxTreeItem::compress = nullptr;

namespace {
constexpr int32_t kSize = HuxTreeItem::glyphSize;
using Pixels = std::array<uint8_t, kSize * kSize>;

const char* const kExpandDrawing[kSize] = {
    "DDDDDDDDD", "D-------D", "D---K---D", "D---K---D", "D-KKKKK-D",
    "D---K---D", "D---K---D", "D-------D", "DDDDDDDDD",
};
const char* const kCompressDrawing[kSize] = {
    "DDDDDDDDD", "D-------D", "D-------D", "D-------D", "D-KKKKK-D",
    "D-------D", "D-------D", "D-------D", "DDDDDDDDD",
};

Pixels Draw(const char* const* drawing) {
  Pixels pixels{};
  for (int32_t r = 0; r < kSize; ++r)
    for (int32_t c = 0; c < kSize; ++c) pixels[static_cast<size_t>(r * kSize + c)] = HuxPixelColorOf(drawing[r][c]);
  return pixels;
}

// The pixels live for the whole program; the images borrow them.
const Pixels& ExpandPixels() {
  static const Pixels pixels = Draw(kExpandDrawing);
  return pixels;
}

const Pixels& CompressPixels() {
  static const Pixels pixels = Draw(kCompressDrawing);
  return pixels;
}
}  // namespace

void HuxTreeItem::EnsureGlyphs() {
  if (expand != nullptr) return;
  RegisterI18nHandlers(&HuxTreeItem::ReleaseGlyphs, nullptr, 0);
  expand = HuxMakeBuiltInImage(kSize, kSize, ExpandPixels().data());
  compress = HuxMakeBuiltInImage(kSize, kSize, CompressPixels().data());
}

void HuxTreeItem::ReleaseGlyphs(uint8_t flag) {
  if (!flag) return;
  HuxBitmapData* glyphs[2] = {expand, compress};
  HuxDeleteBuiltInImages(glyphs, 2);
  expand = compress = nullptr;
}
