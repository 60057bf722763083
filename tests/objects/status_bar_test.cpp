// The status bar: the settings it never gives up, what it gives the
// objects it draws, its place along the bottom of its area, and its record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxSizingGrip.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxString.hpp"
#include "bar_test_support.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using objecttest::FakeHandle;
using bartest::AreaWindow;
using objecttest::StoredObjects;

namespace {

// A user function for the bar to refuse. SetUserFunction answers null and the member stays null,
// so nothing in the settings test runs it and its return value plays no part.
int32_t Answer(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }

// Joins three flags into one string, in the order own window, parent's palette, parent's border.
// "100" is an object with a window of its own that takes nothing from its parent; "011" is one
// without a window that takes both. A failed comparison then shows all three flags at once.
std::string ChildFlags(const HuxWindowObject& object) {
  return std::to_string(object.ownOSWindow) + std::to_string(object.parentPalette) +
         std::to_string(object.parentDrawBorder);
}

// The grip and the fields' texts start the internationalisation service.
class StatusBarTest : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

TEST_F(StatusBarTest, ABarKeepsItsSettingsWhateverItIsAsked) {
  HuxStatusBar bar(0, 0, 40, 1);
  EXPECT_NE(sizingGripBitmap, nullptr) << "the first bar makes the grip";
  // Each setter from here to SetTemporary is asked for a value the bar does not allow and answers
  // the value it keeps. SetNoncurrent(0) thus answers 1 and SetRegionType(0) answers 2. The
  // members are read afterwards, because a right answer alone would not prove that nothing was
  // stored.
  EXPECT_EQ(bar.SetUserFunction(Answer), nullptr);
  EXPECT_EQ(bar.SetAcceptDrop(1), 0);
  EXPECT_EQ(bar.SetFocus(1), 0);
  EXPECT_EQ(bar.SetNoncurrent(0), 1);
  EXPECT_EQ(bar.SetRegionType(0), 2);
  EXPECT_EQ(bar.SetSupportObject(0), 1);
  EXPECT_EQ(bar.SetDestroyable(1), 0);
  EXPECT_EQ(bar.SetLocked(1), 0);
  EXPECT_EQ(bar.SetMaximized(1), 0);
  EXPECT_EQ(bar.SetMinimized(1), 0);
  EXPECT_EQ(bar.SetModal(1), 0);
  EXPECT_EQ(bar.SetMoveable(1), 0);
  EXPECT_EQ(bar.SetPlainHotKeys(1), 0);
  EXPECT_EQ(bar.SetSelectionType(2), 0);
  EXPECT_EQ(bar.SetSizeable(1), 0);
  EXPECT_EQ(bar.SetTemporary(1), 0);
  EXPECT_EQ(bar.userFunction, nullptr);
  // Each of these flags was asked to become 1, so a total of 0 shows that none of them took it.
  EXPECT_EQ(bar.focus + bar.acceptDrop + bar.destroyable + bar.locked + bar.maximized + bar.minimized +
                bar.modal + bar.moveable + bar.plainHotKeys + bar.sizeable + bar.temporary,
            0);
  EXPECT_EQ(bar.selectionType, 0);
  EXPECT_EQ(bar.bordered, 1);
  EXPECT_EQ(bar.noncurrent, 1);
  EXPECT_EQ(bar.supportObject, 1);
  EXPECT_EQ(bar.regionType, 2);
}

TEST_F(StatusBarTest, ItsBackgroundIsTheSystemsButtonFace) {
  HuxStatusBar bar(0, 0, 40, 1);
  bartest::ExpectButtonFaceBackground(bar, 2, 0, 1);
}

TEST_F(StatusBarTest, ObjectsItHoldsAreDrawnByIt) {
  HuxStatusBar bar(0, 0, 40, 1);
  auto* field = new HuxString(0, 0, 10, "ready", 20);
  // Add must make a visible change, so the flags are checked beforehand: a field that already read
  // "011" would let the later checks pass without the bar doing anything.
  ASSERT_EQ(ChildFlags(*field), "100");
  EXPECT_EQ(bar.Add(field), field);
  EXPECT_EQ(ChildFlags(*field), "011");
  EXPECT_EQ(bar.Subtract(field), field);
  EXPECT_EQ(ChildFlags(*field), "011") << "taken out, it keeps them";

  auto* support = new HuxWindowObject(0, 0, 1, 1);
  // Set before Add, which sorts by this flag: the object goes to the bar's supportObjects list,
  // and it must get the same flags there as an ordinary child.
  support->supportObject = 1;
  bar.Add(support);
  EXPECT_EQ(bar.supportObjects.first, support);
  EXPECT_EQ(ChildFlags(*support), "011");
  // Subtract took the field out of the bar, so the test has to delete it. The support object was
  // never taken out and stays with the bar.
  delete field;
}

TEST_F(StatusBarTest, AnObjectOfAnotherWindowIsLeftAsItIs) {
  HuxWindow other(0, 0, 40, 10);
  auto* field = static_cast<HuxString*>(other.Add(new HuxString(0, 0, 10, "ready", 20)));
  HuxStatusBar bar(0, 0, 40, 1);
  // Add answers the object even though the bar does not take it. The answer therefore says nothing
  // about success; the unchanged parent and the flags still at "100" show that the field was left
  // alone.
  EXPECT_EQ(bar.Add(field), field);
  EXPECT_EQ(field->parent, &other);
  EXPECT_EQ(ChildFlags(*field), "100");
}

TEST_F(StatusBarTest, ACopyDrawsItsChildren) {
  HuxStatusBar bar(0, 0, 40, 1);
  bar.Add(new HuxString(0, 0, 10, "ready", 20));
  // The copy is a separate object that the test owns. Its child is reached through the copy's own
  // list, so the flags are checked on the copied string and not on the one in the first bar.
  std::unique_ptr<HuxWindowObject> copy(bar.Duplicate());
  auto* copied = static_cast<HuxStatusBar*>(copy.get());
  ASSERT_NE(copied->first, nullptr);
  EXPECT_EQ(ChildFlags(*static_cast<HuxWindowObject*>(copied->first)), "011");
}

TEST_F(StatusBarTest, LiesAlongTheBottomOfItsAreaAtItsOwnHeight) {
  AreaWindow window(HuxPixelRegion(0, 30, 299, 199));
  auto* bar = new HuxStatusBar(0, 0, 40, 1);
  window.Add(bar);
  // Both edges of a region belong to it, so rows 0 to 21 make a bar 22 pixels high. Only this
  // height should outlast the size computation; the position and the width come from the window's
  // area.
  bar->SetRegion(HuxPixelRegion(0, 0, 49, 21));
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  EXPECT_EQ(bar->HandleEvent(compute), S_COMPUTE_SIZE);
  // Reads the bar's region in coordinate type 2, the type of pixel regions here. The area's last
  // row is 199, so 22 rows give a top of 199 - 21 = 178, while left and right are those of the
  // area.
  HuxRegionStruct placed(bar->region, 2);
  EXPECT_EQ(placed.left, 0);
  EXPECT_EQ(placed.right, 299);
  EXPECT_EQ(placed.bottom, 199);
  EXPECT_EQ(placed.top, 178);

  // Only the area changes and the same event is sent again. The top becomes 399 - 21 = 378, which
  // shows that the height comes from the bar and is not stretched with the window.
  window.area = HuxPixelRegion(0, 30, 599, 399);
  bar->HandleEvent(compute);
  placed = HuxRegionStruct(bar->region, 2);
  EXPECT_EQ(placed.top, 378) << "a larger window keeps the height, at the bottom";
  EXPECT_EQ(placed.bottom, 399);
}

// The grip's strip from 13 pixels left of the nearer last column to the
// farther one, whichever way the bar was sized.
TEST_F(StatusBarTest, TheGripsStripCoversWhereItLayAndWhereItLies) {
  // The smaller of the two last columns fixes the left edge: for 299 and 199 it is 199 - 13 = 186,
  // and the strip runs on to 299. Swapping them gives the same strip, so growing and shrinking are
  // treated alike. The last row is the height less one, 19 for 20 and 23 for 24.
  struct {
    int32_t right, previousRight, height;
    HuxRegionStruct strip;
  } cases[] = {{299, 199, 20, HuxPixelRegion(186, 0, 299, 19)},
               {199, 299, 20, HuxPixelRegion(186, 0, 299, 19)},
               {199, 199, 24, HuxPixelRegion(186, 0, 199, 23)}};
  for (const auto& c : cases) {
    const HuxRegionStruct strip = HuxStatusBar::GripStrip(c.right, c.previousRight, c.height);
    EXPECT_TRUE(strip == c.strip) << c.right << " from " << c.previousRight;
    EXPECT_EQ(strip.coordinateType, 2);
  }
}

// The objects inside lie below a bordered bar's line and the display's
// space above a line of text; their positions start below the line.
TEST_F(StatusBarTest, ItsClientAreaAndItsObjectsStartBelowItsLine) {
  HuxWindow window(0, 0, 40, 10);
  auto* bar = new HuxStatusBar(0, 0, 1, 1);
  // The coordinate type is set before the region, so that the pixel numbers which follow agree
  // with the type the object holds.
  bar->SetCoordinateType(2);
  bar->SetRegion(HuxPixelRegion(0, 100, 199, 123));
  window.Add(bar);
  auto* field = new HuxWindowObject(0, 0, 1, 1);
  field->SetCoordinateType(2);
  field->SetRegion(HuxPixelRegion(10, 0, 59, 15));
  bar->Add(field);
  FakeHandle windowHandle(window);
  FakeHandle barHandle(*bar);
  // The field lies in rows 0 to 15. With a border it is shown two rows lower, in 2 to 17, and
  // without one it stays. The client area starts two rows further down in both cases, at 4 or at
  // 2, for the space above the text. Its last row is 23, since the bar covers rows 100 to 123.
  struct {
    uint8_t bordered;
    HuxRegionStruct client;
    HuxRegionStruct fieldShown;
  } cases[] = {{1, HuxPixelRegion(0, 4, 199, 23), HuxPixelRegion(10, 2, 59, 17)},
               {0, HuxPixelRegion(0, 2, 199, 23), HuxPixelRegion(10, 0, 59, 15)}};
  for (const auto& c : cases) {
    // The member is written directly, so one bar and one field serve both cases and the border is
    // the only thing that differs between them.
    bar->bordered = c.bordered;
    EXPECT_TRUE(bar->GetClientRegion(field) == c.client) << "bordered " << int{c.bordered};
    EXPECT_TRUE(field->ToOSRegion(field, nullptr) == c.fieldShown) << "bordered " << int{c.bordered};
  }
}

#ifndef _WIN32
// ---------------------------------------------------------------- drawing

// The recording display with the bitmaps it is given.
class GripDisplay : public objecttest::RecordingDisplay {
 public:
  // Adds to the same list as the display's other drawing, so a test sees where the bitmap falls
  // among the lines and rectangles. The entry holds the position and the size but not the image's
  // content.
  int32_t DrawBitmap(int32_t x, int32_t y, HuxBitmapStruct& image) override {
    drawn.push_back("bitmap " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(image.width) +
                    "x" + std::to_string(image.height));
    return 0;
  }
};

// A field that notes the part it is asked to draw.
class NotedField : public HuxWindowObject {
 public:
  // In the initialiser the outer name is the member and the inner one the parameter. The field
  // covers rows 4 to 15, twelve of them, which is why its full height is later noted as 0 to 11.
  NotedField(int32_t left, int32_t right, std::vector<std::string>* parts)
      : HuxWindowObject(0, 0, 1, 1), parts(parts) {
    SetRegion(HuxPixelRegion(left, 4, right, 15));
  }
  // Draws nothing: it notes the region carried by the event, which the bar has already cut and
  // moved to the field's own origin. A child the bar passes over leaves no entry.
  int32_t Draw(HuxEventStruct& event, int32_t code) override {
    const HuxRegionStruct part = PayloadRegion(event);
    parts->push_back(std::to_string(part.left) + "," + std::to_string(part.top) + "," + std::to_string(part.right) +
                     "," + std::to_string(part.bottom));
    return code;
  }
  // The list belongs to the test body, while the field stays in the fixture's bar after that body
  // has ended. The field must therefore not be drawn once the test is over.
  std::vector<std::string>* parts;
};

// A bar 200 by 20 pixels along the bottom of a window.
class StatusBarDrawing : public StatusBarTest {
 protected:
  // The bar lies at rows 100 to 119 of the window, yet the drawings are expected from row 0,
  // because the bar draws in its own coordinates. Once added, it belongs to the window.
  StatusBarDrawing() : window(0, 0, 40, 10), bar(new HuxStatusBar(0, 0, 1, 1)) {
    bar->SetCoordinateType(2);
    bar->SetRegion(HuxPixelRegion(0, 100, 199, 119));
    window.Add(bar);
  }
  // Clears the record first, so each call answers one drawing only. The event is taken by value
  // because Draw needs one it may change and the callers pass temporaries. The bar has a handle
  // just while it draws, and colours are stripped so that the expected strings hold shapes alone.
  std::vector<std::string> DrawnFor(HuxEventStruct event) {
    display.drawn.clear();
    FakeHandle live(*bar);
    EXPECT_EQ(bar->Draw(event, event.type), event.type);
    return objecttest::WithoutColours(display.drawn);
  }
  // Declared before the window, so it is there when the window and the bar are built and is
  // destroyed after them.
  GripDisplay display;
  HuxWindow window;
  HuxStatusBar* bar;  // the window's
};

TEST_F(StatusBarDrawing, ABorderedBarEtchesItsTopAndShowsTheGripOnlyInASizeableWindow) {
  ASSERT_EQ(window.sizeable, 1);
  // The etched line takes rows 0 and 1, so the background starts at row 2. The grip's 14 by 14
  // bitmap at 186,6 ends at column 199 and row 19, the bar's lower right corner.
  EXPECT_EQ(DrawnFor(HuxEventStruct(S_REDISPLAY, 0)),
            (std::vector<std::string>{"line 0,0,199,0 w1", "line 0,1,199,1 w1", "rect 0,2,199,19 w0 fill1",
                                      "bitmap 186,6 14x14"}));
  window.SetSizeable(0);
  EXPECT_EQ(DrawnFor(HuxEventStruct(S_REDISPLAY, 0)),
            (std::vector<std::string>{"line 0,0,199,0 w1", "line 0,1,199,1 w1", "rect 0,2,199,19 w0 fill1"}));
}

TEST_F(StatusBarDrawing, ADataRedisplayLeavesTheEdgesRoomAndDrawsNoGrip) {
  const std::vector<std::string> drawn = DrawnFor(HuxEventStruct(S_REDISPLAY_DATA, 0));
  for (const std::string& line : drawn) {
    EXPECT_EQ(line.find("line"), std::string::npos) << line;
    EXPECT_EQ(line.find("bitmap"), std::string::npos) << line;
  }
}

TEST_F(StatusBarDrawing, ChildrenMeetingTheRegionDrawTheirPartOfIt) {
  std::vector<std::string> parts;
  bar->Add(new NotedField(10, 59, &parts));
  bar->Add(new NotedField(100, 149, &parts));
  // The region covers columns 40 to 79 and the first field 10 to 59. They share 40 to 59, which is
  // 30 to 49 counted from the field's left edge. The second field starts at 100 and is not asked
  // to draw.
  DrawnFor(HuxEventStruct(S_REDISPLAY_REGION, 0u, 2, 40, 0, 79, 19));
  EXPECT_EQ(parts, (std::vector<std::string>{"30,0,49,11"})) << "only the first meets it";
  // The fields only append, so the list is emptied before the full redisplay. Each field is 50
  // columns wide and then notes 0 to 49.
  parts.clear();
  DrawnFor(HuxEventStruct(S_REDISPLAY, 0));
  EXPECT_EQ(parts, (std::vector<std::string>{"0,0,49,11", "0,0,49,11"}));
}
#endif

// ---------------------------------------------------------------- record

TEST_F(StatusBarTest, IsStoredAsItsWindowAndReadBackDrawingItsChildren) {
  StoredObjects stored;
  {
    // The inner scope ends the written bar before the storage is reopened, so what is read later
    // can come only from the record.
    HuxStatusBar bar(0, 0, 40, 1);
    bar.SetStringID("status");
    bar.Add(new HuxString(0, 0, 10, "ready", 20));
    ASSERT_EQ(stored.Write(bar), 0);
  }
  stored.SaveAndReopen();
  // The bar is read through its own Read, but the string inside it has to be found by its class,
  // so that class is registered before the read.
  stored.persistence().AddObjectClass(HuxString::className, HuxString::classID, HuxString::Read);
  std::unique_ptr<HuxElement> read(HuxStatusBar::Read("status", &stored.persistence()));
  EXPECT_EQ(stored.persistence().level, 0);
  auto* bar = static_cast<HuxStatusBar*>(read.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->error, 0);
  EXPECT_EQ(bar->GetClassID(), HuxStatusBar::classID);
  ASSERT_NE(bar->first, nullptr);
  EXPECT_EQ(ChildFlags(*static_cast<HuxWindowObject*>(bar->first)), "011");
  // The settings a bar never gives up hold after a read as they do after construction.
  EXPECT_EQ(bar->supportObject, 1);
  EXPECT_EQ(bar->sizeable, 0);
}

}  // namespace
