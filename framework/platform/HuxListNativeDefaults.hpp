// The native operations of the list windows where they answer as the plain
// window does: the whole native half of the headless stand-in, one row for
// each class. Platform-neutral; never includes <windows.h>.
#pragma once

#include "objects/HuxWindow.hpp"

// What the three list windows share.
#define HUX_LIST_NATIVE_DEFAULTS(Class)                                                                   \
  int32_t Class::HandleEvent(HuxEventStruct& event) { return HuxWindow::HandleEvent(event); }            \
  uint8_t Class::SetVisible(uint8_t flag) { return HuxWindow::SetVisible(flag); }                        \
  int32_t Class::HandleDragDrop(HuxEventStruct& event) { return HuxWindow::HandleDragDrop(event); }      \
  HuxWindowObject* Class::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {                       \
    return HuxWindow::NotifyFocus(object, gaining);                                                     \
  }                                                                                                      \
  HuxWindowObject* Class::NotifySelection(HuxWindowObject* object, uint8_t flag) {                      \
    return HuxWindow::NotifySelection(object, flag);                                                    \
  }                                                                                                      \
  int32_t Class::Draw(HuxEventStruct& event, int32_t code) { return HuxWindow::Draw(event, code); }      \
  int32_t Class::DrawBorder(HuxRegionStruct& region, int32_t code) {                                    \
    return HuxWindow::DrawBorder(region, code);                                                         \
  }                                                                                                      \
  int32_t Class::DrawFocus(HuxRegionStruct& region, int32_t code) { return HuxWindow::DrawFocus(region, code); } \
  int32_t Class::EndDraw() { return HuxWindow::EndDraw(); }                                              \
  HuxRegionStruct Class::GetDrawRegion(const HuxRegionStruct* given) { return HuxWindow::GetDrawRegion(given); } \
  void Class::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {               \
    HuxWindow::MapSystemColors(palette, type, state);                                                   \
  }                                                                                                      \
  HuxNativeHandle Class::GetOSHandle(int32_t kind) { return HuxWindow::GetOSHandle(kind); }              \
  int32_t Class::ApplyRegion() { return HuxWindow::ApplyRegion(); }                                      \
  int32_t Class::UpdatePalette(uint16_t type, uint16_t state) { return HuxWindow::UpdatePalette(type, state); } \
  int32_t Class::HandleOSEvent(HuxEventStruct& event) { return HuxWindow::HandleOSEvent(event); }        \
  HuxNativeHandle Class::CreateOSWindow() { return HuxWindow::CreateOSWindow(); }                        \
  int32_t Class::RebuildNativeList() { return 0; }

// A list box: its items are its own children.
#define HUX_LIST_BOX_NATIVE_DEFAULTS(Class)                                                             \
  HUX_LIST_NATIVE_DEFAULTS(Class)                                                                        \
  uint8_t Class::SetAutomaticUpdate(uint8_t flag) { return HuxWindow::SetAutomaticUpdate(flag); }        \
  int32_t Class::Navigate(HuxEventStruct& event) { return HuxWindow::Navigate(event); }                  \
  int32_t Class::Scroll(HuxEventStruct& event) { return HuxWindow::Scroll(event); }                      \
  HuxWindowObject* Class::Add(HuxWindowObject* object, HuxWindowObject* position) {                     \
    return HuxWindow::Add(object, position);                                                            \
  }                                                                                                      \
  HuxWindowObject* Class::Subtract(HuxWindowObject* object) { return HuxWindow::Subtract(object); }      \
  void Class::ReleaseChildOSWindows() { HuxWindow::ReleaseChildOSWindows(); }

// The combo box: its items go into and out of the list it embeds, its text
// is the edit text it keeps, or its current item's for a view-only box.
#define HUX_COMBO_BOX_NATIVE_DEFAULTS()                                                                 \
  HUX_LIST_NATIVE_DEFAULTS(HuxComboBox)                                                                  \
  const char* HuxComboBox::GetText() {                                                                  \
    if (!viewOnly) {                                                                                    \
      ReadNativeText();                                                                                 \
      return editText.text;                                                                             \
    }                                                                                                   \
    auto* item = static_cast<HuxWindowObject*>(list->current);                                          \
    return item != nullptr ? item->GetText() : nullptr;                                                \
  }                                                                                                      \
  int32_t HuxComboBox::SetText(const char*) { return viewOnly ? 1 : 0; }                                 \
  uint8_t HuxComboBox::SetAcceptDrop(uint8_t flag) { return HuxWindow::SetAcceptDrop(flag); }            \
  uint8_t HuxComboBox::SetFocus(uint8_t flag) { return HuxWindow::SetFocus(flag); }                      \
  int32_t HuxComboBox::UpdateListItem() { return 0; }                                                    \
  HuxWindowObject* HuxComboBox::Add(HuxWindowObject* object, HuxWindowObject* position) {               \
    return list->Add(object, position);                                                                 \
  }                                                                                                      \
  HuxWindowObject* HuxComboBox::Subtract(HuxWindowObject* object) { return list->Subtract(object); }    \
  void HuxComboBox::ReleaseChildOSWindows() { list->ReleaseChildOSWindows(); }                           \
  int32_t HuxComboBox::ReadNativeText() { return 0; }
