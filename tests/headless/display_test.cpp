// The display's portable half on the headless stand-in: construction, the
// colour and font calls, the nesting of drawing and the pens and brushes it
// takes from the cache.
#include <gtest/gtest.h>

#include <vector>

#include "../foundation/display_test_support.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPenBrushCache.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

// Builds displays against an in-process headless platform and checks the values they return and
// the counters that platform keeps. Tests share class-wide state through HuxDisplay's static
// colour and font tables and the global pen and brush cache, so the lifetime of a display matters
// as much as the calls made on it. Several tests therefore put a display in an inner block and
// read the counters after its destructor has run. Drawing tests bracket their setters with
// BeginDraw and EndDraw, then sum the cache's reference counts to see that pens and brushes were
// given back.
HuxRegionStruct Region(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return HuxPixelRegion(left, top, right, bottom);
}

// Uses EXPECT rather than ASSERT, so one wrong side still lets the others be compared. A failure
// is reported at a line in this helper, not at the caller's.
void ExpectRegion(const HuxRegionStruct& region, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  EXPECT_EQ(region.left, left);
  EXPECT_EQ(region.top, top);
  EXPECT_EQ(region.right, right);
  EXPECT_EQ(region.bottom, bottom);
}

// The references the cache holds on objects, whoever holds them.
int32_t CachedReferences() {
  int32_t references = 0;
  // The cast inside the loop is unchecked, so it relies on the cache's list holding nothing but
  // CacheElement nodes.
  for (HuxElement* e = penBrushCache.first; e != nullptr; e = e->next)
    references += static_cast<HuxCache::CacheElement*>(e)->referenceCount;
  return references;
}

class Display : public ::testing::Test {
 protected:
  // Built before the test body and destroyed after the body's local displays, so their destructors
  // still run on the headless platform. Tests compare its counters with absolute numbers, such as
  // 4 and 1 for fontsMade, so these must start from zero for each test.
  HuxHeadlessScope headless;
};

TEST_F(Display, StartsWithTheStandardColoursTheDefaultPaletteAndTheWholeScreen) {
  HuxDisplay display;
  EXPECT_EQ(globalDisplay, &display);
  // Regions are inclusive: the last pixel is columns - 1, lines - 1.
  ExpectRegion(display.clipRegion, 0, 0, 639, 479);
  ExpectRegion(display.WholeScreen(), 0, 0, 639, 479);
  // Entry 16 is the last one filled at the start and 17 is free, which gives the 17 palette
  // colours expected below.
  EXPECT_EQ(HuxDisplay::colorTable.entries[16], HuxRGB(224, 224, 224));
  EXPECT_EQ(HuxDisplay::colorTable.entries[17], HUX_FREE_COLOR);
  EXPECT_EQ(HuxDisplay::colorTable.paletteColors.size(), 17u);
  const HuxPaletteStruct& palette = display.GetPalette();
  EXPECT_EQ(palette.colorForeground, 0);
  EXPECT_EQ(palette.colorBackground, 15);
  EXPECT_EQ(palette.monoBackground, 2);
  EXPECT_EQ(palette.font, 1);
  EXPECT_EQ(display.GetDrawMode(), 0);
  {
    HuxDisplay second;
    EXPECT_EQ(globalDisplay, &display) << "only the first display becomes the global one";
  }
}

TEST_F(Display, DefineColorRebuildsThePaletteAndRefusesIndexesPastTheTable) {
  HuxDisplay display;
  // A negative index lets the table choose the slot. The answer is 32 although entry 17 is also
  // free at the start, so callers must use the returned index and not assume the lowest gap.
  EXPECT_EQ(display.DefineColor(-2, 192, 220, 192), 32);
  EXPECT_EQ(HuxDisplay::colorTable.paletteColors.size(), 18u);
  // Both refusals answer -2 and must leave the palette as it was, still at 18 colours.
  EXPECT_EQ(display.DefineColor(127, 1, 2, 3), -2);
  EXPECT_EQ(display.DefineColor(200, 1, 2, 3), -2);
  EXPECT_EQ(HuxDisplay::colorTable.paletteColors.size(), 18u);
  EXPECT_EQ(display.FreeColor(32), 0);
  // The slot just freed is handed out again, which shows that FreeColor really released it.
  EXPECT_EQ(display.DefineColor(-1, 1, 2, 3), 32);
}

TEST_F(Display, FontEntryOneFollowsThePlatform) {
  // Platform 2 is the NT family. The state has to be set before the display is built, because
  // filling the font table is what consults it.
  HuxSetPlatformState(HuxMakePlatformState(nullptr, 2, 10, 0));
  {
    // This display must be gone before the platform changes: a display built while the table is
    // filled shares the fonts there, and entry 1 would not be chosen anew.
    HuxDisplay display;
    EXPECT_EQ(HuxDisplay::fontTable.handles[1], HuxDisplay::fontTable.handles[0]);
  }
  HuxSetPlatformState(HuxMakePlatformState(nullptr, 1, 4, 0));  // Windows 95
  HuxDisplay display;
  EXPECT_NE(HuxDisplay::fontTable.handles[1], HuxDisplay::fontTable.handles[0]);
}

TEST_F(Display, TheSharedSmallFontIsDeletedOnce) {
  {
    HuxDisplay display;
    // Entries 0 and 1 hold the same font here, so freeing entry 1 must not delete what entry 0
    // still uses.
    EXPECT_EQ(display.FreeFont(1), 0);
    EXPECT_EQ(display.DefineFont(1, "Arial", 12, 1, 0), 1);
    EXPECT_EQ(display.DefineFont(-1, "Arial", 14, 0, 1), 5);
    EXPECT_EQ(display.DefineFont(5, "Arial", 16, 0, 0), 5) << "replaces the font held there";
  }
  // One font from the constructor and three from the DefineFont calls make 4; replacing entry 5
  // makes a new font too.
  EXPECT_EQ(HuxHeadless::state.fontsMade, 4);
  EXPECT_TRUE(HuxHeadless::state.liveFonts.empty()) << "a font was never deleted";
  EXPECT_EQ(HuxHeadless::state.strayFontDeletes, 0) << "a font was deleted twice";
}

// The font table is the class's: a second display draws with the first
// one's fonts, and only the display that filled the table deletes them.
TEST_F(Display, ASecondDisplaySharesTheFontsOfTheFirst) {
  {
    HuxDisplay display;
    void* small = HuxDisplay::fontTable.handles[0];
    {
      HuxDisplay second;
      EXPECT_EQ(HuxDisplay::fontTable.handles[0], small) << "the second display replaced the fonts";
    }
    EXPECT_EQ(HuxDisplay::fontTable.handles[0], small) << "the second display deleted the first's fonts";
    EXPECT_EQ(HuxHeadless::state.liveFonts.size(), 1u);
  }
  EXPECT_EQ(HuxHeadless::state.fontsMade, 1);
  EXPECT_TRUE(HuxHeadless::state.liveFonts.empty()) << "a font was never deleted";
  EXPECT_EQ(HuxHeadless::state.strayFontDeletes, 0);
  HuxDisplay after;
  EXPECT_NE(HuxDisplay::fontTable.handles[0], nullptr) << "a display after them fills the table again";
}

TEST_F(Display, FontCallsRefuseIndexesOutsideTheTable) {
  HuxDisplay display;
  // -1 is missing from the refused indexes because it asks DefineFont for the first free entry; 10
  // is the first index past the table.
  for (int32_t index : {10, 11, 127, -2, -5}) {
    EXPECT_EQ(display.DefineFont(index, "Arial", 12, 0, 0), -1) << index;
    EXPECT_EQ(display.FreeFont(index), -1) << index;
  }
  // Entries 0 to 4 are not given out, so five calls answer 5 to 9 and the next finds nothing free.
  for (int32_t index = 5; index < HUX_FONT_COUNT; ++index)
    EXPECT_EQ(display.DefineFont(-1, "Arial", 12, 0, 0), index);
  EXPECT_EQ(display.DefineFont(-1, "Arial", 12, 0, 0), -1) << "all ten used";
}

TEST_F(Display, OnlyTheOutermostDrawingAttachesAndReleasesTheContext) {
  HuxDisplay display;
  int context = 0, other = 0;
  display.BeginDraw(&context, nullptr, nullptr, nullptr);
  display.SetForegroundColor(12);
  display.BeginDraw(&other, nullptr, nullptr, nullptr);
  EXPECT_EQ(display.GetDeviceContext(), &context) << "a nested BeginDraw changes nothing";
  // Set inside the nested drawing, so the inner EndDraw must restore the whole-screen clip that
  // was in force at its BeginDraw.
  display.SetClipRegion(Region(10, 10, 20, 20));
  display.EndDraw();
  EXPECT_EQ(display.GetDeviceContext(), &context);
  ExpectRegion(display.clipRegion, 0, 0, 639, 479);
  EXPECT_EQ(display.GetForegroundColor(), 12) << "an inner EndDraw keeps the palette";
  display.EndDraw();
  EXPECT_EQ(display.GetDeviceContext(), nullptr);
  EXPECT_EQ(display.GetForegroundColor(), 0) << "the outermost EndDraw puts the default palette back";
  EXPECT_EQ(display.pen, nullptr);
  EXPECT_EQ(CachedReferences(), 0) << "the pen and brush went back to the cache";
}

TEST_F(Display, AWindowContextIsRememberedAndGivenBack) {
  HuxDisplay display;
  void* screen = reinterpret_cast<void*>(-1);
  // No context is passed, only a window, so the display has to obtain the context itself.
  display.BeginDraw(nullptr, screen, nullptr, nullptr);
  EXPECT_EQ(display.GetDrawWindow(), screen);
  EXPECT_NE(display.GetDeviceContext(), nullptr);
  display.EndDraw();
  EXPECT_EQ(display.GetDrawWindow(), nullptr);
}

TEST_F(Display, SettersAnswerWhatTheyReplaced) {
  HuxDisplay display;
  int context = 0;
  display.BeginDraw(&context, nullptr, nullptr, nullptr);
  EXPECT_EQ(display.SetForegroundColor(4), 0);
  EXPECT_EQ(display.SetBackgroundColor(-3), 15);
  EXPECT_EQ(display.SetLineStyle(1), 0);
  EXPECT_EQ(display.SetFillPattern(1), 0);
  // Font 50 lies outside the table but is stored as given: SetPalette answers it unchanged further
  // down. The fallback to a real entry happens only when drawing.
  EXPECT_EQ(display.SetFont(50), 1);
  EXPECT_EQ(display.SetDrawMode(1), 0);
  EXPECT_EQ(display.SetMonoForegroundColor(1), 0);
  EXPECT_EQ(display.SetMonoBackgroundColor(0), 2);
  ExpectRegion(display.SetClipRegion(Region(1, 2, 3, 4)), 0, 0, 639, 479);
  HuxPaletteStruct palette = display.GetPalette();
  HuxPaletteStruct previous = display.SetPalette(HuxDisplay::defaultPalette);
  EXPECT_EQ(previous.colorForeground, palette.colorForeground);
  EXPECT_EQ(previous.font, 50);
  EXPECT_EQ(display.GetPalette().monoForeground, 1) << "a palette's monochrome colours are not applied";
  display.EndDraw();
}

// Colours, styles, patterns and fonts from a file outside their tables
// draw with entry 0 (colour, style, pattern) and entry 1 (font).
TEST_F(Display, UnknownIndexesDrawWithTheFirstEntries) {
  HuxDisplay display;
  HuxPaletteStruct known = HuxDisplay::defaultPalette;
  HuxPaletteStruct unknown = known;
  unknown.colorForeground = 127;
  unknown.colorBackground = -100;
  unknown.lineStyle = 7;
  unknown.fillPattern = -7;
  void* pen = display.AcquirePen(unknown, 1);
  void* brush = display.AcquireBrush(unknown);
  // The cache returns the same object for equal attributes, so equal pointers prove the fallback.
  // The backgrounds still differ here, 0 against 15, which shows that a pen does not depend on
  // them.
  EXPECT_EQ(pen, display.AcquirePen(known, 1)) << "colour 127 and style 7 are colour 0, style 0";
  // The default background is 15, while -100 falls back to 0; without this line the two brushes
  // would differ in colour.
  known.colorBackground = 0;
  EXPECT_EQ(brush, display.AcquireBrush(known)) << "colour -100 and pattern -7 are colour 0, pattern 0";
  // Two pens and two brushes were acquired, though only two objects exist, so each is released
  // twice to bring its count to zero.
  for (void* object : {pen, pen, brush, brush}) display.ReleaseCachedObject(object);
  EXPECT_EQ(CachedReferences(), 0);
}

TEST_F(Display, ARepaintMakesNoNewPenOrBrush) {
  HuxDisplay display;
  int context = 0;
  // The first painting fills the cache. The counters are read after it, so the second painting has
  // to be served wholly from objects that stayed cached with no references.
  displaytest::PaintBorderedObjects(display, &context);
  int made = HuxHeadless::state.penBrushMade;
  int deleted = HuxHeadless::state.penBrushDeleted;
  displaytest::PaintBorderedObjects(display, &context);
  EXPECT_EQ(HuxHeadless::state.penBrushMade, made);
  EXPECT_EQ(HuxHeadless::state.penBrushDeleted, deleted);
  EXPECT_EQ(CachedReferences(), 0);
}

// A display that records its text calls, as a test that must see drawing
// makes one: the headless primitives draw nothing.
class RecordingDisplay : public HuxDisplay {
 public:
  struct Text {
    int32_t left, top, right, bottom, hzJustify, vtJustify, hotKeyIndex;
  };
  std::vector<Text> texts;
  // DrawTextAt reaches this override with the box it has computed, which is how the test sees the
  // result. The string and its length are not recorded.
  int32_t DrawText(int32_t left, int32_t top, int32_t right, int32_t bottom, const char*, int32_t,
                   int32_t hzJustify, int32_t vtJustify, int32_t hotKeyIndex, int32_t) override {
    texts.push_back({left, top, right, bottom, hzJustify, vtJustify, hotKeyIndex});
    return 0;
  }
};

TEST_F(Display, TextAtAPointFillsABoxOfItsSize) {
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 20;
  RecordingDisplay display;
  // Length -1 means the whole string: four cells of 8 make 32 pixels, so the box runs from 10 to
  // 41 across and, with a cell height of 20, from 5 to 24 down.
  display.DrawTextAt(10, 5, "Save", -1, 0, 1);
  ASSERT_EQ(display.texts.size(), 1u);
  const RecordingDisplay::Text& text = display.texts[0];
  EXPECT_EQ(text.left, 10);
  EXPECT_EQ(text.top, 5);
  EXPECT_EQ(text.right, 10 + 4 * 8 - 1) << "the box is inclusive";
  EXPECT_EQ(text.bottom, 5 + 20 - 1);
  EXPECT_EQ(text.hzJustify, 0);
  EXPECT_EQ(text.vtJustify, 0);
  EXPECT_EQ(text.hotKeyIndex, 0);
  // Sizes are inclusive regions starting at 1, so an empty one has right and bottom 0: 0 - 1 + 1 =
  // 0 pixels. Two characters of "Save" give right 16, which is 16 pixels wide.
  HuxRegionStruct empty = display.GetTextSize("", -1);
  ExpectRegion(empty, 1, 1, 0, 0);
  ExpectRegion(display.GetTextSize(nullptr, 3), 1, 1, 0, 0);
  ExpectRegion(display.GetTextSize("Save", 2), 1, 1, 16, 20);
}

TEST_F(Display, TheCurrentStyleOrPatternTakesNoNewPenOrBrush) {
  HuxDisplay display;
  int context = 0;
  display.BeginDraw(&context, nullptr, nullptr, nullptr);
  display.SetLineStyle(1);
  display.SetFillPattern(1);
  void* pen = display.pen;
  void* brush = display.brush;
  // Counted while the pen and brush are held. Comparing pointers alone would miss a setter that
  // acquired the same cached object again without releasing it; the sum would then rise.
  int32_t references = CachedReferences();
  display.SetLineStyle(1);
  display.SetFillPattern(1);
  EXPECT_EQ(display.pen, pen);
  EXPECT_EQ(display.brush, brush);
  EXPECT_EQ(CachedReferences(), references);
  display.EndDraw();
}

}  // namespace
