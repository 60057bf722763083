// The designer's own help topics in its resource file, in the record the
// framework's help system reads: "~HuxHelpSystem" holds one directory per
// topic, named by the topic and tagged with its title (the index's text)
// and the help data's class identifier, holding the stream "objectData"
// with the title and then the text.
#pragma once

#include <cstdint>
#include <vector>

class HuxStorage;

namespace vresource {

// The class identifier a help topic's directory is tagged with.
constexpr int16_t kHelpDataClassID = 3116;

struct HelpTopic {
  const char* name;
  const char* title;
  const char* text;
};

// Writes the topics (the directory "~HuxHelpSystem" made when missing);
// answers 0, or 3 when a directory or a stream cannot be written.
int32_t WriteHelpTopics(HuxStorage& storage, const std::vector<HelpTopic>& topics);

}  // namespace vresource
