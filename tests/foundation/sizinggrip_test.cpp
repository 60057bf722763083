/*
 * Checks that the sizing grip bitmap is made once, registers one handler row for its release, can
 * be made again afterwards, and holds the expected pixels. The tests share the global bitmap
 * pointer and handler list with the code under test.
 */
#include <gtest/gtest.h>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxSizingGrip.hpp"
#include "i18n_test_support.hpp"

namespace {

class SizingGrip : public i18ntest::I18nTest {};

// A row with classID -1 ends the list; a null list counts as no rows.
int CountRows() {
  int n = 0;
  while (i18nHandlerList != nullptr && i18nHandlerList[n].classID != -1) ++n;
  return n;
}

TEST_F(SizingGrip, MadeOnceOverStaticPixelsAndReleasedAtShutDown) {
  ASSERT_EQ(sizingGripBitmap, nullptr);
  CreateSizingGripBitmap();
  HuxBitmapData* grip = sizingGripBitmap;
  ASSERT_NE(grip, nullptr);
  CreateSizingGripBitmap();
  EXPECT_EQ(sizingGripBitmap, grip);
  ASSERT_EQ(CountRows(), 1);
  EXPECT_EQ(i18nHandlerList[0].initFunction, nullptr);
  EXPECT_EQ(i18nHandlerList[0].classID, 0);
  EXPECT_EQ(grip->destroyable, 0);
  EXPECT_EQ(grip->image.width, 14);
  EXPECT_EQ(grip->image.height, 14);
  EXPECT_EQ(grip->image.staticArray, 1);
  EXPECT_EQ(grip->image.staticHandle, 0);  // its handles go with it

  RunI18nHandlers(1);
  EXPECT_EQ(sizingGripBitmap, nullptr);
  // The row from the first creation is still in the list, so the count must stay at 1.
  CreateSizingGripBitmap();  // made again after a release
  EXPECT_NE(sizingGripBitmap, nullptr);
  EXPECT_EQ(CountRows(), 1);
}

TEST_F(SizingGrip, StripesFillTheLowerRightTriangle) {
  CreateSizingGripBitmap();
  const uint8_t* pixels = sizingGripBitmap->image.array;
  struct Case {
    int row, column;
    uint8_t want;
  };
  // The diagonal is where row + column is 13. Inside the triangle the sums 14 and 15 give 8, 16
  // gives 7 and 17 gives 16 again; on the last row and column 7 wins, as at 13,1 whose sum is 14.
  const Case cases[] = {
      {0, 0, 0xFF}, {6, 6, 0xFF}, {0, 12, 0xFF},  // above the diagonal
      {0, 13, 16},  {6, 7, 16},  {13, 0, 16},     // on it: light grey
      {7, 7, 8},    {7, 8, 8},   {8, 8, 7},  {9, 8, 16},
      {13, 1, 7},   {1, 13, 7},  {13, 13, 7},     // the silver edges
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    EXPECT_EQ(pixels[c.row * 14 + c.column], c.want);
  }
}

}  // namespace
