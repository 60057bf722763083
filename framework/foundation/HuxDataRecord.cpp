#include "foundation/HuxDataRecord.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

HUX_DEFINE_CLASS(HuxDataRecord, HuxData, 3117, "HuxDataRecord")

namespace {
HuxDataPersistence* EnterLevel(HuxDataPersistence* persistence) {
  return persistence != nullptr ? persistence->PushLevel(HuxDataRecord::className, HuxDataRecord::classID, 3)
                                : nullptr;
}
}  // namespace

HuxDataRecord::HuxDataRecord() = default;

HuxDataRecord::HuxDataRecord(const HuxDataRecord& other)
    : HuxData(other), HuxList(other.compareFunction) {
  for (HuxElement* e = other.first; e != nullptr; e = e->next)
    HuxList::Add(MemberOf(e)->Duplicate(), nullptr);
}

HuxDataRecord::HuxDataRecord(const char* name, HuxDataPersistence* persistence)
    : HuxData(name, EnterLevel(persistence)) {
  if (persistence == nullptr) return;
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
}

HuxDataRecord::~HuxDataRecord() { DeleteAll(); }

HuxData* HuxDataRecord::Duplicate() const { return new HuxDataRecord(*this); }

int32_t HuxDataRecord::Write(HuxDataPersistence* persistence) {
  if (persistence == nullptr) return SetError(HUX_FILE_ERROR_OPEN);
  persistence->PushLevel(className, classID, 3);
  HuxData::Write(persistence);
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
  return persistence->error;
}

HuxData* HuxDataRecord::FindByNumberID(int16_t id) {
  for (HuxElement* e = first; e != nullptr; e = e->next) {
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

void HuxDataRecord::Clear() {}

HuxDataReadFunction HuxDataRecord::GetReadFunction() const { return Read; }

HuxData* HuxDataRecord::Add(HuxData* data, HuxData* position) {
  if (data == nullptr || data == this) return nullptr;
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

HuxData* HuxDataRecord::Read(const char* name, HuxDataPersistence* persistence) {
  return new HuxDataRecord(name, persistence);
}
