/*
 * Looks up help topics by walking the directories of a storage. Both searches start from List,
 * which enters the topics' directory, takes down its subdirectories and keeps those that hold the
 * topic stream; candidates are then read one at a time. The storage's current directory is the
 * state these steps share: a topic is entered by its bare name, so the storage must be back in the
 * topics' directory before the next one.
 */
#include "objects/HuxHelpTopics.hpp"

#include <cstring>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStrings.hpp"

namespace {
constexpr char kTopicsDirectory[] = "HuxHelpSystem";
constexpr char kTopicStream[] = "objectData";
}  // namespace

bool HuxHelpTopics::EnterTopics(HuxFileSystem& storage) {
  // Going to the root first makes the result independent of the directory the caller left the
  // storage in.
  if (storage.ChangeDirectory("~", nullptr, 0) != 0) return false;
  return storage.ChangeDirectory(kTopicsDirectory, nullptr, 0) == 0;
}

// Taken whole before any topic is read: reading moves through the
// directories, which no search in progress may see.
std::vector<HuxHelpTopic> HuxHelpTopics::Directories(HuxFileSystem& storage) {
  std::vector<HuxHelpTopic> found;
  HuxFindStruct record;
  for (int32_t answer = storage.FindFirstEntry(&record, "*", nullptr, 0); answer == 0;
       answer = storage.FindNextEntry(&record, "*", nullptr, 0)) {
    if ((record.flags & HuxFindStruct::directoryFlag) == 0 || record.name == nullptr) continue;
    if (std::strcmp(record.name, ".") == 0 || std::strcmp(record.name, "..") == 0) continue;
    // A std::string can't be built from null, so a directory without a stringID gets an empty
    // label.
    found.push_back({record.name, record.stringID != nullptr ? record.stringID : "", "", ""});
  }
  storage.EndFind(&record);
  return found;
}

// The stream's name has no wildcard: only the entry of exactly that name.
bool HuxHelpTopics::HasTopicStream(HuxFileSystem& storage) {
  HuxFindStruct record;
  bool found = storage.FindFirstEntry(&record, kTopicStream, nullptr, 0) == 0 &&
               (record.flags & HuxFindStruct::directoryFlag) == 0;
  storage.EndFind(&record);
  return found;
}

bool HuxHelpTopics::ReadTopic(HuxFileSystem& storage, HuxHelpTopic& topic) {
  if (storage.ChangeDirectory(topic.name.c_str(), nullptr, 0) != 0) return false;
  HuxFile* stream = HasTopicStream(storage) ? storage.OpenObject(kTopicStream, HUX_FILE_READ, nullptr, 0) : nullptr;
  // Title and text are read in their stored order, and a failure in either makes the topic
  // incomplete.
  bool complete = stream != nullptr && HuxRecordReader(*stream).Text(topic.title).Text(topic.text).Complete();
  if (stream != nullptr) storage.CloseObject(stream);
  // This step back is also taken when the stream is missing or unreadable, so the caller's loop
  // can go on with the next name.
  storage.ChangeDirectory("..", nullptr, 0);
  if (topic.title.size() > kTitleLength) topic.title.resize(kTitleLength);
  return complete;
}

std::vector<HuxHelpTopic> HuxHelpTopics::List(HuxFileSystem* storage) {
  if (storage == nullptr || !EnterTopics(*storage)) return {};
  std::vector<HuxHelpTopic> topics;
  for (HuxHelpTopic& entry : Directories(*storage)) {
    if (storage->ChangeDirectory(entry.name.c_str(), nullptr, 0) != 0) continue;
    bool isTopic = HasTopicStream(*storage);
    storage->ChangeDirectory("..", nullptr, 0);
    if (isTopic) topics.push_back(entry);
  }
  return topics;
}

bool HuxHelpTopics::FindByName(HuxFileSystem* storage, const char* name, HuxHelpTopic& topic) {
  if (name == nullptr || name[0] == 0) return false;
  for (HuxHelpTopic& entry : List(storage)) {
    if (entry.name != name) continue;
    // The first entry of the name decides: if it can't be read the search ends, and the caller's
    // topic stays untouched.
    if (!ReadTopic(*storage, entry)) return false;
    topic = entry;
    return true;
  }
  return false;
}

bool HuxHelpTopics::FindByTitlePrefix(HuxFileSystem* storage, const char* prefix, HuxHelpTopic& topic) {
  if (prefix == nullptr) return false;
  const size_t length = std::strlen(prefix);
  for (HuxHelpTopic& entry : List(storage)) {
    if (!ReadTopic(*storage, entry)) continue;
    // The size test rejects titles shorter than the prefix, as "Op" for "Open" (2 < 4). Titles are
    // already cut to kTitleLength here, so a longer prefix matches nothing.
    if (entry.title.size() < length || CompareStringsLimitedNoCase(prefix, entry.title.c_str(), length) != 0)
      continue;
    topic = entry;
    return true;
  }
  return false;
}
