// A file system in memory for the persistence tests: a tree of directories
// and streams with tags, walked like the storage file walks its tree (a
// leading "~" starts at the root, "~" separates names, ".." and "."). Like
// the storage it lets ChangeDirectory and RemoveDirectory reach a stream, so
// the tests show that the persistence never asks that of it. Names are
// matched exactly, as the storage matches them; "*" and "?" are wildcards
// only in the last name of a find pattern.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxStrings.hpp"

namespace fakefs {

// Holds a tree of nodes in which each parent owns its children, and answers the file system calls
// by walking it from the root or from the current node. Paths are split by two private walkers,
// one for a whole path and one that stops at the parent and hands back the last name. Opening a
// stream copies the bytes of its node, reads and writes work on that copy, and only CloseObject
// puts it back into the tree. Tests build the tree with Add, run the code, then look at it with
// Tree, At and the public fields.
struct Node {
  std::string name;
  bool tagged = false;  // has a stringID
  std::string stringID;
  int16_t numberID = 0;
  bool directory = false;
  std::vector<uint8_t> data;
  Node* parent = nullptr;
  // Owned by pointer, so a node keeps its address when the list grows; the parent links, the
  // current directory and open streams rely on that.
  std::vector<std::unique_ptr<Node>> children;

  // A null id and a number of 0 each accept anything. An entry without a stringID fails for any id
  // that is given, even an empty one.
  bool TagsMatch(const char* id, int16_t number) const {
    if (id != nullptr && (!tagged || stringID != id)) return false;
    return number == 0 || number == numberID;
  }
};

// Works on a private copy of the node's bytes, so changes stay out of the tree until CloseObject.
// The node must still exist when a modified stream is closed.
class FakeFile : public HuxFile {
 public:
  Node* entry;
  std::vector<uint8_t> bytes;
  int32_t position = 0;
  bool modified = false;

  FakeFile(uint16_t mode, Node* node) : HuxFile(mode), entry(node), bytes(node->data) {}
  int32_t GetLength() override { return static_cast<int32_t>(bytes.size()); }
  int32_t Seek(int32_t offset, int32_t origin) override {
    // Origin 0 counts from the start, 1 from the position, anything else from the end. The result
    // is held within the data: with 10 bytes, offset -3 from the end gives 7, and offset 20 from
    // the start gives 10.
    int64_t to = origin == 0 ? offset : origin == 1 ? position + offset : GetLength() + offset;
    position = static_cast<int32_t>(to < 0 ? 0 : to > GetLength() ? GetLength() : to);
    return 0;
  }
  int32_t Tell() override { return position; }
  int32_t ReadData(void* buffer, int32_t size) override {
    // Cut to what is left: with 10 bytes and the position at 8, a request for 5 moves 2, and the
    // next one returns 0.
    int32_t n = size < GetLength() - position ? size : GetLength() - position;
    if (n > 0) std::memcpy(buffer, bytes.data() + position, n);
    position += n > 0 ? n : 0;
    return n > 0 ? n : 0;
  }
  int32_t WriteData(const void* buffer, int32_t size) override {
    if (size <= 0) return 0;
    // Grows only by what reaches past the end: 3 bytes written at position 3 of 4 make the length
    // 6. Seek stops at the end, so it can't open a gap here.
    if (position + size > GetLength()) bytes.resize(position + size);
    std::memcpy(bytes.data() + position, buffer, size);
    position += size;
    modified = true;
    return size;
  }
};

class FakeFileSystem : public HuxFileSystem {
 public:
  std::unique_ptr<Node> root = std::make_unique<Node>();
  // Must stay declared after root, because members are initialised in the order of declaration and
  // this reads root.
  Node* current = root.get();
  bool writable = true;
  bool failWriteBack = false;  // CloseObject records error 17 instead of storing
  // Raised by OpenObject and lowered by CloseObject, so a value other than 0 after a test means a
  // stream was left open.
  int32_t openStreams = 0;

  FakeFileSystem() {
    root->name = "~";
    root->directory = true;
  }

  // Test set-up and inspection, with exact names from the root ("a~b").
  Node* At(const std::string& path) const {
    Node* node = root.get();
    size_t start = 0;
    // An empty path skips the loop and gives the root. For "a~b" the first pass takes "a" and
    // moves start to 2, the second takes "b" and ends; a missing name makes node null.
    while (node != nullptr && start <= path.size() && !path.empty()) {
      size_t end = path.find('~', start);
      std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      Node* next = nullptr;
      for (auto& child : node->children)
        if (child->name == name) {
          next = child.get();
          break;
        }
      node = next;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return node;
  }
  Node* Add(const std::string& parentPath, const std::string& name, bool directory,
            const char* id = nullptr, int16_t number = 0) {
    // The parent must exist, since AddTo uses it without a check.
    return AddTo(parentPath.empty() ? root.get() : At(parentPath), name, directory, id, number);
  }
  // Doesn't look for an entry of the same name; MakeDirectory does that before it calls here.
  Node* AddTo(Node* parent, const std::string& name, bool directory, const char* id, int16_t number) {
    auto node = std::make_unique<Node>();
    node->name = name;
    node->directory = directory;
    node->tagged = id != nullptr;
    node->stringID = id != nullptr ? id : "";
    node->numberID = number;
    node->parent = parent;
    parent->children.push_back(std::move(node));
    return parent->children.back().get();
  }
  // One line per entry, indented by depth: name, "/" for a directory, and
  // the tags when it has them.
  std::string Tree() const {
    std::string out;
    Render(root.get(), 0, out);
    return out;
  }
  std::string CurrentPath() {
    char buffer[1024];
    GetCurrentDirectoryPath(buffer, sizeof buffer);
    return buffer;
  }

  int32_t ChangeDirectory(const char* path, const char* id, int16_t number) override {
    Node* node = Resolve(path);
    if (node == nullptr) return Fail(HUX_FILE_ERROR_NOT_FOUND);
    if (!node->TagsMatch(id, number)) return Fail(HUX_FILE_ERROR_TAG_MISMATCH);
    current = node;
    return 0;
  }
  int32_t FindFirstEntry(HuxFindStruct* record, const char* pattern, const char* id,
                         int16_t number) override {
    record->search = nullptr;
    return FindNextEntry(record, pattern, id, number);
  }
  int32_t FindNextEntry(HuxFindStruct* record, const char* pattern, const char* id,
                        int16_t number) override {
    std::string last;
    Node* parent = ResolveParent(pattern, last);
    Node* after = static_cast<Node*>(record->search);
    // The search field holds the entry last returned, null at the start. That entry must stay in
    // the tree until the next call, and the pattern must lead to the same parent. Unlike a plain
    // end of the search, a failure here also sets error.
    if (parent == nullptr || (after != nullptr && after->parent != parent)) {
      error = HUX_FILE_ERROR_READ;
      return -1;
    }
    bool passed = after == nullptr;
    for (auto& child : parent->children) {
      // Skips up to and including the last returned entry: after "b" in a, b, c, both a and b are
      // passed over and c is the first one tested.
      if (!passed) {
        passed = child.get() == after;
        continue;
      }
      if (MatchWildcard(child->name.c_str(), last.c_str()) != 0 || !child->TagsMatch(id, number)) continue;
      // The record borrows the node's own text, so these pointers end with the entry.
      record->name = const_cast<char*>(child->name.c_str());
      record->stringID = child->tagged ? const_cast<char*>(child->stringID.c_str()) : nullptr;
      record->numberID = child->numberID;
      record->length = static_cast<int32_t>(child->data.size());
      record->flags = child->directory ? HuxFindStruct::directoryFlag : 0;
      record->search = child.get();
      return 0;
    }
    return -1;
  }
  int32_t EndFind(HuxFindStruct*) override { return 0; }
  int32_t GetCurrentDirectoryPath(char* buffer, size_t size) override {
    std::string path;
    // Climbs from the current node and puts each name in front, so b inside a becomes "~a~b". The
    // root adds nothing, which is why an empty result turns into "~".
    for (Node* n = current; n != root.get(); n = n->parent) path = "~" + n->name + path;
    if (path.empty()) path = "~";
    // Cut to the size, as the storage does.
    size_t n = path.size() < size ? path.size() : size - 1;
    // The size must be at least 1, to leave room for the terminator. "~a~b" in a buffer of 4
    // becomes "~a~".
    std::memcpy(buffer, path.data(), n);
    buffer[n] = 0;
    return 0;
  }
  int32_t MakeDirectory(const char* path, const char* id, int16_t number) override {
    std::string last;
    Node* parent = ResolveParent(path, last);
    if (parent == nullptr || last.empty()) return -1;
    for (auto& child : parent->children)
      if (child->name == last) return -1;
    AddTo(parent, last, true, id, number);
    return 0;
  }
  int32_t RemoveDirectory(const char* path, bool withContents) override {
    Node* node = Resolve(path);
    if (node == nullptr || node == root.get()) return -1;
    if (!withContents && (!node->children.empty() || node == current)) return -1;
    // Refuses a node that is the current directory or lies above it, even with contents allowed,
    // because removing it would leave current pointing at a destroyed node.
    for (Node* n = current; n != nullptr; n = n->parent)
      if (n == node) return -1;
    Unlink(node);
    return 0;
  }
  int32_t CloseObject(HuxFile* file) override {
    auto* stream = static_cast<FakeFile*>(file);
    // A stream that was only read leaves its entry alone. The answer is 0 even when storing fails,
    // so a caller learns of that from error.
    if (stream->modified && writable) {
      if (failWriteBack)
        error = HUX_FILE_ERROR_WRITE;
      else
        stream->entry->data = stream->bytes;
    }
    --openStreams;
    delete stream;
    return 0;
  }
  HuxFile* OpenObject(const char* name, uint16_t mode, const char* id, int16_t number) override {
    std::string last;
    Node* parent = ResolveParent(name, last);
    if (parent == nullptr) return nullptr;
    Node* found = nullptr;
    for (auto& child : parent->children)
      if (child->name == last && child->TagsMatch(id, number)) {
        found = child.get();
        break;
      }
    if (found != nullptr && found->directory) return nullptr;
    // Create replaces the entry instead of emptying it, so the new one starts without data and
    // with the tags of this call.
    if (found != nullptr && (mode & HUX_FILE_CREATE) != 0) {
      Unlink(found);
      found = nullptr;
    }
    bool made = false;
    if (found == nullptr && (mode & (HUX_FILE_CREATE | HUX_FILE_APPEND)) != 0) {
      found = AddTo(parent, last, false, id, number);
      made = true;
    }
    if (found == nullptr) return nullptr;
    auto* stream = new FakeFile(mode, found);
    // The caller still gets a stream, with the error set on it and on the file system; it counts
    // as open and must be closed.
    if (!writable && made) stream->error = HUX_FILE_ERROR_NOT_FOUND;
    if (stream->error != 0) error = stream->error;
    ++openStreams;
    return stream;
  }
  // Answers with the error code itself, not -1, and leaves error unchanged.
  int32_t RemoveObject(const char* name) override {
    std::string last;
    Node* parent = ResolveParent(name, last);
    if (parent == nullptr) return HUX_FILE_ERROR_NOT_FOUND;
    for (auto& child : parent->children)
      if (child->name == last) {
        if (child->directory) return HUX_FILE_ERROR_NOT_FOUND;
        // Return straight after this, as erasing from the list ends the validity of the loop
        // around it.
        Unlink(child.get());
        return 0;
      }
    return HUX_FILE_ERROR_NOT_FOUND;
  }
  // Not used by the persistence.
  int32_t RenameObject(const char*, const char*, const char*, int16_t) override { return -1; }

 private:
  int32_t Fail(int32_t code) {
    error = code;
    return -1;
  }
  Node* Resolve(const char* path) const {
    if (path == nullptr) return nullptr;
    Node* node = current;
    std::string rest = path;
    // A leading "~" starts at the root; any other path, also an empty one, starts at the current
    // directory.
    if (!rest.empty() && rest[0] == '~') {
      node = root.get();
      rest = rest.substr(1);
    }
    size_t start = 0;
    while (start <= rest.size()) {
      size_t end = rest.find('~', start);
      std::string name = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // An empty name ends the walk where it stands, so "~" gives the root and "a~" gives a.
      if (name.empty()) break;
      if (name == "..") {
        if (node->parent == nullptr) return nullptr;
        node = node->parent;
      } else if (name != ".") {
        Node* next = nullptr;
        for (auto& child : node->children)
          if (child->name == name) {
            next = child.get();
            break;
          }
        if (next == nullptr) return nullptr;
        node = next;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return node;
  }
  Node* ResolveParent(const char* path, std::string& last) const {
    if (path == nullptr) return nullptr;
    std::string text = path;
    size_t at = text.rfind('~');
    // "b" has the current directory as its parent, "~b" the root, and "a~b" whatever "a" resolves
    // to. The last name is not looked up, so it may be missing or a pattern.
    if (at == std::string::npos) {
      last = text;
      return current;
    }
    last = text.substr(at + 1);
    if (at == 0) return root.get();
    return Resolve(text.substr(0, at).c_str());
  }
  // Erasing the owning pointer destroys the node and everything below it. The node must have a
  // parent, so the root can't be passed.
  void Unlink(Node* node) {
    auto& list = node->parent->children;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == node) {
        list.erase(list.begin() + i);
        return;
      }
  }
  // The root itself is not printed, so its children stand at depth 0. A number shows only beside a
  // stringID.
  static void Render(const Node* node, int depth, std::string& out) {
    for (auto& child : node->children) {
      out += std::string(2 * depth, ' ') + child->name + (child->directory ? "/" : "");
      if (child->tagged) out += " " + child->stringID + " " + std::to_string(child->numberID);
      out += "\n";
      Render(child.get(), depth + 1, out);
    }
  }
};

}  // namespace fakefs
