// The items of menus. HuxMenuItem is what both item classes share: a flat
// button that owns an embedded submenu (menu), found through the item, with
// the settings an item cannot have pinned, and the native entry it stands
// for in its menu. HuxPullDownItem is an entry of a menu bar.
//
// An item's entry: its identifier is the submenu's handle when the submenu
// has one (the entry opens it), else its numberID; its text the string
// data's with the hot key marked; its flags from its state (EntryFlags).
// Its position is its index among its menu's children.
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxButton.hpp"
#include "objects/HuxPopUpMenu.hpp"

class HuxPullDownMenu;
class HuxStringData;

class HuxMenuItem : public HuxButton {
 public:
  // The submenu, part of the item: its parent is the item.
  HuxPopUpMenu menu{0, 0};

  // A flat button at (0, 0), as wide as the text (1 without text), 1 high.
  explicit HuxMenuItem(const char* text);
  explicit HuxMenuItem(HuxStringData* text);
  // The button's copy with a copy of the submenu and its items.
  HuxMenuItem(const HuxMenuItem& source);
  HuxMenuItem(const char* name, HuxObjectPersistence* persistence);
  HuxMenuItem& operator=(const HuxMenuItem&) = delete;
  ~HuxMenuItem() override;

  // The submenu's operations. Add answers what HuxWindow::Add answers; the
  // first item added to the live submenu of a live item makes the
  // submenu's handle and rebuilds the item's entry to open it.
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* before = nullptr);
  void Destroy();
  void Sort();
  HuxWindowObject* Subtract(HuxWindowObject* object);

  HuxWindowObject* FindByNumberID(int16_t id) override;
  HuxWindowObject* FindByStringID(const char* name) override;
  HuxWindowObject* GetFocusObject() override;

  // Settings an item cannot have: each answers its fixed value.
  HUX_PIN_SETTINGS(HuxButton, {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 0},
                   {HuxSetting::copyDraggable, 0}, {HuxSetting::linkDraggable, 0}, {HuxSetting::moveDraggable, 0},
                   {HuxSetting::parentDrawBorder, 0}, {HuxSetting::parentDrawFocus, 0},
                   {HuxSetting::parentPalette, 0}, {HuxSetting::regionType, 0}, {HuxSetting::allowDefault, 0},
                   {HuxSetting::autoRepeat, 0}, {HuxSetting::autoSize, 0}, {HuxSetting::buttonType, kFlat},
                   {HuxSetting::pressed, 0}, {HuxSetting::depth, 0}, {HuxSetting::hzJustify, 0},
                   {HuxSetting::sendOnDoubleClick, 0}, {HuxSetting::sendOnDownClick, 0}, {HuxSetting::vtJustify, 2})
  // An item keeps no bitmap: the data is not taken; answers 1.
  HuxBitmapData* SetBitmapData(HuxBitmapData* data) override;
  // Stored; a live entry is greyed or enabled.
  uint8_t SetDisabled(uint8_t flag) override;

  // The life cycle of the entry (the submenu first), the focus rows; the
  // rest as the button.
  int32_t HandleEvent(HuxEventStruct& event) override;

  // The entry's flags for the item's present state, its identifier and its
  // text (the hot key marked; empty without string data).
  virtual uint32_t EntryFlags() const = 0;
  uintptr_t EntryIdentifier() const;
  std::string EntryText() const;
  // The item's index among its menu's children (-1 without a menu).
  int32_t Position() const;
  // The menu bar of the item's root window, null for none.
  HuxPullDownMenu* RootMenuBar();

 protected:
  // The submenu's name and the submenu below the item in the record, and
  // reading them back (HuxPersistentClass.hpp steps call these).
  void WriteSubmenu(HuxFile& stream, HuxObjectPersistence& persistence);
  void ReadSubmenu(HuxFile& stream, HuxObjectPersistence& persistence);
  // The action of a chosen entry.
  virtual int32_t Choose(HuxEventStruct& event) = 0;

 private:
  void MakeFlat();

  // Native half: framework/platform/HuxPullDownItem.cpp; headless
  // framework/platform/headless/HuxPopUpMenu.cpp.
 public:
  // The entry in the parent menu; the item's handle is the menu's.
  HuxNativeHandle CreateOSWindow() override;
  // WM_COMMAND (and for a pop-up item WM_SYSCOMMAND) becomes 1002.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // The entry is rewritten with the present text and state.
  int32_t UpdateListItem() override;
  int32_t Draw(HuxEventStruct&, int32_t code) override { return code; }
  void MapSystemColors(HuxPaletteStruct&, uint16_t, uint16_t) override {}
  int32_t ApplyRegion() override { return 0; }

 protected:
  // RemoveMenu by the identifier.
  void RemoveEntry();
  // EnableMenuItem (and CheckMenuItem) by position for the stored state.
  void ShowEntryState();
  virtual bool AcceptsCommand(uint32_t message) const = 0;
};

class HuxPullDownItem : public HuxMenuItem {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxPullDownItem);

 public:
  explicit HuxPullDownItem(const char* text);
  explicit HuxPullDownItem(HuxStringData* text);
  HuxPullDownItem(const HuxPullDownItem& source) = default;
  HuxPullDownItem& operator=(const HuxPullDownItem&) = delete;

  // A pull-down item has no check mark and sends no value.
  HUX_PIN_SETTINGS(HuxMenuItem, {HuxSetting::allowToggling, 0}, {HuxSetting::selected, 0},
                   {HuxSetting::sendMessageText, 0}, {HuxSetting::sendMessage, 0}, {HuxSetting::value, 0})

  uint32_t EntryFlags() const override;
  HuxWindowObject* Duplicate() const override { return new HuxPullDownItem(*this); }

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) { ReadSubmenu(stream, persistence); }
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) { WriteSubmenu(stream, persistence); }
  void FinishReading(HuxObjectPersistence*) { menu.parent = this; }
  int32_t Choose(HuxEventStruct& event) override;
  bool AcceptsCommand(uint32_t message) const override;
};
