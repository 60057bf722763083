// Writes objects into file systems and reads them back by class. Each object
// brackets its work with PushLevel and PopLevel; the level type of its
// most-derived class decides where its stream lives:
//   0  "~" + class name, then the directory N, then S  (top-level objects)
//   1  "~" + class name, then S
//   2  the directory N in the current directory, then S  (children)
//   3  the stream N in the current directory  (data objects)
// N is the object's name (the class name when none is given); S is
// "objectData" for types 0 to 2 and N for type 3, followed by "." and the top
// name suffix when one is pushed. Object directories and type-3 streams carry
// the class name and identifier as tags; class directories carry none. A
// child's directory and a type-3 stream are found by their tags, a top-level
// object's directory whatever tags it carries. Names are matched exactly:
// "*" and "?" are characters like any other; "~", "." and ".." are refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxList.hpp"
#include "foundation/HuxPersistenceRows.hpp"
#include "foundation/HuxRowIndex.hpp"

class HuxFile;
class HuxFileSystem;

constexpr int32_t HUX_PERSISTENCE_LEVELS = 40;
constexpr int32_t HUX_PERSISTENCE_SUFFIXES = 40;
constexpr size_t HUX_PERSISTENCE_DIRECTORY_SIZE = 256;

// One nested object being read or written.
struct HuxLevelStruct {
  int32_t useCount = 0;              // PushLevel calls sharing this level
  int32_t type = 0;                  // level type 0 to 3
  const char* className = nullptr;   // borrowed, from the first push
  int16_t classID = 0;
  HuxFile* stream = nullptr;
  HuxFileSystem* fileSystem = nullptr;  // where the stream was opened
  char savedDirectory[HUX_PERSISTENCE_DIRECTORY_SIZE] = {};  // to return to; empty for none
};

class HuxDataPersistence {
 public:
  int32_t error = 0;  // set by OpenObjectStream and PopLevel, cleared by callers
  // Searched in order; borrowed: unlinked, never deleted, by the persistence.
  // A file system is a list element and so stands in one list at a time.
  HuxList fileSystems;
  int32_t level = 0;
  HuxLevelStruct levels[HUX_PERSISTENCE_LEVELS];
  int32_t suffixCount = 0;
  char* suffixes[HUX_PERSISTENCE_SUFFIXES] = {};
  // Change the tables only through the operations: they keep each table's
  // index beside it.
  HuxReadFunctionStruct* dataClasses = nullptr;
  // Pushes refused because all levels were taken (error 14). Their pops are
  // taken first and undo nothing, so every pair stays balanced and the
  // levels of the objects outside are left alone.
  int32_t refusedLevels = 0;
  // Likewise for suffixes pushed onto a full stack.
  int32_t refusedSuffixes = 0;

  // The rows of the table (up to the row with identifier -1) are copied.
  explicit HuxDataPersistence(HuxFileSystem* fileSystem = nullptr,
                              const HuxReadFunctionStruct* dataClassTable = nullptr);
  explicit HuxDataPersistence(const HuxReadFunctionStruct& dataClass);
  // Copies the tables. The file systems are not shared: each is a list
  // element and can stand in one list only, so the copy starts without any.
  HuxDataPersistence(const HuxDataPersistence& other);
  HuxDataPersistence& operator=(const HuxDataPersistence&) = delete;

  virtual ~HuxDataPersistence();
  // A row of that name gets the new function; otherwise a row is appended.
  // A null or empty name and the identifier -1 (the end mark) are refused.
  virtual void AddDataClass(const char* className, int16_t classID,
                            HuxDataReadFunction readFunction);
  virtual void ClearDataClasses();
  virtual void ClearFileSystems();
  // The first row with a non-zero classID's identifier or className's name.
  virtual HuxDataReadFunction GetDataReadFunction(int16_t classID, const char* className) const;
  virtual void SetDataClassTable(const HuxReadFunctionStruct* rows);
  virtual bool RemoveDataClass(int16_t classID, const char* className);
  // -1 and null while a push is refused.
  virtual int16_t GetCurrentClassID() const;
  virtual const char* GetCurrentClassName() const;

  // Inserted before position (at the end when position is null or not in
  // the list); a file system already in the list is left where it is.
  void AddFileSystem(HuxFileSystem* fileSystem, HuxFileSystem* position = nullptr);
  // The file system when it was in the list, else null.
  HuxFileSystem* RemoveFileSystem(HuxFileSystem* fileSystem);
  // Moves the other's file systems to the end of this list and adds its
  // data classes.
  void Merge(HuxDataPersistence* other);

  HuxDataPersistence* PushLevel(const char* className, int16_t classID, int32_t type);
  HuxDataPersistence* PopLevel();
  // mode as OpenObject: 1 to read, 6 to write. Answers the new error: 0
  // when a stream was opened (or the stream's own error), 14 when none.
  int32_t OpenObjectStream(const char* name, uint16_t mode);
  // The stream of the current level; null when it has none or the push
  // was refused.
  HuxFile* GetCurrentStream() const;

  int32_t PushNameSuffix(const char* text);
  int32_t PopNameSuffix();

 protected:
  // The data-class row with that identifier or name, null when none.
  const HuxReadFunctionStruct* FindDataClassByID(int16_t classID) const;
  const HuxReadFunctionStruct* FindDataClassByName(const char* className) const;

 private:
  HuxRowIndex dataClassIndex;

  struct Target;
  // Adds every row up to the end row with AddDataClass.
  void AddDataClasses(const HuxReadFunctionStruct* rows);
  bool TryFileSystem(HuxFileSystem* fileSystem, const Target& target, HuxLevelStruct& current);
  bool EnterObjectDirectory(HuxFileSystem* fileSystem, const Target& target);
  void CloseLevelStream(HuxLevelStruct& current);
};
