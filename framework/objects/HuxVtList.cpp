// The vertical list: construction, the drag answers of an embedded list,
// its palette map and its record.
#include "objects/HuxVtList.hpp"

#include "objects/HuxPaletteRows.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxVtList, HuxListBox, 1010, "HuxVtList", 2)

// The combo box draws with the same rows.
const HuxPaletteMapStruct HuxVtList::paletteMap[] = {
    {0x8, 8, HuxPaletteRow(0, 0, -3, -3, 0, 2, 1)},
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 3)},
    {0x80, 0, HuxPaletteRow(0, 0, 15, 0, 2, 0, 3)},
    {0, 0, HuxPaletteStruct()},
};

HuxVtList::HuxVtList(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxListBox(left, top, width, height) {}

HuxVtList::HuxVtList(const HuxVtList& source) : HuxListBox(source) {}

HuxWindowObject* HuxVtList::Duplicate() const { return new HuxVtList(*this); }

const HuxPaletteStruct* HuxVtList::MapPalette(uint16_t type, uint16_t state) {
  return MapListPalette(paletteMap, type, state);
}

HuxWindowObject* HuxVtList::DragOwner() { return temporary ? parent : nullptr; }

uint8_t HuxVtList::IsCopyDraggable() {
  HuxWindowObject* owner = DragOwner();
  return owner != nullptr ? owner->IsCopyDraggable() : HuxWindowObject::IsCopyDraggable();
}

uint8_t HuxVtList::IsDraggable() {
  HuxWindowObject* owner = DragOwner();
  return owner != nullptr ? owner->IsDraggable() : HuxWindowObject::IsDraggable();
}

uint8_t HuxVtList::IsLinkDraggable() {
  HuxWindowObject* owner = DragOwner();
  return owner != nullptr ? owner->IsLinkDraggable() : HuxWindowObject::IsLinkDraggable();
}

uint8_t HuxVtList::IsMoveDraggable() {
  HuxWindowObject* owner = DragOwner();
  return owner != nullptr ? owner->IsMoveDraggable() : HuxWindowObject::IsMoveDraggable();
}

void HuxVtList::WriteRecord(HuxFile& stream, HuxObjectPersistence&) { WriteListRecord(stream, {}); }

void HuxVtList::ReadRecord(HuxFile& stream, HuxObjectPersistence&) { ReadListRecord(stream, {}); }

void HuxVtList::FinishReading(HuxObjectPersistence*) { AdoptItems(); }
