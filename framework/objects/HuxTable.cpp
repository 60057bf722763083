// The table: construction, its settings, the header finds, adding columns,
// copies and support objects, and its stored record.
#include "objects/HuxTable.hpp"

#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxTableColors.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxTable, HuxWindow, 1013, "HuxTable", 2)

namespace {
// Part of the stored record: WriteRecord puts this bit in a 16-bit flags word and ReadRecord tests
// the same one, so changing it would misread tables already stored.
constexpr uint16_t kDrawGridBit = 0x1;

// A new empty column title.
HuxString* NewTitle(const char* text) { return new HuxString(0, 0, 1, text != nullptr ? text : ""); }
}  // namespace

// The system values for every type and state, so the platform's table
// colours apply.
const HuxPaletteMapStruct HuxTable::paletteMap[] = {
    {static_cast<int16_t>(0xFFFF), 0, HuxPaletteRow(-2, -2, -3, -3, -3, -3, -2)},
    {static_cast<int16_t>(0xFFFF), 0, HuxPaletteRow(-2, -2, -3, -3, -3, -3, -2)},
    {0, 0, HuxPaletteStruct()},
};

// The height given goes to the template record only; the recordHeight member keeps its default of
// 0 here. The corner needs both header sizes, while the column and row headers each need just
// their own.
HuxTable::HuxTable(int32_t left, int32_t top, int32_t width, int32_t height, int32_t rowHeaderWidth,
                   int32_t columnHeaderHeight, int32_t recordHeightGiven)
    : HuxWindow(left, top, width, height) {
  PinTable();
  bordered = 1;
  osDraw = 0;
  HuxWindow::SetSelectionType(1);
  virtualRecord = new HuxTableRecord(width, recordHeightGiven);
  virtualRecord->parent = this;
  if (rowHeaderWidth != 0 && columnHeaderHeight != 0)
    Add(new HuxTableHeader(rowHeaderWidth, columnHeaderHeight, HuxTableHeader::kCorner));
  if (columnHeaderHeight != 0) Add(new HuxTableHeader(0, columnHeaderHeight, HuxTableHeader::kColumn));
  if (rowHeaderWidth != 0) {
    auto* rows = new HuxTableHeader(rowHeaderWidth, 0, HuxTableHeader::kRow);
    // This string is the pattern for the row labels: AddWithHeader duplicates it for each record
    // added, so it must be the header's virtualField before records arrive.
    auto* label = new HuxString(0, 0, rowHeaderWidth, "");
    label->SetHzJustify(1);
    rows->SetVirtualField(label);
    Add(rows);
  }
}

// The recordOffset is not copied and starts at -1, so the copy has its own position in the data
// source although it shares the functions and maxOffset. A source without a template gives a copy
// without one.
HuxTable::HuxTable(const HuxTable& source)
    : HuxWindow(source),
      gridWidth(source.gridWidth),
      fillFunction(source.fillFunction),
      storeFunction(source.storeFunction),
      drawGrid(source.drawGrid),
      recordHeight(source.recordHeight),
      currentRecordIndex(source.currentRecordIndex),
      currentFieldIndex(source.currentFieldIndex) {
  maxOffset = source.maxOffset;
  PinTable();
  // The copies belong to the source's view: the copy makes its own.
  while (first != nullptr) delete Subtract(AsObject(first));
  // Labels match records by position, so the copied labels must go with the copied records. The
  // qualified call runs the plain window's DeleteAll, whatever the header's own class does.
  if (HuxTableHeader* rows = FindRowHeader()) rows->HuxWindow::DeleteAll();
  if (source.virtualRecord != nullptr) {
    virtualRecord = static_cast<HuxTableRecord*>(source.virtualRecord->Duplicate());
    virtualRecord->parent = this;
  }
}

HuxTable::~HuxTable() {
  // The template is in neither the child list nor the support list, so it has to be deleted
  // separately.
  delete virtualRecord;
  virtualRecord = nullptr;
}

// Clears the flags a table must not have. It runs after construction, after copying and again in
// FinishReading, because the base class or a stored record may have set them.
void HuxTable::PinTable() {
  destroyable = moveable = sizeable = locked = maximized = minimized = modal = plainHotKeys = temporary = 0;
  acceptDrop = 0;
}

HuxWindowObject* HuxTable::Duplicate() const { return new HuxTable(*this); }

// Removes the visible records together with their labels, so the two lists stay in step. The
// template and the column titles remain, and with them the table's columns.
void HuxTable::DeleteAll() {
  HuxWindow::DeleteAll();
  if (HuxTableHeader* rows = FindRowHeader()) rows->HuxWindow::DeleteAll();
}

// ---------------------------------------------------------------- finds

// The first support object of the number, when it is a header.
static HuxTableHeader* FindHeader(const HuxList& supports, int16_t id) {
  // The first object with the number decides: if it is not a header the answer is null, even when
  // a later one would match. Nothing is cached, so the finds follow changes to the support list.
  for (HuxWindowObject* support : HuxObjectRange<>(supports))
    if (support->numberID == id)
      return support->IsA(HuxTableHeader::classID) ? static_cast<HuxTableHeader*>(support) : nullptr;
  return nullptr;
}

HuxTableHeader* HuxTable::FindColumnHeader() { return FindHeader(supportObjects, HUX_COLUMN_HEADER); }
HuxTableHeader* HuxTable::FindRowHeader() { return FindHeader(supportObjects, HUX_ROW_HEADER); }
HuxTableHeader* HuxTable::FindCornerHeader() { return FindHeader(supportObjects, HUX_CORNER_HEADER); }

int32_t HuxTable::GetColumnHeaderHeight() {
  HuxTableHeader* header = FindColumnHeader();
  // Regions include both edges, hence the 1: top 0 and bottom 19 are a height of 20.
  return header != nullptr ? header->region.bottom - header->region.top + 1 : 0;
}

int32_t HuxTable::GetRowHeaderWidth() {
  HuxTableHeader* header = FindRowHeader();
  return header != nullptr ? header->region.right - header->region.left + 1 : 0;
}

int32_t HuxTable::GetRecordHeight() const {
  return virtualRecord != nullptr ? virtualRecord->region.bottom - virtualRecord->region.top + 1 : 0;
}

HuxTableRecord* HuxTable::FirstRecord() const { return static_cast<HuxTableRecord*>(first); }
HuxTableRecord* HuxTable::LastRecord() const { return static_cast<HuxTableRecord*>(last); }
HuxTableRecord* HuxTable::CurrentRecord() const { return static_cast<HuxTableRecord*>(current); }

// Relies on the copies standing in ascending row order. With rows 10 to 14 shown, row 15 is
// refused by the comparison with the last record, without walking the list.
HuxTableRecord* HuxTable::FindRecord(int32_t row) const {
  if (maxOffset < 0 || first == nullptr) return nullptr;
  if (row < FirstRecord()->rowIndex || row > LastRecord()->rowIndex) return nullptr;
  for (HuxTableRecord* record : Children<HuxTableRecord>())
    if (record->rowIndex == row) return record;
  return nullptr;
}

// The third record, at index 2, takes the third label. Adding or removing a record without its
// label would therefore shift the labels of the records after it.
HuxWindowObject* HuxTable::LabelOf(const HuxTableRecord* record) {
  HuxTableHeader* rows = FindRowHeader();
  if (rows == nullptr || record == nullptr) return nullptr;
  return AsObject(rows->GetAt(IndexOf(record)));
}

// ---------------------------------------------------------------- settings

int32_t HuxTable::SetColumnHeaderHeight(int32_t height) {
  if (osHandle == nullptr)
    for (HuxTableHeader* header : {FindColumnHeader(), FindCornerHeader()})
      if (header != nullptr) header->region.bottom = header->region.top + height - 1;
  return height;
}

int32_t HuxTable::SetRowHeaderWidth(int32_t width) {
  if (osHandle == nullptr)
    for (HuxTableHeader* header : {FindRowHeader(), FindCornerHeader()})
      if (header != nullptr) header->region.right = header->region.left + width - 1;
  return width;
}

int32_t HuxTable::SetRecordHeight(int32_t height, int32_t type) {
  if (osHandle == nullptr && virtualRecord != nullptr) {
    virtualRecord->coordinateType = type;
    // The region is converted before the bottom is set, so the height counts in the units of the
    // given type. In the other order the new height would itself be converted.
    virtualRecord->region.ConvertCoordinates(type);
    virtualRecord->region.bottom = virtualRecord->region.top + height - 1;
  }
  return height;
}

uint8_t HuxTable::SetDrawGrid(uint8_t flag) { return SetNativeSetting(drawGrid, flag); }

// Takes the offset of the last row, not a count: 100 rows are 99, and -1 means no rows. The copies
// already shown are not laid out again here.
int32_t HuxTable::SetMaxRecords(int32_t offset) { return maxOffset = offset; }

int8_t HuxTable::SetHeaderBackgroundColor(int8_t color, int8_t monochrome) {
  for (HuxWindowObject* header : SupportObjects()) header->SetBackgroundColor(color, monochrome);
  return color;
}

int8_t HuxTable::SetHeaderTextColor(int8_t color, int8_t monochrome) {
  for (HuxWindowObject* header : SupportObjects()) header->SetTextColor(color, monochrome);
  return color;
}

int8_t HuxTable::GetHeaderBackgroundColor(int8_t* color, int8_t* monochrome) {
  // Without support objects the answer is -2 and the two outputs are left untouched. Otherwise the
  // first support object speaks for them all, which fits the setters giving them the same colour.
  if (supportObjects.first == nullptr) return -2;
  return HuxWindowObject::GetBackgroundColor(AsObject(supportObjects.first), color, monochrome);
}

int8_t HuxTable::GetHeaderTextColor(int8_t* color, int8_t* monochrome) {
  if (supportObjects.first == nullptr) return -2;
  return HuxWindowObject::GetTextColor(AsObject(supportObjects.first), color, monochrome);
}

// Answers 1 when there is no column header, the column is negative or it has no title; otherwise
// the answer is that of the title's SetText.
int32_t HuxTable::SetColumnText(int32_t column, const char* text) {
  HuxTableHeader* header = FindColumnHeader();
  HuxElement* title = header != nullptr && column >= 0 ? header->GetAt(column) : nullptr;
  return title != nullptr ? AsObject(title)->SetText(text) : 1;
}

// The table takes ownership of the record and deletes the old template. With a native window the
// record is not taken: the old template is answered and the caller still holds its own.
HuxTableRecord* HuxTable::SetVirtualRecord(HuxTableRecord* record) {
  // Passing the current template again must skip this block, which would otherwise delete the very
  // record it is about to keep.
  if (osHandle == nullptr && record != nullptr && record != virtualRecord) {
    delete virtualRecord;
    virtualRecord = record;
    HuxTableHeader* titles = FindColumnHeader();
    // The old titles belong to the old fields. One empty title is added per new field, so title
    // and field share an index; SetColumnText can supply the texts afterwards.
    if (titles != nullptr) titles->DeleteAll();
    for (HuxWindowObject* field : record->Children()) {
      if (drawGrid) field->SetBordered(0);
      if (titles != nullptr) titles->Add(NewTitle(nullptr));
    }
  }
  if (virtualRecord != nullptr) virtualRecord->parent = this;
  return virtualRecord;
}

int32_t HuxTable::SetCoordinateType(int32_t type) {
  if (osHandle != nullptr || type == coordinateType) return coordinateType;
  HuxWindowObject::SetCoordinateType(type);
  // The headers and the template follow the table, so their sizes stay in the same units as its
  // own.
  for (HuxWindowObject* header : SupportObjects()) header->SetCoordinateType(type);
  if (virtualRecord != nullptr) virtualRecord->SetCoordinateType(type);
  return coordinateType;
}

const HuxPaletteStruct* HuxTable::MapPalette(uint16_t type, uint16_t state) {
  const HuxPaletteStruct* row = SearchPaletteMap(paletteMap, type, state);
  return row != nullptr ? row : HuxWindow::MapPalette(type, state);
}

void HuxTable::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (!HuxFillTableColors(palette, type, state)) HuxWindow::MapSystemColors(palette, type, state);
}

// ---------------------------------------------------------------- adding

HuxWindowObject* HuxTable::Add(HuxWindowObject* object, HuxWindowObject* position) {
  return AddWithHeader(object, nullptr, position);
}

// Sorts the object by kind: support objects go to the window, fields to the template as columns,
// and records to the child list as visible copies.
HuxWindowObject* HuxTable::AddWithHeader(HuxWindowObject* object, const char* title, HuxWindowObject* before) {
  // An object that already has a parent is handed back unchanged, so a non-null answer does not
  // prove that it was added.
  if (object == nullptr || object->parent != nullptr) return object;
  if (object->supportObject) return HuxWindow::Add(object, before);
  if (!object->IsA(HuxTableRecord::classID)) {
    if (HuxTableHeader* titles = FindColumnHeader())
      titles->Add(NewTitle(title != nullptr ? title : object->GetText()));
    // The grid lines already separate the columns, so a field loses its border while the grid is
    // on.
    if (drawGrid) object->SetBordered(0);
    if (object->IsA(HuxButton::classID)) static_cast<HuxButton*>(object)->SetAutoSize(0);
    return virtualRecord != nullptr ? virtualRecord->Add(object, before) : object;
  }
  auto* record = static_cast<HuxTableRecord*>(object);
  // The record draws into the table's window and with its palette, so these are set before the
  // window adds it.
  record->SetOwnOSWindow(0);
  record->SetParentPalette(1);
  record->SetParentDrawFocus(1);
  HuxWindow::Add(record, before);
  HuxTableHeader* rows = FindRowHeader();
  if (rows != nullptr && rows->virtualField != nullptr)
    rows->Add(rows->virtualField->Duplicate(), AsObject(rows->GetAt(IndexOf(record) + 1)));
  if (osHandle != nullptr) SettleRecordsFrom(record);
  return record;
}

// ---------------------------------------------------------------- record

// The copies shown are not stored: the template is, below the table.
int32_t HuxTable::WriteChildren(HuxObjectPersistence*) { return 0; }

void HuxTable::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  // ReadRecord finds the template among the children by name, so one without a name is given one
  // before it is stored.
  if (virtualRecord != nullptr && virtualRecord->stringID == nullptr) {
    virtualRecord->SetStringID("virtualRecord");
    virtualRecord->SendSelf(S_PREPARE_OBJECT);
  }
  // ReadRecord takes flags, last row and name in this same order, so the two must change together.
  // An empty name stands for no template.
  stream.Write(static_cast<uint16_t>(drawGrid ? kDrawGridBit : 0));
  stream.Write(maxOffset);
  stream.Write(virtualRecord != nullptr ? virtualRecord->stringID : "");
  if (stream.error == 0 && virtualRecord != nullptr) HuxWriteObjectBelow(persistence, *virtualRecord);
}

// The template's name is read whole, whatever its length.
void HuxTable::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  uint16_t flags = 0;
  int32_t offset = -1;
  std::string name;
  // The values go into locals first, so a record that fails to read leaves the table's members as
  // they were.
  if (!HuxRecordReader(stream).Read(flags).Read(offset).Text(name).Finish(*this)) return;
  drawGrid = (flags & kDrawGridBit) != 0;
  maxOffset = offset;
  // The template came back as a child: it is taken out by its name, every
  // other child goes.
  HuxTableRecord* model = nullptr;
  if (!name.empty())
    for (HuxWindowObject* child : Children())
      if (child->stringID != nullptr && name == child->stringID && child->IsA(HuxTableRecord::classID)) {
        // The template must leave the child list before the loop below deletes what remains there.
        // The search stops at once, since the child it stands on has just been unlinked.
        model = static_cast<HuxTableRecord*>(Subtract(child));
        break;
      }
  while (first != nullptr) delete Subtract(AsObject(first));
  delete virtualRecord;
  virtualRecord = model;
  if (virtualRecord != nullptr) virtualRecord->parent = this;
}

// Repeats the pinning and the emptying, so a table read back starts without record copies and with
// its fixed flags at 0, whatever was stored.
void HuxTable::FinishReading(HuxObjectPersistence*) {
  PinTable();
  while (first != nullptr) delete Subtract(AsObject(first));
}
