// Screen places for test logs: where an object lies, right and bottom
// exclusive; natively every client area lies at the screen's origin.
// Natively only: a fake handle stands for the shown window.
#ifndef _WIN32
#include <gtest/gtest.h>

#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindowObject.hpp"
#include "objects_test_support.hpp"

namespace {

class ScreenPlacesTest : public objecttest::ObjectTest {};

TEST_F(ScreenPlacesTest, AnObjectIsPlacedByItsRegionInPixelsOnceItIsShown) {
  struct Case {
    int32_t coordinateType;
    uint8_t ownWindow;
    HuxScreenBox box;
  } cases[] = {
      {2, 1, {3, 4, 13, 9}},     // pixels: 10 by 5 at 3, 4
      {2, 0, {3, 4, 13, 9}},     // drawn in its parent's window
      {0, 0, {24, 80, 104, 180}},  // cells of 8 by 20
  };
  for (const Case& c : cases) {
    HuxWindowObject object(3, 4, 10, 5);
    object.SetCoordinateType(c.coordinateType);
    object.ownOSWindow = c.ownWindow;
    HuxScreenBox box;
    EXPECT_FALSE(HuxScreenBoxOf(object, box)) << "not shown";
    objecttest::FakeHandle shown(object);
    ASSERT_TRUE(HuxScreenBoxOf(object, box));
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
  }
}

}  // namespace

#endif  // _WIN32
