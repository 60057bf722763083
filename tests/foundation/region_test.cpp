/*
 * Checks how positions and regions are converted between coordinate types, compared and combined,
 * and how a region list is cut by a region. The conversions take their factors from static fields
 * of HuxDisplay, so tests that convert derive from a fixture which saves those fields, lets the
 * test set its own and restores them afterwards. Region edges are inclusive throughout: a region
 * from 0 to 9 is ten units wide. Most checks run from tables, with SCOPED_TRACE naming the row.
 * The split tests copy the list into plain rectangles, so order and contents are compared
 * together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/HuxRegion.hpp"
#include "foundation/HuxRegionList.hpp"
#include "objects/HuxDisplay.hpp"
#include "region_test_support.hpp"

namespace {

// The numbers are the coordinateType values that the conversions switch on, so they must keep
// their order.
enum { kCell = 0, kMini = 1, kPixel = 2, kPoint = 3, kTwip = 4 };

struct Metrics {
  // The order matters: the braced lists below fill these fields by position, with the X pair of
  // the mini-cell ratio before the Y pair.
  int32_t cellWidth, cellHeight, ppiX, ppiY, miniNX, miniDX, miniNY, miniDY;
};

// The two axes differ in cell size and in pixels per inch, so a conversion that used the wrong
// axis would give a wrong number. The mini-cell ratio 1 to 10 makes ten mini-cells of one cell.
const Metrics kTypical = {8, 16, 96, 120, 1, 10, 1, 10};

// Tests start with the values from before a display exists; each test sets
// its own and the fixture puts those values back.
class DisplayMetrics : public ::testing::Test {
 protected:
  // The metrics are static and shared by all tests in the program, so they are saved before the
  // test body can change them; TearDown runs even after a failed assertion.
  void SetUp() override { saved = Current(); }
  void TearDown() override { Set(saved); }

  static Metrics Current() {
    // Must list the fields in the order of Metrics, since a swapped pair would compile and be put
    // back into the wrong fields.
    return {HuxDisplay::cellWidth,      HuxDisplay::cellHeight,       HuxDisplay::pixelsPerInchX,
            HuxDisplay::pixelsPerInchY, HuxDisplay::miniNumeratorX,   HuxDisplay::miniDenominatorX,
            HuxDisplay::miniNumeratorY, HuxDisplay::miniDenominatorY};
  }
  static void Set(const Metrics& m) {
    HuxDisplay::cellWidth = m.cellWidth;
    HuxDisplay::cellHeight = m.cellHeight;
    HuxDisplay::pixelsPerInchX = m.ppiX;
    HuxDisplay::pixelsPerInchY = m.ppiY;
    HuxDisplay::miniNumeratorX = m.miniNX;
    HuxDisplay::miniDenominatorX = m.miniDX;
    HuxDisplay::miniNumeratorY = m.miniNY;
    HuxDisplay::miniDenominatorY = m.miniDY;
  }

  Metrics saved{};
};

using regiontest::Position;
using regiontest::Region;

// Compares field by field, so a failure names the edge that is wrong.
void ExpectRegion(const HuxRegionStruct& r, int32_t type, int32_t left, int32_t top,
                  int32_t right, int32_t bottom) {
  EXPECT_EQ(r.coordinateType, type);
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

// ---------------------------------------------------------------- layout

TEST(RegionLayout, FieldsFollowTheType) {
  HuxPositionStruct p;
  HuxRegionStruct r;
  // The distance in bytes between two addresses. Only addresses are taken from p and r, so their
  // values do not matter.
  auto at = [](const void* base, const void* field) {
    return static_cast<const char*>(field) - static_cast<const char*>(base);
  };
  // Offset 0 for the type means that nothing, such as a pointer to virtual functions, comes before
  // it; the rest follow in steps of four bytes without gaps.
  EXPECT_EQ(at(&p, &p.coordinateType), 0);
  EXPECT_EQ(at(&p, &p.column), 4);
  EXPECT_EQ(at(&p, &p.line), 8);
  EXPECT_EQ(at(&r, &r.coordinateType), 0);
  EXPECT_EQ(at(&r, &r.left), 4);
  EXPECT_EQ(at(&r, &r.top), 8);
  EXPECT_EQ(at(&r, &r.right), 12);
  EXPECT_EQ(at(&r, &r.bottom), 16);
}

// ---------------------------------------------------------------- values

struct ConversionCase {
  const char* name;
  Metrics metrics;
  // Selects ConvertYValue, which uses cell height and the vertical resolution, over ConvertXValue.
  bool vertical;
  int32_t value, from, to, expected;
};

class Conversion : public DisplayMetrics {};

TEST_F(Conversion, Table) {
  // Each of these copies sets one factor to zero on both axes, so a row can use it in either
  // direction.
  Metrics noCell = kTypical;
  noCell.cellWidth = noCell.cellHeight = 0;
  Metrics noInch = kTypical;
  noInch.ppiX = noInch.ppiY = 0;
  Metrics noNumerator = kTypical;
  noNumerator.miniNX = noNumerator.miniNY = 0;
  Metrics noDenominator = kTypical;
  noDenominator.miniDX = noDenominator.miniDY = 0;
  // Before a display exists.
  const Metrics noDisplay = {0, 0, 0, 0, 1, 1, 10, 10};

  // Results are rounded to the nearest, with halves going away from zero: 20 pixels are 2.5 cells
  // and give 3, -20 give -3, and 19 are 2.375 and give 2. Mini-cells use the ratio as well as the
  // cell, so 5 of them are 5 * 8 / 10 = 4 pixels. Cells reach points by way of pixels: 3 cells are
  // 24 pixels, and 24 * 72 / 96 = 18. Equal types return the value before the type is looked at,
  // even an unknown one; otherwise an unknown type gives 0.
  const ConversionCase cases[] = {
      {"cells to pixels", kTypical, false, 3, kCell, kPixel, 24},
      {"pixels to cells", kTypical, false, 25, kPixel, kCell, 3},
      {"negative pixels to cells", kTypical, false, -25, kPixel, kCell, -3},
      {"half cell rounds up", kTypical, false, 20, kPixel, kCell, 3},
      {"negative half rounds away", kTypical, false, -20, kPixel, kCell, -3},
      {"below half rounds down", kTypical, false, 19, kPixel, kCell, 2},
      {"points to pixels", kTypical, false, 72, kPoint, kPixel, 96},
      {"pixels to points 7.5", kTypical, false, 10, kPixel, kPoint, 8},
      {"negative pixels to points", kTypical, false, -10, kPixel, kPoint, -8},
      {"points to twips", kTypical, false, 5, kPoint, kTwip, 100},
      {"twips to points 1.5", kTypical, false, 30, kTwip, kPoint, 2},
      {"twips to points 1.45", kTypical, false, 29, kTwip, kPoint, 1},
      {"cells to mini-cells", kTypical, false, 3, kCell, kMini, 30},
      {"mini-cells to cells 2.5", kTypical, false, 25, kMini, kCell, 3},
      {"mini-cells to cells 2.4", kTypical, false, 24, kMini, kCell, 2},
      {"mini-cells to pixels", kTypical, false, 5, kMini, kPixel, 4},
      {"pixels to mini-cells", kTypical, false, 4, kPixel, kMini, 5},
      {"twips to pixels", kTypical, false, 1440, kTwip, kPixel, 96},
      {"pixels to twips", kTypical, false, 96, kPixel, kTwip, 1440},
      {"cells to points through pixels", kTypical, false, 3, kCell, kPoint, 18},
      {"same type unchanged", kTypical, false, 7, kPixel, kPixel, 7},
      {"same unknown type unchanged", kTypical, false, 7, 9, 9, 7},
      {"unknown target", kTypical, false, 5, kCell, 9, 0},
      {"unknown source", kTypical, false, 5, 9, kCell, 0},
      {"vertical cells", kTypical, true, 3, kCell, kPixel, 48},
      {"vertical points", kTypical, true, 72, kPoint, kPixel, 120},
      {"vertical pixels to cells", kTypical, true, 24, kPixel, kCell, 2},
      // A factor that divides is 0: answer 0, do not fault.
      {"no cell width", noCell, false, 25, kPixel, kCell, 0},
      {"no cell height", noCell, true, 25, kPixel, kCell, 0},
      {"no cell, to mini-cells", noCell, false, 25, kPixel, kMini, 0},
      {"no inch", noInch, false, 10, kPixel, kPoint, 0},
      {"no inch, to twips", noInch, true, 10, kPixel, kTwip, 0},
      {"no mini numerator", noNumerator, false, 3, kCell, kMini, 0},
      {"no mini numerator, from pixels", noNumerator, true, 3, kPixel, kMini, 0},
      {"no mini denominator", noDenominator, false, 3, kMini, kCell, 0},
      {"no mini denominator, to pixels", noDenominator, true, 3, kMini, kPixel, 0},
      {"no display", noDisplay, false, 3, kCell, kPixel, 0},
      {"no display, back", noDisplay, true, 3, kPixel, kCell, 0},
      {"no display, points", noDisplay, false, 3, kPixel, kPoint, 0},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each row, because the rows do not share one set of metrics; the fixture undoes the
    // last one.
    Set(c.metrics);
    int32_t answer = c.vertical ? HuxCoordinateStruct::ConvertYValue(c.value, c.from, c.to)
                                : HuxCoordinateStruct::ConvertXValue(c.value, c.from, c.to);
    EXPECT_EQ(answer, c.expected);
  }
}

TEST_F(Conversion, LargeValuesDoNotOverflow) {
  Set(kTypical);
  // The product 100000000 * 96 is beyond 32 bits, so it must be formed in a wider type before
  // dividing by 1440.
  EXPECT_EQ(HuxCoordinateStruct::ConvertXValue(100000000, kTwip, kPixel), 6666667);
  // When the result itself does not fit, it stops at the nearest end of the range instead of
  // wrapping round.
  EXPECT_EQ(HuxCoordinateStruct::ConvertXValue(INT32_MAX, kCell, kPixel), INT32_MAX);
  EXPECT_EQ(HuxCoordinateStruct::ConvertXValue(INT32_MIN, kCell, kPixel), INT32_MIN);
}

// ---------------------------------------------------------------- positions

TEST_F(Conversion, PositionConvertsBothAxes) {
  Set(kTypical);
  HuxPositionStruct p = Position(kCell, 3, 2);
  // Converting constructor: the column uses the cell width and the line the cell height, so 3 and
  // 2 become 24 and 32.
  HuxPositionStruct q(p, kPixel);
  EXPECT_EQ(q.coordinateType, kPixel);
  EXPECT_EQ(q.column, 24);
  EXPECT_EQ(q.line, 32);
  EXPECT_EQ(p.column, 3);  // the source is left alone
  // Converting to the type it already has must change nothing, or repeated calls would add up
  // rounding errors.
  q.ConvertCoordinates(kPixel);
  EXPECT_EQ(q.column, 24);
  q.ConvertCoordinates(kCell);
  EXPECT_EQ(q.column, 3);
  EXPECT_EQ(q.line, 2);
}

TEST_F(Conversion, PositionEqualityConvertsTheOther) {
  Set(kTypical);
  HuxPositionStruct cells = Position(kCell, 3, 2);
  HuxPositionStruct pixels = Position(kPixel, 25, 32);
  // Equality is not symmetric across types, since the right operand is converted to the left one's
  // type and rounded there. 25 / 8 rounds to 3 cells, but 3 * 8 is 24 pixels and not 25. Code that
  // compares mixed types must mind which side it puts first.
  EXPECT_TRUE(cells == pixels);  // 25 px is 3 cells
  EXPECT_FALSE(pixels == cells);  // 3 cells are 24 px
  EXPECT_TRUE(pixels != cells);
  EXPECT_FALSE(cells != pixels);
}

// ---------------------------------------------------------------- regions

TEST_F(Conversion, RegionConvertsSizeApartFromPlace) {
  Set({10, 10, 96, 96, 1, 10, 1, 10});
  // Ten pixels are one cell, which has equal left and right edges. Converting the right edge by
  // itself would round 9 / 10 up to 1 and make the region two cells wide.
  ExpectRegion(HuxRegionStruct(Region(kPixel, 0, 0, 9, 9), kCell), kCell, 0, 0, 0, 0);
  // Wherever ten pixels lie, they stay one cell wide.
  for (int32_t left : {3, 5, 7, -5}) {
    SCOPED_TRACE(left);
    // With left 3 the right edge is 12; converted apart they would give cells 0 and 1. So the
    // place is converted first, then the size of 10 by 20, and the far edges follow as place plus
    // size minus one.
    HuxRegionStruct r(Region(kPixel, left, left, left + 9, left + 19), kCell);
    EXPECT_EQ(r.right - r.left + 1, 1);
    EXPECT_EQ(r.bottom - r.top + 1, 2);
  }
  // Three cells from column 1 start at pixel 10 and are 30 wide, which ends them at 39 and not at
  // 30.
  ExpectRegion(HuxRegionStruct(Region(kCell, 1, 2, 3, 4), kPixel), kPixel, 10, 20, 39, 49);
  HuxRegionStruct same = Region(kPixel, 1, 2, 3, 4);
  same.ConvertCoordinates(kPixel);
  ExpectRegion(same, kPixel, 1, 2, 3, 4);
}

struct PredicateCase {
  HuxRegionStruct other;
  // isWithin asks whether a lies inside the other region, not the reverse: the larger region gives
  // true and the smaller one false. Equal regions are within each other.
  bool isWithin, overlaps, intersects, equal;
};

TEST_F(Conversion, RegionPredicates) {
  Set(kTypical);
  // Both edges belong to the region, so a neighbour starting at 20 still overlaps while one
  // starting at 21 does not.
  const HuxRegionStruct a = Region(kPixel, 10, 10, 20, 20);
  const PredicateCase cases[] = {
      {Region(kPixel, 10, 10, 20, 20), true, true, true, true},
      {Region(kPixel, 12, 12, 18, 18), false, true, true, false},
      {Region(kPixel, 0, 0, 30, 30), true, true, true, false},
      {Region(kPixel, 20, 10, 30, 20), false, true, true, false},   // shares the right edge
      {Region(kPixel, 0, 20, 10, 30), false, true, true, false},    // shares a corner
      {Region(kPixel, 21, 10, 30, 20), false, false, false, false}, // next to it
      {Region(kPixel, 10, 21, 20, 30), false, false, false, false}, // below it
      {Region(kPixel, 15, 0, 16, 40), false, true, true, false},    // crosses it
      // In cells of 8 x 16 pixels: (8, 0, 23, 31).
      {Region(kCell, 1, 0, 2, 1), true, true, true, false},
      {Region(kCell, 3, 0, 4, 1), false, false, false, false},
  };
  for (const PredicateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.other.coordinateType << ": " << c.other.left << ","
                                    << c.other.top << "," << c.other.right << ","
                                    << c.other.bottom);
    EXPECT_EQ(a.IsWithin(c.other), c.isWithin);
    EXPECT_EQ(a.Overlaps(c.other), c.overlaps);
    // Only the answer is looked at here; the edges of the intersection have their own test.
    HuxRegionStruct result;
    EXPECT_EQ(a.Intersect(c.other, result), c.intersects);
    EXPECT_EQ(a == c.other, c.equal);
    EXPECT_EQ(a != c.other, !c.equal);
  }
}

TEST_F(Conversion, IntersectionOfSharedEdgeIsOneLine) {
  Set(kTypical);
  HuxRegionStruct result;
  // The result takes the larger left and top and the smaller right and bottom. With a shared edge
  // left and right are both 20, which is one column and so not empty.
  EXPECT_TRUE(Region(kPixel, 10, 10, 20, 20).Intersect(Region(kPixel, 20, 0, 30, 15), result));
  ExpectRegion(result, kPixel, 20, 10, 20, 15);
  // The result takes this region's type; the other is converted.
  EXPECT_TRUE(Region(kPixel, 0, 0, 99, 99).Intersect(Region(kCell, 1, 1, 2, 2), result));
  // Cells 1 to 2 begin at pixels 8 and 16 and measure 16 by 32, so they end at 23 and 47; the
  // large region does not cut them.
  ExpectRegion(result, kPixel, 8, 16, 23, 47);
  EXPECT_TRUE(Region(kPixel, 8, 0, 23, 31) == Region(kCell, 1, 0, 2, 1));
}

TEST_F(Conversion, PositionsInsideAndOnBorder) {
  Set(kTypical);
  // A position on the border counts as contained. Being level with an edge is not enough for the
  // border: 20,9 has the column of the right edge but lies above the region.
  const HuxRegionStruct a = Region(kPixel, 10, 10, 20, 20);
  const struct {
    int32_t column, line;
    bool contains, onBorder;
  } cases[] = {
      {10, 10, true, true},   {15, 15, true, false},  {20, 15, true, true},
      {15, 20, true, true},   {10, 15, true, true},   {15, 10, true, true},
      {21, 15, false, false}, {9, 15, false, false},  {10, 21, false, false},
      {15, 9, false, false},  {21, 21, false, false}, {20, 9, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.line);
    EXPECT_EQ(a.Contains(Position(kPixel, c.column, c.line)), c.contains);
    EXPECT_EQ(a.IsOnBorder(Position(kPixel, c.column, c.line)), c.onBorder);
    // The offset is added to the position before the test, so moving the position by -3 and 2 and
    // passing 3 and -2 must give the answer for the original point.
    EXPECT_EQ(a.ContainsOffset(Position(kPixel, c.column - 3, c.line + 2), 3, -2), c.contains);
  }
  // The position is brought to the region's type: 2 cells are 16 pixels.
  EXPECT_TRUE(a.Contains(Position(kCell, 2, 1)));
  // Three cells are 24 pixels, past the right edge at 20.
  EXPECT_FALSE(a.Contains(Position(kCell, 3, 1)));
}

// Needs no display metrics, as no types are converted.
TEST(RegionStep, GrowAndShrink) {
  HuxRegionStruct r = Region(kPixel, 10, 10, 20, 20);
  // Each step moves all four edges by one unit, so width and height change by two.
  ExpectRegion(++r, kPixel, 9, 9, 21, 21);
  // The postfix form returns a copy from before the step; the next line shows that r itself has
  // moved on.
  ExpectRegion(r++, kPixel, 9, 9, 21, 21);
  ExpectRegion(r, kPixel, 8, 8, 22, 22);
  ExpectRegion(--r, kPixel, 9, 9, 21, 21);
  ExpectRegion(r--, kPixel, 9, 9, 21, 21);
  ExpectRegion(r, kPixel, 10, 10, 20, 20);
  // The prefix form returns the region itself and not a copy, so further calls on the result act
  // on r.
  HuxRegionStruct& same = ++r;
  EXPECT_EQ(&same, &r);
}

// ---------------------------------------------------------------- split

struct Rect {
  int32_t screenID, type, left, top, right, bottom;
  // Lets the vectors of expected and actual rectangles be compared as a whole, the screen and the
  // coordinate type included.
  bool operator==(const Rect& o) const {
    return screenID == o.screenID && type == o.type && left == o.left && top == o.top &&
           right == o.right && bottom == o.bottom;
  }
};

// Googletest finds this operator through the type's namespace and uses it to print the rectangles
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "{" << r.screenID << " " << r.type << ": " << r.left << "," << r.top << ","
             << r.right << "," << r.bottom << "}";
}

// Walks the links from first to the null next and keeps the order, so the comparisons also fix
// where Split puts its parts.
std::vector<Rect> Contents(const HuxRegionList& list) {
  std::vector<Rect> out;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) {
    // The cast is unchecked and holds because the tests add nothing but HuxRegionElement objects.
    auto* r = static_cast<HuxRegionElement*>(e);
    out.push_back({r->screenID, r->region.coordinateType, r->region.left, r->region.top,
                   r->region.right, r->region.bottom});
  }
  return out;
}

struct SplitCase {
  const char* name;
  std::vector<Rect> before;
  HuxRegionStruct region;
  // Asks for a fallback rectangle when the split leaves the list without elements.
  bool addWhenEmpty;
  std::vector<Rect> after;
};

class Split : public DisplayMetrics {};

TEST_F(Split, Table) {
  Set(kTypical);
  // An element is cut into up to four parts. Those above and below keep its full width; those to
  // the left and right cover only the height of the cut, so no parts overlap. Elements that do not
  // meet the region keep their place and new parts go to the end, which is why screen 3 comes
  // before the parts of screen 2. The fallback keeps the region's left and right and runs from 10
  // to 20 below its bottom: a bottom of 99 gives 109 to 119, even for a list that was empty from
  // the start.
  const SplitCase cases[] = {
      {"top strip taken", {{1, kPixel, 0, 0, 99, 99}}, Region(kPixel, 0, 0, 99, 19), false,
       {{1, kPixel, 0, 20, 99, 99}}},
      {"all taken, flag set", {{1, kPixel, 0, 20, 99, 99}}, Region(kPixel, 0, 20, 99, 99), true,
       {{5, kPixel, 0, 109, 99, 119}}},
      {"all taken, flag clear", {{1, kPixel, 0, 20, 99, 99}}, Region(kPixel, 0, 20, 99, 99),
       false, {}},
      {"empty list, flag set", {}, Region(kPixel, 5, 6, 7, 8), true, {{5, kPixel, 5, 18, 7, 28}}},
      {"empty list, flag clear", {}, Region(kPixel, 5, 6, 7, 8), false, {}},
      {"apart stays", {{1, kPixel, 0, 0, 9, 9}}, Region(kPixel, 10, 0, 20, 9), true,
       {{1, kPixel, 0, 0, 9, 9}}},
      {"hole in the middle: above, below, left, right",
       {{1, kPixel, 0, 0, 99, 99}},
       Region(kPixel, 40, 40, 59, 59),
       false,
       {{1, kPixel, 0, 0, 99, 39},
        {1, kPixel, 0, 60, 99, 99},
        {1, kPixel, 0, 40, 39, 59},
        {1, kPixel, 60, 40, 99, 59}}},
      {"region larger on two sides",
       {{1, kPixel, 10, 10, 50, 50}},
       Region(kPixel, 30, 0, 99, 30),
       false,
       {{1, kPixel, 10, 31, 50, 50}, {1, kPixel, 10, 10, 29, 30}}},
      {"each element on its own, parts keep their screen",
       {{1, kPixel, 0, 0, 9, 9}, {2, kPixel, 0, 0, 49, 49}, {3, kPixel, 200, 0, 209, 9}},
       Region(kPixel, 0, 0, 19, 19),
       true,
       {{3, kPixel, 200, 0, 209, 9}, {2, kPixel, 0, 20, 49, 49}, {2, kPixel, 20, 0, 49, 19}}},
      // The element in cells of 8 x 16 is (0, 0, 79, 159) in pixels.
      {"parts in the region's type",
       {{1, kCell, 0, 0, 9, 9}},
       Region(kPixel, 0, 0, 79, 15),
       false,
       {{1, kPixel, 0, 16, 79, 159}}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuxRegionList list;
    for (const Rect& r : c.before)
      list.Add(new HuxRegionElement(r.screenID, r.left, r.top, r.right, r.bottom, r.type));
    // Screen 5 is in no row's starting list, so the fallback, which takes this number, can be told
    // from parts that keep the screen of their element.
    list.Split(5, c.region, c.addWhenEmpty);
    EXPECT_EQ(Contents(list), c.after);
  }
}

TEST_F(Split, TwiceLeavesTheFallbackRectangle) {
  Set(kTypical);
  HuxRegionList list;
  list.Add(new HuxRegionElement(1, Region(kPixel, 0, 0, 99, 99)));
  list.Split(1, Region(kPixel, 0, 0, 99, 19), true);
  // The extra parentheses keep the preprocessor from taking the commas within the braces as
  // separators between macro arguments.
  EXPECT_EQ(Contents(list), (std::vector<Rect>{{1, kPixel, 0, 20, 99, 99}}));
  list.Split(1, Region(kPixel, 0, 20, 99, 99), true);
  EXPECT_EQ(Contents(list), (std::vector<Rect>{{1, kPixel, 0, 109, 99, 119}}));
}

}  // namespace
