// Where a spin control's arrows and its field lie.
#include <gtest/gtest.h>

#include "objects/HuxSpinArrows.hpp"

namespace {

TEST(SpinArrows, TakeThreeQuartersOfTheHeightOnTheRight) {
  EXPECT_EQ(HuxSpinArrows::Width(20), 15);
  // 21 * 3 / 4 is 15.75, cut to 15; a height of 1 gives 0.
  EXPECT_EQ(HuxSpinArrows::Width(21), 15) << "rounded towards zero";
  EXPECT_EQ(HuxSpinArrows::Width(1), 0);

  HuxRegionStruct field = HuxSpinArrows::FieldRegion(100, 20);
  EXPECT_EQ(field.left, 0);
  EXPECT_EQ(field.top, 0);
  // 100 - 1 - 15 = 84, the same number as the left of the arrows' place below.
  EXPECT_EQ(field.right, 84);
  EXPECT_EQ(field.bottom, 19);
  HuxSpinArrows::Place place = HuxSpinArrows::ControlPlace(100, 20);
  EXPECT_EQ(place.left, 84);
  EXPECT_EQ(place.top, 0);
  EXPECT_EQ(place.width, 15);
  EXPECT_EQ(place.height, 19);
}

TEST(SpinArrows, AWindowlessSpinControl20PixelsHighDrawsArrows15Wide) {
  HuxRegionStruct drawing;
  drawing.coordinateType = 2;
  drawing.left = 10;
  drawing.top = 30;
  drawing.right = 109;
  drawing.bottom = 49;
  HuxSpinArrows::Drawn drawn = HuxSpinArrows::Layout(drawing);
  // w 15, half 10, mid 40, s 7, q 5, cx 95 + 7.
  EXPECT_EQ(drawn.upBox.left, 95);
  // The boxes split the height at 40 without sharing a row, and the rest ends at 94, one pixel
  // left of them.
  EXPECT_EQ(drawn.upBox.right, 109);
  EXPECT_EQ(drawn.upBox.top, 30);
  EXPECT_EQ(drawn.upBox.bottom, 39);
  EXPECT_EQ(drawn.downBox.top, 40);
  EXPECT_EQ(drawn.downBox.bottom, 49);
  // Half a box height plus one below its top: 36. The base runs two pixels to either side of 102
  // and the tip lies two rows above it, at 34. The lower arrow mirrors this, with its base at 44
  // and its tip at 46.
  const int upBase = 30 + 5 + 1;
  EXPECT_EQ(drawn.up[0].x, 100);
  EXPECT_EQ(drawn.up[0].y, upBase);
  EXPECT_EQ(drawn.up[1].x, 104);
  EXPECT_EQ(drawn.up[2].x, 102);
  EXPECT_EQ(drawn.up[2].y, upBase - 2) << "the tip points up";
  const int downBase = 40 + 5 - 1;
  EXPECT_EQ(drawn.down[0].y, downBase);
  EXPECT_EQ(drawn.down[2].y, downBase + 2) << "the tip points down";
  EXPECT_EQ(drawn.rest.left, 10);
  EXPECT_EQ(drawn.rest.right, 94);
}

}  // namespace
