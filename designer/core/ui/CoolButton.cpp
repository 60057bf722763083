// The designer's tool-bar button: identity, construction, the pointer's
// events and the two edges.
#include "core/ui/CoolButton.hpp"

#include <cstdlib>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxImageConversion.hpp"
#include "objects/HuxShadow.hpp"

namespace {
// A button lives inside its parent's directory.
constexpr int32_t kLevelType = 2;
constexpr uint16_t kBackgroundType = 2;
// Pixels index the sixteen standard colours.
constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kWhite = 15;
constexpr uint8_t kTransparent = 0xFF;

// The embossed form of a picture, of the same size: dark grey where the
// picture draws a line, white where it draws one a pixel up and left,
// transparent elsewhere. Its white and light grey, like the face of the
// button, draw no line, so a white sheet shows as its outline.
std::vector<uint8_t> GreyedPixels(const HuxImageStruct& picture) {
  const int32_t width = picture.width;
  const int32_t height = picture.height;
  std::vector<uint8_t> greyed(static_cast<size_t>(width) * static_cast<size_t>(height), kTransparent);
  auto shows = [&](int32_t x, int32_t y) {
    const uint8_t pixel = picture.array[y * width + x];
    return pixel != kTransparent && pixel != kWhite && pixel != kLightGrey;
  };
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t& pixel = greyed[static_cast<size_t>(y * width + x)];
      if (shows(x, y)) pixel = kDarkGrey;
      else if (x > 0 && y > 0 && shows(x - 1, y - 1)) pixel = kWhite;
    }
  return greyed;
}
}  // namespace

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(CoolButton, HuxButton, 3999, "CoolButton", kLevelType)

CoolButton::CoolButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* text,
                       HuxBitmapData* bitmap)
    : HuxButton(left, top, width, height, text, bitmap, kNative) {
  SetBordered(0);
  SetDepth(1);
  SetOSDraw(0);
}

CoolButton::CoolButton(const CoolButton& source) : HuxButton(source), pointerOver(0) {}

HuxWindowObject* CoolButton::Duplicate() const { return new CoolButton(*this); }

int32_t CoolButton::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_POINTER_ENTERED:
      pointerOver = 1;
      RedrawShadow();
      HuxButton::HandleEvent(event);
      return S_POINTER_ENTERED;
    case S_POINTER_LEFT:
      HuxButton::HandleEvent(event);
      pointerOver = 0;
      RedrawShadow();
      return S_POINTER_LEFT;
    default:
      return HuxButton::HandleEvent(event);
  }
}

// The framework's button draws the picture bitmapData names: for the draw
// it names a greyed copy, made anew so that it follows the picture's
// changes.
int32_t CoolButton::Draw(HuxEventStruct& event, int32_t code) {
  HuxBitmapData* picture = bitmapData;
  if (picture == nullptr || !HuxHasPixels(picture->image) || !IsDisabled(this, 1))
    return HuxButton::Draw(event, code);
  std::vector<uint8_t> pixels = GreyedPixels(picture->image);
  HuxBitmapData greyed(HuxBitmapStruct(picture->image.width, picture->image.height, pixels.data(), 1));
  bitmapData = &greyed;
  const int32_t answer = HuxButton::Draw(event, code);
  bitmapData = picture;
  return answer;
}

// Without a native window there is nothing on the screen to draw over: the
// display would draw on the whole screen instead.
void CoolButton::RedrawShadow() {
  if (osHandle == nullptr) return;
  HuxRegionStruct area = BeginDraw();
  DrawShadow(area, pressed ? -depth : depth, S_REDISPLAY);
  FinishDraw();
}

int32_t CoolButton::DrawShadow(HuxRegionStruct& region, int32_t edgeDepth, int32_t code) {
  if (pointerOver) {
    HuxButton::DrawShadow(region, edgeDepth, code);
    return 0;
  }
  if (HuxDisplay* display = globalDisplay) {
    display->SetPalette(ResolvePalette(kBackgroundType, 0));
    display->DrawRectangle(region.left, region.top, region.right, region.bottom, 1, 0);
  }
  HuxShrinkRegion(region, std::abs(edgeDepth));
  return 0;
}
