#include "foundation/HuxI18nData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

HUX_DEFINE_CLASS(HuxI18nData, HuxData, 3120, "HuxI18nData")

namespace {
HuxDataPersistence* EnterLevel(HuxDataPersistence* persistence) {
  return persistence != nullptr
             ? persistence->PushLevel(HuxI18nData::className, HuxI18nData::classID, 0)
             : nullptr;
}
}  // namespace

HuxI18nData::HuxI18nData(const char* name, HuxDataPersistence* persistence)
    : HuxData(name, EnterLevel(persistence)) {
  if (persistence == nullptr) return;
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
}

int32_t HuxI18nData::Write(HuxDataPersistence* persistence) {
  if (persistence == nullptr) return SetError(HUX_FILE_ERROR_OPEN);
  persistence->PushLevel(className, classID, 0);
  HuxData::Write(persistence);
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
  return persistence->error;
}
