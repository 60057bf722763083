// Placing a top-level window's frame so that its client area keeps its
// size: the frame grows by what the client area lacks, and the tries end.
#include <gtest/gtest.h>

#include <vector>

#include "objects/HuxClientFit.hpp"

namespace {

// A native window stand-in: each placement of the frame gives the client
// area the frame's size less the decoration, or the next of a script.
struct Case {
  const char* name;
  std::vector<HuxClientSize> measured;  // one per placement; the last repeats
  bool reached;
  int placements;
};

const HuxClientSize kWanted = {100, 50};

const Case kCases[] = {
    {"right at once", {{100, 50}}, true, 1},
    {"one correction", {{92, 31}, {100, 50}}, true, 2},
    {"two corrections (a menu bar wraps once)", {{92, 31}, {100, 31}, {100, 50}}, true, 3},
    {"stops when the client area no longer changes", {{92, 31}, {96, 40}, {96, 40}}, false, 3},
    {"a client area that swings between two sizes is placed a bounded number of times",
     {{92, 31}, {100, 30}, {100, 70}, {100, 30}, {100, 70}, {100, 30}, {100, 70}, {100, 30}, {100, 70}, {100, 30},
      {100, 70}, {100, 30}, {100, 70}, {100, 30}, {100, 70}, {100, 30}, {100, 70}, {100, 30}, {100, 70}, {100, 30},
      {100, 70}, {100, 50}},
     false, HUX_CLIENT_FIT_TRIES + 1},
};

class ClientFit : public ::testing::TestWithParam<Case> {};

TEST_P(ClientFit, GrowsTheFrameByWhatTheClientLacks) {
  const Case& c = GetParam();
  HuxRegionStruct frame;
  frame.coordinateType = 2;
  frame.left = 10;
  frame.top = 20;
  frame.right = 117;
  frame.bottom = 89;
  std::vector<HuxRegionStruct> placed;
  size_t next = 0;
  HuxClientSize current{};
  bool reached = HuxFitClientSize(
      frame, kWanted,
      [&](const HuxRegionStruct& region) {
        placed.push_back(region);
        current = c.measured[next < c.measured.size() ? next : c.measured.size() - 1];
        ++next;
      },
      [&] { return current; });
  EXPECT_EQ(reached, c.reached) << c.name;
  EXPECT_EQ(static_cast<int>(placed.size()), c.placements) << c.name;
  if (placed.size() >= 2) {
    // The first correction adds exactly the difference.
    EXPECT_EQ(placed[1].right, 117 + 100 - c.measured[0].width) << c.name;
    EXPECT_EQ(placed[1].bottom, 89 + 50 - c.measured[0].height) << c.name;
    EXPECT_EQ(placed[1].left, 10) << c.name;
    EXPECT_EQ(placed[1].top, 20) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientFit, ::testing::ValuesIn(kCases));

}  // namespace
