// The vertical list: construction, the drag answers of an embedded list,
// its palette map and its record.
#include "objects/HuxVtList.hpp"

#include "objects/HuxPaletteRows.hpp"

// Adds to a list box the behaviour of a vertical list. The four drag queries run through
// DragAnswer, which chooses between the parent's answer and the list's own. Palette lookups, the
// record and taking over the items are left to helpers, given this class's map or no extra
// arguments.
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

// The pointer is to a virtual method, so the parent's own override answers. Both conditions are
// needed: a temporary list without a parent falls back to its own answer.
uint8_t HuxVtList::DragAnswer(uint8_t (HuxWindowObject::*ask)(), uint8_t own) {
  return temporary && parent != nullptr ? (parent->*ask)() : own;
}

uint8_t HuxVtList::IsCopyDraggable() {
  // The qualified call skips virtual dispatch; an unqualified one would enter this method again
  // without end.
  return DragAnswer(&HuxWindowObject::IsCopyDraggable, HuxWindowObject::IsCopyDraggable());
}

uint8_t HuxVtList::IsDraggable() { return DragAnswer(&HuxWindowObject::IsDraggable, HuxWindowObject::IsDraggable()); }

uint8_t HuxVtList::IsLinkDraggable() {
  return DragAnswer(&HuxWindowObject::IsLinkDraggable, HuxWindowObject::IsLinkDraggable());
}

uint8_t HuxVtList::IsMoveDraggable() {
  return DragAnswer(&HuxWindowObject::IsMoveDraggable, HuxWindowObject::IsMoveDraggable());
}

void HuxVtList::WriteRecord(HuxFile& stream, HuxObjectPersistence&) { WriteListRecord(stream, {}); }

void HuxVtList::ReadRecord(HuxFile& stream, HuxObjectPersistence&) { ReadListRecord(stream, {}); }

void HuxVtList::FinishReading(HuxObjectPersistence*) { AdoptItems(); }
