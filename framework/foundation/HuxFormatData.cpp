// PROVISIONAL stand-in until the format data branch is merged.
#include "foundation/HuxFormatData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"

HUX_DEFINE_CLASS(HuxFormatData, HuxData, 3101, "HuxFormatData")

namespace {
HuxDataPersistence* EnterLevel(HuxDataPersistence* persistence) {
  return persistence != nullptr ? persistence->PushLevel(HuxFormatData::className, HuxFormatData::classID, 3)
                                : nullptr;
}
}  // namespace

HuxFormatData::HuxFormatData(const char* name, HuxDataPersistence* persistence)
    : HuxData(name, EnterLevel(persistence)) {
  if (persistence == nullptr) return;
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
}

int32_t HuxFormatData::Write(HuxDataPersistence* persistence) {
  if (persistence == nullptr) return SetError(HUX_FILE_ERROR_OPEN);
  persistence->PushLevel(className, classID, 3);
  HuxData::Write(persistence);
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
  return persistence->error;
}

const char* ExtractFormatLine(char* destination, size_t size, const char* list) {
  if (destination == nullptr || size == 0) return nullptr;
  destination[0] = 0;
  if (list == nullptr) return nullptr;
  size_t n = 0;
  while (list[n] != 0 && list[n] != '\n') ++n;
  size_t copy = n < size - 1 ? n : size - 1;
  for (size_t i = 0; i < copy; ++i) destination[i] = list[i];
  destination[copy] = 0;
  return list[n] == '\n' ? list + n + 1 : nullptr;
}

// Engine registration stand-ins.
bool RegisterOutputConversion(char, HuxOutputHandler) { return true; }
bool RegisterInputConversion(char, HuxInputHandler) { return true; }
