// A window object's palette map: for each (type, state) pair the palette to
// draw with. A class's default map is a static table that the data object
// borrows; the first change gives the object its own copy.
#pragma once

#include <cstdint>

#include "foundation/HuxData.hpp"

class HuxFile;

#pragma pack(push, 1)

// What the values mean when drawing is the window objects' and the
// display's business; the defaults below mean "not set".
struct HuxPaletteStruct {
  int8_t lineStyle = -1;
  int8_t fillPattern = -1;
  int8_t colorForeground = -2;
  int8_t colorBackground = -2;
  int8_t monoForeground = -2;
  int8_t monoBackground = -2;
  int8_t font = -1;
  int32_t rgbForeground = -1;
  int32_t rgbBackground = -1;
};

// A table ends with a row whose type is 0, or whose type is -1 and state 0.
struct HuxPaletteMapStruct {
  int16_t type = 0;
  int16_t state = 0;
  HuxPaletteStruct palette;
};

#pragma pack(pop)

static_assert(sizeof(HuxPaletteStruct) == 15, "palettes are byte-packed");
static_assert(sizeof(HuxPaletteMapStruct) == 19, "palette rows are byte-packed");

// The largest palette map a record may hold.
constexpr int32_t HUX_PALETTE_MAXIMUM_ROWS = 4096;

class HuxPaletteData : public HuxData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxPaletteData);

 public:
  uint8_t staticData = 0;  // tables given to SetTable are borrowed while set
  int32_t count = 0;       // rows in table, the end row included
  // Read it freely; it changes only through the operations below, which
  // never write into a borrowed table.
  const HuxPaletteMapStruct* table = nullptr;

  // An owned table holding only the end row; staticData ends up 0 whatever
  // the flag.
  explicit HuxPaletteData(uint8_t staticFlag);
  // staticData from the flag, then SetTable (rows).
  HuxPaletteData(const HuxPaletteMapStruct* rows, uint8_t staticFlag);
  // A borrowed table is shared, an owned one copied.
  HuxPaletteData(const HuxPaletteData& other);
  ~HuxPaletteData() override;

  HuxData* Duplicate() const override;
  void Clear() override;

  // Borrows the rows (staticData set) or copies them, up to and including
  // their end row; null gives an owned table of only the end row.
  virtual int32_t SetTable(const HuxPaletteMapStruct* rows);
  // Switching to 0 gives the object its own copy of the current table.
  virtual uint8_t SetStaticData(uint8_t flag);

  // The palette of the first row (before the end row) with that type and
  // state; the default palette when there is none.
  HuxPaletteStruct GetPalette(int16_t type, int16_t state) const;
  // Stores the palette for the pair, or removes the pair's row when the
  // palette is the default one. A pair that would read as an end row
  // (type 0, or type -1 with state 0) cannot be stored: answers -1.
  int32_t SetPalette(int16_t type, int16_t state, const HuxPaletteStruct& palette);

  static bool IsEndRow(const HuxPaletteMapStruct& row) {
    return row.type == 0 || (row.type == -1 && row.state == 0);
  }

 private:
  HuxPaletteMapStruct* ownedTable = nullptr;  // the table when it is ours

  void TakeOwned(HuxPaletteMapStruct* rows, int32_t rowCount);
  void MakeEmptyTable();
  bool ReadRows(HuxFile* stream);

 protected:
  // The count and the rows; the literal colours are not stored.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};
