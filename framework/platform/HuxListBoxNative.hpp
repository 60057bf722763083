// The Windows half both list boxes share (Windows only): HuxVtList and
// HuxHzList are one "LISTBOX" control each, whose entries are their items
// (HuxNativeList.hpp). The few places where the two differ are the kind's
// flags; HUX_LIST_BOX_NATIVE_HALF defines a class's native operations on
// this code.
//
// The selection lives in the items' flags and in the control: a user's
// change comes through the control's notification (HuxListSelection.hpp),
// a change by the program goes to the control through NotifySelection.
#pragma once

#include <cstdint>

#include "objects/HuxListBox.hpp"
#include "platform/HuxNativeList.hpp"

// Handed to those functions that treat the two classes differently; the ones without it act alike
// for both. The flag must match the list's real class: when it is false, creating and measuring
// cast the list to HuxHzList and read its cell size, which would be wrong memory in another class.
struct HuxListBoxKind {
  bool vertical;  // HuxVtList; else HuxHzList
};

namespace HuxListBoxNative {
// HUX_LIST_BOX_NATIVE_HALF puts one of these two into each call it generates. Only the flag is
// read, never the address, so it does not matter that every including source has its own copy.
constexpr HuxListBoxKind verticalList{true};
constexpr HuxListBoxKind horizontalList{false};

// Type 1 stands for a native message and goes on to the list's HandleOSEvent; the other types are
// answered here or by a base class. The mouse in edit mode is sorted out before the type is looked
// at.
int32_t HandleEvent(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event);
// Reads event.message, which must therefore be filled in. A drawn or measured entry is answered
// with 1, a WM_DRAWITEM without its structure with 0.
int32_t HandleOSEvent(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event);
// The handle is returned and also kept in list.osHandle; both are null if the creation fails, and
// then neither font nor column width is set. The control is still empty afterwards: the entries
// follow with S_ATTACH_NATIVE_WINDOW.
HuxNativeHandle CreateOSWindow(HuxListBox& list, const HuxListBoxKind& kind);
// The answer is the given object even if it is null or was not added, so it does not tell success.
// Without a control only the list changes, and the attach event enters the items later. Support
// objects get no entry.
HuxWindowObject* Add(HuxListBox& list, HuxWindowObject* object, HuxWindowObject* position);
// Returns the given object in every case, also when it is null or belongs to another window and
// nothing was removed. The selection is brought up to date last, when the item is already out of
// the list.
HuxWindowObject* Subtract(HuxListBox& list, const HuxListBoxKind& kind, HuxWindowObject* object);
// The items stay in the list and are only told that the native window is gone, so a new control
// can be filled from them. The entries are cleared before the items hear of it, and the selection
// follows last.
void ReleaseChildOSWindows(HuxListBox& list);
// Fills the control again from the items. Does nothing before there is a control or for an
// embedded list, and answers 0 either way.
int32_t RebuildNativeList(HuxListBox& list, const HuxListBoxKind& kind);
// The answer comes from HuxWindow, or from the parent for an embedded list. Losing the focus never
// moves the caret.
HuxWindowObject* NotifyFocus(HuxListBox& list, const HuxListBoxKind& kind, HuxWindowObject* object,
                             uint8_t gaining);
// The flag is the state wanted, and it is compared with the item's selected flag by value: with a
// flag of 2 and an item marked 1, the control is left as it is. An embedded list without a parent
// answers with the object itself, unlike NotifyFocus.
HuxWindowObject* NotifySelection(HuxListBox& list, const HuxListBoxKind& kind, HuxWindowObject* object,
                                 uint8_t flag);
// Both classes treat a drop the same way, so no kind is needed.
int32_t HandleDragDrop(HuxListBox& list, HuxEventStruct& event);
// The palette is changed in place; type and state choose which colours it gets.
void MapSystemColors(HuxListBox& list, HuxPaletteStruct& palette, uint16_t type, uint16_t state);
// A list that has no native window of its own: the combo box's embedded
// list, whose parent answers for it.
bool SharesItsParentsControl(const HuxListBox& list, const HuxListBoxKind& kind);
}  // namespace HuxListBoxNative

// The native operations of a list box class on the shared code; the kind
// names the class's differences.
#define HUX_LIST_BOX_NATIVE_HALF(Class, kind)                                                             \
  int32_t Class::HandleEvent(HuxEventStruct& event) { return HuxListBoxNative::HandleEvent(*this, kind, event); } \
  uint8_t Class::SetAutomaticUpdate(uint8_t flag) { return HuxWindow::SetAutomaticUpdate(flag); }        \
  uint8_t Class::SetVisible(uint8_t flag) { return HuxWindowObject::SetVisible(flag); }                  \
  int32_t Class::HandleDragDrop(HuxEventStruct& event) { return HuxListBoxNative::HandleDragDrop(*this, event); } \
  int32_t Class::Navigate(HuxEventStruct& event) { return event.type; }                                  \
  HuxWindowObject* Class::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {                       \
    return HuxListBoxNative::NotifyFocus(*this, kind, object, gaining);                                 \
  }                                                                                                      \
  HuxWindowObject* Class::NotifySelection(HuxWindowObject* object, uint8_t flag) {                      \
    return HuxListBoxNative::NotifySelection(*this, kind, object, flag);                                \
  }                                                                                                      \
  int32_t Class::Scroll(HuxEventStruct& event) { return event.type; }                                    \
  int32_t Class::Draw(HuxEventStruct&, int32_t code) { return code; }                                    \
  int32_t Class::DrawBorder(HuxRegionStruct& region, int32_t code) {                                    \
    return (kind).vertical ? code : HuxWindow::DrawBorder(region, code);                                \
  }                                                                                                      \
  int32_t Class::DrawFocus(HuxRegionStruct& region, int32_t code) {                                     \
    return HuxWindowObject::DrawFocus(region, code);                                                    \
  }                                                                                                      \
  int32_t Class::EndDraw() { return (kind).vertical ? 0 : HuxWindow::EndDraw(); }                        \
  HuxRegionStruct Class::GetDrawRegion(const HuxRegionStruct* given) {                                  \
    return HuxWindowObject::GetDrawRegion(given);                                                       \
  }                                                                                                      \
  void Class::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {               \
    HuxListBoxNative::MapSystemColors(*this, palette, type, state);                                     \
  }                                                                                                      \
  HuxNativeHandle Class::GetOSHandle(int32_t) { return osHandle; }                                       \
  int32_t Class::ApplyRegion() { return HuxWindowObject::ApplyRegion(); }                                \
  int32_t Class::UpdatePalette(uint16_t, uint16_t) { return HuxUpdateListFont(*this); }     \
  int32_t Class::HandleOSEvent(HuxEventStruct& event) {                                                  \
    return HuxListBoxNative::HandleOSEvent(*this, kind, event);                                         \
  }                                                                                                      \
  HuxNativeHandle Class::CreateOSWindow() { return HuxListBoxNative::CreateOSWindow(*this, kind); }      \
  HuxWindowObject* Class::Add(HuxWindowObject* object, HuxWindowObject* position) {                     \
    return HuxListBoxNative::Add(*this, object, position);                                              \
  }                                                                                                      \
  HuxWindowObject* Class::Subtract(HuxWindowObject* object) {                                           \
    return HuxListBoxNative::Subtract(*this, kind, object);                                             \
  }                                                                                                      \
  void Class::ReleaseChildOSWindows() { HuxListBoxNative::ReleaseChildOSWindows(*this); }                \
  int32_t Class::RebuildNativeList() { return HuxListBoxNative::RebuildNativeList(*this, kind); }
