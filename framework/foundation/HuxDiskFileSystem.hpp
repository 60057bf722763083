// The platform's file system through the directory operations of
// HuxFileSystem. Names are ISO 8859-1; they reach the system through the
// code set.
#pragma once

#include "foundation/HuxFileSystem.hpp"

class HuxDiskFileSystem : public HuxFileSystem {
 public:
  int32_t ChangeDirectory(const char* path, const char* stringID, int16_t numberID) override;
  int32_t FindFirstEntry(HuxFindStruct* record, const char* pattern, const char* stringID,
                         int16_t numberID) override;
  int32_t FindNextEntry(HuxFindStruct* record, const char* pattern, const char* stringID,
                        int16_t numberID) override;
  int32_t EndFind(HuxFindStruct* record) override;
  int32_t GetCurrentDirectoryPath(char* buffer, size_t size) override;
  int32_t MakeDirectory(const char* path, const char* stringID, int16_t numberID) override;
  // With contents, the directory is emptied first. A link found on the way
  // (the path itself included) is removed as a link and never followed, and
  // nothing is deleted unless the change into each directory really arrived
  // there.
  int32_t RemoveDirectory(const char* path, bool withContents) override;
  int32_t CloseObject(HuxFile* file) override;
  HuxFile* OpenObject(const char* name, uint16_t mode, const char* stringID,
                      int16_t numberID) override;
  int32_t RemoveObject(const char* name) override;
  // Never replaces: -1 when anything of the new name exists.
  int32_t RenameObject(const char* oldName, const char* newName, const char* stringID,
                       int16_t numberID) override;

  // The drives that accept a change to them ("A:" to "Z:"), as a new
  // null-ended array of new texts when list is not null; answers their count.
  // The current directory is the same afterwards.
  static int ListDrives(char*** list);
  static void FreeDriveList(char** list);
  // 0 when the drive of the letter (either case) became current, else -1.
  static int SelectDrive(char letter);

 private:
  bool IsCurrentDirectory(const char* expected);
};
