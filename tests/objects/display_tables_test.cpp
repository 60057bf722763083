// The display's tables and the arithmetic of its primitives: checked
// lookups of indexes from palettes, colour and font tables, sine and cosine,
// ellipse angles and points, line ends, hot-key texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "objects/HuxDisplayTables.hpp"

namespace {

// The tables hold one entry for every five degrees, scaled by 10000 and cut towards zero. A value
// just under the exact one therefore loses a whole unit: cosine 60 is 4999, while sine 30 is 5000.
TEST(DisplayTables, SineAndCosineAreSinglePrecisionTruncated) {
  struct Case {
    int degrees;
    int32_t sine, cosine;
  } cases[] = {
      {0, 0, 10000},    {30, 5000, 8660},    {60, 8660, 4999},     {90, 10000, 0},
      {120, 8660, -5000}, {180, 0, -10000},  {210, -4999, -8660},  {240, -8660, -4999},
      {270, -10000, 0}, {300, -8660, 4999},  {330, -5000, 8660},   {360, 0, 10000},
  };
  for (const Case& c : cases) {
    // The index is the angle divided by five, so 60 degrees reads entry 12.
    EXPECT_EQ(huxSineTable[c.degrees / 5], c.sine) << "sin " << c.degrees;
    EXPECT_EQ(huxCosineTable[c.degrees / 5], c.cosine) << "cos " << c.degrees;
  }
  // In double precision cos 60 would be 5000: the table keeps what the
  // single-precision computation gave.
  EXPECT_EQ(static_cast<int32_t>(std::cos(60 * 3.14159265358979323846 / 180) * 10000), 5000);
}

TEST(DisplayTables, EveryTableEntryIsTheExactValueTruncatedOrOneLess) {
  // There are 73 entries because both 0 and 360 degrees are included.
  for (int i = 0; i <= 72; ++i) {
    double radians = i * 5 * 3.14159265358979323846 / 180;
    // Cutting off the fraction loses less than 1, and single precision can move a whole value down
    // by one, as with 4999 for 5000. The tolerance of 1.5 leaves room for both.
    EXPECT_NEAR(huxSineTable[i], std::sin(radians) * 10000, 1.5) << i * 5;
    EXPECT_NEAR(huxCosineTable[i], std::cos(radians) * 10000, 1.5) << i * 5;
  }
}

// Indexes 0 to 126 name their own entry and -3 means the literal colour passed in. The other
// values tried, among them 127 and the negative -1, -2 and -128, fall back to entry 0.
TEST(ColorTable, LookupsOfIndexesOutsideTheTableGiveEntryZero) {
  HuxColorTable table;
  table.entries[0] = HuxRGB(1, 2, 3);
  table.entries[126] = HuxRGB(9, 9, 9);
  const uint32_t literal = HuxRGB(7, 8, 9);
  struct Case {
    int32_t index;
    uint32_t color, contextColor;
  } cases[] = {
      {0, HuxRGB(1, 2, 3), HuxRGB(1, 2, 3)},   {126, HuxRGB(9, 9, 9), HuxRGB(9, 9, 9)},
      {127, HuxRGB(1, 2, 3), HuxRGB(1, 2, 3)}, {-128, HuxRGB(1, 2, 3), HuxRGB(1, 2, 3)},
      {-2, HuxRGB(1, 2, 3), HuxRGB(1, 2, 3)},  {-1, HuxRGB(1, 2, 3), HuxRGB(1, 2, 3)},
      {-3, literal, literal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.ColorOf(c.index, literal), c.color) << c.index;
    EXPECT_EQ(table.ContextColorOf(c.index, literal), c.contextColor) << c.index;
  }
  // An unset literal colour is entry 0 as a context's colour, itself for a pen.
  EXPECT_EQ(table.ContextColorOf(-3, HUX_FREE_COLOR), HuxRGB(1, 2, 3));
  EXPECT_EQ(table.ColorOf(-3, HUX_FREE_COLOR), HUX_FREE_COLOR);
}

TEST(ColorTable, DefineTakesFreeEntriesFrom32AndRefusesIndexesPastTheTable) {
  HuxColorTable table;
  // As an index, -1 and -2 both ask for the first free entry from 32 on. As an answer, -2 means
  // that the colour was refused.
  EXPECT_EQ(table.Define(-1, HuxRGB(192, 220, 192)), 32);
  EXPECT_EQ(table.Define(-2, HuxRGB(1, 1, 1)), 33);
  EXPECT_EQ(table.Define(20, HuxRGB(2, 2, 2)), 20);
  EXPECT_EQ(table.Define(126, HuxRGB(3, 3, 3)), 126);
  for (int32_t index : {127, 128, 255, 100000}) {
    EXPECT_EQ(table.Define(index, HuxRGB(4, 4, 4)), -2) << index;
  }
  EXPECT_EQ(table.entries[126], HuxRGB(3, 3, 3));
  // Entries 32, 33 and 126 are taken by now, so 34 to 125 are handed out in rising order. The next
  // request finds nothing free, even though entries below 32 are still unused.
  for (int32_t i = 34; i < 126; ++i) EXPECT_EQ(table.Define(-1, HuxRGB(5, 5, 5)), i);
  EXPECT_EQ(table.Define(-1, HuxRGB(6, 6, 6)), -2) << "32 to 126 all used";
  table.Free(40);
  table.Free(127);  // outside: nothing
  // Entry 40 is the only free one in the range, so getting it shows that Free released it and that
  // freeing 127 changed nothing.
  EXPECT_EQ(table.Define(-1, HuxRGB(6, 6, 6)), 40);
}

TEST(ColorTable, RebuildNumbersTheUsedEntriesInIndexOrder) {
  HuxColorTable table;
  table.entries[0] = HuxRGB(0, 0, 0);
  table.entries[7] = HuxRGB(192, 192, 192);
  table.entries[40] = HuxRGB(1, 2, 3);
  // With true, the used colours are gathered into a palette and each entry is replaced by a marked
  // position in it. Entries 0, 7 and 40 become positions 0, 1 and 2.
  table.Rebuild(true);
  EXPECT_EQ(table.paletteColors, (std::vector<uint32_t>{0, HuxRGB(192, 192, 192), HuxRGB(1, 2, 3)}));
  EXPECT_EQ(table.entries[7], HUX_PALETTE_INDEX | 1);
  EXPECT_EQ(table.entries[40], HUX_PALETTE_INDEX | 2);
  // A new entry in front shifts the positions; the colours come from the
  // previous palette.
  table.entries[3] = HuxRGB(9, 9, 9);
  // Entries 0, 3, 7 and 40 now take positions 0 to 3. Entry 40 holds only its old position 2 at
  // this point, so its colour has to be looked up before the old palette is replaced.
  table.Rebuild(true);
  EXPECT_EQ(table.entries[40], HUX_PALETTE_INDEX | 3);
  EXPECT_EQ(table.paletteColors[3], HuxRGB(1, 2, 3));
  table.Rebuild(false);
  EXPECT_EQ(table.entries[40], HuxRGB(1, 2, 3)) << "plain colours again off a palette device";
  EXPECT_EQ(table.entries[3], HuxRGB(9, 9, 9));
}

// Fonts are deleted only by the entry that owns them, once.
struct FontFake {
  static std::vector<void*> deleted;
  // The font table takes a plain function to delete with, so the record has to be static. Each
  // test clears it before its first Free.
  static void Delete(void* font) { deleted.push_back(font); }
};
std::vector<void*> FontFake::deleted;

TEST(FontTable, ASharedOrStockFontIsNeverDeletedTwice) {
  // Only the addresses of these numbers are used, as distinct font handles. Nothing reads them as
  // fonts.
  int small = 0, system = 0, fixed = 0, defined = 0;
  HuxFontTable table;
  table.Set(0, &small, true);
  table.Set(1, &small, false);  // the same handle as entry 0
  table.Set(2, &system, false);
  table.Set(3, &system, false);
  table.Set(4, &fixed, false);
  table.Set(5, &defined, true);
  FontFake::deleted.clear();
  // Freeing a borrowed entry gives up the reference without calling Delete, so entry 0 keeps a
  // valid handle.
  table.Free(1, FontFake::Delete);
  EXPECT_TRUE(FontFake::deleted.empty()) << "entry 1 borrows entry 0's font";
  EXPECT_EQ(table.Handle(0), &small);
  table.FreeAll(FontFake::Delete);
  // Only entries 0 and 5 were set as owners, and they are deleted in index order. The shared
  // system handle and the fixed one were set without ownership and stay out of the list.
  EXPECT_EQ(FontFake::deleted, (std::vector<void*>{&small, &defined}));
}

TEST(FontTable, DeletingAnOwnedFontEmptiesTheEntriesSharingIt) {
  int small = 0;
  HuxFontTable table;
  table.Set(0, &small, true);
  table.Set(1, &small, false);
  FontFake::deleted.clear();
  // The owner goes first here, so the borrowed handle in entry 1 has to be cleared with it.
  // Otherwise Handle(1) would give out a deleted font.
  table.Free(0, FontFake::Delete);
  EXPECT_EQ(table.handles[1], nullptr) << "no entry keeps a deleted font";
  table.FreeAll(FontFake::Delete);
  EXPECT_EQ(FontFake::deleted.size(), 1u);
}

TEST(FontTable, IndexesOutsideTheTableGiveEntryOne) {
  int fonts[HUX_FONT_COUNT] = {};
  HuxFontTable table;
  for (int32_t i = 0; i < HUX_FONT_COUNT; ++i) table.Set(i, &fonts[i], false);
  // Every entry has a distinct address, so the handle tells which entry was used. Unlike the
  // colour table, this one falls back to entry 1 and has no special meaning for -3.
  for (int32_t index : {-2, -1, -3, 10, 127, -128}) EXPECT_EQ(table.Handle(index), &fonts[1]) << index;
  for (int32_t index : {0, 4, 9}) EXPECT_EQ(table.Handle(index), &fonts[index]) << index;
  EXPECT_EQ(table.FirstFree(), -1);
  // Setting a null handle makes the entry free again, and the ownership asked for is dropped,
  // since there would be nothing to delete.
  table.Set(6, nullptr, true);
  EXPECT_EQ(table.FirstFree(), 6);
  EXPECT_FALSE(table.owned[6]) << "an empty entry owns nothing";
}

TEST(DisplayTables, StylePatternAndModeIndexesOutsideTheirTablesGiveZero) {
  struct Case {
    int32_t value, index;
  } cases[] = {{0, 0}, {1, 1}, {-2, 0}, {-1, 0}, {2, 0}, {127, 0}, {-128, 0}};
  for (const Case& c : cases) EXPECT_EQ(HuxTableIndex(c.value), c.index) << c.value;
}

TEST(EllipseAngles, AreBroughtToWholeTurns) {
  struct Case {
    int32_t start, end, wantStart, wantEnd;
  } cases[] = {
      {0, 360, 0, 360},   {90, 90, 90, 90},      {-90, 0, 270, 360},  {-450, -360, 270, 360},
      {-360, 0, 0, 360},  {400, 500, 40, 140},   {720, 30, 0, 30},    {10, -30, 10, 330},
      {10, 730, 10, 10},  {360, 360, 360, 360},
  };
  for (const Case& c : cases) {
    int32_t start = c.start, end = c.end;
    // Both angles are changed in place, so copies are passed and the case keeps its values for the
    // messages. An end on a full turn becomes 360 and not 0: -450 to -360 turns into 270 to 360,
    // so the end does not fall before the start.
    HuxNormalizeEllipseAngles(start, end);
    EXPECT_EQ(start, c.wantStart) << c.start << " to " << c.end;
    EXPECT_EQ(end, c.wantEnd) << c.start << " to " << c.end;
  }
}

TEST(EllipseAngles, PointsLieOnTheBoxInWholeFiveDegreeSteps) {
  struct Case {
    int32_t angle, x, y;
  } cases[] = {
      // Box (0, 0)-(100, 50), centre (50, 25): the points lie 100 pixels
      // from the centre in the angle's direction (y grows downwards).
      {0, 150, 25}, {90, 50, -75}, {180, -50, 25}, {270, 50, 125}, {45, 120, -45},
  };
  for (const Case& c : cases) {
    int32_t x = 0, y = 0;
    // At 45 degrees the table value 7071 gives an offset of 70 after truncation, so the point is
    // 50 + 70 = 120 across and 25 - 70 = -45 down.
    HuxEllipsePoint(0, 0, 100, 50, c.angle, x, y);
    EXPECT_EQ(x, c.x) << c.angle;
    EXPECT_EQ(y, c.y) << c.angle;
  }
  int32_t x = 0, y = 0, x2 = 0, y2 = 0;
  // Dividing 62 by five gives entry 12, the same one as for 60.
  HuxEllipsePoint(0, 0, 100, 50, 62, x, y);
  HuxEllipsePoint(0, 0, 100, 50, 60, x2, y2);
  EXPECT_EQ(x, x2) << "62 degrees is drawn as 60";
  EXPECT_EQ(y, y2);
  // Far coordinates do not overflow the doubled centre.
  HuxEllipsePoint(2000000, 2000000, 2000100, 2000100, 0, x, y);
  EXPECT_EQ(x, 2000150);
  EXPECT_EQ(y, 2000050);
}

TEST(LineEnds, AreExtendedByOnePixelAlongTheLine) {
  struct Case {
    int32_t x1, y1, x2, y2, wantX2, wantY2;
  } cases[] = {
      {10, 10, 10, 20, 10, 21},  {10, 20, 10, 10, 10, 9},  {20, 5, 10, 5, 9, 5},
      {10, 5, 20, 5, 21, 5},     {0, 0, 10, 5, 11, 5},     {0, 0, -10, -5, -11, -5},
      {0, 0, 10, 10, 11, 11},    {0, 0, 5, 10, 5, 11},     {0, 0, -5, 10, -5, 11},
      {0, 0, 10, 9, 11, 9},      {3, 3, 3, 3, 3, 2},
  };
  for (const Case& c : cases) {
    int32_t x2 = c.x2, y2 = c.y2;
    // Only the end point changes, and it moves along the longer axis: (0, 0) to (10, 5) ends at
    // (11, 5). At equal lengths both coordinates move. A line of no length is treated as one going
    // up, so (3, 3) becomes (3, 2).
    HuxExtendLine(c.x1, c.y1, x2, y2);
    EXPECT_EQ(x2, c.wantX2) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_EQ(y2, c.wantY2) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST(HotKeyText, MarksTheKeyAndDoublesAmpersands) {
  struct Case {
    const char* text;
    int32_t index;
    const char* marked;
  } cases[] = {
      {"abc", 0, "&abc"}, {"abc", 2, "ab&c"}, {"a&b", 2, "a&&&b"}, {"a&b", -1, "a&&b"}, {"abc", 3, "abc"},
  };
  // The index counts in the text before any ampersand is added. For "a&b" and index 2, the
  // ampersand is doubled and the mark is then set before the b, giving "a&&&b". An index of -1 or
  // one past the end marks nothing.
  for (const Case& c : cases)
    EXPECT_EQ(HuxMarkHotKey(c.text, static_cast<int32_t>(std::strlen(c.text)), c.index), c.marked) << c.text;
}

}  // namespace
