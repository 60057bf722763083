// The frame every persistent class shares, written once, over a data
// persistence for data classes and over an object persistence for window
// objects (the _OBJECT_ forms below). A data class puts
// HUX_DECLARE_PERSISTENT_CLASS (Class) in its class and
// HUX_DEFINE_PERSISTENT_CLASS (Class, Base, id, name, levelType) in its source
// in place of the identity macros (the _BASE forms for an abstract class,
// which has no read function). They give it its identity, its reading
// constructor (name, persistence), its Write and, when concrete, the static
// Read and GetReadFunction. The class then states only what is its own, as
// steps that it declares itself, protected (not private: a subclass's frame
// must see that they are not its own):
//
//   void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
//   void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
//       Its fields, inside its level, only while the level's stream is open
//       and the persistence reports no error. Both or neither. A record is
//       read through a HuxRecordReader (HuxRecordReader.hpp), which refuses
//       one that falls short.
//   void FinishReading(HuxDataPersistence* persistence);
//       What a read object needs whether or not its record was read, done
//       once its level is left; the persistence may be null.
//
// A step runs only in the frame of the class that declares it, never in one
// that inherits it, so a subclass without fields of its own reads and writes
// nothing twice.
//
// Reading: the class's level is pushed before the base part's reading
// constructor runs (the base-most part opens the stream), ReadRecord, the
// level is popped and a non-zero persistence error becomes the object's
// error, then FinishReading. Writing: the level, the base part's Write (the
// base-most part registers the class and opens the stream), WriteRecord, the
// level is left; Write answers the persistence's error, which the object
// keeps when it is not 0. A null persistence gives error 14 and touches
// nothing. Objects read or written inside a step get levels of their own
// below this one.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxPersistenceLevel.hpp"

class HuxFile;

// Whether Step, the type of &Class::step, is a member of Class itself rather
// than one Class inherits.
template <class Class, class Step>
struct HuxOwnStep {
  static constexpr bool value = false;
};
template <class Class, class Answer, class... Arguments>
struct HuxOwnStep<Class, Answer (Class::*)(Arguments...)> {
  static constexpr bool value = true;
};
template <class Class, class Answer, class... Arguments>
struct HuxOwnStep<Class, Answer (Class::*)(Arguments...) const> {
  static constexpr bool value = true;
};

#define HUX_OWN_STEP(Class, step) HuxOwnStep<Class, decltype(&Class::step)>::value

// The reading constructor and Write over a persistence of type Persistence;
// the base-most class of the line declares the three steps (doing nothing)
// so that the names always resolve.
#define HUX_DECLARE_PERSISTENCE_FRAME(Class, Persistence)                               \
 private:                                                                               \
  Class(const char* name, Persistence* persistence, HuxPersistenceLevel&& level);       \
                                                                                        \
 public:                                                                                \
  Class(const char* name, Persistence* persistence);                                    \
  int32_t Write(Persistence* persistence) override

#define HUX_DEFINE_PERSISTENCE_FRAME(Class, Base, Persistence, levelType)                  \
  Class::Class(const char* readName, Persistence* persistence)                             \
      : Class(readName, persistence,                                                       \
              HuxPersistenceLevel(persistence, className, classID, levelType)) {           \
    if constexpr (HUX_OWN_STEP(Class, FinishReading)) FinishReading(persistence);          \
  }                                                                                        \
  /* The level lives until this constructor has finished: it is a temporary  */           \
  /* of the constructor above, which delegates to this one. */                             \
  Class::Class(const char* readName, Persistence* persistence, HuxPersistenceLevel&& level) \
      : Base(readName, persistence) {                                                      \
    level.PassErrorTo(error);                                                              \
    if constexpr (HUX_OWN_STEP(Class, ReadRecord)) {                                       \
      if (HuxFile* stream = level.Stream()) ReadRecord(*stream, *persistence);             \
    }                                                                                      \
  }                                                                                        \
  int32_t Class::Write(Persistence* persistence) {                                         \
    static_assert(HUX_OWN_STEP(Class, ReadRecord) == HUX_OWN_STEP(Class, WriteRecord),     \
                  "a class reads and writes a record of its own, or neither");             \
    HuxPersistenceLevel level(persistence, className, classID, levelType);                 \
    level.PassErrorTo(error);                                                              \
    Base::Write(persistence);                                                              \
    if constexpr (HUX_OWN_STEP(Class, WriteRecord)) {                                      \
      if (HuxFile* stream = level.Stream()) WriteRecord(*stream, *persistence);            \
    }                                                                                      \
    return level.Leave();                                                                  \
  }

// A data class that is abstract: no read function of its own.
#define HUX_DECLARE_PERSISTENT_BASE(Class) \
  HUX_DECLARE_CLASS();                     \
  HUX_DECLARE_PERSISTENCE_FRAME(Class, HuxDataPersistence)

#define HUX_DEFINE_PERSISTENT_BASE(Class, Base, id, name, levelType) \
  HUX_DEFINE_CLASS(Class, Base, id, name)                            \
  HUX_DEFINE_PERSISTENCE_FRAME(Class, Base, HuxDataPersistence, levelType)

// A concrete data class: its read function makes a new object with the
// reading constructor.
#define HUX_DECLARE_PERSISTENT_CLASS(Class)           \
  HUX_DECLARE_PERSISTENT_BASE(Class);                 \
  HuxDataReadFunction GetReadFunction() const override; \
  static HuxData* Read(const char* name, HuxDataPersistence* persistence)

#define HUX_DEFINE_PERSISTENT_CLASS(Class, Base, id, name, levelType)            \
  HUX_DEFINE_PERSISTENT_BASE(Class, Base, id, name, levelType)                   \
  HuxDataReadFunction Class::GetReadFunction() const { return Read; }            \
  HuxData* Class::Read(const char* readName, HuxDataPersistence* persistence) {  \
    return new Class(readName, persistence);                                     \
  }

// A concrete class of the object table (a window object): the same frame
// over an object persistence. Its read function makes a new object with the
// reading constructor; the base-most part of its line (HuxWindowObject)
// registers it with AddObjectClass and opens its stream, and declares the
// steps with the object persistence in place of the data persistence.
#define HUX_DECLARE_PERSISTENT_OBJECT_CLASS(Class)                  \
  HUX_DECLARE_CLASS();                                              \
  HUX_DECLARE_PERSISTENCE_FRAME(Class, HuxObjectPersistence);       \
  HuxObjectReadFunction GetReadFunction() const override;           \
  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence)

#define HUX_DEFINE_PERSISTENT_OBJECT_CLASS(Class, Base, id, name, levelType)               \
  HUX_DEFINE_CLASS(Class, Base, id, name)                                                  \
  HUX_DEFINE_PERSISTENCE_FRAME(Class, Base, HuxObjectPersistence, levelType)               \
  HuxObjectReadFunction Class::GetReadFunction() const { return Read; }                    \
  HuxElement* Class::Read(const char* readName, HuxObjectPersistence* persistence) {       \
    return new Class(readName, persistence);                                               \
  }
