// The object persistence every object the designer reads or writes goes
// through: the framework's, with the designer's class tables and the
// derived-class map of its first file system.
//
// An object given a derived class name is stored under that name; the map,
// kept in the storage beside the objects, tells which class each derived
// name stands for, so that a stored class name is resolved through it before
// a read function is looked up. On disk the map is the directory
// "HuxDerivedObject" in the root (no tags), holding one stream per record,
// named by the derived name: the base name as a string, then a 32-bit 0.
//
// Derived names are 1 to 63 characters, neither "." nor ".." and without
// "~"; base names 1 to 63 characters. A derived name is bound once: a second
// binding, to the same base or another, adds nothing, so the map in memory
// and the one on disk always agree. A record on disk whose names break the
// rule is not loaded.
#pragma once

#include <cstddef>
#include <string>

#include "core/persistence/HuxDerivedList.hpp"
#include "foundation/HuxObjectPersistence.hpp"

class DesignerApplicationData;

class HuxDesignerPersistence : public HuxObjectPersistence {
 public:
  // Class names, derived or not, fit this buffer with their zero.
  static constexpr size_t nameSize = 64;

  HuxDerivedList* derivedList = nullptr;  // owned; null while the map is empty

  // The base persistence without compare functions, user functions or user
  // objects; then the map is loaded from the file system.
  explicit HuxDesignerPersistence(HuxFileSystem* fileSystem,
                                  const HuxReadFunctionStruct* dataTable = nullptr,
                                  const HuxReadFunctionStruct* objectTable = nullptr);
  HuxDesignerPersistence(const HuxDesignerPersistence&) = delete;
  HuxDesignerPersistence& operator=(const HuxDesignerPersistence&) = delete;
  // Deletes the map; the file systems are unlinked, never deleted.
  ~HuxDesignerPersistence() override;

  // A row whose reader is a designer's own (any reader but the framework
  // classes' Read) is never replaced by a framework reader or by none: a
  // framework object registers its class as it is written, and the
  // persistence must go on reading that class with the designer's reader.
  // Every other add is the base's.
  void AddObjectClass(const char* className, int16_t classID, HuxObjectReadFunction readFunction) override;
  void AddDataClass(const char* className, int16_t classID, HuxDataReadFunction readFunction) override;
  // Whether the reader is the Read of one of the framework's classes.
  static bool IsFrameworkReader(HuxObjectReadFunction readFunction);
  static bool IsFrameworkReader(HuxDataReadFunction readFunction);

  // The base's read function for the class name the map leads to.
  HuxObjectReadFunction GetObjectReadFunction(int16_t classID, const char* className) const override;

  // The name itself (the same pointer) while the map is empty. Otherwise the
  // class name the map finally leads to, in a buffer of nameSize characters
  // shared by every designer persistence and valid until the next call:
  // compare its text with the name, never the pointers. A chain is followed
  // for at most as many steps as the map has records, so a cycle ends. A
  // name too long for the buffer is in no record and answers itself.
  const char* ResolveClassName(const char* name) const;
  // The base name of the record of that derived name; null when none.
  const char* FindDerivedBase(const char* derivedName) const;
  // Appends the record and writes the whole map. Nothing (false) when either
  // name is null or breaks the rule, or when the derived name is bound
  // already.
  bool AddDerivedName(const char* derivedName, const char* baseName);
  // Takes the record of that derived name out of the map in memory (the
  // caller removes its stream), so that no later write of the map brings it
  // back; false when there is none.
  bool RemoveDerivedName(const char* derivedName);
  // Replaces the map by the one in the first file system; true when it
  // holds a record. The file system is left in "HuxDerivedObject" when that
  // directory exists.
  bool LoadDerivedList();
  // Writes every record into the first file system (a record's stream is
  // rewritten); nothing while the map is empty. The file system is left in
  // "HuxDerivedObject".
  void SaveDerivedList();

  static bool IsDerivedNameValid(const char* name);
  // The directory of the map in the root of a storage.
  static const char mapDirectory[];

  // The first file system: the storage the persistence was made over.
  HuxFileSystem* FirstFileSystem() const;

  // Code generation, made over a document without tables. The answers of
  // GenerateCode: done, a required pair missing or empty, a template
  // missing, a value or a stored name that cannot go into the sources, a
  // file that cannot be made, written or put in place.
  static constexpr int32_t generateDone = 0;
  static constexpr int32_t generateMissingPair = 4;
  static constexpr int32_t generateMissingTemplate = 5;
  static constexpr int32_t generateRefusedValue = 6;
  static constexpr int32_t generateFileError = 10;
  // Writes the .hpp, .inc and .cpp of the document's application data (the
  // property sheet's when it edits one), with WINDOW_CLASS computed afresh.
  // Every text is made and checked before anything is written; a failure
  // leaves the sources as they were. The message to show for an answer
  // other than done goes into message when given.
  int32_t GenerateCode(std::string* message = nullptr);
  // Gives into a copy of the source's pairs as generation uses them:
  // WINDOWS as its words joined by single blanks, WINDOW_CLASS computed
  // from this persistence's storage.
  void PreparePairs(const DesignerApplicationData& source, DesignerApplicationData& into) const;
  // The template "Hpp", "ApplicationMain" or "Inc" of the resource storage
  // expanded with one macro per pair of the data (free() the text); null
  // when the template is missing. GenerateIncText scans the storage first
  // and adds the table macros; it answers null too when a stored name is
  // no identifier, and then gives that name in refusedName when given.
  char* GenerateHppText(const DesignerApplicationData& data);
  char* GenerateCppText(const DesignerApplicationData& data);
  char* GenerateIncText(const DesignerApplicationData& data, std::string* refusedName = nullptr);
  // Fill the class and name tables from the storages (names and class
  // identifiers only: no read functions, no values).
  void ScanStorage();
  void ScanDirectory(HuxFileSystem* fileSystem);

 private:
  // The record of that derived name; null when none.
  HuxDerivedElement* FindRecord(const char* derivedName) const;
};
