// The scrolled window: its virtual area, the setters that change its size
// and offsets, and the conversions of its coordinates.
#include "objects/HuxScrolledWindow.hpp"

HuxScrolledWindow::HuxScrolledWindow(int32_t left, int32_t top, int32_t width, int32_t height,
                                     int32_t virtualWidth, int32_t virtualHeight, int32_t horizontalOffset,
                                     int32_t verticalOffset)
    : HuxWindow(left, top, width, height) {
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
  if (-(copy.*nearEdge) < extent) {
    // The offset stays: only the far edge moves, and the bar follows.
    copy.*farEdge = copy.*nearEdge + extent - 1;
    copy.ConvertCoordinates(storedType);
    virtualRegion.*farEdge = copy.*farEdge;
    return SendSelf(computeCode);
  }
  // Scrolled to or past the new end: the contents end just before the client
  // area, and the resize scrolls them back into view.
  copy.*nearEdge = -extent;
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
  if (offset < 0 || offset >= extent) return -1;
  copy.*nearEdge = -offset;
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
