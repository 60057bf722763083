// The storage data file (.vrn): a tree of named entries in one file, each a
// directory or a stream of bytes, reached by paths of names separated by "~".
//
// A writable storage never changes its data file until Save: every stream
// that is closed after writing is appended to a temporary file beside the
// data file. Save writes a complete new file under a fresh name, and only
// then puts it in the data file's place with one atomic rename; the old file
// and every backup are as they were when any step fails.
//
// A file read from disk is never trusted: every offset, length, count and
// nesting level is checked before it is used, and a damaged file is refused
// (error 18 when it is not a storage data file of version 5 or later, 16 when
// its tree is damaged or cut short), leaving an empty root.
//
// Names are matched exactly, byte for byte; "*" and "?" are wildcards only in
// the last name of a FindFirstEntry/FindNextEntry pattern.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxDiskFileSystem.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"

class HuxDiskFile;
class HuxStorageFile;

// Open flags.
constexpr int16_t HUX_STORAGE_READ = 0x01;            // an existing file; no temporary file
constexpr int16_t HUX_STORAGE_WRITABLE = 0x02;        // also a temporary file; can be saved
constexpr int16_t HUX_STORAGE_CREATE = 0x04;          // an empty tree, no file read; implies 2
constexpr int16_t HUX_STORAGE_OPEN_OR_CREATE = 0x08;  // empty when the file does not exist; implies 2

constexpr int32_t HUX_STORAGE_HEADER_SIZE = 72;  // signature, versions, magic, tree offset
constexpr uint16_t HUX_STORAGE_MAGIC = 1455;
constexpr int16_t HUX_STORAGE_VERSION = 0x0500;  // major 5, minor 0
constexpr size_t HUX_STORAGE_NAME_SIZE = 256;    // file names and paths, with their zero
// Names below the root on the way to the deepest entry: as deep as a path of
// 255 characters reaches ("a~b~...", 128 names of one character, from the
// root). Deeper trees are neither read nor made, so that every saved tree can
// be read again.
constexpr int HUX_STORAGE_MAXIMUM_DEPTH = 128;
constexpr int HUX_STORAGE_MAXIMUM_BACKUPS = 9;
constexpr size_t HUX_STORAGE_SIGNATURE_SIZE = 64;  // the first bytes of the file, never read back

class HuxStorage : public HuxFileSystem {
 public:
  int16_t openFlags = 0;
  int16_t version = HUX_STORAGE_VERSION;  // major * 256 + minor
  HuxDiskFile* dataFile = nullptr;        // null for a new storage or after a failed open
  HuxDiskFile* tempFile = nullptr;        // null unless writable
  HuxDiskFileSystem diskFileSystem;       // every real file goes through it
  char* fileName = nullptr;               // HUX_STORAGE_NAME_SIZE bytes; null when untitled
  char* tempName = nullptr;               // HUX_STORAGE_NAME_SIZE bytes
  HuxDirectoryElement* current = nullptr;
  HuxDirectoryElement* root = nullptr;

  // Opens (or with flag 4 creates) the storage of the name, ".vrn" appended
  // when the name holds no ".". Usable when error is 0; after a failed open
  // it holds an empty root and no temporary file. Flag 8 starts empty only
  // when no file of the name exists; an existing file that cannot be opened
  // or read is reported and left alone.
  HuxStorage(const char* name, int16_t flags);
  // An untitled writable storage, its temporary file in the current directory.
  HuxStorage();
  ~HuxStorage() override;  // unsaved changes are lost; the temporary file is removed

  // Writes everything to the data file, keeping backupCount (0 to 9) numbered
  // backups ".bk1" (the newest) to ".bk9". Answers 10 when not writable, 0
  // when this save succeeded, -1 when it failed (error tells why; the data
  // file and its backups are then as they were, and the save left no file
  // behind) or when the storage's own open failed.
  int32_t Save(int backupCount);
  // Saves under the name (".vrn" appended when it holds no "."); the storage
  // keeps its old name when the save fails.
  int32_t SaveAs(const char* name, int backupCount);
  // The bytes every following Save and SaveAs writes at the file's start, in
  // place of the framework's own signature; null gives the framework's back.
  void SetSignature(const uint8_t (*bytes)[HUX_STORAGE_SIGNATURE_SIZE]);

  int32_t ChangeDirectory(const char* path, const char* stringID, int16_t numberID) override;
  // FindNextEntry answers -1 with error 16 when the record's entry was
  // removed since, or is not a child of the pattern's directory.
  int32_t FindFirstEntry(HuxFindStruct* record, const char* pattern, const char* stringID,
                         int16_t numberID) override;
  int32_t FindNextEntry(HuxFindStruct* record, const char* pattern, const char* stringID,
                        int16_t numberID) override;
  int32_t EndFind(HuxFindStruct* record) override;
  // "~" at the root, else "~name~name..."; -1 (buffer emptied) when it does
  // not fit.
  int32_t GetCurrentDirectoryPath(char* buffer, size_t size) override;
  int32_t MakeDirectory(const char* path, const char* stringID, int16_t numberID) override;
  int32_t RemoveDirectory(const char* path, bool withContents) override;
  // Writes a modified stream back and deletes it. -1 when nothing could be
  // written: error 10 read-only, 2 its entry is gone, 14 no temporary file,
  // 15 or 17 the temporary file failed (the entry keeps its old data then).
  int32_t CloseObject(HuxFile* file) override;
  HuxFile* OpenObject(const char* name, uint16_t mode, const char* stringID,
                      int16_t numberID) override;
  int32_t RemoveObject(const char* name) override;
  int32_t RenameObject(const char* oldName, const char* newName, const char* stringID,
                       int16_t numberID) override;

  // The modes in which the real files are opened.
  static constexpr uint16_t readMode = HUX_FILE_READ | HUX_FILE_BINARY;
  static constexpr uint16_t updateMode = HUX_FILE_READ_WRITE | HUX_FILE_BINARY;
  static constexpr uint16_t newFileMode = HUX_FILE_READ_WRITE | HUX_FILE_CREATE | HUX_FILE_BINARY;

  // The entry at the path, or null. A path longer than 255 characters never
  // resolves.
  HuxDirectoryElement* ResolvePath(const char* path);
  // The entry that holds the path's last name, which is copied into lastName
  // (a buffer of size bytes); null when it does not resolve or the name does
  // not fit.
  HuxDirectoryElement* ResolveParent(const char* path, char* lastName, size_t size);

 private:
  friend class HuxStorageFile;

  // What the storage knows of its open streams and live entries, so that a
  // removed entry never leaves a stream or a find record pointing at it.
  std::vector<HuxStorageFile*> openStreams;
  // Entries made one after another lie close together in memory; hashed by
  // their address over the smallest block malloc hands out, they fall into
  // neighbouring buckets, so reading a large tree stays within the cache.
  struct EntryHash {
    size_t operator()(const HuxDirectoryElement* entry) const {
      return reinterpret_cast<uintptr_t>(entry) / 16;
    }
  };
  std::unordered_set<const HuxDirectoryElement*, EntryHash> liveEntries;
  // A storage whose file could not be opened or read never saves: that would
  // put an empty tree in the place of a file it could not read.
  bool openFailed = false;
  int32_t dataFileLength = 0;  // as checked when the file was opened or saved
  int32_t tempFileLength = 0;  // bytes appended to the temporary file
  bool ownSignature = false;   // signature holds what the saves write
  uint8_t signature[HUX_STORAGE_SIGNATURE_SIZE] = {};

  void AttachStream(HuxStorageFile* stream);
  void DetachStream(HuxStorageFile* stream);
  void DetachStreamsWithin(const HuxDirectoryElement* entry);

  HuxDirectoryElement* NewEntry(const char* name, uint16_t flags, const char* stringID,
                                int16_t numberID);
  void ForgetEntries(const HuxDirectoryElement* entry);
  // Unlinks the entry, cuts off the streams on its subtree and deletes it.
  void DeleteEntry(HuxDirectoryElement* entry);
  void ResetTree();  // an empty root, which becomes current

  // HuxStorageTree.cpp: the file's structure.
  int32_t ReadFile();  // header and tree of dataFile; 0 or the error code
  struct TreeReading;
  // One record of the tree and its children, read from the tree's bytes.
  int32_t ReadEntry(TreeReading& tree, HuxDirectoryElement* parent, HuxDirectoryElement** entry,
                    int depth);
  int32_t WriteFile(HuxDiskFile* file, std::vector<HuxDirectoryElement*>& order,
                    std::vector<int32_t>& offsets, int32_t& fileLength);
  int32_t LayOut(HuxDirectoryElement* entry, std::vector<HuxDirectoryElement*>& order,
                 std::vector<int32_t>& offsets, std::vector<uint8_t>& tree, int32_t& position);

  // HuxStorage.cpp: opening.
  void Open(const char* name, int16_t flags);
  bool MakeTempFile(const char* directory);
  void CloseTempFile();

  // HuxStorageSave.cpp: saving.
  int32_t SaveFile(int backupCount);
  int32_t WriteNewFile(const char* directory, char* newName,
                       std::vector<HuxDirectoryElement*>& order, std::vector<int32_t>& offsets,
                       int32_t& savedLength);
  bool ReopenDataFile(const char* path);
  void PointEntriesAt(HuxDirectoryElement* entry, HuxFile* from, HuxFile* to);
  void RestartTempFile();
  // Whether the bytes lie inside what was checked or written of the file.
  bool KnownSpan(const HuxFile* file, int32_t offset, int32_t length) const;
};
