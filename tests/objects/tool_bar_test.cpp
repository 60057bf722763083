// The tool bar: its settings and the ones it never takes, its layout when
// its window gives it an area, the order its children's windows move in
// after a resize, and its stored record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/storage_test_support.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxToolBar.hpp"
#include "bar_test_support.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using objecttest::EndsWith;
using objecttest::FakeHandle;
using bartest::AreaWindow;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

// A child of a fixed pixel size that notes when its window is moved.
class Tool : public HuxWindowObject {
 public:
  // The base takes a dummy one-cell region, and the pixel region set next replaces it. Right and
  // bottom are inclusive, hence the -1: a tool of 200 by 20 starts as 500,500,699,519. A child
  // still found at 500,500 was therefore not laid out.
  Tool(int32_t width, int32_t height, std::vector<int32_t>* moves = nullptr, int32_t id = 0)
      : HuxWindowObject(0, 0, 1, 1), moves(moves), id(id) {
    SetRegion(HuxPixelRegion(500, 500, 500 + width - 1, 500 + height - 1));
  }
  // Only notes the id and leaves the base's work undone, so a test reads the order of the moves
  // from the list and no window is moved.
  int32_t ApplyRegion() override {
    if (moves != nullptr) moves->push_back(id);
    return 0;
  }
  // Not owned, and null for a tool whose moves don't matter; a list given here must outlive the
  // calls to ApplyRegion.
  std::vector<int32_t>* moves;
  int32_t id;
};

// Converts a copy to coordinate type 2, the type of the pixel regions in these tests, and joins
// left, top, right and bottom with commas. A mismatch then prints as readable numbers, and the
// region passed in stays unchanged.
std::string Text(const HuxRegionStruct& r) {
  HuxRegionStruct p(r, 2);
  return std::to_string(p.left) + "," + std::to_string(p.top) + "," + std::to_string(p.right) + "," +
         std::to_string(p.bottom);
}

// The layout tests build a bar with BarIn, add tools to it and then call Compute. Nothing is laid
// out on the strength of the settings alone, so regions are compared only after Compute.
class ToolBarTest : public objecttest::ObjectTest {
 protected:
  // A bar in a window that gives it the area; the window owns it.
  HuxToolBar* BarIn(AreaWindow& window, int32_t dock, uint8_t bordered, uint8_t wrap = 1) {
    // Dock and wrap are set before the bar joins the window, since both setters refuse a change
    // once the bar has a native window.
    auto* bar = new HuxToolBar(0, 0, 10, 1);
    bar->SetDockLocation(dock);
    bar->SetBordered(bordered);
    bar->SetWrapChildren(wrap);
    window.Add(bar);
    return bar;
  }
  // Sends the size request straight to the object and hands back its answer, which is the event's
  // own code when the bar has taken it.
  static int32_t Compute(HuxWindowObject& object) {
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    return object.HandleEvent(compute);
  }
};

TEST_F(ToolBarTest, ANewBarIsABorderedNoncurrentSupportObjectDockedAtTheTopThatWraps) {
  HuxToolBar bar(0, 0, 10, 1);
  EXPECT_EQ(bar.dockLocation, HuxToolBar::kTop);
  EXPECT_EQ(bar.wrapChildren, 1);
  EXPECT_EQ(bar.bordered, 1);
  EXPECT_EQ(bar.noncurrent, 1);
  EXPECT_EQ(bar.supportObject, 1);
  EXPECT_EQ(bar.regionType, 2);
  EXPECT_EQ(bar.destroyable + bar.moveable + bar.sizeable, 0);
}

// Each setter answers the value in force, not the one it was given: SetRegionType(0) answers 2.
// The fields are checked as well, so a setter that answered correctly but stored its argument
// would still fail.
TEST_F(ToolBarTest, PinnedSettingsIgnoreTheirArgument) {
  HuxToolBar bar(0, 0, 10, 1);
  EXPECT_EQ(bar.SetAcceptDrop(1), 0);
  EXPECT_EQ(bar.SetRegionType(0), 2);
  EXPECT_EQ(bar.SetDestroyable(1), 0);
  EXPECT_EQ(bar.SetLocked(1), 0);
  EXPECT_EQ(bar.SetMaximized(1), 0);
  EXPECT_EQ(bar.SetMinimized(1), 0);
  EXPECT_EQ(bar.SetModal(1), 0);
  EXPECT_EQ(bar.SetMoveable(1), 0);
  EXPECT_EQ(bar.SetPlainHotKeys(1), 0);
  EXPECT_EQ(bar.SetSizeable(1), 0);
  EXPECT_EQ(bar.SetTemporary(1), 0);
  EXPECT_EQ(bar.acceptDrop + bar.destroyable + bar.locked + bar.maximized + bar.minimized + bar.modal +
                bar.moveable + bar.plainHotKeys + bar.sizeable + bar.temporary,
            0);
  EXPECT_EQ(bar.regionType, 2);
}

TEST_F(ToolBarTest, DockAndWrapChangeOnlyWithoutANativeWindow) {
  HuxToolBar bar(0, 0, 10, 1);
  EXPECT_EQ(bar.SetDockLocation(3), 3);
  EXPECT_EQ(bar.SetWrapChildren(0), 0);
  {
    // The bar counts as having a native window only while this handle is in scope. Inside, the
    // setters answer the old values, 3 and 0.
    FakeHandle handle(bar);
    EXPECT_EQ(bar.SetDockLocation(1), 3);
    EXPECT_EQ(bar.SetWrapChildren(1), 0);
  }
  // A refused value is dropped, not kept for later: with the handle gone the bar still has dock 3
  // and no wrapping.
  EXPECT_EQ(bar.dockLocation, 3);
  EXPECT_EQ(bar.wrapChildren, 0);
}

TEST_F(ToolBarTest, TheSupportFormChangesOnlyOutsideAWindow) {
  auto* bar = new HuxToolBar(0, 0, 10, 1);
  // Outside a window the form can be switched both ways. It decides which of the window's lists
  // takes the bar when it is added, supportObjects or the ordinary children, so it has to be
  // settled before Add.
  EXPECT_EQ(bar->SetSupportObject(0), 0);
  EXPECT_EQ(bar->SetSupportObject(1), 1);
  HuxWindow window(0, 0, 40, 10);
  window.Add(bar);
  EXPECT_EQ(bar->SetSupportObject(0), 1);
  EXPECT_EQ(window.supportObjects.first, bar);

  auto* plain = new HuxToolBar(0, 0, 10, 1);
  plain->SetSupportObject(0);
  window.Add(plain);
  EXPECT_EQ(window.first, plain) << "a bar cleared before adding is an ordinary child";
}

TEST_F(ToolBarTest, ItsBackgroundIsTheSystemsButtonFace) {
  HuxToolBar bar(0, 0, 10, 1);
  bartest::ExpectButtonFaceBackground(bar, 0, 2, 3);
}

TEST_F(ToolBarTest, PassesTheTabEventsOn) {
  HuxToolBar bar(0, 0, 10, 1);
  for (int32_t code : {1054, 1055}) {
    HuxEventStruct tab(code, 0);
    // -2 is the answer for an event the bar does not take; one it takes answers its own code, as
    // S_COMPUTE_SIZE does below.
    EXPECT_EQ(bar.HandleEvent(tab), -2) << code;
  }
}

// ---------------------------------------------------------------- layout

TEST_F(ToolBarTest, ATopBarWrapsItsChildrenAndTakesTheirThickness) {
  // Worked through: the area is 100 wide and the tools start 2 pixels in, side by side without a
  // gap, at 2 to 41 and 42 to 81. A third would end at 121, so it starts a new row at 2 + 20 + 2 =
  // 24. That row ends at 43, and 2 pixels of margin put the bar's bottom at 45.
  AreaWindow window(HuxPixelRegion(0, 0, 99, 299));
  HuxToolBar* bar = BarIn(window, HuxToolBar::kTop, 0);
  std::vector<Tool*> tools;
  for (int i = 0; i < 3; ++i) tools.push_back(static_cast<Tool*>(bar->Add(new Tool(40, 20))));
  EXPECT_EQ(Compute(*bar), S_COMPUTE_SIZE);
  EXPECT_EQ(Text(tools[0]->region), "2,2,41,21");
  EXPECT_EQ(Text(tools[1]->region), "42,2,81,21");
  EXPECT_EQ(Text(tools[2]->region), "2,24,41,43");
  EXPECT_EQ(Text(bar->region), "0,0,99,45");

  // The same bar is computed again, so the layout must start afresh from the new width: the third
  // tool now fits at 82 to 121, and one row needs 2 + 20 + 2 = 24 pixels, 0 to 23.
  window.area = HuxPixelRegion(0, 0, 199, 299);
  Compute(*bar);
  EXPECT_EQ(Text(bar->region), "0,0,199,23") << "a wider window takes the second row back";
  EXPECT_EQ(Text(tools[2]->region), "82,2,121,21");
}

TEST_F(ToolBarTest, EachEdgeKeepsItsSideOfTheArea) {
  // The area starts at 10,20, so the bar's region is in the window's coordinates while the tool's
  // is relative to the bar. For a thickness of 20 the top and left bars come out 26 pixels thick
  // and the bottom and right bars 28. In the latter the tool begins at 4 instead of 2, past the
  // two-pixel edge on that side.
  struct {
    int32_t dock;
    const char* bar;
    const char* tool;
  } cases[] = {{HuxToolBar::kTop, "10,20,109,45", "2,2,41,21"},
               {HuxToolBar::kBottom, "10,92,109,119", "2,4,41,23"},
               {HuxToolBar::kLeft, "10,20,35,119", "2,2,21,41"},
               {HuxToolBar::kRight, "82,20,109,119", "4,2,23,41"}};
  for (const auto& c : cases) {
    AreaWindow window(HuxPixelRegion(10, 20, 109, 119));
    HuxToolBar* bar = BarIn(window, c.dock, 1);
    const bool horizontal = c.dock == HuxToolBar::kTop || c.dock == HuxToolBar::kBottom;
    // The tool is turned with the bar, so it measures 20 across the bar's thickness in all four
    // cases and the expected sizes can be compared.
    auto* tool = static_cast<Tool*>(bar->Add(horizontal ? new Tool(40, 20) : new Tool(20, 40)));
    Compute(*bar);
    EXPECT_EQ(Text(bar->region), c.bar) << c.dock;
    EXPECT_EQ(Text(tool->region), c.tool) << c.dock;
  }
}

TEST_F(ToolBarTest, WithoutWrappingOrChildrenTheBarKeepsItsThickness) {
  AreaWindow window(HuxPixelRegion(0, 0, 99, 299));
  HuxToolBar* bar = BarIn(window, HuxToolBar::kBottom, 1, 0);
  // This gives the bar its thickness of 30 pixels. Docking at the bottom keeps it, 270 to 299, and
  // only stretches the length from 50 to the area's 100.
  bar->SetRegion(HuxPixelRegion(0, 0, 49, 29));
  auto* tool = static_cast<Tool*>(bar->Add(new Tool(200, 20)));
  Compute(*bar);
  EXPECT_EQ(Text(bar->region), "0,270,99,299");
  EXPECT_EQ(Text(tool->region), "500,500,699,519") << "the child keeps its region";

  // Wrapping is on here, but with no children there is nothing to measure, so the 12 pixels set
  // below are kept: 88 to 99. The length runs over the full height of the area, as the bottom bar
  // added before takes nothing from it.
  HuxToolBar* empty = BarIn(window, HuxToolBar::kRight, 1);
  empty->SetRegion(HuxPixelRegion(0, 0, 11, 5));
  Compute(*empty);
  EXPECT_EQ(Text(empty->region), "88,0,99,299");
}

TEST_F(ToolBarTest, ABarDockedAtNoEdgeIsNeitherLaidOutNorPlaced) {
  AreaWindow window(HuxPixelRegion(0, 0, 99, 299));
  HuxToolBar* bar = BarIn(window, 7, 0);
  auto* tool = static_cast<Tool*>(bar->Add(new Tool(40, 20)));
  Compute(*bar);
  // With dock 7, which is none of the four edges, the bar ends up with the whole area as its
  // region.
  EXPECT_EQ(Text(bar->region), "0,0,99,299");
  EXPECT_EQ(Text(tool->region), "500,500,539,519");
}

// The children move away from each other: from the first when the bar got
// longer, from the last when it got shorter.
TEST_F(ToolBarTest, AfterAResizeTheChildrenMoveInTheOrderThatKeepsThemApart) {
  struct {
    int32_t dock;
    HuxRegionStruct before;
    std::vector<int32_t> order;
  } cases[] = {{HuxToolBar::kTop, HuxPixelRegion(0, 0, 49, 23), {1, 2, 3}},
               {HuxToolBar::kTop, HuxPixelRegion(0, 0, 149, 23), {3, 2, 1}},
               {HuxToolBar::kLeft, HuxPixelRegion(0, 0, 23, 49), {1, 2, 3}},
               {HuxToolBar::kLeft, HuxPixelRegion(0, 0, 23, 149), {3, 2, 1}}};
  for (const auto& c : cases) {
    AreaWindow window(HuxPixelRegion(0, 0, 99, 99));
    HuxToolBar* bar = BarIn(window, c.dock, 0);
    // This is the region after the resize; the one before it travels in the event. The bar
    // compares the two lengths: from 50 to 100 it got longer, from 150 to 100 shorter. A left
    // bar's length is its height.
    bar->SetRegion(HuxPixelRegion(0, 0, 99, 99));
    std::vector<int32_t> moves;
    for (int32_t id : {1, 2, 3}) bar->Add(new Tool(10, 10, &moves, id));
    // Drops whatever was noted while the tools were added, so that only moves made for the S_SIZED
    // event are compared.
    moves.clear();
    HuxEventStruct sized(S_SIZED, 0u, 2, c.before.left, c.before.top, c.before.right, c.before.bottom);
    EXPECT_EQ(bar->HandleEvent(sized), S_SIZED);
    EXPECT_EQ(moves, c.order) << c.dock << " from " << Text(c.before);
  }
}

// A bar that notes the regions it is asked to redraw.
class NotingBar : public HuxToolBar {
 public:
  NotingBar() : HuxToolBar(0, 0, 10, 1) {}
  // Notes the region before the base class handles the event, then passes it on unchanged, so the
  // bar behaves as an ordinary one.
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_REDISPLAY_REGION) redrawn.push_back(Text(PayloadRegion(event)));
    return HuxToolBar::HandleEvent(event);
  }
  std::vector<std::string> redrawn;
};

// A bordered bar whose thickness changed redraws its edge where it lay and
// where it lies, whether it wraps its children or not; an unbordered bar
// has no edge to redraw.
TEST_F(ToolBarTest, AResizedBorderedBarRedrawsItsEdgeWhereItLayAndLies) {
  // The bar is docked at the top, so its edge is the bottom two pixel rows. It grows from 24 to 48
  // pixels: the old edge lay at 22 to 23, the new one lies at 46 to 47, and the old one is redrawn
  // first.
  struct {
    uint8_t bordered, wrap;
    std::vector<std::string> redrawn;
  } cases[] = {{1, 1, {"0,22,99,23", "0,46,99,47"}}, {1, 0, {"0,22,99,23", "0,46,99,47"}}, {0, 1, {}}};
  for (const auto& c : cases) {
    AreaWindow window(HuxPixelRegion(0, 0, 99, 99));
    auto* bar = new NotingBar();
    bar->SetBordered(c.bordered);
    bar->SetWrapChildren(c.wrap);
    window.Add(bar);
    bar->Add(new Tool(10, 10));
    bar->SetRegion(HuxPixelRegion(0, 0, 99, 47));
    HuxEventStruct sized(S_SIZED, 0u, 2, 0, 0, 99, 23);
    EXPECT_EQ(bar->HandleEvent(sized), S_SIZED);
    EXPECT_EQ(bar->redrawn, c.redrawn) << "bordered " << int{c.bordered} << " wrap " << int{c.wrap};
  }
}

#ifndef _WIN32
// ---------------------------------------------------------------- drawing

// What a bar 100 by 30 pixels draws for the code, without the colours.
class ToolBarDrawing : public ToolBarTest {
 protected:
  std::vector<std::string> DrawnFor(int32_t dock, int32_t code) {
    // The dock must be set before the handle below exists, or the bar would refuse it and each
    // case would draw the previous dock. The handle goes at the end of the call, which frees the
    // setter for the next case.
    bar.SetDockLocation(dock);
    display.drawn.clear();
    FakeHandle live(bar);
    HuxEventStruct event(code, 0);
    EXPECT_EQ(bar.Draw(event, code), code);
    return objecttest::WithoutColours(display.drawn);
  }
  HuxToolBar bar{0, 0, 1, 1};
  objecttest::RecordingDisplay display;

  void SetUp() override {
    bar.SetCoordinateType(2);
    bar.SetRegion(HuxPixelRegion(0, 0, 99, 29));
  }
};

TEST_F(ToolBarDrawing, ABorderedBarEtchesTheEdgeThatFacesTheWindow) {
  // The two lines come first, starting with the outermost, and the fill then covers only what they
  // leave. For the top bar the lines take rows 29 and 28, and the fill stops at 27.
  struct {
    int32_t dock;
    std::vector<std::string> drawn;
  } cases[] = {
      {HuxToolBar::kTop, {"line 0,29,99,29 w1", "line 0,28,99,28 w1", "rect 0,0,99,27 w0 fill1"}},
      {HuxToolBar::kLeft, {"line 99,0,99,29 w1", "line 98,0,98,29 w1", "rect 0,0,97,29 w0 fill1"}},
      {HuxToolBar::kBottom, {"line 0,0,99,0 w1", "line 0,1,99,1 w1", "rect 0,2,99,29 w0 fill1"}},
      {HuxToolBar::kRight, {"line 0,0,0,29 w1", "line 1,0,1,29 w1", "rect 2,0,99,29 w0 fill1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawnFor(c.dock, S_REDISPLAY), c.drawn) << c.dock;
}

TEST_F(ToolBarDrawing, TheLightLineLiesTowardsTheWindowsInterior) {
  // Different colours in the two rows make the lines distinguishable. This test draws by itself
  // because DrawnFor strips the colours from its result.
  HuxChangePaletteRow(bar, 32, 0, [](HuxPaletteStruct& p) { p.colorForeground = 15; });
  HuxChangePaletteRow(bar, 64, 0, [](HuxPaletteStruct& p) { p.colorForeground = 8; });
  for (int32_t dock : {HuxToolBar::kTop, HuxToolBar::kLeft, HuxToolBar::kBottom, HuxToolBar::kRight}) {
    bar.SetDockLocation(dock);
    display.drawn.clear();
    FakeHandle live(bar);
    HuxEventStruct event(S_REDISPLAY, 0);
    bar.Draw(event, S_REDISPLAY);
    // Ends the test before the two indexed reads below if fewer than two items were drawn.
    ASSERT_GE(display.drawn.size(), 2u);
    // The first line drawn is the outermost, so the index of the light one depends on the dock. In
    // all four cases it is the lower or right line of the pair: row 29 beside 28 at the top dock,
    // row 1 beside 0 at the bottom one.
    const bool lightFirst = dock == HuxToolBar::kTop || dock == HuxToolBar::kLeft;
    EXPECT_NE(display.drawn[lightFirst ? 0 : 1].find("fg 15"), std::string::npos) << dock;
    EXPECT_NE(display.drawn[lightFirst ? 1 : 0].find("fg 8"), std::string::npos) << dock;
  }
}

TEST_F(ToolBarDrawing, OtherCodesOnlyLeaveTheEdgesRoomAndAnUnborderedBarHasNone) {
  HuxRegionStruct area = HuxPixelRegion(0, 0, 99, 29);
  // DrawBorder shrinks the area passed to it by the edge's two pixels, 29 to 27, even for a code
  // that draws no lines. What is drawn next for the data then leaves the edge alone.
  EXPECT_EQ(bar.DrawBorder(area, S_REDISPLAY_DATA), S_REDISPLAY_DATA);
  EXPECT_EQ(area.bottom, 27);
  EXPECT_TRUE(display.drawn.empty());
  bar.SetBordered(0);
  EXPECT_EQ(DrawnFor(HuxToolBar::kTop, S_REDISPLAY), (std::vector<std::string>{"rect 0,0,99,29 w0 fill1"}));
}
#endif

// ---------------------------------------------------------------- record

class ToolBarRecord : public ToolBarTest {
 protected:
  // Registers the plain window object's class first, so that stored children of that class can be
  // created. Read answers an object even when reading fails, with the reason in its error field,
  // and the caller owns it. The level must be back at 0 on both paths.
  std::unique_ptr<HuxToolBar> ReadBack(const char* name) {
    stored.persistence().AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, HuxWindowObject::Read);
    std::unique_ptr<HuxElement> read(HuxToolBar::Read(name, &stored.persistence()));
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxToolBar>(static_cast<HuxToolBar*>(read.release()));
  }
  std::string RecordOf(const std::string& name) { return *stored.Bytes("~" + name + "~objectData"); }
  // Swaps the last tailSize bytes of a stored record for the given ones. The record must exist and
  // be at least that long. Its last four bytes are two words, flags and then dock, so 4 replaces
  // both and 2 with an empty tail cuts off the dock.
  void ReplaceTail(const std::string& name, size_t tailSize, const std::string& tail) {
    std::string bytes = RecordOf(name);
    stored.PutRecord(name, bytes.substr(0, bytes.size() - tailSize) + tail);
  }
  // A bar docked at the right without wrapping, stored under the name.
  void WriteBar(const char* name) {
    HuxToolBar bar(0, 0, 10, 1);
    bar.SetStringID(name);
    bar.SetDockLocation(HuxToolBar::kRight);
    bar.SetWrapChildren(0);
    // A failed ASSERT leaves only this helper, not the test that called it, which is also why the
    // helper returns void.
    ASSERT_EQ(stored.Write(bar), 0);
  }
  StoredObjects stored;
};

TEST_F(ToolBarRecord, WritesTheFlagsAndTheDockAfterTheWindowsRecord) {
  WriteBar("bar");
  // The first word holds the wrap flag, 0 here, and the second the dock, 3 for the right edge.
  EXPECT_TRUE(EndsWith(RecordOf("bar"), VrnBuilder().U16(0).U16(3).bytes));
  HuxToolBar wrapping(0, 0, 10, 1);
  wrapping.SetStringID("wrapping");
  wrapping.SetDockLocation(HuxToolBar::kBottom);
  ASSERT_EQ(stored.Write(wrapping), 0);
  EXPECT_TRUE(EndsWith(RecordOf("wrapping"), VrnBuilder().U16(1).U16(2).bytes));
}

TEST_F(ToolBarRecord, ReadsBackItsDockWrapAndChildren) {
  {
    HuxToolBar bar(0, 0, 10, 1);
    bar.SetStringID("bar");
    bar.SetDockLocation(HuxToolBar::kLeft);
    bar.SetWrapChildren(0);
    bar.Add(new HuxWindowObject(0, 0, 3, 1));
    ASSERT_EQ(stored.Write(bar), 0);
  }
  // Writes the storage out and opens it again after the bar is gone, so what is read can come only
  // from the stored record.
  stored.SaveAndReopen();
  auto read = ReadBack("bar");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->dockLocation, HuxToolBar::kLeft);
  EXPECT_EQ(read->wrapChildren, 0);
  EXPECT_EQ(read->supportObject, 1);
  EXPECT_NE(read->first, nullptr);
}

TEST_F(ToolBarRecord, ReadsOnlyTheBitsOfItsSettings) {
  // Only bit 0 of the flags counts, and only the low four bits of the dock: 0x0012 reads as 2,
  // 0xFFF3 as 3, and 0xFFFE leaves wrapping off. The dock is not checked against the four edges,
  // so 0x000F comes back as 15.
  struct {
    uint16_t flags;
    uint16_t dock;
    uint8_t wrap;
    int32_t location;
  } cases[] = {{0x0001, 0x0012, 1, 2}, {0xFFFE, 0x0001, 0, 1}, {0xFFFF, 0xFFF3, 1, 3}, {0x0000, 0x000F, 0, 15}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "bar" + std::to_string(n++);
    WriteBar(name.c_str());
    ReplaceTail(name, 4, VrnBuilder().U16(c.flags).U16(c.dock).bytes);
    auto read = ReadBack(name.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->error, 0);
    EXPECT_EQ(read->wrapChildren, c.wrap) << std::hex << c.flags;
    EXPECT_EQ(read->dockLocation, c.location) << std::hex << c.dock;
  }
}

// A bar whose reading fails starts from the plain constructor's settings.
TEST_F(ToolBarRecord, ABarThatCannotBeReadStartsAtTheTopWrapping) {
  auto absent = ReadBack("absent");
  ASSERT_NE(absent, nullptr);
  EXPECT_NE(absent->error, 0);
  EXPECT_EQ(absent->dockLocation, HuxToolBar::kTop);
  EXPECT_EQ(absent->wrapChildren, 1);

  WriteBar("cut");
  // Removes the dock word and leaves the flags word whole. That word says no wrapping, so finding
  // wrapChildren at 1 below shows that it was not applied either.
  ReplaceTail("cut", 2, "");
  auto cut = ReadBack("cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(cut->dockLocation, HuxToolBar::kTop) << "one word is not taken without the other";
  EXPECT_EQ(cut->wrapChildren, 1);
}

}  // namespace
