// Where a designed object lies in the document: the names from its class
// directory down to it.
#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/protocol/ObjectContainer.hpp"

namespace {

std::string NameOf(const HuxWindowObject& object) { return object.stringID != nullptr ? object.stringID : ""; }

// The class directory of a top-level object: its class name, a derived one
// resolved to the framework class it stands for.
std::string ClassDirectoryOf(HuxWindowObject& top) {
  const char* name = top.GetClassName();
  if (name == nullptr) return std::string();
  if (designerControl == nullptr || designerControl->documentPersistence == nullptr) return name;
  return designerControl->documentPersistence->ResolveClassName(name);
}

}  // namespace

bool DesignerProtocol::SameText(const char* a, const char* b) {
  return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") == 0;
}

bool DesignerProtocol::IsContainer(HuxWindowObject* object) {
  return object != nullptr && SameText(object->GetClassName(), "ObjectContainer");
}

HuxWindowObject* DesignerProtocol::ObjectOf(const HuxEventStruct& event) {
  return reinterpret_cast<HuxWindowObject*>(event.targetWindow);
}

HuxEventStruct DesignerProtocol::AddressedTo(const HuxEventStruct& event, HuxWindowObject* object) {
  HuxEventStruct copy = event;
  copy.targetWindow = reinterpret_cast<HuxWindow*>(object);
  return copy;
}

// A container met on the way stands in for the real ancestors: its inner
// path and name, and its class directory.
std::string DesignerProtocol::StoragePath(HuxWindowObject& object, bool full) {
  std::string path = full ? "~" + NameOf(object) : std::string();
  const ObjectContainer* container = nullptr;
  HuxWindowObject* top = &object;
  for (HuxWindowObject* parent = object.parent; parent != nullptr; parent = parent->parent) {
    const auto* met = IsContainer(parent) ? dynamic_cast<const ObjectContainer*>(parent) : nullptr;
    if (met != nullptr) {
      container = met;
      if (!met->innerPath.empty()) path = "~" + met->innerPath + path;
    }
    path = "~" + NameOf(*parent) + path;
    top = parent;
  }
  return "~" + (container != nullptr ? container->classDirectory : ClassDirectoryOf(*top)) + path;
}

std::string DesignerProtocol::AskedPath(HuxWindowObject& object, bool full) {
  if (designerControl == nullptr) return StoragePath(object, full);
  return designerControl->GetObjectPath(&object, full);
}

int32_t DesignerProtocol::AnswerPath(HuxWindowObject& object, HuxEventStruct& event) {
  auto* buffer = static_cast<char*>(event.GetPayloadPointer());
  if (buffer == nullptr) return event.type;
  buffer[0] = '\0';
  const std::string path = StoragePath(object, event.type == D_GET_PATH);
  // A cut path would name another entry.
  if (path.size() < DesignerControl::kPathSize) std::memcpy(buffer, path.c_str(), path.size() + 1);
  return event.type;
}
