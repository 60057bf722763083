// The invisible support object (numberID -9) through which a window lays its
// children out when its size changes: its list holds the constraints in
// order, and S_COMPUTE_SIZE hands the event to each in turn, so that later
// constraints work on the regions earlier ones left. The manager owns its
// constraints; Subtract leaves the one taken out to the caller.
//
// Only constraints (IsA 1019) are taken into the list, by Add, by
// S_ADD_CHILD and by reading. Its presentation settings are pinned: the
// setters store the value the manager needs and answer it (its table below).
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

  // Whatever is asked, the manager keeps what it needs: no texts, user
  // function, drop, border, drags, focus, font or colours of its own; never
  // drawn, shown or selected; disabled and noncurrent; a support object in
  // pixels over all the space available.
  HUX_PIN_SETTINGS(HuxWindowObject, {HuxSetting::helpObjectTip, 0}, {HuxSetting::helpContext, 0},
                   {HuxSetting::quickTip, 0}, {HuxSetting::userFunction, 0}, {HuxSetting::acceptDrop, 0},
                   {HuxSetting::automaticUpdate, 1}, {HuxSetting::backgroundColor, -2}, {HuxSetting::bordered, 0},
                   {HuxSetting::copyDraggable, 0}, {HuxSetting::disabled, 1}, {HuxSetting::focus, 0},
                   {HuxSetting::font, -1}, {HuxSetting::linkDraggable, 0}, {HuxSetting::moveDraggable, 0},
                   {HuxSetting::noncurrent, 1}, {HuxSetting::osDraw, 0}, {HuxSetting::parentDrawBorder, 0},
                   {HuxSetting::parentDrawFocus, 0}, {HuxSetting::parentPalette, 0}, {HuxSetting::regionType, 2},
                   {HuxSetting::selected, 0}, {HuxSetting::textColor, -2}, {HuxSetting::visible, 0},
                   {HuxSetting::coordinateType, 2}, {HuxSetting::supportObject, 1})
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
