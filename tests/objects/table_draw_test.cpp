// The table as the framework draws it, and its columns scrolled sideways:
// the grid lines after the columns and in the gaps between rows (only the
// gaps inside the area to update), the background below the last record,
// the focus lines above and below the current record, drawn and erased in
// their palettes, the headers' edges and empty row slots; a horizontal
// scroll moving every column by the width of the ones it passes, the
// titles and the records' fields with them, and the check that brings the
// current field into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxTableHeader.hpp"
#include "recording_display.hpp"
#include "table_test_support.hpp"

using tabletest::DataTable;

namespace {

std::string Colour(int32_t system) { return "#" + std::to_string(HuxGetSystemColor(system)); }
constexpr int32_t kWindow = 5;
constexpr int32_t kFocusDraw = -204;
constexpr int32_t kFocusErase = -13;

// The table of the layout tests (three records of ten pixels, gaps of one,
// client 100 by 41) with three columns at pixels 0-29, 30-59 and 60-99.
class DrawnTable : public DataTable {
 public:
  explicit DrawnTable(int32_t rows) : DataTable(rows) {
    // Without a border the client area is the whole region on every
    // platform (a native frame's border would take its edge).
    SetBordered(0);
    region.coordinateType = 2;
    region = HuxPixelRegion(0, 0, 99, 40);
    const int32_t edges[3][2] = {{0, 29}, {30, 59}, {60, 99}};
    for (int32_t i = 0; i < 3; ++i) {
      HuxWindowObject* field = virtualRecord->FieldAt(i);
      field->SetCoordinateType(2);
      field->region = HuxPixelRegion(edges[i][0], 0, edges[i][1], 9);
    }
  }
};

class TableDraw : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    previous = globalDisplay;
    globalDisplay = &display;
  }
  void TearDown() override {
    globalDisplay = previous;
    i18ntest::ResetI18n();
  }
  std::vector<std::string> Lines(const std::string& colour) const {
    std::vector<std::string> lines;
    for (const std::string& line : display.drawn)
      if (line.rfind("line ", 0) == 0 && line.find("fg " + colour) != std::string::npos)
        lines.push_back(line.substr(0, line.find(" fg")));
    return lines;
  }
  bool Drew(const std::string& start) const {
    return std::any_of(display.drawn.begin(), display.drawn.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  }
  // A line of the recording from (x1, y1) to (x2, y2), one pixel wide.
  static std::string Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return "line " + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
           std::to_string(y2) + " w1";
  }
  // Where the object draws, which the native frame measures (in the
  // Windows build it may leave out the last column and row).
  static HuxRegionStruct DrawingRegion(HuxWindowObject& object) {
    const HuxRegionStruct drawing = object.BeginDraw();
    object.FinishDraw();
    return drawing;
  }
  // An object placed at (0, 0) to (right, bottom) in pixels.
  static void PlaceInPixels(HuxWindowObject& object, int32_t right, int32_t bottom) {
    object.SetCoordinateType(2);
    object.region = HuxPixelRegion(0, 0, right, bottom);
  }
  // The object redisplayed whole, the recording holding only that.
  void Redisplay(HuxWindowObject& object) {
    display.drawn.clear();
    HuxEventStruct redisplay(S_REDISPLAY, 0);
    object.Draw(redisplay, S_REDISPLAY);
  }
  void Draw(HuxTable& table, int32_t code, const HuxRegionStruct* area = nullptr) {
    display.drawn.clear();
    HuxEventStruct event = area != nullptr ? HuxEventStruct(code, 0u, 2, area->left, area->top, area->right,
                                                            area->bottom)
                                           : HuxEventStruct(code, 0);
    table.Draw(event, code);
  }

  objecttest::RecordingDisplay display;
  HuxDisplay* previous = nullptr;
};

// ---------------------------------------------------------------- grid

TEST_F(TableDraw, TheGridRunsAfterEveryColumnButTheLastAndInEveryGapBetweenRows) {
  DrawnTable table(100);
  table.Show();
  const HuxRegionStruct d = DrawingRegion(table);  // 0-99, 0-40 natively
  Draw(table, S_REDISPLAY);
  const std::string grid = Colour(HUX_SYSTEM_BUTTON_FACE);
  // Rows at 1-10, 12-21, 23-32: their gaps at 0, 11, 22 and 33.
  EXPECT_EQ(Lines(grid), (std::vector<std::string>{Line(30, 0, 30, d.bottom), Line(60, 0, 60, d.bottom),
                                                   Line(0, 0, d.right, 0), Line(0, 11, d.right, 11),
                                                   Line(0, 22, d.right, 22), Line(0, 33, d.right, 33)}))
      << testing::PrintToString(display.drawn);
  // Below the last record the table's own background.
  EXPECT_TRUE(Drew("rect 0,33," + std::to_string(d.right) + "," + std::to_string(d.bottom) + " w0 fill1 bg " +
                   Colour(kWindow)))
      << testing::PrintToString(display.drawn);
  table.Hide();
}

TEST_F(TableDraw, AnUpdateOfARegionDrawsOnlyTheRowGapsInsideIt) {
  DrawnTable table(100);
  table.Show();
  const int32_t right = DrawingRegion(table).right;
  const HuxRegionStruct area = HuxPixelRegion(0, 5, 99, 25);
  Draw(table, S_REDISPLAY_REGION, &area);
  std::vector<std::string> across;
  for (const std::string& line : Lines(Colour(HUX_SYSTEM_BUTTON_FACE)))
    if (line.rfind("line 0,", 0) == 0) across.push_back(line);
  EXPECT_EQ(across, (std::vector<std::string>{Line(0, 11, right, 11), Line(0, 22, right, 22)}));
  table.Hide();
}

struct GridCase {
  const char* what;
  uint8_t drawGrid;
  int32_t gridWidth;
  int32_t colour;  // -1: no lines at all
};

const GridCase kGridCases[] = {
    {"grid on: the dark edge's colour", 1, 1, HUX_SYSTEM_BUTTON_FACE},
    {"grid off with gaps: painted over in the window colour", 0, 1, kWindow},
    {"grid off without gaps: no lines", 0, 0, -1},
};

TEST_F(TableDraw, TheGridsPaletteFollowsTheGridSetting) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.what);
    DrawnTable table(100);
    table.SetDrawGrid(c.drawGrid);
    table.gridWidth = c.gridWidth;
    table.Show();
    Draw(table, S_REDISPLAY);
    const auto lines = std::count_if(display.drawn.begin(), display.drawn.end(),
                                     [](const std::string& l) { return l.rfind("line ", 0) == 0; });
    if (c.colour < 0)
      EXPECT_EQ(lines, 0) << testing::PrintToString(display.drawn);
    else
      EXPECT_EQ(static_cast<long>(Lines(Colour(c.colour)).size()), lines) << testing::PrintToString(display.drawn);
    table.Hide();
  }
}

// A template of no height with no gaps would step the row lines, and a row
// header's empty slots, by 0: the drawing would never end.
TEST_F(TableDraw, RowsOfNoHeightWithoutGapsDrawNoRowLinesAndNoSlots) {
  DrawnTable table(100);
  table.gridWidth = 0;
  table.Show();
  table.recordHeight = 0;
  Draw(table, S_REDISPLAY);
  // Only the two column lines.
  EXPECT_EQ(Lines(Colour(HUX_SYSTEM_BUTTON_FACE)).size(), 2u) << testing::PrintToString(display.drawn);
  table.Hide();

  HuxTable labelled(0, 0, 100, 5, 20, 0, 1);
  HuxTableHeader* rows = labelled.FindRowHeader();
  ASSERT_NE(rows, nullptr);
  PlaceInPixels(*rows, 19, 40);
  objecttest::FakeHandle handle(*rows);
  labelled.gridWidth = 0;
  labelled.recordHeight = 0;
  Redisplay(*rows);
  EXPECT_TRUE(display.drawn.empty()) << testing::PrintToString(display.drawn);
}

// ---------------------------------------------------------------- focus lines

struct FocusCase {
  const char* what;
  uint8_t drawGrid;
  int32_t code;
  std::vector<int32_t> passes;  // the colours of each pass over both lines
};

const FocusCase kFocusCases[] = {
    {"drawn over the grid: background, then the window text", 1, kFocusDraw, {kWindow, HUX_SYSTEM_WINDOW_TEXT}},
    {"erased with the grid: background, then the grid again", 1, kFocusErase, {kWindow, HUX_SYSTEM_BUTTON_FACE}},
    {"drawn without the grid: only the window text", 0, kFocusDraw, {HUX_SYSTEM_WINDOW_TEXT}},
    {"erased without the grid: only the background", 0, kFocusErase, {kWindow}},
};

TEST_F(TableDraw, TheFocusLinesLieInTheGapsAboveAndBelowTheRecord) {
  for (const FocusCase& c : kFocusCases) {
    SCOPED_TRACE(c.what);
    DrawnTable table(100);
    table.SetDrawGrid(c.drawGrid);
    table.Show();
    HuxRegionStruct second = table.RecordAt(1)->region;  // 12-21
    const int32_t right = DrawingRegion(table).right;
    display.drawn.clear();
    table.DrawFocus(second, c.code);
    std::vector<std::string> expected;
    for (int32_t colour : c.passes)
      for (int32_t y : {11, 22}) expected.push_back(Line(0, y, right, y) + " fg " + Colour(colour));
    EXPECT_EQ(display.drawn, expected);
    table.Hide();
  }
}

TEST_F(TableDraw, OnlyATableHoldingTheFocusDrawsItsCurrentRecordsFocusLines) {
  DrawnTable table(100);
  table.Show();
  table.current = table.RecordAt(0);
  const std::string text = Colour(HUX_SYSTEM_WINDOW_TEXT);
  Draw(table, S_REDISPLAY);
  EXPECT_TRUE(Lines(text).empty());
  table.focus = 1;
  Draw(table, S_REDISPLAY);
  const int32_t right = DrawingRegion(table).right;
  EXPECT_EQ(Lines(text), (std::vector<std::string>{Line(0, 0, right, 0), Line(0, 11, right, 11)}));
  table.focus = 0;
  table.Hide();
}

TEST_F(TableDraw, NoFocusLinesWhileDrawingIsOff) {
  DrawnTable table(100);
  table.Show();
  table.SetAutomaticUpdate(0);
  HuxRegionStruct first = table.RecordAt(0)->region;
  display.drawn.clear();
  table.DrawFocus(first, kFocusDraw);
  EXPECT_TRUE(display.drawn.empty());
  table.Hide();
}

// ---------------------------------------------------------------- records

// The record's own colour (index 4) shows where the record's palettes
// stand in; elsewhere the field's own (the system's window colour).
TEST_F(TableDraw, AFieldWhoseFocusDiffersFromItsRecordsSelectionDrawsWithTheRecordsPalettes) {
  struct Case {
    const char* what;
    uint8_t selected;
    std::vector<std::string> backgrounds;  // of the three fields; field 1 has the focus
  };
  const std::string own = Colour(kWindow);
  const Case cases[] = {
      {"unselected record: only the focused field", 0, {own, "4", own}},
      {"selected record: the fields without the focus", 1, {"4", own, "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawnTable table(100);
    table.Show();
    HuxTableRecord* record = table.RecordAt(0);
    record->SetBackgroundColor(4, 4);
    record->selected = c.selected;
    for (HuxElement* e = record->first; e != nullptr; e = e->next) static_cast<HuxWindowObject*>(e)->selected = 0;
    record->FieldAt(1)->focus = 1;
    Redisplay(*record);
    const int32_t lefts[] = {0, 30, 60};
    const int32_t rights[] = {29, 59, 99};
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(Drew("rect " + std::to_string(lefts[i]) + ",1," + std::to_string(rights[i]) + ",10 w0 fill1 bg " +
                       c.backgrounds[static_cast<size_t>(i)]))
          << "field " << i << testing::PrintToString(display.drawn);
    record->FieldAt(1)->focus = 0;
    table.Hide();
  }
}

TEST_F(TableDraw, ARecordTakesTheTablesColours) {
  DrawnTable table(100);
  HuxTableRecord* record = table.virtualRecord;
  HuxPaletteStruct fromRecord, fromTable;
  fromRecord.colorForeground = fromRecord.colorBackground = fromTable.colorForeground = fromTable.colorBackground = -3;
  // An outline with the focus: the window text, even over literal colours.
  fromRecord.rgbForeground = fromTable.rgbForeground = 1;
  record->MapSystemColors(fromRecord, 1, 2);
  table.MapSystemColors(fromTable, 1, 2);
  const int32_t recordColour = fromRecord.rgbForeground, tableColour = fromTable.rgbForeground;
  EXPECT_EQ(recordColour, tableColour);
  EXPECT_EQ(recordColour, static_cast<int32_t>(HuxGetSystemColor(HUX_SYSTEM_WINDOW_TEXT)));
}

// ---------------------------------------------------------------- headers

TEST_F(TableDraw, ARowHeaderDrawsARaisedSlotForEveryRecordStepBelowItsLabels) {
  HuxTable table(0, 0, 100, 5, 20, 0, 1);
  table.AddWithHeader(new HuxString(0, 0, 10, "a"), nullptr, nullptr);
  table.SetRecordHeight(10, 2);
  HuxTableHeader* rows = table.FindRowHeader();
  ASSERT_NE(rows, nullptr);
  PlaceInPixels(*rows, 19, 40);
  objecttest::FakeHandle handle(*rows);
  table.recordHeight = 10;
  const int32_t right = DrawingRegion(*rows).right;
  Redisplay(*rows);
  // No labels: slots from the top every 11 pixels, each filled inside a
  // ring of one pixel.
  for (int32_t top : {0, 11, 22, 33}) {
    const std::string slot = "rect 1," + std::to_string(top + 1) + "," + std::to_string(right - 1) + "," +
                             std::to_string(top + 9) + " w0 fill1";
    EXPECT_TRUE(Drew(slot)) << slot << testing::PrintToString(display.drawn);
  }
  EXPECT_FALSE(Drew("rect 1,45,")) << testing::PrintToString(display.drawn);
}

TEST_F(TableDraw, ACornerHeaderDrawsItsRaisedEdge) {
  HuxTable table(0, 0, 100, 5, 20, 12, 1);
  HuxTableHeader* corner = table.FindCornerHeader();
  ASSERT_NE(corner, nullptr);
  PlaceInPixels(*corner, 19, 11);
  objecttest::FakeHandle cornerHandle(*corner);
  const HuxRegionStruct d = DrawingRegion(*corner);
  Redisplay(*corner);
  // One ring: the dark bottom and right lines, then the light top and left.
  EXPECT_EQ(objecttest::WithoutColours(display.drawn),
            (std::vector<std::string>{Line(0, d.bottom, d.right, d.bottom), Line(d.right, 0, d.right, d.bottom - 1),
                                      Line(0, 0, d.right - 1, 0), Line(0, 1, 0, d.bottom - 1)}));
}

// ---------------------------------------------------------------- horizontal scrolling

class TableColumns : public TableDraw {
 protected:
  // The table shown and its columns scrolled by each of the steps.
  static void ShowScrolled(DrawnTable& table, const std::vector<int32_t>& scrolls) {
    table.Show();
    for (int32_t n : scrolls) ScrollColumns(table, n);
  }
  std::vector<int32_t> Lefts(HuxWindow& record) const {
    std::vector<int32_t> lefts;
    for (HuxElement* e = record.first; e != nullptr; e = e->next)
      lefts.push_back(static_cast<HuxWindowObject*>(e)->region.left);
    return lefts;
  }
  static void ScrollColumns(HuxTable& table, int32_t n) {
    HuxEventStruct scroll(-301, 0, 0, 0, 0, 0, n);
    table.HandleEvent(scroll);
  }
};

struct ColumnCase {
  const char* what;
  std::vector<int32_t> scrolls;
  std::vector<int32_t> lefts;
};

const ColumnCase kColumnCases[] = {
    {"one column on", {1}, {-30, 0, 30}},
    {"two columns on", {2}, {-60, -30, 0}},
    {"past the last column: it stops at the last", {5}, {-60, -30, 0}},
    {"on and back by one", {2, -1}, {-30, 0, 30}},
    {"back past the first: it stops at the first", {1, -4}, {0, 30, 60}},
    {"nought: nothing moves", {0}, {0, 30, 60}},
};

TEST_F(TableColumns, AScrollMovesEveryColumnSoThatTheChosenOneStartsTheView) {
  for (const ColumnCase& c : kColumnCases) {
    SCOPED_TRACE(c.what);
    DrawnTable table(100);
    ShowScrolled(table, c.scrolls);
    EXPECT_EQ(Lefts(*table.virtualRecord), c.lefts);
    // The records' fields follow the template.
    for (int i = 0; i < table.ShownCount(); ++i) EXPECT_EQ(Lefts(*table.RecordAt(i)), c.lefts) << "record " << i;
    table.Hide();
  }
}

TEST_F(TableColumns, ScrollingColumnsFillsNoRow) {
  DrawnTable table(100);
  table.Show();
  table.calls.clear();
  ScrollColumns(table, 1);
  EXPECT_TRUE(table.calls.empty()) << testing::PrintToString(table.calls);
  table.Hide();
}

TEST_F(TableColumns, TheColumnTitlesFollowTheColumns) {
  HuxTable table(0, 0, 100, 5, 0, 12, 1);
  int32_t left = 0;
  for (int32_t right : {29, 59, 99}) {
    auto* field = new HuxString(0, 0, 10, "x");
    table.AddWithHeader(field, "t", nullptr);
    field->SetCoordinateType(2);
    field->region = HuxPixelRegion(left, 0, right, 9);
    left = right + 1;
  }
  HuxTableHeader* titles = table.FindColumnHeader();
  ASSERT_NE(titles, nullptr);
  PlaceInPixels(*titles, 99, 11);
  objecttest::FakeHandle handle(table);
  table.clientRegion = HuxPixelRegion(0, 0, 99, 40);
  ScrollColumns(table, 1);
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (HuxElement* e = titles->first; e != nullptr; e = e->next)
    edges.emplace_back(static_cast<HuxWindowObject*>(e)->region.left, static_cast<HuxWindowObject*>(e)->region.right);
  // The first title starts at 0 whatever its field; the others at theirs.
  EXPECT_EQ(edges, (std::vector<std::pair<int32_t, int32_t>>{{0, -1}, {0, 29}, {30, 69}}));
}

struct CheckCase {
  const char* what;
  std::vector<int32_t> before;  // scrolls made first
  int32_t field;                // the current field
  std::vector<int32_t> lefts;
};

const CheckCase kCheckCases[] = {
    // Field 2 ends at 99 inside the 100-pixel view: nothing to do.
    {"a field inside the view", {}, 1, {0, 30, 60}},
    {"a field left of the view comes back", {2}, 0, {0, 30, 60}},
    {"a field one column left of the view", {2}, 1, {-30, 0, 30}},
};

TEST_F(TableColumns, TheCheckBringsTheCurrentFieldIntoView) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.what);
    DrawnTable table(100);
    ShowScrolled(table, c.before);
    HuxTableRecord* record = table.RecordAt(0);
    table.current = record;
    record->current = record->FieldAt(c.field);
    table.SendSelf(-305);
    EXPECT_EQ(Lefts(*table.virtualRecord), c.lefts);
    table.Hide();
  }
}

TEST_F(TableColumns, AFieldPastTheRightEdgeScrollsByTheColumnsThatCoverTheOverhang) {
  // A narrower view: 0-69. Field 2 (60-99) overhangs by 30; the first
  // column (30 wide, 31 with its line) covers it.
  DrawnTable table(100);
  table.Show();
  table.clientRegion = HuxPixelRegion(0, 0, 69, 40);
  HuxTableRecord* record = table.RecordAt(0);
  table.current = record;
  record->current = record->FieldAt(2);
  table.SendSelf(-305);
  EXPECT_EQ(table.virtualRecord->FieldAt(0)->region.left, -30);
  table.Hide();
}

TEST_F(TableColumns, TheHorizontalBarCountsTheColumnsLeftOfTheView) {
  DrawnTable table(100);
  auto* bar = new HuxScrollBar(HuxScrollBar::kHorizontal);
  table.Add(bar);
  ASSERT_EQ(table.FindHorizontalScrollBar(), bar);
  table.Show();
  ScrollColumns(table, 2);
  const HuxScrollStruct& values = bar->scrollData->scroll;
  EXPECT_EQ(values.current, 2);
  EXPECT_EQ(values.minimum, 0);
  EXPECT_EQ(values.maximum, 2);
  EXPECT_EQ(values.showing, 1);
  EXPECT_EQ(values.delta, 1);
  table.Hide();
}

}  // namespace
