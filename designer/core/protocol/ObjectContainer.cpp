#include "core/protocol/ObjectContainer.hpp"

#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/protocol/DesignerKeyMap.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "foundation/HuxStringData.hpp"

namespace {

bool IsDesignerCode(int32_t code) { return code >= -4999 && code <= -4500; }

// The hosted object goes back to its place in its real parent, and its
// backup copy is refreshed with it, so that a revert after a store keeps
// what was stored. The container's changes stay counted.
void StoreHosted(ObjectContainer& container) {
  HuxWindowObject* hosted = container.hostedObject;
  if (hosted == nullptr || !DesignerProtocol::HaveDocument()) return;
  hosted->SetRegion(container.savedRegion);
  if (!DesignerProtocol::StoreEntry(*hosted)) return;
  designerControl->StoreBackup(hosted);
  designerControl->SendSelf(D_ADD_CHANGE);
}

// The document's entry of the hosted object goes back to its backup copy;
// without the backup store there is no copy to trust, and nothing changes.
void RevertHosted(ObjectContainer& container) {
  HuxWindowObject* hosted = container.hostedObject;
  if (hosted == nullptr || !DesignerProtocol::HaveDocument() || designerControl->backupStorage == nullptr) return;
  HuxWindowObject* backup = designerControl->ReadBackup(DesignerProtocol::AskedPath(*hosted, true).c_str());
  DesignerProtocol::RevertEntry(DesignerProtocol::AskedPath(*hosted, false), *hosted, backup,
                                &container.savedRegion);
}

}  // namespace

// The parent path is split at "~": the class directory, the top-level
// window's name (the container's), and what lies between it and the
// hosted object.
ObjectContainer::ObjectContainer(int32_t left, int32_t top, int32_t width, int32_t height,
                                 HuxWindowObject* hosted, const char* parentPath)
    : HuxWindow(left, top, width, height), hostedObject(hosted), savedRegion() {
  AddDecorations(new HuxStringData(hosted != nullptr && hosted->stringID != nullptr ? hosted->stringID : ""));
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

int32_t ObjectContainer::HandleEvent(HuxEventStruct& event) {
  const int32_t code = MapClassEvent(this, event);
  if (!IsDesignerCode(code)) {
    if (code == S_QUERY_CLOSE) {
      HuxEventStruct forwarded = DesignerProtocol::AddressedTo(event, this);
      return DesignerObject::HandleEvent(forwarded);
    }
    const int32_t answer = HuxWindow::HandleEvent(event);
    if (code == S_PREPARE_OBJECT && storedPath.empty()) storedPath = DesignerProtocol::AskedPath(*this, true);
    return answer;
  }
  switch (code) {
    case D_SET_CONTAINED_OBJECT:
      hostedObject = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
      break;
    case D_STORE:
      StoreHosted(*this);
      return D_STORE;
    case D_REVERT:
      RevertHosted(*this);
      return D_REVERT;
    default:
      break;
  }
  HuxEventStruct forwarded = DesignerProtocol::AddressedTo(event, this);
  forwarded.type = code;
  return DesignerObject::HandleEvent(forwarded);
}

HuxWindowObject* ObjectContainer::FindByStringID(const char* path) {
  if (path == nullptr) return nullptr;
  if (!innerPath.empty()) {
    const size_t length = innerPath.size();
    if (std::strncmp(path, innerPath.c_str(), length) != 0 || path[length] != '~') return nullptr;
    path += length + 1;
  }
  return HuxWindow::FindByStringID(path);
}

int32_t ObjectContainer::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  const int32_t code = object->SearchEventMap(designerKeyMap, event);
  return code != 9999 ? code : event.type;
}

void ObjectContainer::EditProperties() {}
