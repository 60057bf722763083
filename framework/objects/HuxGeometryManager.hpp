// The invisible support object (numberID -9) through which a window lays its
// children out when its size changes: its list holds the constraints in
// order, and S_COMPUTE_SIZE hands the event to each in turn, so that later
// constraints work on the regions earlier ones left. The manager owns its
// constraints; Subtract leaves the one taken out to the caller.
//
// Only constraints (IsA 1019) are taken into the list, by Add, by
// S_ADD_CHILD and by reading. Its presentation settings are pinned: the
// setters store the value the manager needs and answer it.
//
// Stored as a window object of its own (level type 2), each constraint in a
// level of type 3 inside its directory; unnamed constraints are named
// "CONSTRAINT_" and a number before writing, so that no two share a stream.
#pragma once

#include <cstdint>

#include "foundation/HuxList.hpp"
#include "objects/HuxWindowObject.hpp"

class HuxConstraint;

class HuxGeometryManager : public HuxWindowObject, public HuxList {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxGeometryManager);

 public:
  HuxGeometryManager();
  // The object part's copy and a duplicate of each constraint, in order.
  HuxGeometryManager(const HuxGeometryManager& source);
  HuxGeometryManager& operator=(const HuxGeometryManager&) = delete;
  ~HuxGeometryManager() override;

  // A constraint that has a manager already is answered unchanged; anything
  // that is no constraint is refused (null). Otherwise it goes before the
  // position, or at the end, and the manager becomes its manager.
  HuxElement* Add(HuxElement* constraint, HuxElement* position = nullptr);
  // Takes the constraint out, not deleting it; answers the one after it.
  HuxElement* Subtract(HuxElement* constraint);

  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;

  const char* SetHelpObjectTip(const char* text) override;
  const char* SetHelpContext(const char* text) override;
  const char* SetQuickTip(const char* text) override;
  HuxUserFunction SetUserFunction(HuxUserFunction function) override;
  uint8_t SetAcceptDrop(uint8_t flag) override;
  uint8_t SetAutomaticUpdate(uint8_t flag) override;
  int8_t SetBackgroundColor(int8_t color, int8_t monochrome) override;
  uint8_t SetBordered(uint8_t flag) override;
  uint8_t SetCopyDraggable(uint8_t flag) override;
  uint8_t SetDisabled(uint8_t flag) override;
  uint8_t SetFocus(uint8_t flag) override;
  int8_t SetFont(int8_t font) override;
  uint8_t SetLinkDraggable(uint8_t flag) override;
  uint8_t SetMoveDraggable(uint8_t flag) override;
  uint8_t SetNoncurrent(uint8_t flag) override;
  uint8_t SetOSDraw(uint8_t flag) override;
  uint8_t SetParentDrawBorder(uint8_t flag) override;
  uint8_t SetParentDrawFocus(uint8_t flag) override;
  uint8_t SetParentPalette(uint8_t flag) override;
  int32_t SetRegionType(int32_t type) override;
  uint8_t SetSelected(uint8_t flag) override;
  int8_t SetTextColor(int8_t color, int8_t monochrome) override;
  uint8_t SetVisible(uint8_t flag) override;
  int32_t SetCoordinateType(int32_t type) override;
  uint8_t SetSupportObject(uint8_t flag) override;
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  int32_t ApplyRegion() override;

 protected:
  // The constraints after the object record, each in its own level.
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // The settings every manager has, made or read.
  void ApplyFixedSettings();
  // Every constraint without a name gets one no other constraint has.
  void NameUnnamedConstraints();
  void SendToConstraints(HuxEventStruct& event);
};
