// The scrolled window: its virtual area built from sizes and offsets, the
// setters that resize the area or ask for a scroll, the conversions of both
// regions, and the stored area.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrolledWindow.hpp"
#include "objects_test_support.hpp"
#include "views_test_support.hpp"

namespace {

using objecttest::ObjectTest;
using objecttest::StoredObjects;

// Records the requests it sends itself, and takes the scroll requests
// without moving anything, as a window without native window would.
class RecordingScrolledWindow : public HuxScrolledWindow {
 public:
  using HuxScrolledWindow::HuxScrolledWindow;
  // One event as sent: its type, and the fifth payload value, which is the signed distance in a
  // scroll request.
  struct Request {
    int32_t code;
    int32_t delta;
  };
  // Does not call the base class, so neither area nor bars change. Returning the type lets a
  // setter pass on the answer of a request that was taken.
  int32_t HandleEvent(HuxEventStruct& event) override {
    requests.push_back({event.type, event.payload.values[4]});
    return event.type;
  }
  std::vector<Request> requests;
};

// The expected coordinate type and edges; right and bottom are inclusive.
struct Edges {
  int32_t type, left, top, right, bottom;
};


void ExpectEdges(const HuxRegionStruct& r, Edges e) {
  EXPECT_EQ(r.coordinateType, e.type);
  EXPECT_EQ(r.left, e.left);
  EXPECT_EQ(r.top, e.top);
  EXPECT_EQ(r.right, e.right);
  EXPECT_EQ(r.bottom, e.bottom);
}

class ScrolledWindowTest : public ObjectTest {
 protected:
  // 100 by 50 cells over a 300 by 200 area at offsets 20 and 10.
  RecordingScrolledWindow window{0, 0, 100, 50, 300, 200, 20, 10};
};

TEST_F(ScrolledWindowTest, BuildsItsAreaFromSizesAndOffsets) {
  // An offset is kept as a negative near edge: left is -20 and right is -20 + 300 - 1 = 279; top
  // is -10 and bottom is -10 + 200 - 1 = 189.
  ExpectEdges(window.virtualRegion, {0, -20, -10, 279, 189});
  EXPECT_EQ(window.GetVirtualWidth(), 300);
  EXPECT_EQ(window.GetVirtualHeight(), 200);
  EXPECT_EQ(window.GetHorizontalOffset(), 20);
  EXPECT_EQ(window.GetVerticalOffset(), 10);
  EXPECT_EQ(window.GetClassID(), 2010);
  for (int16_t id : {2010, 1007, 18, 0}) EXPECT_TRUE(window.IsA(id)) << id;
}

TEST_F(ScrolledWindowTest, AnOffsetAsksForTheScrollAndLeavesTheAreaToIt) {
  // The setter returns what the request returned, here the horizontal scroll's type.
  EXPECT_EQ(window.SetHorizontalOffset(0), -301);
  ASSERT_EQ(window.requests.size(), 1u);
  EXPECT_EQ(window.requests[0].code, -301);
  EXPECT_EQ(window.requests[0].delta, -20) << "the new offset less the old";
  // The setter itself must not move the area: the handler of the request does that, and a move
  // here would count twice.
  ExpectEdges(window.virtualRegion, {0, -20, -10, 279, 189});

  window.requests.clear();
  EXPECT_EQ(window.SetVerticalOffset(15), -300);
  ASSERT_EQ(window.requests.size(), 1u);
  // 15 - 10 = 5, positive towards the end of the area.
  EXPECT_EQ(window.requests[0].delta, 5);
}

TEST_F(ScrolledWindowTest, AnOffsetOutsideTheAreaChangesNothing) {
  // Valid offsets across run from 0 to 299 for a width of 300, so 300 is the first one refused;
  // down, 200 is refused for the same reason.
  for (int32_t offset : {300, -1, 301}) {
    window.SetHorizontalOffset(offset);
    EXPECT_TRUE(window.requests.empty()) << offset;
  }
  window.SetVerticalOffset(200);
  EXPECT_TRUE(window.requests.empty());
  ExpectEdges(window.virtualRegion, {0, -20, -10, 279, 189});
}

TEST_F(ScrolledWindowTest, TheDistanceIsInTheAreasOwnType) {
  window.ConvertCoordinates(2);  // 8 by 20 pixels a cell
  // Near edges are multiplied, far edges end at the last pixel of their cell: left is -20 * 8 =
  // -160 and right is (279 + 1) * 8 - 1 = 2239.
  ExpectEdges(window.virtualRegion, {2, -160, -200, 2239, 3799});
  EXPECT_EQ(window.GetHorizontalOffset(), 20) << "still answered in cells";
  window.SetHorizontalOffset(21);
  ASSERT_EQ(window.requests.size(), 1u);
  // One cell more, from 20 to 21, is sent as 8 pixels, because the area is in pixels now.
  EXPECT_EQ(window.requests[0].delta, 8);
}

struct ExtentCase {
  const char* name;
  bool vertical;
  int32_t extent;
  Edges after;
  // The one request expected. While the offset is kept only the bar of that direction is computed
  // anew; otherwise the window is treated as resized.
  int32_t request;
};

class ScrolledWindowExtent : public ScrolledWindowTest, public ::testing::WithParamInterface<ExtentCase> {};

TEST_P(ScrolledWindowExtent, KeepsTheOffsetOrEndsBeforeTheClientArea) {
  const ExtentCase& c = GetParam();
  if (c.vertical)
    window.SetVirtualHeight(c.extent);
  else
    window.SetVirtualWidth(c.extent);
  // The recorder moves nothing, so these edges are the setter's own work, done without waiting for
  // the request to be handled.
  ExpectEdges(window.virtualRegion, c.after);
  ASSERT_EQ(window.requests.size(), 1u);
  EXPECT_EQ(window.requests[0].code, c.request);
}

// Width 250 keeps left at -20 and ends at -20 + 250 - 1 = 229. Width 15 is less than the offset of
// 20, so left becomes -15 and right -1. Width 20 equals the offset: left stays, but the end is at
// -1 as well and the same request is sent.
const ExtentCase kExtentCases[] = {
    {"narrower, offset kept: only the right edge", false, 250, {0, -20, -10, 229, 189}, -307},
    {"narrower than the offset: the area ends before the client area", false, 15, {0, -15, -10, -1, 189},
     S_SIZED},
    {"width equal to the offset", false, 20, {0, -20, -10, -1, 189}, S_SIZED},
    {"lower, offset kept: only the bottom edge", true, 100, {0, -20, -10, 279, 89}, -306},
    {"lower than the offset", true, 4, {0, -20, -4, 279, -1}, S_SIZED},
};

INSTANTIATE_TEST_SUITE_P(Extents, ScrolledWindowExtent, ::testing::ValuesIn(kExtentCases));

TEST_F(ScrolledWindowTest, AnEmptyHeightAtOffsetZeroIsEmpty) {
  RecordingScrolledWindow plain(0, 0, 10, 10, 30, 30, 0, 0);
  plain.SetVirtualHeight(0);
  EXPECT_EQ(plain.virtualRegion.top, 0);
  // With inclusive edges an empty extent is written as 0 to -1: -1 - 0 + 1 = 0. An extent of 0 is
  // not above the offset of 0, so the request is S_SIZED.
  EXPECT_EQ(plain.virtualRegion.bottom, -1);
  EXPECT_EQ(plain.GetVirtualHeight(), 0);
  EXPECT_EQ(plain.GetVerticalOffset(), 0);
  ASSERT_EQ(plain.requests.size(), 1u);
  EXPECT_EQ(plain.requests[0].code, S_SIZED);
}

TEST_F(ScrolledWindowTest, ConvertsBothRegionsAndRetagsBoth) {
  HuxScrolledWindow converted(1, 2, 10, 5, 30, 20, 2, 1);
  converted.ConvertCoordinates(2);
  // Both regions follow one rule, at 8 by 20 pixels a cell: the left edge 1 becomes 8 and the
  // right edge 10 becomes 11 * 8 - 1 = 87; the area's left edge -2 becomes -16.
  ExpectEdges(converted.region, {2, 8, 40, 87, 139});
  ExpectEdges(converted.virtualRegion, {2, -16, -20, 223, 379});

  HuxScrolledWindow retagged(1, 2, 10, 5, 30, 20, 2, 1);
  // Only the type changes here and the numbers stay, whereas ConvertCoordinates changes both.
  // Mixing up the two would scale a region twice or not at all.
  EXPECT_EQ(retagged.SetCoordinateType(2), 2);
  ExpectEdges(retagged.region, {2, 1, 2, 10, 6});
  ExpectEdges(retagged.virtualRegion, {2, -2, -1, 27, 18});
}

// The spacing of field rows is for an object's place in its parent: inside a
// parent the area converts as any region, so a window at offset 0 stays at 0.
TEST_F(ScrolledWindowTest, TheAreaOfAWindowInsideAParentConvertsWithoutRowSpacing) {
  HuxWindow holder(0, 0, 40, 30);
  auto* inner = new HuxScrolledWindow(1, 1, 10, 5, 30, 20, 0, 0);
  holder.Add(inner);
  inner->ConvertCoordinates(2);
  // 30 cells of 8 end at 239 and 20 cells of 20 end at 399. With row spacing added the top would
  // leave 0, and the offset and height below would come out wrong.
  ExpectEdges(inner->virtualRegion, {2, 0, 0, 239, 399});
  EXPECT_EQ(inner->GetVerticalOffset(), 0);
  EXPECT_EQ(inner->GetVirtualHeight(), 20);
}

TEST_F(ScrolledWindowTest, ACopyKeepsTheArea) {
  std::unique_ptr<HuxWindowObject> copy(window.Duplicate());
  ASSERT_EQ(copy->GetClassID(), 2010);
  ExpectEdges(static_cast<HuxScrolledWindow*>(copy.get())->virtualRegion, {0, -20, -10, 279, 189});
}

TEST_F(ScrolledWindowTest, StoresTheAreaInTheWindowsType) {
  StoredObjects stored;
  HuxScrolledWindow written(0, 0, 10, 5, 30, 20, 2, 1);
  // Prepared: the area is in pixels while the window works in cells.
  written.virtualRegion = HuxRegionStruct(written.virtualRegion, 2);
  auto read = viewstest::WriteAndReadBack(stored, written, "HuxScrolledWindow~scrolled");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  // Back in cells, with the same edges the constructor made: -2 + 30 - 1 = 27 and -1 + 20 - 1 =
  // 18.
  ExpectEdges(read->virtualRegion, {0, -2, -1, 27, 18});
  auto bytes = stored.Bytes("~HuxScrolledWindow~scrolled~objectData");
  ASSERT_TRUE(bytes.has_value());
  // The record ends with left, top, right, bottom as four 32-bit integers in cells. The comparison
  // uses their bytes as they lie in memory.
  const int32_t tail[] = {-2, -1, 27, 18};
  EXPECT_TRUE(objecttest::EndsWith(*bytes, std::string(reinterpret_cast<const char*>(tail), sizeof tail)));
}

TEST_F(ScrolledWindowTest, ACutRecordIsAnError) {
  StoredObjects stored;
  HuxScrolledWindow written(0, 0, 10, 5, 30, 20, 2, 1);
  auto read = viewstest::WriteAndReadBack(stored, written, "HuxScrolledWindow~scrolled", 2);
  // A cut record gives a window with its error set, not null.
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
}

// ---------------------------------------------------------------- native scrolling

// A prepared window: its area in pixels, 300 by 200 at offsets 40 and 30.
class PreparedScrolledWindow : public ObjectTest {
 protected:
  HuxScrolledWindow window{0, 0, 10, 5, 300, 200, 40, 30};
  void SetUp() override {
    // Changes the window's type without scaling its numbers; the edges below are then set in
    // pixels by hand. They run from -40 to 259 and from -30 to 169, which makes 300 by 200.
    window.SetCoordinateType(2);
    window.virtualRegion.coordinateType = 2;
    window.virtualRegion.left = -40;
    window.virtualRegion.top = -30;
    window.virtualRegion.right = 259;
    window.virtualRegion.bottom = 169;
  }
};

TEST_F(PreparedScrolledWindow, TheBarsShowTheOffsetAndWhatDoesNotFit) {
  HuxScrollStruct across = window.BarValues(true, 100, 8);
  EXPECT_EQ(across.current, 40);
  EXPECT_EQ(across.minimum, 0);
  // The part of the area that does not fit: 300 - 100 = 200, which is also the largest offset.
  EXPECT_EQ(across.maximum, 200);
  EXPECT_EQ(across.showing, 100);
  EXPECT_EQ(across.delta, 8);
  HuxScrollStruct down = window.BarValues(false, 250, 20);
  EXPECT_EQ(down.current, 30);
  // 200 - 250 would be negative and is held at 0. The current value still gives the offset of 30,
  // as closing the band is a step of its own.
  EXPECT_EQ(down.maximum, 0) << "an area that fits has nothing to scroll";
}

struct BackCase {
  const char* name;
  bool horizontal;
  // Extent of the client area in pixels; its last pixel is one less.
  int32_t clientExtent;
  // The scroll needed, as a signed distance: 0 or negative, since it can only lead back towards
  // offset 0.
  int32_t distance;
};

class ScrollBack : public PreparedScrolledWindow, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ScrollBack, ClosesTheBandPastTheEnd) {
  const BackCase& c = GetParam();
  // The area ends at 259 across. An extent of 260 has its last pixel there, so nothing moves; 280
  // ends at 279 and leaves 20 pixels empty. 400 would leave 140, but only the offset of 40 can be
  // taken back. Down, 179 - 169 gives 10.
  EXPECT_EQ(window.ScrollBackDistance(c.horizontal, c.clientExtent), c.distance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBack,
                         ::testing::Values(BackCase{"the end still past the client area", true, 200, 0},
                                           BackCase{"the end just at its last pixel", true, 260, 0},
                                           BackCase{"a band of 20 pixels", true, 280, -20},
                                           BackCase{"wider than the area: back to 0", true, 400, -40},
                                           BackCase{"vertically, a band of 10", false, 180, -10}));

TEST_F(PreparedScrolledWindow, AnAreaAtOffsetZeroNeverScrollsBack) {
  window.virtualRegion.left = 0;
  window.virtualRegion.right = 299;
  // 200 pixels stay empty past the end, but there is no offset left to take back.
  EXPECT_EQ(window.ScrollBackDistance(true, 500), 0);
}

TEST_F(PreparedScrolledWindow, AFocusedObjectOutsideTheVisiblePartIsScrolledIntoView) {
  // Visible: 40 to 139 across for a client area 100 wide.
  EXPECT_EQ(window.IntoViewDistance(true, 100, 50, 60), 0);
  // 10 - 40 = -30 brings the near edge to the first visible pixel.
  EXPECT_EQ(window.IntoViewDistance(true, 100, 10, 30), -30) << "to its near edge";
  // 150 - 139 = 11 brings the far edge to the last visible pixel, no further than needed.
  EXPECT_EQ(window.IntoViewDistance(true, 100, 130, 150), 11) << "to its far edge";
  // The same rule down, from the offset of 30: 0 - 30 = -30.
  EXPECT_EQ(window.IntoViewDistance(false, 50, 0, 10), -30);
}

TEST_F(PreparedScrolledWindow, AScrollMovesTheAreaTheOtherWay) {
  window.MoveArea(true, 15);
  window.MoveArea(false, -10);
  // A scroll by 15 takes 15 from both edges across, so the offset grows from 40 to 55; a scroll by
  // -10 adds 10 to both edges down. The size stays 300 by 200.
  ExpectEdges(window.virtualRegion, {2, -55, -20, 244, 179});
  EXPECT_EQ(window.GetHorizontalOffset(), 55);
}

// ---------------------------------------------------------------- scrolling with the bars

// The prepared window with both bars and a client area of 100 by 50 pixels.
class ScrolledWindowWithBars : public PreparedScrolledWindow {
 protected:
  // Plain pointers, as SetUp hands both bars to the window, which owns them from then on.
  HuxScrollBar* across = new HuxScrollBar(HuxScrollBar::kHorizontal);
  HuxScrollBar* down = new HuxScrollBar(HuxScrollBar::kVertical);
  void SetUp() override {
    PreparedScrolledWindow::SetUp();
    window.Add(across);
    window.Add(down);
    SetClient(100, 50);
  }
  // Stands in for what a native window would report. Edges are inclusive, hence the 1 taken off;
  // the tests call it again to act out a resize.
  void SetClient(int32_t width, int32_t height) { window.clientRegion = HuxPixelRegion(0, 0, width - 1, height - 1); }
  static const HuxScrollStruct& Values(HuxScrollBar* bar) { return bar->scrollData->scroll; }
};

TEST_F(ScrolledWindowWithBars, TheBarsAreFittedToTheArea) {
  // Fitting one bar leaves the other alone, so each direction has its own request.
  EXPECT_EQ(window.SendSelf(HuxScrolledWindow::kComputeHorizontalScroll), -307);
  window.SendSelf(HuxScrolledWindow::kComputeVerticalScroll);
  const HuxScrollStruct h = Values(across);
  EXPECT_EQ(h.current, 40);
  EXPECT_EQ(h.maximum, 200);
  EXPECT_EQ(h.showing, 100);
  // The steps are one cell in pixels, 8 across and 20 down, although the window works in pixels.
  EXPECT_EQ(h.delta, 8);
  const HuxScrollStruct v = Values(down);
  EXPECT_EQ(v.current, 30);
  EXPECT_EQ(v.maximum, 150);
  EXPECT_EQ(v.showing, 50);
  EXPECT_EQ(v.delta, 20);
}

TEST_F(ScrolledWindowWithBars, AnAskedScrollMovesTheBarTooTheUsersOnlyTheArea) {
  // Fits both bars first; until then they hold the range they were built with, 0 to 100, and not
  // that of the area.
  window.SendSelf(HuxScrolledWindow::kComputeHorizontalScroll);
  window.SendSelf(HuxScrolledWindow::kComputeVerticalScroll);
  EXPECT_EQ(window.SetHorizontalOffset(60), -301);
  EXPECT_EQ(window.GetHorizontalOffset(), 60);
  EXPECT_EQ(Values(across).current, 60) << "the bar follows an asked scroll";
  EXPECT_EQ(window.SetVerticalOffset(0), -300);
  EXPECT_EQ(window.GetVerticalOffset(), 0);
  EXPECT_EQ(Values(down).current, 0);

  // The bar tells of the user's scroll after moving itself.
  across->scrollData->SetCurrent(52);
  // Values as a bar sends them: current 52, 0 to 200, showing 100, and last the change, 52 - 60 =
  // -8, by which the area is moved.
  HuxEventStruct user(-3507, 0u, 52, 0, 200, 100, -8);
  EXPECT_EQ(window.HandleEvent(user), -3507);
  EXPECT_EQ(window.GetHorizontalOffset(), 52);
  EXPECT_EQ(Values(across).current, 52) << "not moved a second time";
  // This time the bar was left at 0 on purpose: the area goes to 20 by the change, and the bar
  // still at 0 proves that the window did not touch it.
  HuxEventStruct userDown(-3506, 0u, 20, 0, 150, 50, 20);
  window.HandleEvent(userDown);
  EXPECT_EQ(window.GetVerticalOffset(), 20);
  EXPECT_EQ(Values(down).current, 0);
}

// Widened past the area's end, the window scrolls back, and each bar shows
// the offset the area is left at.
TEST_F(ScrolledWindowWithBars, AResizeClosesTheBandPastTheEndAndTheBarsShowTheNewOffset) {
  window.SendSelf(HuxScrolledWindow::kComputeHorizontalScroll);
  window.SendSelf(HuxScrolledWindow::kComputeVerticalScroll);
  // Across, the last client pixel is 279 and the area ends at 259, so 40 - 20 = 20 is left; down
  // it is 179 against 169, so 30 - 10 = 20.
  SetClient(280, 180);
  window.SendSelf(S_SIZED);
  EXPECT_EQ(window.GetHorizontalOffset(), 20) << "the area's end at the client area's last pixel";
  EXPECT_EQ(window.GetVerticalOffset(), 20);
  EXPECT_EQ(Values(across).current, 20);
  // 300 - 280 = 20 across, and 200 - 180 = 20 down: after closing the band the offset is the
  // largest possible one.
  EXPECT_EQ(Values(across).maximum, 20);
  EXPECT_EQ(Values(down).current, 20);
  EXPECT_EQ(Values(down).maximum, 20);
}

// The children lie in the area, the bars on the window itself.
TEST_F(ScrolledWindowWithBars, ChildrenMoveWithTheAreaTheBarsDoNot) {
  auto* child = new HuxWindowObject(0, 0, 1, 1);
  child->SetCoordinateType(2);
  child->SetRegion(HuxPixelRegion(50, 40, 59, 49));
  window.Add(child);
  const HuxRegionStruct shown = child->ToOSRegion(child, nullptr);
  // The area's near edges, -40 and -30, are added: 50 - 40 = 10 and 40 - 30 = 10.
  ExpectEdges(shown, {2, 10, 10, 19, 19});
  HuxPositionStruct point;
  point.coordinateType = 2;
  point.column = point.line = 10;
  const HuxPositionStruct back = child->FromOSPosition(child, point);
  // The way back must undo the offset exactly, 10 + 40 = 50 and 10 + 30 = 40, or a click would
  // land on the wrong child.
  EXPECT_EQ(back.column, 50);
  EXPECT_EQ(back.line, 40);
  across->SetRegion(HuxPixelRegion(0, 34, 99, 49));
  // A support bar keeps its own edges in spite of the offset; otherwise it would scroll out of its
  // window.
  ExpectEdges(across->ToOSRegion(across, nullptr), {2, 0, 34, 99, 49});
}

TEST_F(ScrolledWindowWithBars, AChildGainingTheFocusOutsideTheVisiblePartComesIntoView) {
  auto* child = new HuxWindowObject(0, 0, 1, 1);
  child->SetCoordinateType(2);
  child->SetRegion(HuxPixelRegion(150, 10, 169, 19));
  window.Add(child);
  window.focus = 1;
  EXPECT_EQ(window.NotifyFocus(child, 1), nullptr);
  // Visible 40 to 139 across and 30 to 79 down: its right end and its top
  // come in.
  EXPECT_EQ(window.GetHorizontalOffset(), 70);
  EXPECT_EQ(window.GetVerticalOffset(), 10);
  window.NotifyFocus(child, 0);
  EXPECT_EQ(window.GetHorizontalOffset(), 70) << "losing it scrolls nothing";
}

}  // namespace
