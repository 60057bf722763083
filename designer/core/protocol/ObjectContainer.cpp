// Stand-in bodies until the container lands: the window, its fields and
// the searches of a plain window.
#include "core/protocol/ObjectContainer.hpp"

#include "core/protocol/DesignerKeyMap.hpp"

ObjectContainer::ObjectContainer(int32_t left, int32_t top, int32_t width, int32_t height,
                                 HuxWindowObject* hosted, const char* parentPath)
    : HuxWindow(left, top, width, height), hostedObject(hosted), savedRegion() {
  if (hosted != nullptr) savedRegion = hosted->GetRegion();
  const std::string path = parentPath != nullptr ? parentPath : "";
  const size_t first = path.find('~');
  classDirectory = path.substr(0, first);
  if (first == std::string::npos) return;
  const size_t second = path.find('~', first + 1);
  SetStringID(path.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1).c_str());
  if (second != std::string::npos) innerPath = path.substr(second + 1);
}

ObjectContainer::~ObjectContainer() = default;

const char* ObjectContainer::GetClassName() const { return "ObjectContainer"; }

int32_t ObjectContainer::HandleEvent(HuxEventStruct& event) { return HuxWindow::HandleEvent(event); }

HuxWindowObject* ObjectContainer::FindByStringID(const char* path) { return HuxWindow::FindByStringID(path); }

int32_t ObjectContainer::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  const int32_t code = object->SearchEventMap(designerKeyMap, event);
  return code != 9999 ? code : event.type;
}

void ObjectContainer::EditProperties() {}
