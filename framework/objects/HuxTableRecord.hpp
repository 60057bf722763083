// A row of a table: the table's template (virtualRecord) is one, and every
// row the table shows is a duplicate of it. Its children are the fields
// (the columns), in column order; its current child is the current field.
// A record remembers the data-source row it shows (rowIndex, -1 for none),
// lets the user move between its fields, edits a field in place by giving
// it a native window of its own while it is edited, and hands its data to
// the table's store function when it stops being current after a change.
// A record has no native window: it draws into the table's.
//
// Files: HuxTableRecord.cpp (construction, settings, input, navigation,
// record), HuxTableDraw.cpp (drawing; the table's file).
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxTable;

class HuxTableRecord : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxTableRecord);

 public:
  int32_t rowIndex = -1;

  static const HuxEventMapStruct eventMap[];
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);

  HuxTableRecord(int32_t width, int32_t height);
  // The window's copy (the fields duplicated); shows no row.
  HuxTableRecord(const HuxTableRecord& source);
  HuxTableRecord& operator=(const HuxTableRecord&) = delete;

  // The table the record belongs to, null outside one.
  HuxTable* Table() const;
  // The field at the position, null when there is none.
  HuxWindowObject* FieldAt(int32_t position) const;
  HuxWindowObject* CurrentField() const { return static_cast<HuxWindowObject*>(current); }
  // The current field has a native window of its own: it is being edited.
  bool IsEditing() const;

  // The field gets a native window of its own, to be edited in place.
  virtual uint8_t ActivateField(HuxWindowObject* field);
  // The field's own native window goes; its focus flag is kept. Answers
  // the field's ownOSWindow flag.
  virtual uint8_t DeactivateField(HuxWindowObject* field);
  virtual int32_t SetRowIndex(int32_t row);

  int32_t HandleEvent(HuxEventStruct& event) override;
  int32_t Navigate(HuxEventStruct& event) override;
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  HuxWindowObject* Duplicate() const override;
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  uint8_t SetFocus(uint8_t flag) override;
  uint8_t SetSelected(uint8_t flag) override;
  // The fields that meet the area (those being edited show in their own
  // windows), then the background right of the last one.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  int32_t DrawFocus(HuxRegionStruct& region, int32_t code) override;
  // The table's colours.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // Only the region's coordinates are converted.
  void ConvertRegion(HuxRegionStruct& target, int32_t type) override;

  // A record is a fixed part of its table, inside it, and selected as an
  // object is (its SetSelected). The window's pin of the parent-drawn focus
  // (off) holds for a record too.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 0}, {HuxSetting::disabled, 0},
                   {HuxSetting::noncurrent, 0}, {HuxSetting::regionType, 0}, {HuxSetting::destroyable, 0},
                   {HuxSetting::locked, 0}, {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0},
                   {HuxSetting::modal, 0}, {HuxSetting::moveable, 0}, {HuxSetting::plainHotKeys, 0},
                   {HuxSetting::sizeable, 0}, {HuxSetting::temporary, 0}, HuxFree(HuxSetting::selected))

 protected:
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  void PinRecord();
  // The new target takes the focus and the table brings it into view.
  int32_t Target(HuxWindowObject* field, int32_t answer);
  // Each field takes the template field's horizontal place.
  void FollowTemplate();
  // The record stops being current: a changed record is stored.
  void Leaving();

  // A press on a field starts editing it there.
  int32_t Pressed(HuxEventStruct& event);

  // Native half: framework/platform/HuxTableRecord.cpp; the headless
  // stand-in's framework/platform/headless/HuxTableRecord.cpp.
 public:
  // None on any platform (portable): a record draws into the table's.
  HuxNativeHandle CreateOSWindow() override;

 private:
  // The press's native message sent on to the native window under the
  // pointer when that is not the table's (a field's new edit control), so
  // that it takes the click.
  void PassPressOn(const HuxEventStruct& event);
  // The key's native key-down message sent to the field's own native window,
  // so that the typing that started editing reaches it.
  void PassKeyTo(HuxWindowObject& field, const HuxEventStruct& event);
};
