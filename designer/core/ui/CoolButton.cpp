// The designer's tool-bar button: identity, construction, the pointer's
// events and the two edges.
#include "core/ui/CoolButton.hpp"

#include <cstdlib>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxShadow.hpp"

namespace {
// A button lives inside its parent's directory.
constexpr int32_t kLevelType = 2;
constexpr uint16_t kBackgroundType = 2;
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
