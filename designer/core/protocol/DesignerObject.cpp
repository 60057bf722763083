// Stand-in bodies until the protocol lands: the names and the root window
// work, every event answers its own code.
#include "core/protocol/DesignerObject.hpp"

#include <cstdlib>
#include <cstring>

#include "objects/HuxWindowObject.hpp"

namespace {
char* CopyName(const char* text) {
  if (text == nullptr || *text == '\0' || std::strcmp(text, "<none>") == 0) return nullptr;
  const size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}
void Replace(char*& name, const char* text) {
  char* copy = CopyName(text);
  std::free(name);
  name = copy;
}
}  // namespace

DesignerObject::DesignerObject() = default;

DesignerObject::DesignerObject(const DesignerObject& source)
    : derivedName(source.derivedName),
      storedPath(source.storedPath),
      changeCount(source.changeCount),
      detached(source.detached),
      userFunctionName(CopyName(source.userFunctionName)),
      userObjectName(CopyName(source.userObjectName)),
      compareFunctionName(CopyName(source.compareFunctionName)) {}

DesignerObject::~DesignerObject() {
  std::free(userFunctionName);
  std::free(userObjectName);
  std::free(compareFunctionName);
}

int32_t DesignerObject::HandleEvent(HuxEventStruct& event) { return event.type; }

HuxWindowObject* DesignerObject::FindRootWindow(HuxWindowObject* object) {
  while (object != nullptr && object->parent != nullptr) {
    HuxWindowObject* root = object->parent->GetRootWindow();
    if (root == object) break;
    object = root;
  }
  return object;
}

void DesignerObject::GetUserFunctionName(PropertyValue& value) const {
  SetPropertyText(value, userFunctionName != nullptr ? userFunctionName : "<none>");
}
void DesignerObject::GetUserObjectName(PropertyValue& value) const {
  SetPropertyText(value, userObjectName != nullptr ? userObjectName : "<none>");
}
void DesignerObject::GetCompareFunctionName(PropertyValue& value) const {
  SetPropertyText(value, compareFunctionName != nullptr ? compareFunctionName : "<none>");
}
void DesignerObject::SetUserFunctionName(const char* text) { Replace(userFunctionName, text); }
void DesignerObject::SetUserObjectName(const char* text) { Replace(userObjectName, text); }
void DesignerObject::SetCompareFunctionName(const char* text) { Replace(compareFunctionName, text); }
