// The free part of a window's client area that each object is given: the
// area-filling objects before it take theirs first.
#include <gtest/gtest.h>

#include <string>

#include "../foundation/region_test_support.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using regiontest::Region;

namespace {

// 20 by 10 cells of 8 by 20 pixels: 160 by 200 pixels.
class WindowClientRegion : public objecttest::ObjectTest {
 protected:
  WindowClientRegion() : window(0, 0, 20, 10) {}
  HuxWindowObject* Place(const char* name, int32_t left, int32_t top, int32_t width, int32_t height,
                         int32_t regionType, uint8_t support = 0) {
    auto* object = new HuxWindowObject(left, top, width, height);
    object->SetStringID(name);
    object->regionType = regionType;
    object->supportObject = support;
    return window.Add(object);
  }
  HuxWindow window;
};

TEST_F(WindowClientRegion, AreaFillingChildrenShareItInListOrder) {
  HuxWindowObject* bar = Place("bar", 0, 0, 20, 1, 2);
  HuxWindowObject* field = Place("field", 3, 3, 4, 1, 0);
  HuxWindowObject* column = Place("column", 0, 1, 1, 9, 2);
  HuxWindowObject* filler = Place("filler", 0, 0, 1, 1, 2);
  struct Case {
    HuxWindowObject* asking;
    HuxRegionStruct expected;
  };
  const Case cases[] = {
      {bar, Region(2, 0, 0, 159, 199)},      // the first has it all
      {field, Region(2, 0, 0, 159, 199)},    // not area filling: all of it
      {column, Region(2, 0, 20, 159, 199)},  // below the bar
      {filler, Region(2, 8, 20, 159, 199)},  // below the bar, right of the column
  };
  for (const Case& c : cases) EXPECT_EQ(window.GetClientRegion(c.asking), c.expected) << c.asking->stringID;
}

// An area-filling object in the middle leaves the free area in pieces:
// mode 1 asks for the first of them, any other mode for the last.
TEST_F(WindowClientRegion, ModeChoosesBetweenTheFreePieces) {
  Place("middle", 3, 3, 4, 1, 2);
  HuxWindowObject* filler = Place("filler", 0, 0, 1, 1, 2);
  HuxRegionStruct first = window.GetClientRegion(filler, 1);
  HuxRegionStruct last = window.GetClientRegion(filler, 0);
  EXPECT_NE(first, last);
  EXPECT_EQ(window.GetClientRegion(filler, 2), last);
  for (const HuxRegionStruct& piece : {first, last}) {
    bool clear = piece.right < 24 || piece.left > 55 || piece.bottom < 60 || piece.top > 79;
    EXPECT_TRUE(clear) << "a free piece overlaps the middle object";
  }
}

TEST_F(WindowClientRegion, SupportObjectsWithTheirOwnWindowsFrameTheArea) {
  HuxWindowObject* status = Place("status", 0, 9, 20, 1, 2, 1);
  HuxWindowObject* drawn = Place("drawn", 0, 0, 20, 1, 2, 1);
  drawn->ownOSWindow = 0;  // drawn into the window: takes no area of it
  EXPECT_EQ(window.GetClientRegion(status), Region(2, 0, 0, 159, 199));
  EXPECT_EQ(window.GetClientRegion(nullptr), Region(2, 0, 0, 159, 179));
  EXPECT_EQ(window.GetClientRegion(&window), Region(2, 0, 0, 159, 179)) << "the window counts as no object";
}

TEST_F(WindowClientRegion, AreaFillingChildIsSizedIntoIt) {
  Place("bar", 0, 0, 20, 1, 2);
  HuxWindowObject* filler = Place("filler", 0, 0, 1, 1, 2);
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  filler->HandleEvent(compute);
  EXPECT_EQ(filler->region, Region(2, 0, 20, 159, 199));
}

}  // namespace
