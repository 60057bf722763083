/*
 * Decides from a point which edges of an object it touches, and turns the pointer events of a drag
 * into a moving outline. The same edge test picks the mouse image and the edges a press moves. The
 * tracker fixes those edges in its constructor; Feed then hands pointer events to Follow, which
 * works the outline out afresh from the starting one, and Answered ends the loop on certain window
 * manager answers. Once finished_ is set, neither changes the answer or the outline any more, and
 * NewRegion carries the result over to the object's region.
 */
#include "objects/HuxPointerTracking.hpp"

#include "foundation/HuxEventCodes.hpp"

namespace {
constexpr int32_t kEdgeBand = 4;
constexpr int32_t kPixel = 2;

constexpr int32_t kMovedHolding = 1004;
constexpr int32_t kReleased = 1005;
// Answers that end any modal loop, the window manager's as well.
constexpr int32_t kEndingAnswers[] = {S_EXIT, -3};

constexpr uint32_t kPaint = 0x000F;
constexpr uint32_t kDrawItem = 0x002B;
constexpr uint32_t kCaptureChanged = 0x0215;

// Both end pixels belong to the region: left 10 and right 20 give a width of 11.
int32_t Width(const HuxRegionStruct& r) { return r.right - r.left + 1; }
int32_t Height(const HuxRegionStruct& r) { return r.bottom - r.top + 1; }

// A pixel distance as whole units of the object's coordinate type.
int32_t SnapX(int32_t pixels, int32_t type) {
  return HuxCoordinateStruct::ConvertXValue(HuxCoordinateStruct::ConvertXValue(pixels, kPixel, type), type, kPixel);
}
int32_t SnapY(int32_t pixels, int32_t type) {
  return HuxCoordinateStruct::ConvertYValue(HuxCoordinateStruct::ConvertYValue(pixels, kPixel, type), type, kPixel);
}

struct Zone {
  uint8_t edges;
  int32_t image;
};
constexpr Zone kZones[] = {
    {HUX_EDGE_LEFT | HUX_EDGE_TOP, -3209},    {HUX_EDGE_RIGHT | HUX_EDGE_BOTTOM, -3212},
    {HUX_EDGE_RIGHT | HUX_EDGE_TOP, -3210},   {HUX_EDGE_LEFT | HUX_EDGE_BOTTOM, -3211},
    {HUX_EDGE_LEFT, -3205},  {HUX_EDGE_RIGHT, -3206},  {HUX_EDGE_TOP, -3207},  {HUX_EDGE_BOTTOM, -3208},
};
constexpr int32_t kMoveImage = -3204;
}  // namespace

uint8_t HuxEdgesAt(int32_t x, int32_t y, int32_t width, int32_t height) {
  uint8_t edges = 0;
  // In an object 100 wide, x 3 lies on the left edge, 95 on neither and 96 on the right. Below a
  // width of 8 the bands overlap, and the left one is tested first.
  if (x < kEdgeBand) edges |= HUX_EDGE_LEFT;
  else if (x >= width - kEdgeBand) edges |= HUX_EDGE_RIGHT;
  if (y < kEdgeBand) edges |= HUX_EDGE_TOP;
  else if (y >= height - kEdgeBand) edges |= HUX_EDGE_BOTTOM;
  return edges;
}

int32_t HuxPointerZone(int32_t x, int32_t y, int32_t width, int32_t height) {
  uint8_t edges = HuxEdgesAt(x, y, width, height);
  // HuxEdgesAt cannot set two opposite edges, so the eight rows cover its nonzero results and only
  // 0 falls through to the move image.
  for (const Zone& zone : kZones)
    if (zone.edges == edges) return zone.image;
  return kMoveImage;
}

uint8_t HuxMovingEdges(int32_t x, int32_t y, int32_t width, int32_t height) {
  uint8_t edges = HuxEdgesAt(x, y, width, height);
  return edges != 0 ? edges : HUX_EDGE_ALL;
}

HuxMoveSizeTracker::HuxMoveSizeTracker(const HuxPositionStruct& press, const HuxRegionStruct& region,
                                       const HuxRegionStruct& outline, int32_t coordinateType)
    : press_(press, kPixel), region_(region, kPixel), start_(outline), outline_(outline), previous_(outline),
      coordinateType_(coordinateType) {
  edges_ = HuxMovingEdges(press_.column, press_.line, Width(region_), Height(region_));
}

HuxMoveSizeTracker::Action HuxMoveSizeTracker::Feed(const HuxEventStruct& event, int32_t mapped,
                                                    const HuxPositionStruct& pointer) {
  if (finished_) return Action::None;
  if (mapped == kMovedHolding || mapped == kReleased) {
    answer_ = mapped;
    Action action = Follow(pointer);
    if (mapped != kReleased) return action;
    // Follow has already taken in the release position, so NewRegion includes it; its own action
    // gives way to End.
    finished_ = true;
    return Action::End;
  }
  answer_ = mapped;
  if (event.type == 1) {
    uint32_t message = event.message.message;
    // Another window took the pointer: no release will come here.
    if (message == kCaptureChanged) {
      finished_ = true;
      return Action::End;
    }
    if (message == kPaint || message == kDrawItem) return Action::Repaint;
  }
  return Action::PassOn;
}

HuxMoveSizeTracker::Action HuxMoveSizeTracker::Answered(int32_t answer) {
  for (int32_t ending : kEndingAnswers) {
    if (answer == ending && !finished_) {
      answer_ = answer;
      finished_ = true;
      return Action::End;
    }
  }
  return Action::None;
}

HuxMoveSizeTracker::Action HuxMoveSizeTracker::Follow(const HuxPositionStruct& pointer) {
  HuxPositionStruct at(pointer, kPixel);
  // Only the distance from the press is snapped, and it is applied to start_, not to the last
  // outline, so rounding does not add up over a long drag.
  int32_t dx = SnapX(at.column - press_.column, coordinateType_);
  int32_t dy = SnapY(at.line - press_.line, coordinateType_);
  HuxRegionStruct next = start_;
  if (edges_ & HUX_EDGE_LEFT) next.left += dx;
  if (edges_ & HUX_EDGE_RIGHT) next.right += dx;
  if (edges_ & HUX_EDGE_TOP) next.top += dy;
  if (edges_ & HUX_EDGE_BOTTOM) next.bottom += dy;
  // An edge dragged onto or past the opposite one stays where it was drawn.
  if (Width(next) <= 0) {
    // With left 10 and right 20, a dx of 11 on the left edge gives 20 - 21 + 1 = 0 and is refused;
    // a dx of 10 leaves one pixel and is kept.
    next.left = outline_.left;
    next.right = outline_.right;
  }
  if (Height(next) <= 0) {
    next.top = outline_.top;
    next.bottom = outline_.bottom;
  }
  if (next == outline_) return Action::None;
  previous_ = outline_;
  outline_ = next;
  return Action::Redraw;
}

HuxRegionStruct HuxMoveSizeTracker::NewRegion() const {
  HuxRegionStruct moved = region_;
  // The outline and the region may have different origins, so only differences are carried over:
  // an outline's left going from 10 to 14 takes a region's left from 100 to 104.
  moved.left += outline_.left - start_.left;
  moved.top += outline_.top - start_.top;
  moved.right += outline_.right - start_.right;
  moved.bottom += outline_.bottom - start_.bottom;
  return moved;
}
