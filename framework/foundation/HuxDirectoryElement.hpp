// One entry of a storage's tree in memory: a directory or a stream of bytes,
// where its data lies, and its children in the order they were added.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxHashIndex.hpp"
#include "foundation/HuxList.hpp"

class HuxFile;

class HuxDirectoryElement : public HuxElement {
 public:
  static constexpr uint16_t directoryFlag = 0x01;

  char* name = nullptr;                    // owned copy
  HuxFile* file = nullptr;                 // the data file or the temporary file
  int32_t offset = -1;                     // -1 when there is no data
  int32_t length = 0;
  uint16_t flags = 0;
  HuxDirectoryElement* parent = nullptr;   // null for the root
  // Owned, in the order of adding. Change it only through AddChild and
  // RemoveChild, which keep the name index beside it.
  HuxList children;

  // The tags are the stringID (null for none) and the numberID.
  HuxDirectoryElement(const char* name, uint16_t flags, const char* stringID, int16_t numberID);
  ~HuxDirectoryElement() override;  // deletes the children with their subtrees

  bool IsDirectory() const { return (flags & directoryFlag) != 0; }
  // A null stringID and a numberID of 0 match any entry; an entry without a
  // stringID differs from every given one.
  bool TagsMatch(const char* stringID, int16_t numberID) const;

  void AddChild(HuxDirectoryElement* child);     // at the end
  void RemoveChild(HuxDirectoryElement* child);  // unlinks; the caller owns it then
  // The first child whose name is exactly the text (byte for byte) and whose
  // tags match.
  HuxDirectoryElement* FindChild(const char* childName, const char* stringID = nullptr,
                                 int16_t numberID = 0) const;
  // Gives the entry a new name; it must not be in a parent's list then.
  void SetName(const char* newName);

  // True for the ancestor itself and every entry below it.
  bool IsWithin(const HuxDirectoryElement* ancestor) const;
  int Depth() const;   // names from the root down to it: 0 for the root
  int Height() const;  // levels below it: 0 without children

 private:
  // Children by name, equal names in the order of the list. The keys view
  // the children's own names.
  HuxHashIndex<const char*, HuxDirectoryElement*> index;
};
