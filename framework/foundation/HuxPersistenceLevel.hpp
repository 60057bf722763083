// One persistence level held for the length of a scope. Made, it pushes a
// level for the class; ended, it pops it, so that no path through a reading
// constructor or a Write leaves a level behind, a refused push included (its
// pop is taken as the refused one). When the level is left, a non-zero error
// of the persistence is passed to the object's error. Without a persistence
// nothing is pushed and the error is 14.
#pragma once

#include <cstdint>

class HuxDataPersistence;
class HuxFile;

class HuxPersistenceLevel {
 public:
  HuxPersistenceLevel(HuxDataPersistence* persistence, const char* className, int16_t classID,
                      int32_t type);
  ~HuxPersistenceLevel() { Leave(); }
  HuxPersistenceLevel(const HuxPersistenceLevel&) = delete;
  HuxPersistenceLevel& operator=(const HuxPersistenceLevel&) = delete;

  // The stream of the level while the persistence reports no error, else
  // null: a record is read or written only through it.
  HuxFile* Stream() const;
  // Where the error goes when the level is left.
  void PassErrorTo(int32_t& error) { errorTarget = &error; }
  // Pops the level (the first call only) and passes a non-zero error on;
  // answers the persistence's error, 14 without a persistence.
  int32_t Leave();

 private:
  HuxDataPersistence* persistence;
  int32_t* errorTarget = nullptr;
  bool left = false;
};
