// The family of list windows: the vertical and horizontal lists
// (HuxListBox) and the combo box. Each shows window objects, its items, as
// the entries of a native list, and answers IsA (1001), the identifier the
// framework's lists share, so that an item knows it is shown as an entry.
//
// What the three share lives here: the settings no list can have are
// pinned (they clear their flag and answer 0), the colour and font setters
// write the rows the native list draws with, and Sort orders the items by
// their compare function and then refills the native list. Automatic
// sorting installs HuxWindow::CompareByText as the items' compare function.
//
// Files: HuxListWindow.cpp; the native halves are the classes' own.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

// The native operations every list window's native half defines: events
// and messages, the native window, drawing, focus and selection, adding
// and removing items (a combo box's go into its list), and the native list
// refilled.
#define HUX_DECLARE_LIST_NATIVE_HALF()                                                                \
  int32_t HandleEvent(HuxEventStruct& event) override;                                                \
  uint8_t SetVisible(uint8_t flag) override;                                                          \
  int32_t HandleDragDrop(HuxEventStruct& event) override;                                             \
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;                    \
  HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag) override;                   \
  int32_t Draw(HuxEventStruct& event, int32_t code) override;                                         \
  int32_t DrawBorder(HuxRegionStruct& region, int32_t code) override;                                 \
  int32_t DrawFocus(HuxRegionStruct& region, int32_t code) override;                                  \
  int32_t EndDraw() override;                                                                         \
  HuxRegionStruct GetDrawRegion(const HuxRegionStruct* given) override;                               \
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;            \
  HuxNativeHandle GetOSHandle(int32_t kind) override;                                                 \
  int32_t ApplyRegion() override;                                                                     \
  int32_t UpdatePalette(uint16_t type, uint16_t state) override;                                      \
  int32_t HandleOSEvent(HuxEventStruct& event) override;                                              \
  HuxNativeHandle CreateOSWindow() override;                                                          \
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;        \
  HuxWindowObject* Subtract(HuxWindowObject* object) override;                                        \
  void ReleaseChildOSWindows() override;                                                              \
  int32_t RebuildNativeList() override

struct HuxPaletteMapStruct;

class HuxListWindow : public HuxWindow {
 public:
  // The identifier every list window answers IsA for.
  static constexpr int16_t listID = 1001;

  bool IsA(int16_t id) const override;

  // While set, the items stay in the order of their texts. Answers the flag
  // in force.
  virtual uint8_t SetAutoSort(uint8_t flag) = 0;
  // HuxList::Sort of the items, then RebuildNativeList.
  void Sort() override;
  // Empties the native list and fills it again from the items, with their
  // selection (native half).
  virtual int32_t RebuildNativeList() = 0;

  // Background: the plain entries' background and the selected entries'
  // text. Text: the plain entries' text and the selected entries'
  // background. Font: the text of plain, selected and every entry. Each
  // answers what it was given.
  int8_t SetBackgroundColor(int8_t color, int8_t monochrome) override;
  int8_t SetTextColor(int8_t color, int8_t monochrome) override;
  int8_t SetFont(int8_t font) override;

  // Settings that no list can have.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0}, {HuxSetting::maximized, 0},
                   {HuxSetting::minimized, 0}, {HuxSetting::modal, 0}, {HuxSetting::moveable, 0},
                   {HuxSetting::plainHotKeys, 0}, {HuxSetting::sizeable, 0})

 protected:
  HuxListWindow(int32_t left, int32_t top, int32_t width, int32_t height);
  HuxListWindow(const HuxListWindow& source) = default;
  HuxListWindow(const char* name, HuxObjectPersistence* persistence);

  // The list that holds the items: the window's own children, or the list
  // a combo box embeds.
  virtual HuxList& Items() = 0;
  // The class's palette map first, then the window's.
  const HuxPaletteStruct* MapListPalette(const HuxPaletteMapStruct* map, uint16_t type, uint16_t state);
  // The pinned setters, as the plain constructors call them.
  void PinListSettings();
};
