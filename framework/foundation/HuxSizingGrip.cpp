/*
 * Computes the grip's pixels at compile time, wraps them in one shared bitmap on the first
 * request, and hands its release to the internationalisation handlers.
 */
#include "foundation/HuxSizingGrip.hpp"

#include <array>
#include <cstdint>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxI18n.hpp"

HuxBitmapData* sizingGripBitmap = nullptr;

namespace {

constexpr int32_t kSize = 14;

// Diagonal stripes over the lower right triangle, edged in silver along
// the last row and column; transparent above the diagonal.
constexpr std::array<uint8_t, kSize * kSize> MakeGripPixels() {
  std::array<uint8_t, kSize * kSize> pixels{};
  for (int32_t r = 0; r < kSize; ++r) {
    for (int32_t c = 0; c < kSize; ++c) {
      uint8_t pixel = HUX_TRANSPARENT_PIXEL;
      if (r + c > 13 && (r == 13 || c == 13)) {
        pixel = 7;
      } else if (r + c >= 13) {
        constexpr uint8_t stripes[4] = {16, 8, 8, 7};
        // The sum of row and column picks the stripe, so equal sums form a diagonal: row 5, column
        // 10 gives 15 - 13 = 2, hence 8, and a sum of 17 starts again at 16.
        pixel = stripes[(r + c - 13) % 4];
      }
      pixels[static_cast<size_t>(r * kSize + c)] = pixel;
    }
  }
  return pixels;
}

constexpr std::array<uint8_t, kSize * kSize> kGripPixels = MakeGripPixels();

void ReleaseSizingGripBitmap(uint8_t flag) {
  if (flag == 0) return;
  delete sizingGripBitmap;
  sizingGripBitmap = nullptr;
}

}  // namespace

void CreateSizingGripBitmap() {
  // The pointer doubles as the guard against registering the handler twice while the picture
  // exists.
  if (sizingGripBitmap != nullptr) return;
  RegisterI18nHandlers(ReleaseSizingGripBitmap, nullptr, 0);
  static const HuxBitmapStruct grip(kSize, kSize, kGripPixels.data(), 1);
  sizingGripBitmap = new HuxBitmapData(grip);
  sizingGripBitmap->destroyable = 0;
}
