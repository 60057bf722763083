// Pointer zones of an object in edit mode and the move-or-size outline,
// driven by scripted events.
#include <gtest/gtest.h>

#include <string>

#include "../foundation/region_test_support.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxPointerTracking.hpp"
#include "objects_test_support.hpp"

using Action = HuxMoveSizeTracker::Action;
using regiontest::Region;

namespace {

struct ZoneCase {
  const char* name;
  int32_t x, y;
  int32_t image;
  uint8_t edges;
};

// An object 40 by 20 pixels: the bands are x 0-3 and 36-39, y 0-3 and 16-19.
const ZoneCase kZones[] = {
    {"LeftAt3", 3, 10, -3205, HUX_EDGE_LEFT},
    {"InsideAt4", 4, 10, -3204, HUX_EDGE_ALL},
    {"InsideAt35", 35, 10, -3204, HUX_EDGE_ALL},
    {"RightAt36", 36, 10, -3206, HUX_EDGE_RIGHT},
    {"TopAt3", 20, 3, -3207, HUX_EDGE_TOP},
    {"InsideAtY4", 20, 4, -3204, HUX_EDGE_ALL},
    {"BottomAt16", 20, 16, -3208, HUX_EDGE_BOTTOM},
    {"TopLeft", 2, 2, -3209, HUX_EDGE_LEFT | HUX_EDGE_TOP},
    {"TopRight", 38, 1, -3210, HUX_EDGE_RIGHT | HUX_EDGE_TOP},
    {"BottomLeft", 1, 18, -3211, HUX_EDGE_LEFT | HUX_EDGE_BOTTOM},
    {"BottomRight", 38, 18, -3212, HUX_EDGE_RIGHT | HUX_EDGE_BOTTOM},
};

class PointerZone : public ::testing::TestWithParam<ZoneCase> {};

// The image shown and the edges a press there moves are the same edge.
TEST_P(PointerZone, ImageAndMovingEdgesAgree) {
  const ZoneCase& z = GetParam();
  EXPECT_EQ(HuxPointerZone(z.x, z.y, 40, 20), z.image);
  EXPECT_EQ(HuxMovingEdges(z.x, z.y, 40, 20), z.edges);
  HuxPositionStruct press;
  press.coordinateType = 2;
  press.column = z.x;
  press.line = z.y;
  HuxMoveSizeTracker tracker(press, Region(2, 10, 10, 49, 29), Region(2, 0, 0, 39, 19), 2);
  EXPECT_EQ(tracker.Edges(), z.edges);
}

INSTANTIATE_TEST_SUITE_P(Edges, PointerZone, ::testing::ValuesIn(kZones),
                         [](const auto& info) { return std::string(info.param.name); });

HuxPositionStruct Pixel(int32_t x, int32_t y) {
  HuxPositionStruct p;
  p.coordinateType = 2;
  p.column = x;
  p.line = y;
  return p;
}

// A scripted loop over an object at 10,10 - 49,29 whose native window's
// client area is 0,0 - 39,19.
class MoveSizeTracking : public objecttest::ObjectTest {
 protected:
  HuxMoveSizeTracker Press(int32_t x, int32_t y, int32_t coordinateType = 2) {
    return HuxMoveSizeTracker(Pixel(x, y), Region(2, 10, 10, 49, 29), Region(2, 0, 0, 39, 19), coordinateType);
  }
  static Action Pointer(HuxMoveSizeTracker& tracker, int32_t mapped, int32_t x, int32_t y) {
    HuxEventStruct event(30, 0u);
    return tracker.Feed(event, mapped, Pixel(x, y));
  }
  static Action Message(HuxMoveSizeTracker& tracker, uint32_t message) {
    HuxNativeMessage native = {nullptr, message, 0, 0, 0, 0, 0};
    HuxEventStruct event(1, &native);
    return tracker.Feed(event, 1, Pixel(0, 0));
  }
};

TEST_F(MoveSizeTracking, RightEdgeFollowsThePointerUntilRelease) {
  HuxMoveSizeTracker tracker = Press(38, 10);
  EXPECT_EQ(Pointer(tracker, 1004, 48, 12), Action::Redraw);
  EXPECT_EQ(tracker.PreviousOutline(), Region(2, 0, 0, 39, 19));
  EXPECT_EQ(tracker.Outline(), Region(2, 0, 0, 49, 19));
  EXPECT_EQ(Pointer(tracker, 1004, 48, 30), Action::None);  // the vertical edges do not move
  EXPECT_EQ(Pointer(tracker, 1005, 43, 10), Action::End);
  EXPECT_TRUE(tracker.Finished());
  EXPECT_EQ(tracker.NewRegion(), Region(2, 10, 10, 54, 29));
  EXPECT_EQ(tracker.Answer(), 1005);
}

TEST_F(MoveSizeTracking, PressInsideMovesTheWholeOutline) {
  HuxMoveSizeTracker tracker = Press(20, 10);
  Pointer(tracker, 1005, 25, 7);
  EXPECT_EQ(tracker.NewRegion(), Region(2, 15, 7, 54, 26));
}

// The right edge dragged across the left one stops at the last outline
// that had a width.
TEST_F(MoveSizeTracking, OppositeEdgeStopsAtTheLastValidOutline) {
  HuxMoveSizeTracker tracker = Press(38, 10);
  EXPECT_EQ(Pointer(tracker, 1004, 5, 10), Action::Redraw);
  EXPECT_EQ(tracker.Outline(), Region(2, 0, 0, 6, 19));
  EXPECT_EQ(Pointer(tracker, 1004, -10, 10), Action::None);
  EXPECT_EQ(Pointer(tracker, 1004, -2, 10), Action::None);  // right at -1: width 0
  EXPECT_EQ(Pointer(tracker, 1004, -1, 10), Action::Redraw);  // right at 0: width 1
  Pointer(tracker, 1005, -10, 10);
  EXPECT_EQ(tracker.NewRegion(), Region(2, 10, 10, 10, 29));
}

TEST_F(MoveSizeTracking, LostCaptureEndsTheLoopWithTheLastOutline) {
  HuxMoveSizeTracker tracker = Press(2, 10);
  Pointer(tracker, 1004, -8, 10);
  EXPECT_EQ(Message(tracker, 0x0215), Action::End);  // WM_CAPTURECHANGED
  EXPECT_TRUE(tracker.Finished());
  EXPECT_EQ(tracker.NewRegion(), Region(2, 0, 10, 49, 29));
  EXPECT_EQ(Pointer(tracker, 1004, 30, 10), Action::None);
}

TEST_F(MoveSizeTracking, OtherEventsGoToTheWindowManager) {
  HuxMoveSizeTracker tracker = Press(20, 10);
  EXPECT_EQ(Message(tracker, 0x000F), Action::Repaint);  // WM_PAINT
  EXPECT_EQ(Message(tracker, 0x002B), Action::Repaint);  // WM_DRAWITEM
  EXPECT_EQ(Message(tracker, 0x0100), Action::PassOn);
  EXPECT_EQ(tracker.Answered(0), Action::None);
  EXPECT_FALSE(tracker.Finished());
}

// An exit asked for while the loop runs ends it and is the loop's answer,
// so the caller passes it on instead of swallowing it.
TEST_F(MoveSizeTracking, ExitAnsweredDuringTheLoopIsPassedOn) {
  for (int32_t ending : {S_EXIT, -3}) {
    HuxMoveSizeTracker tracker = Press(20, 10);
    Pointer(tracker, 1004, 22, 10);
    EXPECT_EQ(Message(tracker, 0x0100), Action::PassOn);
    EXPECT_EQ(tracker.Answered(ending), Action::End);
    EXPECT_TRUE(tracker.Finished());
    EXPECT_EQ(tracker.Answer(), ending);
    EXPECT_EQ(tracker.NewRegion(), Region(2, 12, 10, 51, 29));
  }
}

// Cells of 8 pixels: a move of 17 pixels is two cells.
TEST_F(MoveSizeTracking, MovesSnapToTheObjectsCells) {
  HuxMoveSizeTracker tracker = Press(20, 10, 0);
  Pointer(tracker, 1005, 37, 10);
  EXPECT_EQ(tracker.NewRegion(), Region(2, 26, 10, 65, 29));
}

}  // namespace
