// What the vertical and the horizontal list share: a list box whose items
// are its own children. It is bordered, its items are drawn as its entries
// (no native window of their own, the list's palette), and with autoSort
// set every item added lands in the order of the texts.
//
// Unlike other windows a list box stores its drag flags: its items are
// what a drag takes.
//
// Files: HuxListBox.cpp (automatic sorting, items, event map, the flags
// record both lists begin with).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "objects/HuxListWindow.hpp"

class HuxListBox : public HuxListWindow {
 public:
  uint8_t autoSort = 0;

  // Home, Page Down, Page Up and Space of the list's keyboard.
  static const HuxEventMapStruct eventMap[];
  // The list's map first, then the window's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);

  // Set: the items' compare function becomes HuxWindow::CompareByText and
  // the items are sorted. Cleared: that compare function goes, one the
  // application set stays. Nothing when the flag is the one in force.
  uint8_t SetAutoSort(uint8_t flag) override;

  // The items are what a list's drag takes: the drag flags are stored at
  // any time, as a window object's.
  HUX_PIN_SETTINGS(HuxListWindow, HuxFree(HuxSetting::copyDraggable), HuxFree(HuxSetting::linkDraggable),
                   HuxFree(HuxSetting::moveDraggable))

 protected:
  // Bordered, with the pinned settings.
  HuxListBox(int32_t left, int32_t top, int32_t width, int32_t height);
  // The window's copy (a duplicate of every item), autoSort, and the items
  // drawn as entries.
  HuxListBox(const HuxListBox& source);
  HuxListBox(const char* name, HuxObjectPersistence* persistence);

  HuxList& Items() override { return *this; }
  // Every item is drawn as an entry of the list: no native window of its
  // own, the list's palette.
  void AdoptItems();
  // The record both lists begin with: u16 flags (bit 0 autoSort), then the
  // 32-bit values given.
  void WriteListRecord(HuxFile& stream, std::initializer_list<int32_t> values);
  // Read whole before anything is taken; a stored autoSort installs the
  // text compare function without sorting (the items were stored in order).
  // A record cut short sets the error and changes nothing.
  void ReadListRecord(HuxFile& stream, std::initializer_list<int32_t*> values);
};
