/*
 * Gives value objects their default names, their update counting and the first half of reading and
 * writing: the base opens the stream in a persistence, and the concrete class handles the
 * contents. Observers hear of a finished update through EndUpdate, and their number decides in
 * DeleteIfUnused whether the object may go.
 */
#include "foundation/HuxData.hpp"

#include <cstdint>
#include <cstring>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxEvent.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStrings.hpp"

HUX_DEFINE_CLASS(HuxData, HuxElement, 3100, "HuxData")

int32_t HuxData::dataStringCounter = 0;

const char* HuxData::NewDataStringID() {
  static const char prefix[] = "HuxData";
  // 7 letters, up to 10 digits and the terminator take 18 of these 19 bytes. Counter 12 gives
  // "HuxData12", which the next call overwrites.
  static char name[sizeof prefix + 11];
  std::memcpy(name, prefix, sizeof prefix);
  FormatInteger(dataStringCounter, name + sizeof prefix - 1, sizeof name - (sizeof prefix - 1), 10, 0);
  // Starts again at 0 where the counter would turn negative.
  dataStringCounter = dataStringCounter == INT32_MAX ? 0 : dataStringCounter + 1;
  return name;
}

HuxData::HuxData() { SetStringID(NewDataStringID()); }

// The bases are default-constructed, and error, updateLevel and destroyable take their initial
// values, so a copy made in the middle of an update is not itself in one.
HuxData::HuxData(const HuxData& other) : HuxElement(), HuxNotification() {
  numberID = other.numberID;
  SetStringID(NewDataStringID());
}

HuxData::HuxData(const char* name, HuxDataPersistence* persistence) {
  SetStringID(name);
  if (persistence == nullptr) {
    error = HUX_FILE_ERROR_OPEN;
    return;
  }
  persistence->OpenObjectStream(stringID, HUX_FILE_READ);
}

HuxData::~HuxData() = default;

int32_t HuxData::Write(HuxDataPersistence* persistence) {
  if (persistence == nullptr) return HUX_FILE_ERROR_OPEN;
  persistence->AddDataClass(GetClassName(), GetClassID(), GetReadFunction());
  return persistence->OpenObjectStream(stringID, HUX_FILE_READ_WRITE | HUX_FILE_CREATE);
}

HuxData* HuxData::FindByNumberID(int16_t id) { return HuxElement::MatchNumberID(id) != nullptr ? this : nullptr; }

HuxData* HuxData::FindByStringID(const char* text) {
  return HuxElement::MatchStringID(text) != nullptr ? this : nullptr;
}

int32_t HuxData::HandleEvent(HuxEventStruct& event) { return event.type; }

int32_t HuxData::BeginUpdate() { return ++updateLevel; }

int32_t HuxData::EndUpdate(uint8_t notify) {
  // After two BeginUpdate calls the first EndUpdate answers 1 and stays silent; the second reaches
  // 0 and notifies if its own flag is set.
  if (--updateLevel == 0 && notify != 0) NotifyChanged(nullptr);
  return updateLevel;
}

int32_t HuxData::SetError(int32_t code) { return error = code; }

bool HuxData::DeleteIfUnused(HuxData* data) {
  if (data == nullptr || data->destroyable == 0 || data->CountObservers() != 0) return false;
  delete data;
  return true;
}
