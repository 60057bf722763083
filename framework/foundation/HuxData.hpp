// The base of every value object. Window objects that show a value observe
// its data object and are told once when the outermost update ends.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxNotification.hpp"
#include "foundation/HuxPersistentClass.hpp"

class HuxData;
class HuxDataPersistence;
class HuxFile;
struct HuxEventStruct;

// Creates a data object from its stream in a persistence.
using HuxDataReadFunction = HuxData* (*)(const char* name, HuxDataPersistence* persistence);

class HuxData : public HuxElement, public HuxNotification {
  HUX_DECLARE_CLASS();

 public:
  int32_t error = 0;
  int32_t updateLevel = 0;
  uint8_t destroyable = 1;

  // Number of the next default name; exposed so that it can be reset.
  static int32_t dataStringCounter;

  HuxData();
  // Copies the numberID; the copy gets a fresh default name and no observers.
  HuxData(const HuxData& other);
  // Reads from a persistence: numberID 0, stringID a copy of the name, and
  // the stream named by it opened for reading in the level the concrete
  // class has pushed (HuxPersistentClass.hpp: the class then reads its
  // record, pops the level and takes over the error).
  HuxData(const char* name, HuxDataPersistence* persistence);
  ~HuxData() override;

  virtual HuxData* Duplicate() const = 0;
  // Registers the class with the persistence and opens the stream named by
  // the stringID for writing; answers the persistence's error. The concrete
  // class wraps it in its level and writes its record when that is 0.
  virtual int32_t Write(HuxDataPersistence* persistence);
  virtual HuxData* FindByNumberID(int16_t id);
  virtual HuxData* FindByStringID(const char* text);
  virtual void Clear() = 0;
  // Answers the event's type: "handled".
  virtual int32_t HandleEvent(HuxEventStruct& event);
  virtual HuxDataReadFunction GetReadFunction() const = 0;

  int32_t BeginUpdate();
  int32_t EndUpdate(uint8_t notify);
  int32_t SetError(int32_t code);

  // "HuxData" and the next counter value, in a static buffer.
  static const char* NewDataStringID();

  // Deletes the data object when it is destroyable and nobody observes it,
  // as whoever lets go of a data object does (after dropping its own
  // observer row). Answers whether it was deleted; null is left alone.
  static bool DeleteIfUnused(HuxData* data);

 protected:
  // The steps of the persistence frame. These do nothing and are never
  // run: they only give the names a meaning for classes without their own.
  void ReadRecord(HuxFile&, HuxDataPersistence&) {}
  void WriteRecord(HuxFile&, HuxDataPersistence&) {}
  void FinishReading(HuxDataPersistence*) {}
};
