// The steps the table benchmark times and what it counts, the same for the
// table without windows and for the one shown under Wine: scrolling by one row (down,
// then back up), by a page of the rows shown, and jumping to the last row
// and back to the first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "objects/HuxTable.hpp"
#include "objects/HuxTableRecord.hpp"

namespace tablebench {

constexpr int kShown = 20;

// What a table was asked for: rows filled, layouts (each ends with the
// vertical bar's update), redraw requests and draws.
struct Counts {
  long fills = 0;
  long layouts = 0;
  long redraws = 0;
  long draws = 0;
};

struct Step {
  const char* name;
  int stepsPerRun;
  std::function<void(HuxTable&, int)> step;  // step i of a run
};

// A table over numbered rows that counts what it is asked for.
class CountedTable : public HuxTable {
 public:
  CountedTable(int32_t width, int32_t height, int32_t rowHeaderWidth, int32_t columnHeaderHeight)
      : HuxTable(0, 0, width, height, rowHeaderWidth, columnHeaderHeight, 1) {
    fillFunction = static_cast<RowFunction>(&CountedTable::Fill);
  }

  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == -306) ++counts.layouts;
    if (event.type == -28 || event.type == S_REDISPLAY || event.type == S_REDISPLAY_DATA) ++counts.redraws;
    return HuxTable::HandleEvent(event);
  }
  int32_t Draw(HuxEventStruct& event, int32_t code) override {
    ++counts.draws;
    return HuxTable::Draw(event, code);
  }

  Counts counts;

 private:
  int32_t Fill(HuxTableRecord* record, HuxWindowObject*) {
    ++counts.fills;
    record->FieldAt(0)->SetText(std::to_string(recordOffset).c_str());
    return 0;
  }
};

inline void Scroll(HuxTable& table, int rows) {
  HuxEventStruct scroll(-300, 0, 0, 0, 0, 0, rows);
  table.HandleEvent(scroll);
}

// Scrolling by one takes the given number of steps, half down, half up.
inline std::vector<Step> Steps(int byOne) {
  return {
      {"scroll by one", byOne, [byOne](HuxTable& t, int i) { Scroll(t, i < byOne / 2 ? 1 : -1); }},
      {"scroll by a page", 40, [](HuxTable& t, int i) { Scroll(t, i < 20 ? kShown : -kShown); }},
      {"jump to the end and back", 40, [](HuxTable& t, int i) { t.SetTopRecord(i % 2 == 0 ? t.maxOffset : 0); }},
  };
}

}  // namespace tablebench
