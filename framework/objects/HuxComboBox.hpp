// A combo box: a one-line box with an edit part (none when viewOnly) and a
// list that drops down. Its items live in the vertical list it embeds, not
// among its own children: the list named "list", whose parent is the combo
// box, temporary, not destroyable, drawn in the combo box's palette, and
// owned by the combo box for its whole life.
//
// The list operations of a combo box act on its items: its HuxList base
// answers DeleteAll, Sort and the compare function with the embedded
// list's. A path "list~name" reaches into the embedded list, and a path
// whose first part names an item ("item~rest") searches inside that item.
//
// Files: HuxComboBox.cpp (construction, the embedded list, settings passed
// on to it), HuxComboBoxFinds.cpp (finds, focus and broadcasts through the
// items), HuxComboBoxRecord.cpp (the stored record); native half
// framework/platform/HuxComboBox.cpp.
#pragma once

#include <cstdint>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxListWindow.hpp"

class HuxVtList;

class HuxComboBox : public HuxListWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxComboBox);

 public:
  HuxVtList* list = nullptr;  // owned; never null once built
  uint8_t viewOnly = 0;
  HuxStringData editText;     // the text of the native edit part

  // The vertical list's rows.
  static const HuxPaletteMapStruct* const paletteMap;

  // One cell high; the embedded list takes the width and height.
  HuxComboBox(int32_t left, int32_t top, int32_t width, int32_t height);
  // The window's copy, viewOnly, and a copy of the source's list; the
  // children the window's copy duplicated go (a combo box holds its items
  // in its list).
  HuxComboBox(const HuxComboBox& source);
  HuxComboBox& operator=(const HuxComboBox&) = delete;
  // The embedded list and its items go, then the window.
  ~HuxComboBox() override;

  // The embedded list's.
  uint8_t SetAutoSort(uint8_t flag) override;
  // Only while there is no native window and when the flag differs: a
  // string field as first child decides, else the flag is taken. Answers
  // viewOnly.
  virtual uint8_t SetViewOnly(uint8_t flag);
  // The compare function of the embedded list's items.
  HuxCompareFunction GetCompareFunction() const override;
  HuxCompareFunction SetCompareFunction(HuxCompareFunction compare) override;
  // The native windows of the entries go, then every item of the list.
  void DeleteAll() override;

  HuxWindowObject* Duplicate() const override;
  // The window's find, then the embedded list's.
  HuxWindowObject* FindByNumberID(int16_t id) override;
  // The combo box's own name or a path from the top; else a path through
  // the embedded list or one of its items. A name without "~" that is not
  // the combo box's own is not found.
  HuxWindowObject* FindByStringID(const char* name) override;
  // With the list focused its current item (the list without one); else
  // the combo box when focused, else null.
  HuxWindowObject* GetFocusObject() override;
  // The combo box's text; then its first child gets the same.
  const char* SetHelpObjectTip(const char* text) override;
  const char* SetHelpContext(const char* text) override;
  const char* SetQuickTip(const char* text) override;
  // Changed when the combo box or any item of its list is.
  uint8_t IsChanged() override;
  uint8_t SetChanged(uint8_t flag) override;
  uint8_t SetAutomaticUpdate(uint8_t flag) override;
  // With a first child the child's answer becomes the combo box's flag;
  // the embedded list then takes the combo box's flag.
  uint8_t SetCopyDraggable(uint8_t flag) override;
  uint8_t SetLinkDraggable(uint8_t flag) override;
  uint8_t SetMoveDraggable(uint8_t flag) override;
  uint8_t SetNoncurrent(uint8_t flag) override;
  // Only without a native window: the embedded list's answer.
  uint8_t SetOSDraw(uint8_t flag) override;
  // The embedded list scrolls.
  int32_t Scroll(HuxEventStruct& event) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // Every item of the list, then every object of the combo box, gets the
  // event; the embedded list itself does not.
  void Broadcast(HuxEventStruct& event, int32_t depth) override;
  // The combo box stores its list in its own record, and no children or
  // support objects through the window's.
  int32_t WriteSupportObjects(HuxObjectPersistence* persistence) override;
  int32_t WriteChildren(HuxObjectPersistence* persistence) override;

  // Always bordered, never temporary, single selection. The drag flags are
  // the combo box's own (above). The selection type is 0 for the combo box
  // and its list: its setter sets both.
  HUX_PIN_SETTINGS(HuxListWindow, {HuxSetting::bordered, 1}, {HuxSetting::temporary, 0},
                   {HuxSetting::selectionType, 0}, HuxFree(HuxSetting::copyDraggable),
                   HuxFree(HuxSetting::linkDraggable), HuxFree(HuxSetting::moveDraggable))
  int32_t SetSelectionType(int32_t type) override;

 protected:
  HuxList& Items() override;
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  // The first child that is a vertical list becomes the embedded list; a
  // combo box read without one gets an empty one of its size.
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // A new empty list named "list".
  static HuxVtList* NewList(int32_t width, int32_t height);
  // Makes the list the embedded one (its parent and settings); the combo
  // box and the list then select one item at a time.
  void EmbedList(HuxVtList* embedded);
  // The first child's setter (with one) or the window object's decides the
  // combo box's flag; the embedded list then takes it.
  template <typename Setter>
  uint8_t PassDragFlag(uint8_t HuxWindowObject::*field, Setter setter, uint8_t flag);

  // Native half: framework/platform/HuxComboBox.cpp; the headless
  // stand-in's framework/platform/headless/HuxListWindows.cpp.
 public:
  HUX_DECLARE_LIST_NATIVE_HALF();
  // Editable: the native edit text (through ReadNativeText); view only: the
  // text of the list's current item.
  const char* GetText() override;
  // The native edit text of an editable box; 1 for a view-only one.
  int32_t SetText(const char* text) override;
  uint8_t SetAcceptDrop(uint8_t flag) override;
  uint8_t SetFocus(uint8_t flag) override;
  int32_t UpdateListItem() override;
  // The native edit text into editText.
  virtual int32_t ReadNativeText();
};
