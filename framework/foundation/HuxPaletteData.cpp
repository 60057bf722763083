#include "foundation/HuxPaletteData.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxPaletteData, HuxData, 3119, "HuxPaletteData", 3)

namespace {

// Stands in when not even one row can be allocated, so that table is never null.
const HuxPaletteMapStruct kEndRowOnly[1] = {};

// The bytes a row takes in a record: type, state and seven palette bytes.
constexpr int32_t kRecordRowSize = 2 + 2 + 7;

int32_t CountRows(const HuxPaletteMapStruct* rows) {
  int32_t n = 0;
  while (!HuxPaletteData::IsEndRow(rows[n])) ++n;
  return n + 1;
}

HuxPaletteMapStruct* AllocateRows(int32_t rowCount) {
  return static_cast<HuxPaletteMapStruct*>(
      std::malloc(static_cast<size_t>(rowCount) * sizeof(HuxPaletteMapStruct)));
}

// True when rows point into the block (so it must outlive them).
bool Within(const HuxPaletteMapStruct* rows, const HuxPaletteMapStruct* block, int32_t rowCount) {
  auto at = reinterpret_cast<uintptr_t>(rows);
  auto begin = reinterpret_cast<uintptr_t>(block);
  return block != nullptr && at >= begin && at < begin + rowCount * sizeof *block;
}

bool IsDefault(const HuxPaletteStruct& palette) {
  const HuxPaletteStruct standard;
  return std::memcmp(&palette, &standard, sizeof palette) == 0;
}

// Where the pair's row is, or where a new row for it goes.
int32_t FindPosition(const HuxPaletteMapStruct* rows, int16_t type, int16_t state, bool& found) {
  found = false;
  int32_t i = 0;
  for (;; ++i) {
    if (HuxPaletteData::IsEndRow(rows[i])) return i;
    if (rows[i].type == type) break;
    if (rows[i].type == -1) return i;
  }
  for (; !HuxPaletteData::IsEndRow(rows[i]) && rows[i].type == type; ++i) {
    if (rows[i].state == state) {
      found = true;
      return i;
    }
    if (rows[i].state == 0) return i;
  }
  return i;
}

}  // namespace

HuxPaletteData::HuxPaletteData(uint8_t) { MakeEmptyTable(); }

HuxPaletteData::HuxPaletteData(const HuxPaletteMapStruct* rows, uint8_t staticFlag)
    : staticData(staticFlag) {
  SetTable(rows);
}

HuxPaletteData::HuxPaletteData(const HuxPaletteData& other) : HuxData(other) {
  // Only a table the other borrows may be shared; its own dies with it.
  staticData = other.ownedTable == nullptr ? other.staticData : 0;
  SetTable(other.table);
  staticData = other.staticData;
}

// Damage the file layer cannot see: the stream reports it as well.
void HuxPaletteData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  HuxRecordReader(stream).Check(ReadRows(&stream)).Finish(*this);
}

// Whatever could not be read is the table with only the end row.
void HuxPaletteData::FinishReading(HuxDataPersistence*) {
  if (table == nullptr) MakeEmptyTable();
}

HuxPaletteData::~HuxPaletteData() { std::free(ownedTable); }

HuxData* HuxPaletteData::Duplicate() const { return new HuxPaletteData(*this); }

void HuxPaletteData::TakeOwned(HuxPaletteMapStruct* rows, int32_t rowCount) {
  if (rows != ownedTable) std::free(ownedTable);
  ownedTable = rows;
  table = rows;
  count = rowCount;
}

void HuxPaletteData::MakeEmptyTable() {
  HuxPaletteMapStruct* rows = AllocateRows(1);
  if (rows != nullptr) {
    rows[0] = HuxPaletteMapStruct();
    TakeOwned(rows, 1);
  } else {
    std::free(ownedTable);
    ownedTable = nullptr;
    table = kEndRowOnly;
    count = 1;
  }
  staticData = 0;
}

// A record whose count the stream cannot hold, or whose rows have no end
// row, is refused: the table stays as it was.
bool HuxPaletteData::ReadRows(HuxFile* stream) {
  int32_t rowCount = 0;
  if (stream->Read(rowCount) < 4) return false;
  int32_t left = stream->GetLength() - stream->Tell();
  if (rowCount < 1 || rowCount > HUX_PALETTE_MAXIMUM_ROWS || left < 0 ||
      rowCount > left / kRecordRowSize)
    return false;
  HuxPaletteMapStruct* rows = AllocateRows(rowCount);
  if (rows == nullptr) return false;
  for (int32_t i = 0; i < rowCount; ++i) {
    // Packed fields cannot be bound to the reference the reads take.
    int16_t type = 0;
    int16_t state = 0;
    stream->Read(type);
    stream->Read(state);
    HuxPaletteMapStruct row;
    row.type = type;
    row.state = state;
    stream->Read(row.palette.lineStyle);
    stream->Read(row.palette.fillPattern);
    stream->Read(row.palette.colorForeground);
    stream->Read(row.palette.colorBackground);
    stream->Read(row.palette.monoForeground);
    stream->Read(row.palette.monoBackground);
    stream->Read(row.palette.font);
    rows[i] = row;
  }
  int32_t end = 0;
  while (end < rowCount && !IsEndRow(rows[end])) ++end;
  if (stream->error != 0 || end == rowCount) {
    std::free(rows);
    return false;
  }
  // Rows after the end row are never reached; count holds up to it.
  TakeOwned(rows, end + 1);
  staticData = 0;
  return true;
}

void HuxPaletteData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  stream.Write(count);
  for (int32_t i = 0; i < count; ++i) {
    const HuxPaletteMapStruct& row = table[i];
    stream.Write(row.type);
    stream.Write(row.state);
    stream.Write(row.palette.lineStyle);
    stream.Write(row.palette.fillPattern);
    stream.Write(row.palette.colorForeground);
    stream.Write(row.palette.colorBackground);
    stream.Write(row.palette.monoForeground);
    stream.Write(row.palette.monoBackground);
    stream.Write(row.palette.font);
  }
}

void HuxPaletteData::Clear() {
  BeginUpdate();
  SetTable(nullptr);
  EndUpdate(1);
}

int32_t HuxPaletteData::SetTable(const HuxPaletteMapStruct* rows) {
  BeginUpdate();
  if (rows == nullptr) {
    MakeEmptyTable();
  } else if (staticData != 0 && !Within(rows, ownedTable, count)) {
    int32_t rowCount = CountRows(rows);
    std::free(ownedTable);
    ownedTable = nullptr;
    table = rows;
    count = rowCount;
  } else {
    int32_t rowCount = CountRows(rows);
    HuxPaletteMapStruct* copy = AllocateRows(rowCount);
    if (copy != nullptr) {
      std::memcpy(copy, rows, static_cast<size_t>(rowCount) * sizeof *copy);
      TakeOwned(copy, rowCount);
    }
  }
  EndUpdate(1);
  return 0;
}

uint8_t HuxPaletteData::SetStaticData(uint8_t flag) {
  if (flag == staticData) return staticData;
  staticData = flag;
  if (flag == 0) SetTable(table);
  return staticData;
}

HuxPaletteStruct HuxPaletteData::GetPalette(int16_t type, int16_t state) const {
  for (int32_t i = 0; i < count && !IsEndRow(table[i]); ++i)
    if (table[i].type == type && table[i].state == state) return table[i].palette;
  return HuxPaletteStruct();
}

int32_t HuxPaletteData::SetPalette(int16_t type, int16_t state, const HuxPaletteStruct& palette) {
  HuxPaletteMapStruct key;
  key.type = type;
  key.state = state;
  if (IsEndRow(key)) return -1;
  bool found = false;
  int32_t i = FindPosition(table, type, state, found);
  BeginUpdate();
  if (!found || ownedTable == nullptr) {
    // A borrowed table is never written to: the new rows are our own.
    HuxPaletteMapStruct* rows = AllocateRows(count + 1);
    if (rows == nullptr) {
      EndUpdate(0);
      return -1;
    }
    std::memcpy(rows, table, static_cast<size_t>(i) * sizeof *rows);
    rows[i] = key;
    std::memcpy(rows + i + 1, table + i, static_cast<size_t>(count - i) * sizeof *rows);
    TakeOwned(rows, count + 1);
    staticData = 0;
  }
  if (IsDefault(palette)) {
    std::memmove(ownedTable + i, ownedTable + i + 1,
                 static_cast<size_t>(count - i - 1) * sizeof *ownedTable);
    --count;
  } else {
    ownedTable[i].palette = palette;
  }
  EndUpdate(1);
  return 0;
}
