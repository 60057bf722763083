// A shown row of a property page: a label column 15 cells wide, a groove,
// and a value column that shows the row's value and holds the row's editor
// (its only child), made by the editor type of the row's descriptor. The
// editor gets a native window of its own only while it is edited; the
// record draws the value itself otherwise.
//
// Leaving a row takes the editor's value into the page's value slot and,
// when it changed, tells the edited object with P_CHANGED, carrying a copy
// of the previous value (the new one is already in the slot). A typed
// number that does not fit in 32 bits is refused with a beep and the old
// value kept.
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"
#include "objects/HuxTableRecord.hpp"

class HuxPropertyTable;

class HuxPropertyRecord : public HuxTableRecord {
 public:
  const char* label = nullptr;      // borrowed from the row's descriptor
  const char* valueText = nullptr;  // borrowed from the page's value slot
  int32_t valueNumber = 0;

  // The label column's width in cells.
  static constexpr int32_t kLabelCells = 15;

  // As high as a cell less the text margins above and below it, in pixels.
  HuxPropertyRecord();
  // The record's copy, showing no row yet.
  HuxPropertyRecord(const HuxPropertyRecord& source);
  HuxPropertyRecord& operator=(const HuxPropertyRecord&) = delete;

  // The page the record lies in; null outside one.
  HuxPropertyTable* Page() const;
  // The descriptor and value slot of the shown row; null without one.
  const PropertyDescriptor* Row() const;
  PropertyValue* Value() const;
  // The row's editor: the first child, or null.
  HuxWindowObject* Editor() const;
  // The label, value text and number of the shown row, taken again.
  void TakeRow();

  // The editor of the row's type, made anew; none on a disabled page.
  void MakeEditor();
  // The row's value into the editor (the object first prepares it when the
  // editor is not being edited).
  void SyncEditor();
  // Where the editor lies and a person clicks to edit the value: the value
  // column less a pixel at the top and bottom, in the record's pixels.
  HuxRegionStruct ValueColumn() const;

  uint8_t ActivateField(HuxWindowObject* field) override;
  uint8_t DeactivateField(HuxWindowObject* field) override;
  int32_t HandleEvent(HuxEventStruct& event) override;
  int32_t Navigate(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  // Label, groove and value; nothing but the frame is drawn for the focus.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // Raised edges for a positive depth; the region shrinks by one pixel on
  // every side whatever the depth.
  int32_t DrawShadow(HuxRegionStruct& region, int32_t depth, int32_t code) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;

 private:
  // The editor's value into the row; true when the row changed. The old
  // value is left in the copy.
  bool TakeEditorValue(HuxWindowObject& editor, const PropertyDescriptor& row, PropertyValue& value);
  void ShowHelpLine();
};

// The light and dark colours of a property page's lines, as palettes that
// draw lines in them: the background of the object's palette of type 32 and
// the foreground of its palette of type 64, both for state 0.
HuxPaletteStruct PropertyLightLine(HuxWindowObject& object);
HuxPaletteStruct PropertyDarkLine(HuxWindowObject& object);

// Reads a decimal integer as a person types it: leading blanks, an optional
// sign and the digits that follow (0 when there are none). False when the
// digits do not fit in 32 bits; the number is then left as it was.
bool ReadDecimalInteger(const char* text, int32_t& number);
