// One of a table's three support objects: the column header (type 1),
// whose children are the column titles; the row header (type 2), holding
// one label per visible record, each a copy of its virtualField; the corner
// header (type 0), where the two meet. The type gives the header its
// reserved number and name. A header never holds the focus and draws into
// the table's native window.
//
// Files: HuxTableHeader.cpp (construction, type, adding, input, record),
// HuxTableDraw.cpp (drawing; the table's file).
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxTableHeader : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxTableHeader);

 public:
  static constexpr int32_t kCorner = 0;
  static constexpr int32_t kColumn = 1;
  static constexpr int32_t kRow = 2;

  int32_t headerType = -1;
  HuxWindowObject* virtualField = nullptr;  // owned; in neither list

  HuxTableHeader(int32_t width, int32_t height, int32_t type);
  // A row header drops the copied labels (they belong to one table's
  // records); another header keeps its copied titles.
  HuxTableHeader(const HuxTableHeader& source);
  HuxTableHeader& operator=(const HuxTableHeader&) = delete;
  ~HuxTableHeader() override;

  // Only when it differs and there is no native window; 0 to 2 also set the
  // number and name. Answers headerType.
  virtual int32_t SetHeaderType(int32_t type);
  // While there is no native window the old field goes and the object is
  // stored; answers virtualField.
  virtual HuxWindowObject* SetVirtualField(HuxWindowObject* object);

  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag) override;
  void ConvertRegion(HuxRegionStruct& target, int32_t type) override;
  // A corner's edge or a row header's empty slots, the children that meet
  // the area, and a column header's background right of its last title.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // A raised edge of one ring.
  int32_t DrawBorder(HuxRegionStruct& region, int32_t code) override;
  int32_t DrawFocus(HuxRegionStruct& region, int32_t code) override;

  // A bordered, noncurrent support object in the space the table leaves,
  // with no focus, help context or user function of its own, selecting
  // several at a time.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::focus, 0}, {HuxSetting::helpContext, 0}, {HuxSetting::userFunction, 0},
                   {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 1}, {HuxSetting::noncurrent, 1},
                   {HuxSetting::regionType, 2}, {HuxSetting::supportObject, 1}, {HuxSetting::destroyable, 0},
                   {HuxSetting::locked, 0}, {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0},
                   {HuxSetting::modal, 0}, {HuxSetting::moveable, 0}, {HuxSetting::plainHotKeys, 0},
                   {HuxSetting::selectionType, 1}, {HuxSetting::sizeable, 0}, {HuxSetting::temporary, 0})
  int32_t WriteChildren(HuxObjectPersistence* persistence) override;
  int32_t WriteSupportObjects(HuxObjectPersistence* persistence) override;

 protected:
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  void PinHeader();
  // The children taken out and added again through the header's Add.
  void AdoptChildren();
  // A column header's titles follow the template's fields.
  void PlaceTitles();
  void DrawEmptySlots(const HuxRegionStruct& drawing, int32_t code);
};

// Writes the object as an object below the current level (its own level of
// type 2, then its Write); answers the persistence's error. The header's
// virtual field and the table's template are stored so.
int32_t HuxWriteObjectBelow(HuxObjectPersistence& persistence, HuxWindowObject& object);
