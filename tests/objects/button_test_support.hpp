// Helpers of the button tests: a fixture that also empties the
// internationalisation service a button's text starts, regions as text and
// bitmaps of a size.
#pragma once

#include <cstdint>
#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "objects_test_support.hpp"

namespace buttontest {

// Regions in pixels, shorter to write in tables.
constexpr auto Pixels = &HuxPixelRegion;

inline std::string Text(const HuxRegionStruct& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// A destroyable bitmap data of the size, its pixels owned.
inline HuxBitmapData* Bitmap(int32_t width, int32_t height) {
  auto* data = new HuxBitmapData(HuxImageStruct());
  std::string pixels(static_cast<size_t>(width * height), '\x01');
  data->SetBitmap(width, height, reinterpret_cast<const uint8_t*>(pixels.data()));
  return data;
}

// The text of a button starts the internationalisation service; the
// release at the end also takes the built-in images.
class ButtonTest : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

}  // namespace buttontest
