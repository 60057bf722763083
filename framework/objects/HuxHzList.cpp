// The horizontal list: construction, its cells, its palette map and its
// record.
#include "objects/HuxHzList.hpp"

#include "objects/HuxPaletteRows.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxHzList, HuxListBox, 1011, "HuxHzList", 2)

// The first two rows of the vertical list's map.
const HuxPaletteMapStruct HuxHzList::paletteMap[] = {
    {0x8, 8, HuxPaletteRow(0, 0, -3, -3, 0, 2, 1)},
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 3)},
    {0, 0, HuxPaletteStruct()},
};

HuxHzList::HuxHzList(int32_t left, int32_t top, int32_t width, int32_t height, int32_t cellWidth,
                     int32_t cellHeight)
    : HuxListBox(left, top, width, height), cellWidth(cellWidth), cellHeight(cellHeight) {}

// The list box's copy constructor knows nothing of the cell size, so both fields are carried over
// here; Duplicate relies on this.
HuxHzList::HuxHzList(const HuxHzList& source)
    : HuxListBox(source), cellWidth(source.cellWidth), cellHeight(source.cellHeight) {}

HuxWindowObject* HuxHzList::Duplicate() const { return new HuxHzList(*this); }

const HuxPaletteStruct* HuxHzList::MapPalette(uint16_t type, uint16_t state) {
  return MapListPalette(paletteMap, type, state);
}

// The field is handed over together with the wanted value, and the answer is passed on, so a
// caller learns the size in force even when the change was not taken.
int32_t HuxHzList::SetCellHeight(int32_t value) { return SetNativeSetting(cellHeight, value); }
int32_t HuxHzList::SetCellWidth(int32_t value) { return SetNativeSetting(cellWidth, value); }

void HuxHzList::WriteRecord(HuxFile& stream, HuxObjectPersistence&) {
  WriteListRecord(stream, {cellWidth, cellHeight});
}

// The fields must stand in the order WriteRecord uses, width before height; swapped, a stored cell
// of 40 by 20 would come back as 20 by 40.
void HuxHzList::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  ReadListRecord(stream, {&cellWidth, &cellHeight});
}

void HuxHzList::FinishReading(HuxObjectPersistence*) { AdoptItems(); }
