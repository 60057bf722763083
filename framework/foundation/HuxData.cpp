#include "foundation/HuxData.hpp"

#include <cstdint>
#include <cstring>

#include "foundation/HuxStrings.hpp"

HUX_DEFINE_CLASS(HuxData, HuxElement, 3100, "HuxData")

int32_t HuxData::dataStringCounter = 0;

const char* HuxData::NewDataStringID() {
  static const char prefix[] = "HuxData";
  static char name[sizeof prefix + 11];
  std::memcpy(name, prefix, sizeof prefix);
  FormatInteger(dataStringCounter, name + sizeof prefix - 1, sizeof name - (sizeof prefix - 1), 10, 0);
  // Starts again at 0 where the counter would turn negative.
  dataStringCounter = dataStringCounter == INT32_MAX ? 0 : dataStringCounter + 1;
  return name;
}

HuxData::HuxData() { SetStringID(NewDataStringID()); }

HuxData::HuxData(const HuxData& other) : HuxElement(), HuxNotification() {
  numberID = other.numberID;
  SetStringID(NewDataStringID());
}

HuxData::~HuxData() = default;

HuxData* HuxData::FindByNumberID(int16_t id) { return HuxElement::MatchNumberID(id) != nullptr ? this : nullptr; }

HuxData* HuxData::FindByStringID(const char* text) {
  return HuxElement::MatchStringID(text) != nullptr ? this : nullptr;
}

int32_t HuxData::HandleEvent(HuxEventStruct* event) {
  if (event == nullptr) return 0;
  // The type is the first field of every event record.
  int32_t type;
  std::memcpy(&type, event, sizeof type);
  return type;
}

int32_t HuxData::BeginUpdate() { return ++updateLevel; }

int32_t HuxData::EndUpdate(uint8_t notify) {
  if (--updateLevel == 0 && notify != 0) NotifyChanged(nullptr);
  return updateLevel;
}

int32_t HuxData::SetError(int32_t code) { return error = code; }
