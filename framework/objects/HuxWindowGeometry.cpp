// The window's client area as the objects in it see it: what the area-filling
// objects before an object leave free; and placing the window so that its
// client area keeps its size.
#include "foundation/HuxRegionList.hpp"
#include "objects/HuxClientFit.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr int32_t kPixel = 2;
constexpr int32_t kAreaFilling = 2;

// The start less the regions, in pixels, of the list's objects before the
// asking one that pass the test; the first rectangle left for mode 1, else
// the last.
template <typename Counts>
HuxRegionStruct FreeArea(const HuxRegionStruct& start, const HuxList& list, const HuxWindowObject* asking,
                         int32_t mode, Counts counts) {
  HuxRegionList free;
  free.Add(new HuxRegionElement(0, start));
  for (HuxWindowObject* object : HuxObjectRange<>(list)) {
    if (object == asking) break;
    if (counts(*object)) free.Split(0, HuxRegionStruct(object->region, kPixel), true);
  }
  HuxElement* kept = mode == 1 ? free.first : free.last;
  return HuxRegionStruct(static_cast<HuxRegionElement*>(kept)->region, kPixel);
}

HuxClientSize SizeOf(const HuxRegionStruct& region) {
  HuxRegionStruct pixels(region, kPixel);
  return {pixels.right - pixels.left + 1, pixels.bottom - pixels.top + 1};
}
}  // namespace

// A child that fills the area shares the client region with the
// area-filling children before it; any other child has all of it. The
// window itself, no object and a support object get the outer window's
// client area less the area-filling support objects with their own native
// window before it.
HuxRegionStruct HuxWindow::GetClientRegion(HuxWindowObject* asking, int32_t mode) {
  if (asking == this) asking = nullptr;
  if (asking != nullptr && !asking->supportObject) {
    HuxRegionStruct client(clientRegion, kPixel);
    if (asking->regionType != kAreaFilling) return client;
    return FreeArea(client, *this, asking, mode,
                    [](const HuxWindowObject& o) { return o.regionType == kAreaFilling; });
  }
  return FreeArea(MeasureFrameClient(), supportObjects, asking, mode,
                  [](const HuxWindowObject& o) { return o.regionType == kAreaFilling && o.ownOSWindow; });
}

void HuxWindow::TakeOuterPlace(const HuxRegionStruct& pixels) {
  HuxWindowObject* above = parent != nullptr ? parent : rootWindowManager;
  region = above != nullptr && above != this ? above->FromOSRegion(this, &pixels) : pixels;
}

void HuxWindow::SetRegion(const HuxRegionStruct& newRegion) {
  region = newRegion;
  clientRegion = HuxRegionStruct();
  clientRegion.coordinateType = kPixel;
  clientRegion.right = clientRegion.bottom = -1;
}

// The native window reports its client area while it is placed (its
// position messages set clientRegion); a client area not known yet is not
// kept.
int32_t HuxWindow::ApplyRegion() {
  if (!ownOSWindow) {
    clientRegion = HuxWindowObject::GetClientRegion(this);
    return HuxWindowObject::ApplyRegion();
  }
  const HuxClientSize wanted = SizeOf(clientRegion);
  if (parent != nullptr || osHandle == nullptr || wanted.width <= 0 || wanted.height <= 0)
    return HuxWindowObject::ApplyRegion();
  HuxRegionStruct frame(region, kPixel);
  HuxFitClientSize(
      frame, wanted,
      [this](const HuxRegionStruct& placed) {
        region = placed;
        HuxWindowObject::ApplyRegion();
      },
      [this] { return SizeOf(clientRegion); });
  return 0;
}
