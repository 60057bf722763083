// The directory operations of a storage: paths, entries and streams.
#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStorageFile.hpp"
#include "foundation/HuxStrings.hpp"

namespace {
// Paths and names hold at most 255 characters; a longer one is refused, so a
// cut path can never reach another entry.
bool CopyPath(const char* path, char* buffer) {
  return path != nullptr && CopyStringChecked(buffer, HUX_STORAGE_NAME_SIZE, path);
}

// A name a new entry may have: an empty one would end its parent's list of
// children in the file, and "~", "." and ".." could never be reached by path.
bool IsNewName(const char* name) {
  return name[0] != 0 && std::strchr(name, '~') == nullptr && std::strcmp(name, ".") != 0 &&
         std::strcmp(name, "..") != 0;
}

// Walks the path in its buffer (which it cuts up) from the root or from start.
HuxDirectoryElement* Walk(HuxDirectoryElement* root, HuxDirectoryElement* start, char* text) {
  HuxDirectoryElement* at = start;
  char* name = text;
  if (*name == '~') {
    at = root;
    ++name;
  }
  for (;;) {
    char* end = std::strchr(name, '~');
    if (end != nullptr) *end = 0;
    // So "a~" resolves to a, "~" alone to the root and an empty path to the start, while "a~~b"
    // stops at a and never looks for b.
    if (*name == 0) return at;  // an empty name ends the walk
    if (std::strcmp(name, "..") == 0) {
      // The root has no parent, so a path that climbs above it does not resolve.
      at = at->parent;
      if (at == nullptr) return nullptr;
    } else if (std::strcmp(name, ".") != 0) {
      at = at->FindChild(name);
      if (at == nullptr) return nullptr;
    }
    if (end == nullptr) return at;
    name = end + 1;
  }
}

void Fill(HuxFindStruct* record, HuxDirectoryElement* entry) {
  record->name = entry->name;
  record->stringID = entry->stringID;
  record->numberID = entry->numberID;
  record->length = entry->length;
  record->flags = entry->flags;
  // The entry itself is kept as the place from which FindNextEntry goes on.
  record->search = entry;
}

// The first entry from start on that matches the pattern and the tags.
int32_t FindFrom(HuxFindStruct* record, HuxElement* start, const char* pattern,
                 const char* stringID, int16_t numberID) {
  for (HuxElement* e = start; e != nullptr; e = e->next) {
    auto* entry = static_cast<HuxDirectoryElement*>(e);
    if (MatchWildcard(entry->name, pattern) == 0 && entry->TagsMatch(stringID, numberID)) {
      Fill(record, entry);
      return 0;
    }
  }
  return -1;
}
}  // namespace

HuxDirectoryElement* HuxStorage::ResolvePath(const char* path) {
  // Walk writes zeros over the separators, so it gets a copy and the caller's path stays whole.
  char text[HUX_STORAGE_NAME_SIZE];
  if (!CopyPath(path, text)) return nullptr;
  return Walk(root, current, text);
}

// Splits at the last "~" and walks only what stands before it: "~a~b" puts "b" in lastName and
// answers the entry a. The last name itself is not looked up, so it may be a new name or a
// pattern.
HuxDirectoryElement* HuxStorage::ResolveParent(const char* path, char* lastName, size_t size) {
  char text[HUX_STORAGE_NAME_SIZE];
  if (lastName == nullptr || size == 0) return nullptr;
  lastName[0] = 0;
  if (!CopyPath(path, text)) return nullptr;
  char* tilde = std::strrchr(text, '~');
  if (!CopyStringChecked(lastName, size, tilde != nullptr ? tilde + 1 : text)) return nullptr;
  if (tilde == nullptr) return current;
  // For "~b", cutting at the only separator would leave an empty text, which Walk resolves to the
  // current directory and not to the root.
  if (tilde == text) return root;
  *tilde = 0;
  return Walk(root, current, text);
}

int32_t HuxStorage::ChangeDirectory(const char* path, const char* stringID, int16_t numberID) {
  HuxDirectoryElement* entry = ResolvePath(path);
  if (entry == nullptr) {
    error = HUX_FILE_ERROR_NOT_FOUND;
    return -1;
  }
  if (!entry->TagsMatch(stringID, numberID)) {
    error = HUX_FILE_ERROR_TAG_MISMATCH;
    return -1;
  }
  current = entry;
  return 0;
}

int32_t HuxStorage::FindFirstEntry(HuxFindStruct* record, const char* pattern,
                                   const char* stringID, int16_t numberID) {
  char last[HUX_STORAGE_NAME_SIZE];
  HuxDirectoryElement* parent = ResolveParent(pattern, last, sizeof last);
  if (record != nullptr) *record = HuxFindStruct();
  if (record == nullptr || parent == nullptr) {
    error = HUX_FILE_ERROR_READ;
    return -1;
  }
  // A search without a match answers -1 and leaves error alone, unlike a path that does not
  // resolve.
  return FindFrom(record, parent->children.first, last, stringID, numberID);
}

int32_t HuxStorage::FindNextEntry(HuxFindStruct* record, const char* pattern,
                                  const char* stringID, int16_t numberID) {
  char last[HUX_STORAGE_NAME_SIZE];
  HuxDirectoryElement* parent = ResolveParent(pattern, last, sizeof last);
  // The record's entry is looked up before it is touched: it may be gone.
  auto* entry = record != nullptr ? static_cast<HuxDirectoryElement*>(record->search) : nullptr;
  // The order of these tests matters: entry->parent may be read only after liveEntries has
  // confirmed that the entry still exists. The parent must match because the search goes on
  // through the entry's own siblings.
  if (parent == nullptr || entry == nullptr || liveEntries.count(entry) == 0 ||
      entry->parent != parent) {
    if (record != nullptr) *record = HuxFindStruct();
    error = HUX_FILE_ERROR_READ;
    return -1;
  }
  return FindFrom(record, entry->next, last, stringID, numberID);
}

// A search lives entirely in the caller's record, so there is nothing to release.
int32_t HuxStorage::EndFind(HuxFindStruct*) { return 0; }

int32_t HuxStorage::GetCurrentDirectoryPath(char* buffer, size_t size) {
  std::string path;
  // Climbs from current to the root and puts each name in front: for b inside a, the path grows
  // from "~b" to "~a~b".
  for (HuxDirectoryElement* e = current; e != nullptr && e != root; e = e->parent)
    path.insert(0, std::string("~") + e->name);
  if (path.empty()) path = "~";
  return CopyStringChecked(buffer, size, path.c_str()) ? 0 : -1;
}

int32_t HuxStorage::MakeDirectory(const char* path, const char* stringID, int16_t numberID) {
  char last[HUX_STORAGE_NAME_SIZE];
  HuxDirectoryElement* parent = ResolveParent(path, last, sizeof last);
  // A new child lies one level below its parent, so a parent at depth 127 can still take one and a
  // parent at 128 cannot.
  if (parent == nullptr || !IsNewName(last) || parent->FindChild(last) != nullptr ||
      parent->Depth() >= HUX_STORAGE_MAXIMUM_DEPTH)
    return -1;
  parent->AddChild(NewEntry(last, HuxDirectoryElement::directoryFlag, stringID, numberID));
  return 0;
}

int32_t HuxStorage::RemoveDirectory(const char* path, bool withContents) {
  HuxDirectoryElement* entry = ResolvePath(path);
  if (entry == nullptr || entry == root) return -1;
  // Either way current must survive, or it would point at a deleted entry. With contents, it may
  // not lie anywhere inside the removed subtree; without, the entry must have no children and not
  // be current itself.
  if (withContents ? current->IsWithin(entry)
                   : entry->children.first != nullptr || entry == current)
    return -1;
  DeleteEntry(entry);
  return 0;
}

// Create mode replaces an existing stream entry with an empty one, while append mode keeps it and
// makes one only when none is found. The entry's bytes are loaded into the stream here, so later
// changes stay in memory until CloseObject.
HuxFile* HuxStorage::OpenObject(const char* name, uint16_t mode, const char* stringID,
                                int16_t numberID) {
  char last[HUX_STORAGE_NAME_SIZE];
  HuxDirectoryElement* parent = ResolveParent(name, last, sizeof last);
  bool creating = (mode & (HUX_FILE_CREATE | HUX_FILE_APPEND)) != 0;
  if (parent == nullptr || (creating && !IsNewName(last))) return nullptr;
  HuxDirectoryElement* entry = parent->FindChild(last, stringID, numberID);
  if (entry != nullptr && entry->IsDirectory()) return nullptr;
  if (entry != nullptr && (mode & HUX_FILE_CREATE) != 0) {
    // Streams still open on the old entry are cut off by this, and closing them later fails with
    // the not-found error.
    DeleteEntry(entry);
    entry = nullptr;
  }
  bool made = false;
  if (entry == nullptr && creating && parent->Depth() < HUX_STORAGE_MAXIMUM_DEPTH) {
    entry = NewEntry(last, 0, stringID, numberID);
    parent->AddChild(entry);
    made = true;
  }
  if (entry == nullptr) return nullptr;

  auto* stream = new HuxStorageFile(mode, entry, this);
  // The span was checked when the file was read or the bytes written; it is
  // checked again before any memory is taken for it.
  if (entry->length > 0 && (!KnownSpan(entry->file, entry->offset, entry->length) ||
                            !stream->Fill(entry->file, entry->offset, entry->length))) {
    delete stream;
    error = HUX_FILE_ERROR_READ;
    return nullptr;
  }
  // The stream is still handed back in this case; the caller learns of the failure from its error
  // and not from a null answer.
  if (made && (openFlags & HUX_STORAGE_WRITABLE) == 0) stream->error = HUX_FILE_ERROR_NOT_FOUND;
  if (stream->error != 0) error = stream->error;
  return stream;
}

// Writes a modified stream to the end of the temporary file and points its entry there. Except for
// a pointer that is not in openStreams, the stream is deleted whatever the answer, so the caller
// must not touch it again even after -1.
int32_t HuxStorage::CloseObject(HuxFile* file) {
  // The search compares addresses only, so a pointer that is not listed is turned away without
  // being read.
  auto known = std::find(openStreams.begin(), openStreams.end(), file);
  if (file == nullptr || known == openStreams.end()) return -1;  // not a stream of ours
  auto* stream = static_cast<HuxStorageFile*>(file);
  HuxDirectoryElement* entry = stream->entry;
  int32_t failure = 0;
  if (entry == nullptr) {
    failure = HUX_FILE_ERROR_NOT_FOUND;
  } else if (stream->modified != 0) {
    // Writing starts at the counted length, not at the file's physical end. After a failed write
    // the count is unchanged, so the next stream overwrites the partial bytes.
    int32_t at = tempFileLength;
    if ((openFlags & HUX_STORAGE_WRITABLE) == 0)
      failure = HUX_FILE_ERROR_NOT_WRITABLE;
    else if (tempFile == nullptr)
      failure = HUX_FILE_ERROR_OPEN;
    else if (stream->length > INT32_MAX - at)
      failure = HUX_FILE_ERROR_WRITE;
    else if (tempFile->Seek(at, 0) != 0)
      failure = HUX_FILE_ERROR_SEEK;
    else if (tempFile->WriteData(stream->buffer, stream->length) != stream->length)
      failure = HUX_FILE_ERROR_WRITE;
    // The entry moves to the new bytes only once they are all written.
    if (failure == 0) {
      // With 300 bytes already there and a stream of 50, the entry gets offset 300 and length 50,
      // and the count becomes 350. The entry's earlier bytes stay where they are, no longer
      // referred to.
      tempFileLength = at + stream->length;
      entry->file = tempFile;
      entry->offset = at;
      entry->length = stream->length;
    }
  }
  delete stream;
  if (failure == 0) return 0;
  error = failure;
  return -1;
}

int32_t HuxStorage::RemoveObject(const char* name) {
  char last[HUX_STORAGE_NAME_SIZE];
  HuxDirectoryElement* parent = ResolveParent(name, last, sizeof last);
  HuxDirectoryElement* entry = parent != nullptr ? parent->FindChild(last) : nullptr;
  // The code is returned directly and error is not set, unlike in ChangeDirectory.
  if (entry == nullptr || entry->IsDirectory()) return HUX_FILE_ERROR_NOT_FOUND;
  DeleteEntry(entry);
  return 0;
}

int32_t HuxStorage::RenameObject(const char* oldName, const char* newName, const char* stringID,
                                 int16_t numberID) {
  char oldLast[HUX_STORAGE_NAME_SIZE];
  char newLast[HUX_STORAGE_NAME_SIZE];
  HuxDirectoryElement* oldParent = ResolveParent(oldName, oldLast, sizeof oldLast);
  HuxDirectoryElement* newParent = ResolveParent(newName, newLast, sizeof newLast);
  HuxDirectoryElement* entry = oldParent != nullptr ? oldParent->FindChild(oldLast) : nullptr;
  if (entry == nullptr || newParent == nullptr) return HUX_FILE_ERROR_NOT_FOUND;
  HuxDirectoryElement* existing = newParent->FindChild(newLast);
  // When both paths lead to the same entry, the move is skipped and only the tags below can
  // change. Otherwise the whole subtree must fit: under a parent at depth 100, a height of 27
  // reaches 128 and passes, while 28 is refused.
  if (existing != entry) {
    // A move into its own subtree would cut that subtree off the tree; one
    // below the deepest level could not be read back.
    if (existing != nullptr || !IsNewName(newLast) || newParent->IsWithin(entry) ||
        newParent->Depth() + 1 + entry->Height() > HUX_STORAGE_MAXIMUM_DEPTH)
      return HUX_FILE_ERROR_NOT_FOUND;
    // The entry leaves its old parent before it joins the new one, as its sibling link can serve
    // only one list at a time.
    oldParent->RemoveChild(entry);
    entry->SetName(newLast);
    newParent->AddChild(entry);
  }
  // A null string or a zero number means that the tag stays as it is, so a rename cannot clear a
  // tag.
  if (stringID != nullptr) entry->SetStringID(stringID);
  if (numberID != 0) entry->SetNumberID(numberID);
  return 0;
}

// Registers the entry as live; FindNextEntry refuses to continue from one that is not registered.
// The entry belongs to no directory until the caller adds it to one.
HuxDirectoryElement* HuxStorage::NewEntry(const char* name, uint16_t flags, const char* stringID,
                                          int16_t numberID) {
  auto* entry = new HuxDirectoryElement(name, flags, stringID, numberID);
  liveEntries.insert(entry);
  return entry;
}

// Walks the children through their own links, so it has to run while the subtree still exists.
void HuxStorage::ForgetEntries(const HuxDirectoryElement* entry) {
  liveEntries.erase(entry);
  for (HuxElement* e = entry->children.first; e != nullptr; e = e->next)
    ForgetEntries(static_cast<HuxDirectoryElement*>(e));
}

// The deletion comes last because the two steps before it need the subtree intact: one asks
// whether each stream's entry lies within it, the other visits its children.
void HuxStorage::DeleteEntry(HuxDirectoryElement* entry) {
  if (entry->parent != nullptr) entry->parent->RemoveChild(entry);
  DetachStreamsWithin(entry);
  ForgetEntries(entry);
  delete entry;
}

void HuxStorage::ResetTree() {
  if (root != nullptr) DeleteEntry(root);
  // current is moved together with root, since it may have pointed into the tree just deleted.
  root = current = NewEntry("~", HuxDirectoryElement::directoryFlag, nullptr, 0);
}

void HuxStorage::AttachStream(HuxStorageFile* stream) { openStreams.push_back(stream); }

void HuxStorage::DetachStream(HuxStorageFile* stream) {
  openStreams.erase(std::remove(openStreams.begin(), openStreams.end(), stream),
                    openStreams.end());
}

void HuxStorage::DetachStreamsWithin(const HuxDirectoryElement* entry) {
  // The stream stays in openStreams with a null entry, so CloseObject still recognises it, deletes
  // it and reports that its entry is gone.
  for (HuxStorageFile* stream : openStreams)
    if (stream->entry != nullptr && stream->entry->IsWithin(entry)) stream->entry = nullptr;
}
