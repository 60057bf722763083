// A table: the rows of a data source shown as records of fields in a grid,
// with optional column titles, row labels and a corner piece (the three
// HuxTableHeader support objects).
//
// The table is virtual: the data source may hold far more rows than fit.
// It keeps one template record, virtualRecord, whose fields are the
// columns, and only as many copies of it as fit in its client area (its
// children, in display order; the row header's children are their labels
// in the same order). Each copy carries the row it shows. Whenever a copy
// is given a row, the table brings its record position (recordOffset) to
// that row and calls fillFunction with the copy and its label; a changed
// copy that stops being current, the native window going and StoreRecords
// call storeFunction the same way. When the position cannot be brought to
// the row (MoveToRecord answers non-zero) neither function is called, so no
// data lands on another row. A derived class supplies the two functions
// and may replace NextRecord, PreviousRecord and SeekRecord to move a
// cursor of its own. Scrolling rotates the copies and fills only those that
// show new rows.
//
// Files: HuxTable.cpp (construction, settings, finds, adding, record),
// HuxTableDraw.cpp (the table's, its records' and headers' drawing),
// HuxTableRows.cpp (record position, filling and storing, inserting and
// deleting rows), HuxTableLayout.cpp (placing and laying out the copies,
// scrolling, scroll-bar data), HuxTableInput.cpp (events, navigation,
// focus). The native half is the plain window's.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxTableHeader;
class HuxTableRecord;

class HuxTable : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxTable);

 public:
  // Copies the row at recordOffset into the record's fields (fill) or the
  // fields back into the row (store); 0 for success.
  using RowFunction = int32_t (HuxTable::*)(HuxTableRecord* record, HuxWindowObject* label);

  HuxTableRecord* virtualRecord = nullptr;  // owned; in neither list
  int32_t recordOffset = -1;
  int32_t maxOffset = -1;  // the last row; -1 without rows
  int32_t gridWidth = 1;
  RowFunction fillFunction = &HuxTable::DefaultRowFunction;
  RowFunction storeFunction = &HuxTable::DefaultRowFunction;
  uint8_t drawGrid = 1;
  int32_t recordHeight = 0;
  int32_t currentRecordIndex = -1;
  int32_t currentFieldIndex = -1;

  static const HuxEventMapStruct eventMap[];
  static const HuxPaletteMapStruct paletteMap[];
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);

  // Headers are made for the sizes that are not 0.
  HuxTable(int32_t left, int32_t top, int32_t width, int32_t height, int32_t rowHeaderWidth,
           int32_t columnHeaderHeight, int32_t recordHeight);
  // The window's copy with the headers; no record copies; the template
  // duplicated.
  HuxTable(const HuxTable& source);
  HuxTable& operator=(const HuxTable&) = delete;
  ~HuxTable() override;

  // Answers 1 and does nothing: a table without a data source.
  int32_t DefaultRowFunction(HuxTableRecord* record, HuxWindowObject* label);

  // ---- record position
  virtual int32_t NextRecord();
  virtual int32_t PreviousRecord();
  // Origin 0 absolute, 1 from recordOffset, 2 from maxOffset; outside the
  // rows answers 1 and changes nothing.
  virtual int32_t SeekRecord(int32_t offset, int32_t origin);
  virtual int32_t GetRecordOffset();
  int32_t MoveToRecord(int32_t row);
  // The position brought to the row, then the function; the function is
  // not called when the position cannot be brought there.
  int32_t FillRecord(HuxTableRecord* record, int32_t row);
  int32_t StoreRecord(HuxTableRecord* record);

  // ---- the copies
  HuxTableRecord* FirstRecord() const;
  HuxTableRecord* LastRecord() const;
  HuxTableRecord* CurrentRecord() const;
  int32_t ShownCount() const { return Count(); }
  // The visible record of the row; null when the row is not shown.
  HuxTableRecord* FindRecord(int32_t row) const;
  // The pointer position a press carries, in pixels of the table.
  static HuxPositionStruct PressPosition(const HuxEventStruct& event);
  // The record's label: the row header's child at the record's position.
  HuxWindowObject* LabelOf(const HuxTableRecord* record);
  HuxTableHeader* FindColumnHeader();
  HuxTableHeader* FindRowHeader();
  HuxTableHeader* FindCornerHeader();
  int32_t GetColumnHeaderHeight();
  int32_t GetRowHeaderWidth();
  int32_t GetRecordHeight() const;

  // ---- settings (those shaping the native window only without one)
  virtual int32_t SetColumnHeaderHeight(int32_t height);
  virtual int32_t SetRowHeaderWidth(int32_t width);
  virtual int32_t SetRecordHeight(int32_t height, int32_t type);
  virtual uint8_t SetDrawGrid(uint8_t flag);
  virtual int32_t SetMaxRecords(int32_t offset);
  virtual int8_t SetHeaderBackgroundColor(int8_t color, int8_t monochrome);
  virtual int8_t SetHeaderTextColor(int8_t color, int8_t monochrome);
  int8_t GetHeaderBackgroundColor(int8_t* color, int8_t* monochrome);
  int8_t GetHeaderTextColor(int8_t* color, int8_t* monochrome);
  int32_t SetColumnText(int32_t column, const char* text);
  virtual HuxTableRecord* SetVirtualRecord(HuxTableRecord* record);
  // A field becomes a column of the template (with a title when there is a
  // column header), a record a visible copy, a support object a support
  // object.
  virtual HuxWindowObject* AddWithHeader(HuxWindowObject* object, const char* title, HuxWindowObject* before);
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;

  // ---- rows
  virtual int32_t SetTopRecord(int32_t row);
  virtual int32_t SetBottomRecord(int32_t row);
  virtual int32_t SetCurrentRecord(int32_t row);
  virtual int32_t ShowRecord(int32_t row);
  virtual int32_t InsertRecord(int32_t row);
  virtual int32_t DeleteRecord(int32_t row);
  int32_t RefreshRecords(int32_t row);
  int32_t StoreRecords(int32_t row);

  // ---- layout
  void PlaceRecord(HuxTableRecord* record, HuxWindowObject* label, int32_t& top);
  void PlaceRecordAbove(HuxTableRecord* record, HuxWindowObject* label, int32_t& bottom);
  // As many copies as fit, from the row on; only copies whose row changed
  // are filled.
  void LayOutRecords(int32_t row);
  // Scrolls vertically by n rows (event -300).
  int32_t ScrollRows(int32_t rows);

  int32_t HandleEvent(HuxEventStruct& event) override;
  int32_t Navigate(HuxEventStruct& event) override;
  int32_t Scroll(HuxEventStruct& event) override;
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag) override;
  int32_t SetCoordinateType(int32_t type) override;
  // The records, the background around them, the grid and, with the focus,
  // the current record's focus lines.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The lines in the grid gaps above and below the record's region: drawn
  // for -204, erased (the grid put back) for any other code.
  int32_t DrawFocus(HuxRegionStruct& region, int32_t code) override;
  // A line after every column but the last, and one in every gap between
  // rows that meets the area to update.
  void DrawGrid(const HuxRegionStruct& drawing, const HuxRegionStruct& update);
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // The table's colours (HuxTableColors.hpp), else the window's.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  HuxWindowObject* Duplicate() const override;
  void DeleteAll() override;
  int32_t WriteChildren(HuxObjectPersistence* persistence) override;

  // A table takes no drop and is a fixed part of its window.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0},
                   {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0}, {HuxSetting::modal, 0},
                   {HuxSetting::moveable, 0}, {HuxSetting::plainHotKeys, 0}, {HuxSetting::sizeable, 0},
                   {HuxSetting::temporary, 0})

 protected:
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  void PinTable();
  void PlaceBetween(HuxTableRecord* record, HuxWindowObject* label, int32_t top, int32_t bottom);
  // The records from this one to the last placed one after the other and
  // filled where their row changed (a record added with a native window).
  void SettleRecordsFrom(HuxTableRecord* record);
  // A copy leaves with its label (the one at the same position).
  void RemoveRecord(HuxTableRecord* record, HuxElement* label);
  // The scroll data of the vertical and horizontal bars.
  int32_t ComputeVerticalScroll();
  int32_t ComputeHorizontalScroll();
  int32_t CheckHorizontalScroll();
  int32_t ScrollColumns(int32_t fields);
  int32_t Sized();
  int32_t NativeWindowGone(HuxEventStruct& event);
  int32_t Pressed(HuxEventStruct& event);
  // Ctrl+Tab: the focus goes to the next sibling that can take it.
  int32_t LeaveTable();
  // The focus to the target record's field at the position (the record
  // itself for -1 or a missing field), then the horizontal check.
  void FocusTarget(HuxTableRecord* target, int32_t fieldPosition);
  // Scrolls so that the row is the first (last) shown one.
  void ScrollToFirst(int32_t row);
  void ScrollToLast(int32_t row);
  void DrawRecordFocus(HuxTableRecord* record, int32_t code);
  // The record showing the row gives up its field being edited.
  void DeactivateRow(int32_t row);
};
