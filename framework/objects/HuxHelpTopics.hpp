// The help topics of a storage data file. The root's directory
// "HuxHelpSystem" holds one directory per topic: its name is the topic's
// name (the help context window objects give), its stringID tag the text the
// index shows, and its stream "objectData" the title and then the text, each
// a stored text.
//
// Names are matched exactly: "*" and "?" in a topic name are characters
// like any other. A storage without the directory has no topics (its root's
// entries are never taken for topics), and neither is a directory without
// the stream. A title longer than kTitleLength characters is cut there.
//
// Each lookup leaves the storage in "~HuxHelpSystem" when it exists, at the
// root otherwise.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class HuxFileSystem;

struct HuxHelpTopic {
  std::string name;   // the topic directory's name
  std::string label;  // its stringID tag: the index's text
  std::string title;
  std::string text;
};

class HuxHelpTopics {
 public:
  static constexpr size_t kTitleLength = 255;

  // Every topic in the order the directory lists them, with name and label
  // only; none without a storage.
  static std::vector<HuxHelpTopic> List(HuxFileSystem* storage);
  // The topic of exactly the name, read whole; false for none (or a null
  // or empty name).
  static bool FindByName(HuxFileSystem* storage, const char* name, HuxHelpTopic& topic);
  // The first topic in directory order whose title begins with the prefix,
  // ignoring case; false for none.
  static bool FindByTitlePrefix(HuxFileSystem* storage, const char* prefix, HuxHelpTopic& topic);

 private:
  // Changes into "~HuxHelpSystem"; false (at the root) when it is missing.
  static bool EnterTopics(HuxFileSystem& storage);
  // The directories of the current directory, as name and label.
  static std::vector<HuxHelpTopic> Directories(HuxFileSystem& storage);
  // The current directory holds the stream "objectData".
  static bool HasTopicStream(HuxFileSystem& storage);
  // Reads the topic's title and text from its directory; false when it has
  // no readable "objectData". The storage is back in the topics' directory.
  static bool ReadTopic(HuxFileSystem& storage, HuxHelpTopic& topic);
};
