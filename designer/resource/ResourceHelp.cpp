// Writing the help topics into the resource file.
#include "ResourceHelp.hpp"

#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"

namespace vresource {

// Turns each topic into a tagged directory under one root with a single stream inside, and stops
// with 3 at the first failure without undoing the topics already written. The root is made only
// when it cannot be entered, so a second call with another list adds to it.
int32_t WriteHelpTopics(HuxStorage& storage, const std::vector<HelpTopic>& topics) {
  const std::string root = "~HuxHelpSystem";
  if (storage.ChangeDirectory(root.c_str(), nullptr, 0) != 0 && storage.MakeDirectory(root.c_str(), nullptr, 0) != 0)
    return 3;
  for (const HelpTopic& topic : topics) {
    const std::string directory = root + "~" + topic.name;
    if (storage.MakeDirectory(directory.c_str(), topic.title, kHelpDataClassID) != 0) return 3;
    HuxFile* file = storage.OpenObject((directory + "~objectData").c_str(), HUX_FILE_READ_WRITE | HUX_FILE_CREATE,
                                       nullptr, 0);
    if (file == nullptr) return 3;
    file->Write(topic.title);
    file->Write(topic.text);
    // Taken before CloseObject, since the file is not touched after that call; a failed write
    // still gets its file closed.
    const bool written = file->error == 0;
    if (storage.CloseObject(file) != 0 || !written) return 3;
  }
  return 0;
}

}  // namespace vresource
