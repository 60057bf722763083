// A data object that is also a list of data objects: a record of values
// searched by member name or number as one data object. The record owns its
// members.
#pragma once

#include <cstdint>

#include "foundation/HuxData.hpp"
#include "foundation/HuxList.hpp"

class HuxDataRecord : public HuxData, public HuxList {
  // Stored as an empty stream (level type 3): the members are not stored
  // with it.
  HUX_DECLARE_PERSISTENT_CLASS(HuxDataRecord);

 public:
  HuxDataRecord();
  // Copies each member through its Duplicate, so that no member ever has
  // two owners; the copy gets a fresh default name.
  HuxDataRecord(const HuxDataRecord& other);
  ~HuxDataRecord() override;

  HuxData* Duplicate() const override;
  // The first member that answers; the record then observes that member
  // (no update function), so the destroyable rule leaves it alone.
  HuxData* FindByNumberID(int16_t id) override;
  HuxData* FindByStringID(const char* text) override;
  void Clear() override;

  // Before position, or by the sorted add without one (or when position is
  // not a member); answers the data. A member stays where it is; the record
  // itself and an object linked into another list are refused (null).
  virtual HuxData* Add(HuxData* data, HuxData* position = nullptr);
  void DeleteAll() override;
  // Drops the record's observer row from the member and unlinks it; answers
  // the member that followed it. Null for null or for an object that is not
  // a member (which is left untouched).
  virtual HuxData* Remove(HuxData* data);

 protected:
  // The record as it stands in its members' observer rows.
  void* ObserverKey() { return static_cast<HuxDataRecord*>(this); }
  void Observe(HuxData* member) { member->AddObserver(ObserverKey(), nullptr, 3); }
  static HuxData* MemberOf(HuxElement* element) { return static_cast<HuxData*>(element); }
};
