// The framework's menus as windows of items: HuxMenuWindow is what a menu
// bar and a pop-up menu share (their fixed settings, the focus events, the
// highlight tracking of the system's menu-select message), HuxPopUpMenu a
// drop-down submenu owned by an item, or a free-standing context menu.
//
// A menu's native handle is a menu handle, never a window: a pop-up menu has
// one only while it has at least one item when it is attached, and its items'
// handles are copies of it. A free-standing pop-up menu (no parent) shows
// itself when it is made, and S_CLOSE_TEMPORARY then closes it.
//
// Files: HuxPopUpMenu.cpp (both classes), HuxPullDownMenu.* (the menu bar),
// HuxPullDownItem.* and HuxPopUpItem.* (the items).
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

// Flags of menu entries and of the menu-select message.
constexpr uint32_t HUX_MF_ENABLED = 0x0000;
constexpr uint32_t HUX_MF_GRAYED = 0x0001;
constexpr uint32_t HUX_MF_DISABLED = 0x0002;
constexpr uint32_t HUX_MF_CHECKED = 0x0008;
constexpr uint32_t HUX_MF_POPUP = 0x0010;
constexpr uint32_t HUX_MF_HILITE = 0x0080;
constexpr uint32_t HUX_MF_BYPOSITION = 0x0400;
constexpr uint32_t HUX_MF_SEPARATOR = 0x0800;
constexpr uint32_t HUX_MF_SYSMENU = 0x2000;

class HuxMenuItem;

class HuxMenuWindow : public HuxWindow {
 public:
  HuxMenuWindow(int32_t left, int32_t top) : HuxWindow(left, top, 0, 0) {}
  HuxMenuWindow(const HuxMenuWindow& source) = default;
  HuxMenuWindow(const char* name, HuxObjectPersistence* persistence) : HuxWindow(name, persistence) {}

  // Settings a menu cannot have: each answers its fixed value.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 1}, {HuxSetting::disabled, 0},
                   {HuxSetting::noncurrent, 0}, {HuxSetting::parentPalette, 0}, {HuxSetting::destroyable, 0},
                   {HuxSetting::locked, 0}, {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0},
                   {HuxSetting::modal, 0}, {HuxSetting::moveable, 0}, {HuxSetting::plainHotKeys, 1},
                   {HuxSetting::sizeable, 0})

  // The item a menu-select message of this menu names: for an entry that
  // opens a submenu the item at the position the identifier gives, else the
  // item whose numberID is the identifier; null for none.
  HuxMenuItem* FindSelectedItem(uint32_t identifier, uint32_t flags);
  // A highlighted entry (identifier, flags, the menu handle that holds it):
  // in this menu it becomes current with S_FOCUS_GAINED and the menu takes
  // the focus; in another menu the message goes down through the current
  // item's submenu. Answers 1, the message event's code.
  int32_t TrackHighlight(uint32_t identifier, uint32_t flags, HuxNativeHandle menuHandle);
  // The current child as an item, null for none.
  HuxMenuItem* CurrentItem();

  // The focus rows of every menu; the rest as HuxWindow.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // Every item gets the event.
  void SendToItems(HuxEventStruct& event);
  // A menu has no client area of its own and is placed by the system.
  int32_t ApplyRegion() override { return 0; }

  // Native half: framework/platform/HuxPopUpMenu.cpp; headless
  // framework/platform/headless/HuxPopUpMenu.cpp.
  // The native menu goes (DestroyMenu; a menu bar first leaves its frame).
  virtual void DestroyMenuHandle() = 0;
  // The handle is forgotten: headless gives back its counted fake handle.
  void MenuHandleGone();
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  int32_t Draw(HuxEventStruct&, int32_t code) override { return code; }
  int32_t DrawBorder(HuxRegionStruct&, int32_t code) override { return code; }
  // The menu handle, whatever kind is asked.
  HuxNativeHandle GetOSHandle(int32_t) override { return osHandle; }
};

class HuxPopUpMenu : public HuxMenuWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxPopUpMenu);

 public:
  // At (left, top) with no size: bordered, not destroyable, not moveable,
  // plain hot keys, not sizeable, temporary.
  HuxPopUpMenu(int32_t left, int32_t top);
  HuxPopUpMenu(const HuxPopUpMenu& source) = default;
  HuxPopUpMenu& operator=(const HuxPopUpMenu&) = delete;
  // A live menu's handle goes with it.
  ~HuxPopUpMenu() override;

  HUX_PIN_SETTINGS(HuxMenuWindow, {HuxSetting::regionType, 0}, {HuxSetting::temporary, 1})

  // The life cycle (attached only with an item; a free-standing menu shows
  // itself when made), the close query (always agreed), then the menus'.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override { return new HuxPopUpMenu(*this); }

  // Reads the submenu stored under the name into this (embedded) menu: its
  // object record, window record and items, each only while the
  // persistence reports no error; answers the persistence's error.
  int32_t ReadInPlace(const char* name, HuxObjectPersistence& persistence);

  // Native half: framework/platform/HuxPopUpMenu.cpp.
  HuxNativeHandle CreateOSWindow() override;
  void DestroyMenuHandle() override;
  int32_t EndDraw() override { return 0; }
  // Shows a free-standing menu at its place over the window behind it and
  // handles the choice made in it; false when nothing could be shown.
  bool TrackPopUp();
};
