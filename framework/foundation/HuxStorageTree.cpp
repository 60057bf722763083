// The storage data file's structure: the header, the entries' data and the
// directory tree, read with every number checked and written byte for byte.
#include <cstring>
#include <memory>

#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxMemoryFile.hpp"
#include "foundation/HuxStorage.hpp"

namespace {
constexpr int32_t signatureSize = static_cast<int32_t>(HUX_STORAGE_SIGNATURE_SIZE);
constexpr int32_t treeOffsetPosition = 68;
constexpr char frameworkSignature[] = "Vorn Data File Version 5.0\x1A";
constexpr uint8_t majorVersion = 5;
constexpr uint8_t minorVersion = 0;
// The smallest entry record: a one-character name, an empty stringID, the
// numberID, offset, length and flags, and the empty text that ends its
// children. A tree cannot hold more entries than its bytes allow for.
constexpr int32_t smallestRecord = 3 + 2 + 2 + 4 + 4 + 2 + 2;
constexpr int32_t copyBlock = 64 * 1024;

// Appends to the tree's records in the file's encoding (that of HuxFile's
// writes): integers little-endian, a text as its 16-bit length and bytes.
// Little-endian, appended in one piece rather than a byte at a time.
void PutInteger(std::vector<uint8_t>& bytes, uint32_t value, int width) {
  uint8_t part[4];
  for (int i = 0; i < width; ++i) part[i] = static_cast<uint8_t>(value >> (8 * i));
  bytes.insert(bytes.end(), part, part + width);
}

bool PutText(std::vector<uint8_t>& bytes, const char* text) {
  size_t length = text != nullptr ? std::strlen(text) : 0;
  if (length > static_cast<size_t>(HUX_FILE_TEXT_MAXIMUM)) return false;
  PutInteger(bytes, static_cast<uint32_t>(length), 2);
  bytes.insert(bytes.end(), text, text + length);
  return true;
}
}  // namespace

// The tree's bytes as they are parsed, the entries they can still hold, and
// room for a name and a stringID of the longest length a text can have.
struct HuxStorage::TreeReading {
  HuxMemoryFile bytes;
  int32_t entriesLeft = 0;
  char name[HUX_FILE_TEXT_MAXIMUM + 1];
  char tag[HUX_FILE_TEXT_MAXIMUM + 1];
};

int32_t HuxStorage::ReadFile() {
  int32_t fileLength = dataFile->GetLength();
  uint8_t header[treeOffsetPosition];
  if (fileLength < treeOffsetPosition) return HUX_FILE_ERROR_VERSION;
  if (dataFile->Seek(0, 0) != 0 ||
      dataFile->ReadData(header, treeOffsetPosition) != treeOffsetPosition)
    return HUX_FILE_ERROR_READ;
  uint8_t major = header[64];
  uint16_t magic = static_cast<uint16_t>(header[66] | (header[67] << 8));
  if (magic != HUX_STORAGE_MAGIC || major < majorVersion) return HUX_FILE_ERROR_VERSION;
  version = static_cast<int16_t>((major << 8) | header[65]);

  int32_t treeOffset = 0;
  if (dataFile->Read(treeOffset) != 4) return HUX_FILE_ERROR_READ;
  if (treeOffset < HUX_STORAGE_HEADER_SIZE || treeOffset > fileLength - smallestRecord)
    return HUX_FILE_ERROR_READ;
  // The tree is the file's tail: read in one piece, then parsed in memory.
  auto tree = std::make_unique<TreeReading>();
  if (!tree->bytes.Fill(dataFile, treeOffset, fileLength - treeOffset)) return HUX_FILE_ERROR_READ;
  dataFileLength = fileLength;

  tree->entriesLeft = (fileLength - treeOffset) / smallestRecord;
  liveEntries.reserve(liveEntries.size() + static_cast<size_t>(tree->entriesLeft));
  HuxDirectoryElement* top = nullptr;
  int32_t failure = ReadEntry(*tree, nullptr, &top, 0);
  if (failure == 0 && top == nullptr) failure = HUX_FILE_ERROR_READ;  // a root without a name
  if (failure != 0) {
    if (top != nullptr) {
      ForgetEntries(top);
      delete top;
    }
    return failure;
  }
  ForgetEntries(root);
  delete root;
  root = current = top;
  return 0;
}

// Reads one record and, below it, its children. The entry is attached to the
// parent at once (or handed out through entry for the root), so that nothing
// leaks when a later record fails. entry is null for the text that ends a
// list of children.
int32_t HuxStorage::ReadEntry(TreeReading& tree, HuxDirectoryElement* parent,
                              HuxDirectoryElement** entry, int depth) {
  *entry = nullptr;
  HuxFile& bytes = tree.bytes;
  // Only the length word 0 ends a list. Any other name that reads as empty
  // (a zero first byte, an empty text in 16-bit units) is damage: taken for
  // the end, it would hide the entries after it, and the next save drop them.
  uint16_t word = 0;
  if (bytes.Read(word) != 2 || bytes.error != 0) return HUX_FILE_ERROR_READ;
  if (word == 0) return 0;
  if (bytes.Seek(-2, 1) != 0 || bytes.Read(tree.name, sizeof tree.name) <= 0 ||
      bytes.error != 0 || tree.name[0] == 0)
    return HUX_FILE_ERROR_READ;
  uint16_t number = 0;
  int32_t offset = 0;
  int32_t length = 0;
  uint16_t flags = 0;
  bool read = bytes.Read(tree.tag, sizeof tree.tag) > 0 && bytes.Read(number) == 2 &&
              bytes.Read(offset) == 4 && bytes.Read(length) == 4 && bytes.Read(flags) == 2 &&
              bytes.error == 0;
  bool sound = read && depth <= HUX_STORAGE_MAXIMUM_DEPTH && --tree.entriesLeft >= 0 &&
               length >= 0 &&
               (length == 0 || (offset >= HUX_STORAGE_HEADER_SIZE &&
                                offset <= dataFileLength - length));
  if (!sound) return HUX_FILE_ERROR_READ;
  HuxDirectoryElement* made = NewEntry(tree.name, flags, tree.tag[0] != 0 ? tree.tag : nullptr,
                                       static_cast<int16_t>(number));
  made->file = dataFile;
  made->offset = offset;
  made->length = length;
  if (parent != nullptr) parent->AddChild(made);
  *entry = made;

  for (;;) {
    HuxDirectoryElement* child = nullptr;
    int32_t failure = ReadEntry(tree, made, &child, depth + 1);
    if (failure != 0) return failure;
    if (child == nullptr) return 0;
  }
}

void HuxStorage::SetSignature(const uint8_t (*bytes)[HUX_STORAGE_SIGNATURE_SIZE]) {
  ownSignature = bytes != nullptr;
  if (bytes != nullptr) std::memcpy(signature, *bytes, sizeof signature);
}

// Writes the whole file: header, the entries' data in pre-order (order
// receives the entries, offsets their places in the new file), the tree, and
// the tree's offset into the header. 0 or the error code; length receives
// the file's length.
int32_t HuxStorage::WriteFile(HuxDiskFile* file, std::vector<HuxDirectoryElement*>& order,
                              std::vector<int32_t>& offsets, int32_t& fileLength) {
  char head[signatureSize] = {};
  if (ownSignature)
    std::memcpy(head, signature, sizeof head);
  else
    std::memcpy(head, frameworkSignature, sizeof frameworkSignature - 1);
  file->WriteData(head, signatureSize);
  file->Write(majorVersion);
  file->Write(minorVersion);
  file->Write(HUX_STORAGE_MAGIC);
  file->Write(treeOffsetPosition);  // the place of the tree offset, until it is known
  if (file->error != 0) return HUX_FILE_ERROR_WRITE;

  // One walk in pre-order lays out the data and puts the tree's records
  // together in memory; the data is copied, then the tree written in one piece.
  std::vector<uint8_t> tree;
  int32_t position = HUX_STORAGE_HEADER_SIZE;
  order.reserve(liveEntries.size());  // every entry of the tree is live
  offsets.reserve(liveEntries.size());
  // Room for an entry's fixed fields and short texts, so that the tree of a
  // large document is seldom moved as it grows.
  tree.reserve(liveEntries.size() * 32);
  int32_t failure = LayOut(root, order, offsets, tree, position);
  if (failure != 0) return failure;
  if (tree.size() > static_cast<size_t>(INT32_MAX - position)) return HUX_FILE_ERROR_WRITE;

  std::vector<uint8_t> block;
  // Entries whose bytes follow each other in one file (as a saved file holds
  // them, in pre-order) are copied as one run: one seek, then whole blocks.
  HuxFile* runFile = nullptr;
  int32_t runStart = 0;
  int32_t runLength = 0;
  auto copyRun = [&]() {
    if (runLength == 0) return true;
    if (runFile->Seek(runStart, 0) != 0) return false;
    if (block.empty()) block.resize(copyBlock);
    for (int32_t done = 0; done < runLength;) {
      int32_t part = runLength - done < copyBlock ? runLength - done : copyBlock;
      if (runFile->ReadData(block.data(), part) != part) return false;
      if (file->WriteData(block.data(), part) != part) return false;
      done += part;
    }
    return true;
  };
  for (HuxDirectoryElement* entry : order) {
    if (entry->length <= 0) continue;
    if (entry->file != runFile || entry->offset != runStart + runLength) {
      if (!copyRun()) return file->error != 0 ? HUX_FILE_ERROR_WRITE : HUX_FILE_ERROR_READ;
      runFile = entry->file;
      runStart = entry->offset;
      runLength = 0;
    }
    runLength += entry->length;
  }
  if (!copyRun()) return file->error != 0 ? HUX_FILE_ERROR_WRITE : HUX_FILE_ERROR_READ;

  file->WriteData(tree.data(), static_cast<int32_t>(tree.size()));
  fileLength = file->Tell();
  file->Seek(treeOffsetPosition, 0);
  file->Write(position);
  if (file->error != 0 || fileLength < position) return HUX_FILE_ERROR_WRITE;
  return 0;
}

// Appends the entry and its subtree to order, their places in the new file
// to offsets (the old offset for an entry without data), and their records
// to the tree; position passes the data laid out so far. 0 or the error code.
int32_t HuxStorage::LayOut(HuxDirectoryElement* entry, std::vector<HuxDirectoryElement*>& order,
                           std::vector<int32_t>& offsets, std::vector<uint8_t>& tree,
                           int32_t& position) {
  int32_t offset = entry->offset;
  if (entry->length > 0) {
    if (!KnownSpan(entry->file, entry->offset, entry->length)) return HUX_FILE_ERROR_READ;
    if (entry->length > INT32_MAX - position) return HUX_FILE_ERROR_WRITE;
    offset = position;
    position += entry->length;
  }
  order.push_back(entry);
  offsets.push_back(offset);
  if (!PutText(tree, entry->name) || !PutText(tree, entry->stringID))
    return HUX_FILE_ERROR_WRITE;
  PutInteger(tree, static_cast<uint16_t>(entry->numberID), 2);
  PutInteger(tree, static_cast<uint32_t>(offset), 4);
  PutInteger(tree, static_cast<uint32_t>(entry->length), 4);
  PutInteger(tree, entry->flags, 2);
  for (HuxElement* e = entry->children.first; e != nullptr; e = e->next) {
    int32_t failure = LayOut(static_cast<HuxDirectoryElement*>(e), order, offsets, tree, position);
    if (failure != 0) return failure;
  }
  PutInteger(tree, 0, 2);  // the empty text ends the children
  return 0;
}
