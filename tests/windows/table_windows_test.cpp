// The table on a real native window with real input (xdotool on the X
// server for the editing, SendInput elsewhere): a click on a cell makes the
// field's edit control, typing goes into it, Down leaves the record and the
// store function sees the typed text at the record's row; typing on a
// current cell starts editing it; scrolling by Down and by the vertical
// bar fills only the rows that come into view, the horizontal bar moves
// the columns and fills nothing; the grid, a cell's text and a title's
// edge on the screen. The test pumps the messages itself, as the main
// loop's dispatch does.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindows.hpp"

using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using shownwindow::ClickFromAThread;
using shownwindow::Shot;
using shownwindow::Tap;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 100, kTop = 100, kWidth = 460, kHeight = 320;
constexpr int kRowHeader = 40, kColumnHeader = 20, kRecord = 20, kColumn = 100;
constexpr int32_t kRows = 100;

// A table over 100 rows whose cells read "r<row>c<column>"; it records
// every fill and store with the row the position stood on, a store with
// the first field's text.
class DataTable : public HuxTable {
 public:
  explicit DataTable(bool sideways = false) : HuxTable(0, 0, 1, 1, 1, 1, 1) {
    fillFunction = static_cast<RowFunction>(&DataTable::Fill);
    storeFunction = static_cast<RowFunction>(&DataTable::Store);
    SetCoordinateType(2);
    SetColumnHeaderHeight(kColumnHeader);
    SetRowHeaderWidth(kRowHeader);
    for (const char* title : {"First", "Second", "Third"}) {
      auto* field = new HuxString(0, 0, 1, "");
      AddWithHeader(field, title, nullptr);
      field->SetCoordinateType(2);
      const int32_t left = static_cast<int32_t>(virtualRecord->Count() - 1) * kColumn;
      field->SetRegion(HuxPixelRegion(left, 0, left + kColumn - 1, kRecord - 1));
    }
    SetRecordHeight(kRecord, 2);
    SetMaxRecords(kRows - 1);
    Add(new HuxScrollBar(HuxScrollBar::kVertical));
    if (sideways) Add(new HuxScrollBar(HuxScrollBar::kHorizontal));
  }

  std::vector<std::string> calls;
  int fills = 0;

 private:
  int32_t Fill(HuxTableRecord* record, HuxWindowObject*) {
    ++fills;
    calls.push_back("fill " + std::to_string(recordOffset));
    int32_t column = 0;
    for (HuxElement* e = record->first; e != nullptr; e = e->next, ++column) {
      const std::string text = "r" + std::to_string(recordOffset) + "c" + std::to_string(column);
      static_cast<HuxWindowObject*>(e)->SetText(text.c_str());
    }
    return 0;
  }
  int32_t Store(HuxTableRecord* record, HuxWindowObject*) {
    std::string texts;
    for (HuxElement* e = record->first; e != nullptr; e = e->next)
      texts += std::string(" ") + static_cast<HuxWindowObject*>(e)->GetText();
    calls.push_back("store " + std::to_string(recordOffset) + texts);
    return 0;
  }
};

std::vector<int32_t> ShownRows(const HuxTable& table) {
  std::vector<int32_t> rows;
  for (HuxElement* e = table.first; e != nullptr; e = e->next) rows.push_back(static_cast<HuxTableRecord*>(e)->rowIndex);
  return rows;
}

HuxTableRecord* RecordAt(const HuxTable& table, int position) {
  return static_cast<HuxTableRecord*>(table.GetAt(position));
}

using shownwindow::KeepScreenshot;

// The fills since the mark.
std::vector<std::string> FillsAfter(const DataTable& table, size_t mark) {
  std::vector<std::string> fills;
  for (size_t i = mark; i < table.calls.size(); ++i)
    if (table.calls[i].rfind("fill", 0) == 0) fills.push_back(table.calls[i]);
  return fills;
}

class TableWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void TearDown() override {
    shownwindow::LetGoOfThePointer();
    Pump(50);
    ShownWindowTest::TearDown();
  }

  DataTable* ShowTable(bool sideways = false) {
    auto* table = Placed(new DataTable(sideways), 10, 10, 10 + kRowHeader + 3 * kColumn + 40, 10 + kColumnHeader + 200);
    Add(table);
    Pump(100);
    return table;
  }

  // The screen point of a pixel of the table's client area.
  static POINT OnScreen(const HuxTable& table, int x, int y) {
    POINT at = {x, y};
    ClientToScreen(AsWindow(table.osHandle), &at);
    return at;
  }
  // The centre of a cell of the record at the position among the shown ones.
  static POINT CellCentre(const HuxTable& table, int record, int column) {
    const HuxRegionStruct place(static_cast<HuxWindowObject*>(table.GetAt(record))->region, 2);
    return OnScreen(table, column * kColumn + kColumn / 2, (place.top + place.bottom) / 2);
  }
};

TEST_F(TableWindows, TheCopiesThatFitAreMadeAndFilledOnce) {
  DataTable* table = ShowTable();
  ASSERT_NE(table->osHandle, nullptr);
  const int32_t shown = table->ShownCount();
  EXPECT_GT(shown, 3);
  EXPECT_LT(shown, 20);
  std::vector<int32_t> expected;
  for (int32_t row = 0; row < shown; ++row) expected.push_back(row);
  EXPECT_EQ(ShownRows(*table), expected);
  EXPECT_EQ(table->fills, shown) << testing::PrintToString(table->calls);
}

// ---------------------------------------------------------------- editing

TEST_F(TableWindows, AClickedCellTakesTheTypingAndDownStoresItAtItsRow) {
  DataTable* table = ShowTable();
  HuxTableRecord* second = RecordAt(*table, 1);
  HuxWindowObject* cell = second->FieldAt(1);
  // The click, the typing and Down come from xdotool on the X server, as a
  // person's would.
  const POINT at = CellCentre(*table, 1, 1);
  ASSERT_TRUE(realinput::StartOnXSide("xdotool mousemove --sync " + std::to_string(at.x) + " " +
                                      std::to_string(at.y) + " click 1"));
  ASSERT_TRUE(PumpUntil([&] { return cell->ownOSWindow && GetFocus() == AsWindow(cell->osHandle); }, 5000))
      << "own " << int(cell->ownOSWindow);
  EXPECT_EQ(HuxReadEditText(AsWindow(cell->osHandle)), "r1c1");
  // The field takes the focus with its whole text selected: the typing
  // replaces it.
  ASSERT_TRUE(realinput::StartOnXSide("xdotool type --delay 60 xy"));
  ASSERT_TRUE(PumpUntil([&] { return HuxReadEditText(AsWindow(cell->osHandle)) == "xy"; }, 5000))
      << HuxReadEditText(AsWindow(cell->osHandle));
  const size_t mark = table->calls.size();
  ASSERT_TRUE(realinput::StartOnXSide("xdotool key Down"));
  ASSERT_TRUE(PumpUntil([&] { return table->calls.size() > mark; }, 5000))
      << "current " << table->IndexOf(table->current) << " own " << int(cell->ownOSWindow) << " changed "
      << int(second->IsChanged()) << " text " << cell->GetText();
  Pump(100);
  // Stored at its own row with the typed text, and no row filled: the next
  // row was shown already.
  EXPECT_EQ(std::vector<std::string>(table->calls.begin() + static_cast<long>(mark), table->calls.end()),
            (std::vector<std::string>{"store 1 r1c0 xy r1c2"}));
  EXPECT_FALSE(cell->ownOSWindow);
  EXPECT_EQ(table->CurrentRecord(), RecordAt(*table, 2));
  EXPECT_EQ(table->currentRecordIndex, 2);
}

TEST_F(TableWindows, TypingOnTheCurrentCellStartsEditingIt) {
  DataTable* table = ShowTable();
  const POINT at = CellCentre(*table, 0, 2);
  shownwindow::ClickAt(at.x, at.y);
  Tap(VK_DOWN, 30, 100);
  HuxWindowObject* cell = RecordAt(*table, 1)->FieldAt(2);
  ASSERT_TRUE(PumpUntil([&] { return cell->focus != 0; }, 2000));
  ASSERT_FALSE(cell->ownOSWindow);
  Tap('Q', 30, 100);
  ASSERT_TRUE(PumpUntil([&] { return cell->ownOSWindow && cell->osHandle != nullptr; }, 2000));
  EXPECT_TRUE(PumpUntil([&] { return HuxReadEditText(AsWindow(cell->osHandle)).find('q') != std::string::npos; },
                        2000))
      << HuxReadEditText(AsWindow(cell->osHandle));
}

// ---------------------------------------------------------------- scrolling

TEST_F(TableWindows, DownOnTheLastShownRecordFillsOnlyTheRowThatComesIntoView) {
  DataTable* table = ShowTable();
  const int32_t shown = table->ShownCount();
  const POINT at = CellCentre(*table, shown - 1, 0);
  shownwindow::ClickAt(at.x, at.y);
  Tap(VK_ESCAPE, 30, 50);
  const size_t mark = table->calls.size();
  Tap(VK_DOWN, 30, 150);
  ASSERT_TRUE(PumpUntil([&] { return FillsAfter(*table, mark).size() >= 1; }, 2000));
  Pump(100);
  EXPECT_EQ(FillsAfter(*table, mark), (std::vector<std::string>{"fill " + std::to_string(shown)}));
  EXPECT_EQ(ShownRows(*table).front(), 1);
  EXPECT_EQ(table->currentRecordIndex, shown);
}

TEST_F(TableWindows, TheBarsArrowAndPageFillOnlyTheRowsThatComeIntoView) {
  DataTable* table = ShowTable();
  const int32_t shown = table->ShownCount();
  SCROLLBARINFO bar = {};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(AsWindow(table->osHandle), OBJID_VSCROLL, &bar));
  const int arrow = bar.dxyLineButton;
  const int middle = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  size_t mark = table->calls.size();
  ClickFromAThread({middle, bar.rcScrollBar.bottom - arrow / 2});
  EXPECT_EQ(FillsAfter(*table, mark), (std::vector<std::string>{"fill " + std::to_string(shown)}));
  EXPECT_EQ(ShownRows(*table).front(), 1);
  // Below the thumb: a page of the rows shown, each filled once.
  ASSERT_TRUE(GetScrollBarInfo(AsWindow(table->osHandle), OBJID_VSCROLL, &bar));
  mark = table->calls.size();
  ClickFromAThread({middle, bar.rcScrollBar.top + bar.xyThumbBottom + 4});
  const std::vector<std::string> page = FillsAfter(*table, mark);
  const int32_t first = ShownRows(*table).front();
  EXPECT_GT(first, 1);
  std::vector<std::string> expected;
  for (int32_t row = std::max(first, shown + 1); row < first + shown; ++row)
    expected.push_back("fill " + std::to_string(row));
  EXPECT_EQ(page, expected);
}

// The dark pixels of a record's row between two x of the client area.
int DarkPixels(const HuxTable& table, int record, int fromX, int toX) {
  HWND own = AsWindow(table.osHandle);
  Shot shot(own);
  POINT origin = {0, 0};
  ClientToScreen(own, &origin);
  const HuxRegionStruct place(RecordAt(table, record)->region, 2);
  int dark = 0;
  for (int y = place.top; y <= place.bottom; ++y)
    for (int x = fromX; x <= toX; ++x)
      dark += GetRValue(shot.At(origin.x - shot.place.left + x, origin.y - shot.place.top + y)) < 90 ? 1 : 0;
  return dark;
}

std::vector<int32_t> Lefts(const HuxWindow& record) {
  std::vector<int32_t> lefts;
  for (HuxElement* e = record.first; e != nullptr; e = e->next)
    lefts.push_back(HuxRegionStruct(static_cast<HuxWindowObject*>(e)->region, 2).left);
  return lefts;
}

TEST_F(TableWindows, TheHorizontalBarsArrowMovesTheColumnsByOneAndFillsNothing) {
  DataTable* table = ShowTable(true);
  Pump(100);
  // The third column's text stands at 200-299 before the scroll.
  EXPECT_GT(DarkPixels(*table, 0, 2 * kColumn + 2, 3 * kColumn - 2), 5);
  SCROLLBARINFO bar = {};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(AsWindow(table->osHandle), OBJID_HSCROLL, &bar));
  const size_t mark = table->calls.size();
  ClickFromAThread({bar.rcScrollBar.right - bar.dxyLineButton / 2, (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2});
  const std::vector<int32_t> moved = {-kColumn, 0, kColumn};
  EXPECT_EQ(Lefts(*table->virtualRecord), moved);
  for (int i = 0; i < table->ShownCount(); ++i) EXPECT_EQ(Lefts(*RecordAt(*table, i)), moved) << "record " << i;
  // The titles follow (the first one keeps its left edge at 0).
  HuxTableHeader* titles = table->FindColumnHeader();
  ASSERT_NE(titles, nullptr);
  EXPECT_EQ(Lefts(*titles), (std::vector<int32_t>{0, 0, kColumn}));
  EXPECT_TRUE(FillsAfter(*table, mark).empty()) << testing::PrintToString(table->calls);
  // On the screen the third column now stands at 100-199 and nothing right of it.
  Pump(150);
  EXPECT_EQ(DarkPixels(*table, 0, 2 * kColumn + 2, 3 * kColumn - 2), 0);
  EXPECT_GT(DarkPixels(*table, 0, kColumn + 2, 2 * kColumn - 2), 5);
}

// ---------------------------------------------------------------- on the screen

TEST_F(TableWindows, TheGridAndTheColumnTitlesAreOnTheScreen) {
  DataTable* table = ShowTable();
  Pump(200);
  HWND own = AsWindow(table->osHandle);
  RedrawWindow(own, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(100);
  Shot shot(own);
  POINT origin = {0, 0};
  ClientToScreen(own, &origin);
  const int dx = origin.x - shot.place.left, dy = origin.y - shot.place.top;
  const COLORREF grid = GetSysColor(COLOR_BTNFACE), paper = GetSysColor(COLOR_WINDOW);
  const HuxRegionStruct first(RecordAt(*table, 0)->region, 2);
  const HuxRegionStruct second(RecordAt(*table, 1)->region, 2);
  // The gap between the first two records is a grid line across the
  // columns; the column line after the first column runs down the records.
  EXPECT_EQ(shot.At(dx + 50, dy + first.bottom + 1), grid);
  EXPECT_EQ(shot.At(dx + kColumn, dy + second.top + 5), grid);
  // Inside a cell away from its text, the window colour.
  EXPECT_EQ(shot.At(dx + kColumn - 4, dy + second.top + 3), paper);
  // Some of the cell's text is drawn dark.
  int dark = 0;
  for (int y = second.top; y <= second.bottom; ++y)
    for (int x = 2; x < 40; ++x) dark += GetRValue(shot.At(dx + x, dy + y)) < 90 ? 1 : 0;
  EXPECT_GT(dark, 5);
  // The first column's title: a raised edge (light above, dark below) round
  // its dark text.
  HuxTableHeader* titles = table->FindColumnHeader();
  ASSERT_NE(titles, nullptr);
  ASSERT_NE(titles->osHandle, nullptr);
  Shot header(AsWindow(titles->osHandle));
  ASSERT_GT(header.height, 4);
  EXPECT_GT(GetRValue(header.At(kColumn / 2, 0)), 200);
  EXPECT_LT(GetRValue(header.At(kColumn / 2, header.height - 1)), GetRValue(GetSysColor(COLOR_BTNFACE)) - 40);
  int titleText = 0;
  for (int y = 2; y < header.height - 2; ++y)
    for (int x = 2; x < kColumn - 2; ++x) titleText += GetRValue(header.At(x, y)) < 90 ? 1 : 0;
  EXPECT_GT(titleText, 5);
  EXPECT_TRUE(KeepScreenshot("table"));
}

}  // namespace
