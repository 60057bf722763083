// The window's background, its drawing region and the palette change that
// reaches every object it holds.
#include "objects/HuxWindow.hpp"

namespace {
constexpr int16_t kImageClassID = 20;
}  // namespace

HuxRegionStruct HuxWindow::BeginDraw() {
  HuxRegionStruct drawing = HuxWindowObject::BeginDraw();
  if (osHandle == nullptr || !ownOSWindow) return drawing;
  if (editMode) {
    HuxRegionStruct own(region, 2);
    own.right -= own.left;
    own.bottom -= own.top;
    own.left = own.top = 0;
    return own;
  }
  return MeasureFrameClient();
}

int32_t HuxWindow::Draw(HuxEventStruct& event, int32_t code) {
  for (HuxWindowObject* image : SupportObjects())
    if (image->IsA(kImageClassID)) {
      image->region = GetClientRegion(image);
      return image->Draw(event, code);
    }
  HuxRegionStruct area = BeginDraw();
  DrawBackground(area, code);
  FinishDraw();
  return code;
}

// Redrawing waits until every object has its new palette; the window
// object's part turns it on again.
int32_t HuxWindow::UpdatePalette(uint16_t type, uint16_t state) {
  if (osHandle == nullptr) return 0;
  if (ownOSWindow && osDraw) {
    SetOSRedraw(0);
    EachObject([&](HuxWindowObject* object) { object->UpdatePalette(type, state); });
    return HuxWindowObject::UpdatePalette(type, state);
  }
  SendSelf(S_REDISPLAY);
  return 0;
}
