// Regions and coordinates of a window object, and moving its native window.
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
constexpr int32_t kPixel = 2;

// The display's space above and below a line of text, in pixels: cell
// objects keep it inside their cells. Before a display exists, its default.
int32_t PreSpace() { return globalDisplay != nullptr ? globalDisplay->preSpace : 2; }
int32_t PostSpace() { return globalDisplay != nullptr ? globalDisplay->postSpace : 2; }

int32_t PixelsTo(int32_t pixels, int32_t type) {
  return HuxCoordinateStruct::ConvertYValue(pixels, kPixel, type);
}

HuxRegionStruct InPixels(const HuxRegionStruct& region) { return HuxRegionStruct(region, kPixel); }

}  // namespace

void HuxWindowObject::ConvertCoordinates(int32_t type) { ConvertRegion(region, type); }

void HuxWindowObject::ConvertRegion(HuxRegionStruct& target, int32_t type) {
  if (target.coordinateType == type) return;
  bool adjust = parent != nullptr && regionType != 2;
  if (type == 0 && adjust) {
    target.top -= PixelsTo(PreSpace(), target.coordinateType);
    target.bottom += PixelsTo(PostSpace(), target.coordinateType);
  }
  target.ConvertCoordinates(type);
  if (coordinateType == 0 && adjust) {
    target.top += PixelsTo(PreSpace(), type);
    target.bottom -= PixelsTo(PostSpace(), type);
  }
}

HuxRegionStruct HuxWindowObject::GetClientRegion(HuxWindowObject*, int32_t) {
  HuxRegionStruct pixels = InPixels(region);
  HuxRegionStruct client;
  client.coordinateType = kPixel;
  client.right = pixels.right - pixels.left;
  client.bottom = pixels.bottom - pixels.top;
  return client;
}

// Positions go to the native window that shows the object (OffsetInOSWindow).
HuxPositionStruct HuxWindowObject::ToOSPosition(HuxWindowObject*, const HuxPositionStruct& position) {
  HuxPositionStruct pixels(position, kPixel);
  HuxPositionStruct offset = OffsetInOSWindow();
  pixels.column += offset.column;
  pixels.line += offset.line;
  return pixels;
}

HuxPositionStruct HuxWindowObject::FromOSPosition(HuxWindowObject*, const HuxPositionStruct& position) {
  HuxPositionStruct pixels(position, kPixel);
  HuxPositionStruct offset = OffsetInOSWindow();
  pixels.column -= offset.column;
  pixels.line -= offset.line;
  return pixels;
}

HuxPositionStruct HuxWindowObject::GetChildOrigin() {
  HuxPositionStruct origin;
  origin.coordinateType = kPixel;
  return origin;
}

// Where the parent's coordinates start in the native window: each parent on
// the way that has no native window of its own adds its place, and each
// parent the origin of its children within it (a support object lies on
// its window itself, not among the children).
HuxPositionStruct HuxWindowObject::OffsetInOSWindow() {
  HuxPositionStruct offset;
  offset.coordinateType = kPixel;
  const HuxWindowObject* below = this;
  for (HuxWindowObject* window = parent; window != nullptr; below = window, window = window->parent) {
    HuxPositionStruct origin = below->supportObject ? HuxWindowObject::GetChildOrigin() : window->GetChildOrigin();
    offset.column += origin.column;
    offset.line += origin.line;
    if (window->ownOSWindow) break;
    HuxRegionStruct place = InPixels(window->region);
    offset.column += place.left;
    offset.line += place.top;
  }
  return offset;
}

namespace {
using PositionStep = HuxPositionStruct (HuxWindowObject::*)(HuxWindowObject*, const HuxPositionStruct&);

// The region's two corners through a position conversion of the object.
HuxRegionStruct ConvertCorners(HuxWindowObject& object, const HuxRegionStruct& given, PositionStep step) {
  HuxPositionStruct corner;
  corner.coordinateType = given.coordinateType;
  corner.column = given.left;
  corner.line = given.top;
  HuxPositionStruct topLeft = (object.*step)(&object, corner);
  corner.column = given.right;
  corner.line = given.bottom;
  HuxPositionStruct bottomRight = (object.*step)(&object, corner);
  HuxRegionStruct pixels;
  pixels.coordinateType = kPixel;
  pixels.left = topLeft.column;
  pixels.top = topLeft.line;
  pixels.right = bottomRight.column;
  pixels.bottom = bottomRight.line;
  return pixels;
}
}  // namespace

// The object's own conversion: a parent asked for a child's region converts
// it as the child does, through the parents the child lies in.
HuxRegionStruct HuxWindowObject::ToOSRegion(HuxWindowObject* object, const HuxRegionStruct* given) {
  HuxWindowObject& subject = object != nullptr ? *object : *this;
  return ConvertCorners(subject, given != nullptr ? *given : subject.region, &HuxWindowObject::ToOSPosition);
}

HuxRegionStruct HuxWindowObject::FromOSRegion(HuxWindowObject* object, const HuxRegionStruct* given) {
  HuxWindowObject& subject = object != nullptr ? *object : *this;
  HuxRegionStruct pixels = given != nullptr ? *given : subject.region;
  pixels.coordinateType = kPixel;
  return ConvertCorners(subject, pixels, &HuxWindowObject::FromOSPosition);
}

int32_t HuxWindowObject::ApplyRegion() {
  if (osHandle == nullptr) return 0;
  HuxRegionStruct pixels = region;
  ConvertRegion(pixels, kPixel);
  if (pixels == previousRegion) return 0;
  HuxRegionStruct native = ToOSRegion(this, &pixels);
  // The system tells an own native window where it went; that notice
  // brings the region and the last-applied region up to date and reports
  // the move and size with the last-applied region before it.
  if (ownOSWindow) {
    MoveOSWindow(native);
    return 0;
  }
  HuxRegionStruct before = previousRegion;
  previousRegion = pixels;
  // Drawn in the parent's window: the old and the new place are redrawn.
  if (IsVisible(this) && IsAutomaticUpdate(this, 1) && before.left <= before.right) {
    HuxRegionStruct old = ToOSRegion(this, &before);
    InvalidateOSRegion(&old);
    InvalidateOSRegion(&native);
  }
  auto notify = [&](int32_t code) {
    HuxEventStruct event(code, 0u, before.coordinateType, before.left, before.top, before.right, before.bottom);
    HandleEvent(event);
  };
  if (before.left != pixels.left || before.top != pixels.top) notify(S_MOVED);
  if (before.right - before.left != pixels.right - pixels.left ||
      before.bottom - before.top != pixels.bottom - pixels.top)
    notify(S_SIZED);
  return 0;
}
