// The scrolled window: its virtual area, the setters that change its size
// and offsets, and the conversions of its coordinates.
#include "objects/HuxScrolledWindow.hpp"

#include <algorithm>

// Keeps the scrolled area as one region measured from the client area's origin, both edges
// inclusive, so scrolling moves the region and an offset is its near edge negated. The getters
// work on a converted copy. The extent setters write the region first and then send the window an
// event to adjust its bar or position, while the offset setters leave it alone and only hand a
// distance to HandleEvent. The last functions work in pixels: three compute bar values or scroll
// distances without changing anything, and MoveArea applies a distance.
HuxScrolledWindow::HuxScrolledWindow(int32_t left, int32_t top, int32_t width, int32_t height,
                                     int32_t virtualWidth, int32_t virtualHeight, int32_t horizontalOffset,
                                     int32_t verticalOffset)
    : HuxWindow(left, top, width, height) {
  // The arguments are in the window's own type, which the base constructor has to set first. A
  // width of 200 at offset 30 gives left -30 and right 169.
  virtualRegion.coordinateType = coordinateType;
  virtualRegion.left = -horizontalOffset;
  virtualRegion.top = -verticalOffset;
  virtualRegion.right = virtualWidth - horizontalOffset - 1;
  virtualRegion.bottom = virtualHeight - verticalOffset - 1;
}

HuxWindowObject* HuxScrolledWindow::Duplicate() const { return new HuxScrolledWindow(*this); }

HuxRegionStruct HuxScrolledWindow::VirtualRegionIn(int32_t type) const { return HuxRegionStruct(virtualRegion, type); }

void HuxScrolledWindow::ConvertCoordinates(int32_t type) {
  HuxWindow::ConvertCoordinates(type);
  virtualRegion = VirtualRegionIn(type);
}

int32_t HuxScrolledWindow::SetCoordinateType(int32_t type) {
  const int32_t before = coordinateType;
  const int32_t answer = HuxWindow::SetCoordinateType(type);
  // A call that leaves the window's type as it was must not touch this tag, which can differ from
  // it once the area is in pixels.
  if (answer != before) virtualRegion.coordinateType = answer;
  return answer;
}

int32_t HuxScrolledWindow::GetVirtualWidth() {
  HuxRegionStruct shown = VirtualRegionIn(coordinateType);
  return shown.right - shown.left + 1;
}

int32_t HuxScrolledWindow::GetVirtualHeight() {
  HuxRegionStruct shown = VirtualRegionIn(coordinateType);
  return shown.bottom - shown.top + 1;
}

int32_t HuxScrolledWindow::GetHorizontalOffset() { return -VirtualRegionIn(coordinateType).left; }
int32_t HuxScrolledWindow::GetVerticalOffset() { return -VirtualRegionIn(coordinateType).top; }

int32_t HuxScrolledWindow::SetVirtualExtent(int32_t HuxRegionStruct::*nearEdge, int32_t HuxRegionStruct::*farEdge,
                                            int32_t extent, int32_t computeCode) {
  HuxRegionStruct copy = VirtualRegionIn(coordinateType);
  const int32_t storedType = virtualRegion.coordinateType;
  // At offset 30 an extent of 31 still holds the first visible position, an extent of 30 does not.
  if (-(copy.*nearEdge) < extent) {
    // The offset stays: only the far edge moves, and the bar follows.
    copy.*farEdge = copy.*nearEdge + extent - 1;
    copy.ConvertCoordinates(storedType);
    // Only the far edge is written back, so rounding in the two conversions cannot shift the
    // stored offset.
    virtualRegion.*farEdge = copy.*farEdge;
    return SendSelf(computeCode);
  }
  // Scrolled to or past the new end: the contents end just before the client
  // area, and the resize scrolls them back into view.
  copy.*nearEdge = -extent;
  // Extent 50 at offset 80 becomes -50 to -1. With a client extent of 40, ScrollBackDistance then
  // gives -40 and the area ends up at -10 to 39.
  copy.*farEdge = -1;
  copy.ConvertCoordinates(storedType);
  virtualRegion = copy;
  return SendSelf(S_SIZED);
}

int32_t HuxScrolledWindow::SetVirtualWidth(int32_t width) {
  return SetVirtualExtent(&HuxRegionStruct::left, &HuxRegionStruct::right, width, kComputeHorizontalScroll);
}

int32_t HuxScrolledWindow::SetVirtualHeight(int32_t height) {
  return SetVirtualExtent(&HuxRegionStruct::top, &HuxRegionStruct::bottom, height, kComputeVerticalScroll);
}

int32_t HuxScrolledWindow::SetOffset(int32_t HuxRegionStruct::*nearEdge, int32_t HuxRegionStruct::*farEdge,
                                     int32_t offset, int32_t scrollCode) {
  HuxRegionStruct copy = VirtualRegionIn(coordinateType);
  const int64_t extent = int64_t{copy.*farEdge} - copy.*nearEdge + 1;
  // The limit is the area's extent, not the bar's maximum: 200 accepts 0 to 199. An empty area
  // refuses even 0.
  if (offset < 0 || offset >= extent) return -1;
  copy.*nearEdge = -offset;
  // The copy serves only to compute the distance. Going from offset 30 to 50 gives -30 - (-50) =
  // 20.
  copy.ConvertCoordinates(virtualRegion.coordinateType);
  // The distance in virtualRegion's own type: the new offset less the old.
  HuxEventStruct scroll(scrollCode, 0u, 0, 0, 0, 0, virtualRegion.*nearEdge - copy.*nearEdge);
  return HandleEvent(scroll);
}

int32_t HuxScrolledWindow::SetHorizontalOffset(int32_t offset) {
  return SetOffset(&HuxRegionStruct::left, &HuxRegionStruct::right, offset, kScrollHorizontally);
}

int32_t HuxScrolledWindow::SetVerticalOffset(int32_t offset) {
  return SetOffset(&HuxRegionStruct::top, &HuxRegionStruct::bottom, offset, kScrollVertically);
}

// ---------------------------------------------------------------- scrolling natively

namespace {
struct Axis {
  int32_t nearEdge;
  int32_t farEdge;
};
Axis AxisOf(const HuxRegionStruct& area, bool horizontal) {
  return horizontal ? Axis{area.left, area.right} : Axis{area.top, area.bottom};
}
}  // namespace

HuxScrollStruct HuxScrolledWindow::BarValues(bool horizontal, int32_t clientExtent, int32_t step) const {
  const Axis axis = AxisOf(VirtualRegionIn(2), horizontal);
  HuxScrollStruct values;
  values.current = -axis.nearEdge;
  values.minimum = 0;
  // The range counts offsets: an area of 200 in a client extent of 50 gives 150, and an area that
  // fits gives 0.
  values.maximum = std::max(0, axis.farEdge - axis.nearEdge + 1 - clientExtent);
  values.showing = clientExtent;
  values.delta = step;
  return values;
}

int32_t HuxScrolledWindow::ScrollBackDistance(bool horizontal, int32_t clientExtent) const {
  const Axis axis = AxisOf(VirtualRegionIn(2), horizontal);
  // The area's far edge against the client area's last pixel.
  const int32_t band = clientExtent - 1 - axis.farEdge;
  if (axis.nearEdge >= 0 || band <= 0) return 0;
  // Limited by the offset, so the area never moves past its start. For -30 to 69, a client extent
  // of 80 gives -10; one of 200 leaves a band of 130 but gives -30.
  return -std::min(-axis.nearEdge, band);
}

int32_t HuxScrolledWindow::IntoViewDistance(bool horizontal, int32_t clientExtent, int32_t nearEdge,
                                            int32_t farEdge) const {
  const Axis axis = AxisOf(VirtualRegionIn(2), horizontal);
  const int32_t shownNear = -axis.nearEdge;
  const int32_t shownFar = shownNear + clientExtent - 1;
  // The near edge is tested first, so a box reaching past both ends is shown from its start. With
  // 20 to 69 visible, a box at 60 to 79 gives 10.
  if (nearEdge < shownNear) return nearEdge - shownNear;
  if (farEdge > shownFar) return farEdge - shownFar;
  return 0;
}

void HuxScrolledWindow::MoveArea(bool horizontal, int32_t distance) {
  int32_t HuxRegionStruct::*nearEdge = horizontal ? &HuxRegionStruct::left : &HuxRegionStruct::top;
  int32_t HuxRegionStruct::*farEdge = horizontal ? &HuxRegionStruct::right : &HuxRegionStruct::bottom;
  // Both edges move alike, which keeps the extent. Nothing is converted or limited here, so the
  // distance must be in virtualRegion's current type and already checked.
  virtualRegion.*nearEdge -= distance;
  virtualRegion.*farEdge -= distance;
}
