// One page of the property sheet: a table whose rows are the page's
// property descriptors and whose visible records (HuxPropertyRecord) show a
// label and a value with the row's editor. The page keeps one value slot
// per row; the edited object fills the slots (P_GET) and takes them on
// apply (P_SET), always through the sheet (the page's root window).
// A disabled page shows every value embossed, gives no editors and applies
// nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/PropertyTypes.hpp"
#include "objects/HuxTable.hpp"

class HuxPropertyElement;
class HuxPropertyRecord;
class HuxPropertySheet;

class HuxPropertyTable : public HuxTable {
 public:
  HuxPropertyList rows;                // the page's rows in display order
  std::vector<PropertyValue> values;   // one per row once prepared; empty before
  uint8_t enabled = 1;

  // No grid and no gap between the records (HuxPropertyRecord), region
  // type 2, a vertical scroll bar.
  HuxPropertyTable();
  HuxPropertyTable(const HuxPropertyTable&) = delete;
  HuxPropertyTable& operator=(const HuxPropertyTable&) = delete;
  // The values' texts, then the rows, then the table.
  ~HuxPropertyTable() override;

  // Appends a row; the table owns it.
  void AddRow(HuxPropertyElement* element);
  int32_t RowCount() const { return static_cast<int32_t>(rows.Count()); }
  // The descriptor of row i; null outside the rows.
  const PropertyDescriptor* RowAt(int32_t index) const;
  // The index of the first row of that property ID; -1 for none.
  int32_t IndexOf(int16_t propertyID) const;

  // The value slot of the first row of that ID; null for none.
  PropertyValue* FindValue(int16_t propertyID);
  // P_GET for the row (index -1: the first row of that ID) to the edited
  // object, then the records showing it redrawn; the row's value, or null
  // for no such row.
  PropertyValue* FetchValue(int16_t propertyID, int32_t index);
  void FetchAll();
  // P_SET for every row but the read-only ones, in order; nothing on a
  // disabled page.
  virtual void ApplyRows();
  // The first row of the request's ID takes its number and a copy of its
  // text; the record showing it follows.
  void SetValue(const PropertyRequest& request);
  // The row's editor becomes one of that type, made anew and redrawn;
  // answers the redraw's answer, or null when no record shows the row.
  HuxWindowObject* SetEditorType(int16_t propertyID, int16_t editorType);
  // Answers the flag; a change redraws a shown page.
  uint8_t SetEnabled(uint8_t flag);

  // The sheet this page lies in; null outside one.
  HuxPropertySheet* Sheet();
  // The property event for row i to the edited object through the sheet;
  // -1 when there is nobody to ask.
  int32_t SendRowEvent(int32_t code, int32_t index, PropertyValue* value, HuxWindowObject* editor = nullptr);

  // The table's callbacks: a record given a row takes its label and value
  // and makes its editor; storing does nothing (values reach the object on
  // leaving a row and on apply).
  int32_t FillRecord(HuxTableRecord* record, HuxWindowObject* label);
  int32_t StoreRecord(HuxTableRecord* record, HuxWindowObject* label);
  using HuxTable::FillRecord;
  using HuxTable::StoreRecord;

  // Preparing makes the value slots and the rows; sizing repaints the
  // column at the old right edge; scrolling keeps an edited editor on its
  // row; every layout writes the shown rows to the test log.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // A one-pixel frame: sunken for the focus, raised to take it away.
  int32_t DrawFocus(HuxRegionStruct& region, int32_t code) override;
  // The window's colours, not the framework table's.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;

 protected:
  friend class HuxPropertyRecord;
  // The slots exist once the table is prepared, one per row.
  void EnsureValues();
  // The records that show the row take its value again and redraw.
  virtual void ShowRow(int32_t index);

 private:
  HuxPropertyRecord* RecordOf(int32_t index) const;
  // The region the table had when last sized, in pixels; unset before.
  HuxRegionStruct sizedRegion;
  bool sized = false;
  int32_t Sized(HuxEventStruct& event);
};
