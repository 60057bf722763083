/*
 * Keeps an owned list of data objects behind the interface of a single one. A search passes the
 * question to the members in list order and observes the one that answers; Remove takes that
 * observer row off again before it unlinks the member. Add turns away what would break a list.
 */
#include "foundation/HuxDataRecord.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxDataRecord, HuxData, 3117, "HuxDataRecord", 3)

HuxDataRecord::HuxDataRecord() = default;

HuxDataRecord::HuxDataRecord(const HuxDataRecord& other)
    : HuxData(other), HuxList(other.compareFunction) {
  for (HuxElement* e = other.first; e != nullptr; e = e->next)
    HuxList::Add(MemberOf(e)->Duplicate(), nullptr);
}

HuxDataRecord::~HuxDataRecord() { DeleteAll(); }

HuxData* HuxDataRecord::Duplicate() const { return new HuxDataRecord(*this); }

HuxData* HuxDataRecord::FindByNumberID(int16_t id) {
  for (HuxElement* e = first; e != nullptr; e = e->next) {
    // A member may itself be a record, so the object found can lie deeper than the member that
    // gets observed.
    if (HuxData* found = MemberOf(e)->FindByNumberID(id)) {
      Observe(MemberOf(e));
      return found;
    }
  }
  return nullptr;
}

HuxData* HuxDataRecord::FindByStringID(const char* text) {
  if (text == nullptr) return nullptr;
  for (HuxElement* e = first; e != nullptr; e = e->next) {
    if (HuxData* found = MemberOf(e)->FindByStringID(text)) {
      Observe(MemberOf(e));
      return found;
    }
  }
  return nullptr;
}

// Leaves the members and their values alone; DeleteAll is what empties the record.
void HuxDataRecord::Clear() {}

HuxData* HuxDataRecord::Add(HuxData* data, HuxData* position) {
  if (data == nullptr || data == this) return nullptr;
  // Tested before the links, since a member normally has neighbours of its own and would be
  // refused below.
  if (IndexOf(data) >= 0) return data;
  // Linked into another list: taking it would break that list.
  if (data->previous != nullptr || data->next != nullptr) return nullptr;
  if (position != nullptr && IndexOf(position) >= 0) return MemberOf(HuxList::Add(data, position));
  return MemberOf(HuxList::Add(data));
}

void HuxDataRecord::DeleteAll() { HuxList::DeleteAll(); }

HuxData* HuxDataRecord::Remove(HuxData* data) {
  if (data == nullptr || IndexOf(data) < 0) return nullptr;
  data->RemoveObserver(ObserverKey(), nullptr);
  return MemberOf(HuxList::Remove(data));
}
