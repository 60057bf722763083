// The directory operations shared by the disk and the storage data file.
// A stringID of null and a numberID of 0 mean "any"; the disk ignores both.
// Answers are 0 for success and -1 for failure unless said otherwise.
//
// Windows sources reach the system headers through platform/HuxWindows.hpp,
// which takes away their RemoveDirectory macro.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxElement.hpp"

class HuxFile;

// The record FindFirstEntry fills and FindNextEntry advances; EndFind ends it.
struct HuxFindStruct {
  static constexpr uint16_t directoryFlag = 0x01;
  static constexpr uint16_t readOnlyFlag = 0x02;

  char* name = nullptr;      // the disk: owned heap copy; the storage: borrowed
  char* stringID = nullptr;  // storage only
  int16_t numberID = 0;      // storage only
  int32_t length = -1;       // -1 when the file system does not give it
  uint16_t flags = 0;
  void* search = nullptr;    // the file system's own position
};

class HuxFileSystem : public HuxElement {
 public:
  int32_t error = 0;

  HuxFileSystem() = default;
  HuxFileSystem(const HuxFileSystem&) = delete;
  ~HuxFileSystem() override = default;

  virtual int32_t ChangeDirectory(const char* path, const char* stringID, int16_t numberID) = 0;
  // -1 when no (further) entry exists.
  virtual int32_t FindFirstEntry(HuxFindStruct* record, const char* pattern,
                                 const char* stringID, int16_t numberID) = 0;
  virtual int32_t FindNextEntry(HuxFindStruct* record, const char* pattern,
                                const char* stringID, int16_t numberID) = 0;
  virtual int32_t EndFind(HuxFindStruct* record) = 0;
  virtual int32_t GetCurrentDirectoryPath(char* buffer, size_t size) = 0;
  virtual int32_t MakeDirectory(const char* path, const char* stringID, int16_t numberID) = 0;
  virtual int32_t RemoveDirectory(const char* path, bool withContents) = 0;
  virtual int32_t CloseObject(HuxFile* file) = 0;
  // A new file object whatever its error; closed with CloseObject.
  virtual HuxFile* OpenObject(const char* name, uint16_t mode, const char* stringID,
                              int16_t numberID) = 0;
  virtual int32_t RemoveObject(const char* name) = 0;
  virtual int32_t RenameObject(const char* oldName, const char* newName, const char* stringID,
                               int16_t numberID) = 0;
};
