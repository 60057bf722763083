/*
 * Ties one push on the persistence to exactly one pop, and hands out the stream only while no
 * error stands.
 */
#include "foundation/HuxPersistenceLevel.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

HuxPersistenceLevel::HuxPersistenceLevel(HuxDataPersistence* persistence, const char* className,
                                         int16_t classID, int32_t type)
    : persistence(persistence) {
  if (persistence != nullptr) persistence->PushLevel(className, classID, type);
}

HuxFile* HuxPersistenceLevel::Stream() const {
  return persistence != nullptr && persistence->error == 0 ? persistence->GetCurrentStream() : nullptr;
}

int32_t HuxPersistenceLevel::Leave() {
  int32_t answer = persistence != nullptr ? persistence->error : HUX_FILE_ERROR_OPEN;
  // The destructor calls this again after an explicit Leave; a second pop would take the enclosing
  // level.
  if (left) return answer;
  left = true;
  if (persistence != nullptr) {
    persistence->PopLevel();
    // Read again so that an error set during the pop is passed on too.
    answer = persistence->error;
  }
  if (answer != 0 && errorTarget != nullptr) *errorTarget = answer;
  return answer;
}
