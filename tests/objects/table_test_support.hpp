// A table over a data source of its own for the table tests: it records
// every fill and store with the row the position stood on, can be told to
// fail moving its position, and lays out three copies of ten pixels over a
// client area 41 pixels high.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/HuxString.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableRecord.hpp"
#include "objects_test_support.hpp"

namespace tabletest {

class DataTable : public HuxTable {
 public:
  explicit DataTable(int32_t rows, int32_t rowHeaderWidth = 0) : HuxTable(0, 0, 100, 5, rowHeaderWidth, 0, 1) {
    fillFunction = static_cast<RowFunction>(&DataTable::Fill);
    storeFunction = static_cast<RowFunction>(&DataTable::Store);
    for (const char* name : {"a", "b", "c"}) AddWithHeader(new HuxString(0, 0, 10, name), nullptr, nullptr);
    SetRecordHeight(10, 2);
    SetMaxRecords(rows - 1);
    clientRegion = HuxPixelRegion(0, 0, 99, 40);
  }

  // Sized with a native window: the copies that fit are made and filled.
  void Show() {
    handle = std::make_unique<objecttest::FakeHandle>(*this);
    SendSelf(S_SIZED);
  }
  // Taken away before the table goes.
  void Hide() { handle.reset(); }

  int32_t SeekRecord(int32_t offset, int32_t origin) override {
    if (failMoves) return 1;
    return HuxTable::SeekRecord(offset, origin);
  }
  int32_t NextRecord() override { return failMoves ? 1 : HuxTable::NextRecord(); }
  int32_t PreviousRecord() override { return failMoves ? 1 : HuxTable::PreviousRecord(); }

  std::vector<int32_t> ShownRows() const {
    std::vector<int32_t> rows;
    for (HuxElement* e = first; e != nullptr; e = e->next) rows.push_back(static_cast<HuxTableRecord*>(e)->rowIndex);
    return rows;
  }
  HuxTableRecord* RecordAt(int index) const { return static_cast<HuxTableRecord*>(GetAt(index)); }

  std::vector<std::string> calls;
  bool failMoves = false;

 private:
  int32_t Fill(HuxTableRecord* record, HuxWindowObject*) {
    calls.push_back("fill " + std::to_string(recordOffset));
    record->FieldAt(0)->SetText(std::to_string(recordOffset).c_str());
    return 0;
  }
  int32_t Store(HuxTableRecord*, HuxWindowObject*) {
    calls.push_back("store " + std::to_string(recordOffset));
    return 0;
  }

  std::unique_ptr<objecttest::FakeHandle> handle;
};

// Scrolls the table by the rows, as its vertical bar asks.
inline void ScrollBy(HuxTable& table, int32_t rows) {
  HuxEventStruct scroll(-300, 0, 0, 0, 0, 0, rows);
  table.HandleEvent(scroll);
}

inline void Press(HuxWindowObject& object, int32_t logical) {
  HuxEventStruct event(logical, 0);
  object.HandleEvent(event);
}

}  // namespace tabletest
