// The one lookup of designed objects open for editing by their full
// storage path, "~" CLASS "~" WINDOW and the names below the window. Two
// windows may share a name in different class directories (a window A and
// a dialog window A), so a top-level window answers only for its own class
// directory, the one its parent path names. A container answers for the
// objects below the window it stands in for, through its own search, never
// for the window itself.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/protocol/ObjectContainer.hpp"

HuxWindowObject* DesignerControl::FindOpenObject(const char* path) {
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  if (manager == nullptr || path == nullptr || path[0] != '~') return nullptr;
  const std::string text = path + 1;
  const size_t nameAt = text.find('~');
  if (nameAt == std::string::npos || nameAt == 0) return nullptr;
  const size_t restAt = text.find('~', nameAt + 1);
  const std::string directory = text.substr(0, nameAt);
  const std::string name = text.substr(nameAt + 1, restAt == std::string::npos ? std::string::npos : restAt - nameAt - 1);
  const std::string rest = restAt == std::string::npos ? std::string() : text.substr(restAt + 1);
  if (name.empty()) return nullptr;
  for (HuxWindowObject* window : manager->Children()) {
    if (window == this || window->stringID == nullptr || name != window->stringID) continue;
    HuxWindowObject* found = nullptr;
    if (auto* container = dynamic_cast<ObjectContainer*>(window)) {
      if (container->classDirectory == directory && !rest.empty()) found = container->FindByStringID(rest.c_str());
    } else if (window->SendSelf(D_IS_DESIGNER_OBJECT) == 0 && GetObjectPath(window, false) == "~" + directory) {
      found = rest.empty() ? window : window->FindByStringID(rest.c_str());
    }
    if (found != nullptr) return found;
  }
  return nullptr;
}
