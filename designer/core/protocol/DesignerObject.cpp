// The mix-in's fields and names, and its event operation: the dispatch of
// the protocol's events and the steps small enough to stand here. The larger
// steps are DesignerProtocol's (DesignerProtocol.hpp).
#include "core/protocol/DesignerObject.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "foundation/HuxDevice.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {

// The logical input events of the primary and the secondary button press.
constexpr int32_t kPrimaryPressed = 1003;
constexpr int32_t kSecondaryPressed = 1006;
// The raw-code bit that makes D_PLACE_OBJECT place an object.
constexpr uint32_t kPlaceBit = 0x100;
// The property page "Region" and its rows Left, Top, Width and Height.
constexpr int16_t kRegionPage = 80;
constexpr int16_t kRegionRows[] = {525, 526, 527, 528};
// D_GET_DERIVED_NAME's buffer holds at least this many bytes.
constexpr size_t kDerivedNameBuffer = DesignerObject::kNameLength + 1;

bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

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

HuxPropertySheet* Sheet() { return designerControl != nullptr ? designerControl->propertySheet : nullptr; }

// The text becomes the derived class name when the main window binds it to
// the object's framework class; an empty text clears it. A name too long
// for a class name is refused before it is bound.
int32_t SetDerivedName(DesignerObject& mixin, HuxWindowObject& object, const char* text) {
  if (text == nullptr) return D_SET_DERIVED_NAME;
  if (mixin.derivedName == text) return 0;
  if (std::strlen(text) > DesignerObject::kNameLength) return D_SET_DERIVED_NAME;
  const std::string old = mixin.derivedName;
  mixin.derivedName.clear();  // the object answers its framework class name
  const bool bound =
      designerControl != nullptr ? designerControl->RegisterDerivedName(&object, text) : *text == '\0';
  if (!bound) {
    mixin.derivedName = old;
    return D_SET_DERIVED_NAME;
  }
  mixin.derivedName = text;
  return 0;
}

// Changes are counted on the outermost object.
void CountChange(DesignerObject& mixin, HuxWindowObject& object, int32_t code) {
  HuxWindowObject* root = object.GetRootWindow();
  if (root != nullptr && root->parent != nullptr) root = root->parent->GetRootWindow();
  if (root == nullptr || root == &object)
    mixin.changeCount += code == D_ADD_CHANGE ? 1 : -1;
  else
    root->SendSelf(code);
}

int32_t* CarriedInteger(const HuxEventStruct& event) { return static_cast<int32_t*>(event.GetPayloadPointer()); }

// The main window deletes the selection later, from the queue; the queued
// event holds a copy of the text of its own, for the main window to free.
void QueueDelete(const HuxEventStruct& event) {
  HuxEventManager* manager = HuxEventManager::eventManager;
  if (manager == nullptr || designerControl == nullptr) return;
  HuxEventStruct queued = event;
  queued.targetWindow = designerControl;
  queued.routeObject = nullptr;
  queued.text = nullptr;
  if (event.text != nullptr) {
    const size_t size = std::strlen(event.text) + 1;
    queued.text = static_cast<char*>(std::malloc(size));
    if (queued.text == nullptr) return;
    std::memcpy(queued.text, event.text, size);
  }
  if (!manager->Put(queued, HUX_GET_NEWEST)) std::free(queued.text);
}

// The event's pixel position in cells, for the palette's object type; or
// the palette selection swapped back.
void PlaceOrSwap(const HuxEventStruct& event) {
  if (designerControl == nullptr) return;
  if ((event.rawCode & kPlaceBit) == 0) {
    designerControl->SwapPaletteSelection();
    return;
  }
  const int32_t cellWidth = HuxDisplay::cellWidth > 0 ? HuxDisplay::cellWidth : 1;
  const int32_t cellHeight = HuxDisplay::cellHeight > 0 ? HuxDisplay::cellHeight : 1;
  HuxPositionStruct position;
  position.coordinateType = 0;
  position.column = event.payload.values[1] / cellWidth;
  position.line = event.payload.values[2] / cellHeight;
  designerControl->PlaceObject(position, D_PLACE_OBJECT);
}

// Selected, then the chosen object type placed at the pointer.
void PrimaryPressed(HuxWindowObject& object, const HuxEventStruct& event) {
  object.SendSelf(D_EDIT);
  HuxEventStruct place = event;
  place.type = D_PLACE_OBJECT;
  place.rawCode = kPlaceBit;
  object.HandleEvent(place);
}

// An object shown alone in a container keeps its place in its real parent:
// its region cannot be edited there.
void Edit(DesignerObject& mixin, HuxWindowObject& object) {
  mixin.EditProperties();
  HuxPropertySheet* sheet = Sheet();
  if (sheet == nullptr || !DesignerProtocol::IsContainer(object.GetRootWindow())) return;
  if (HuxPropertyTable* page = sheet->FindPage(kRegionPage)) page->SetEnabled(0);
}

// Tips stay hidden while the pointer is over a designed object.
void PointerMoved(int32_t code) {
  HuxEventManager* manager = HuxEventManager::eventManager;
  HuxDevice* tips = manager != nullptr ? manager->FindDevice("HuxHelpTips") : nullptr;
  if (tips != nullptr) tips->SetState(code == S_POINTER_ENTERED ? S_DEVICE_OFF : S_DEVICE_ON);
}

// The object being edited moved or was sized: its region rows show it and
// the change is counted.
void RegionChanged(HuxWindowObject& object) {
  HuxPropertySheet* sheet = Sheet();
  if (sheet == nullptr || sheet->editedObject != &object) return;
  if (HuxPropertyTable* page = sheet->FindPage(kRegionPage))
    for (int16_t row : kRegionRows) page->FetchValue(row, -1);
  object.SendSelf(D_ADD_CHANGE);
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

int32_t DesignerObject::HandleEvent(HuxEventStruct& event) {
  HuxWindowObject* object = DesignerProtocol::ObjectOf(event);
  if (object == nullptr) return event.type;
  switch (event.type) {
    case P_SNAPSHOT:
      DesignerProtocol::Snapshot(*this, *object);
      break;
    case P_APPLIED:
      DesignerProtocol::Applied(*this, *object);
      break;
    case P_RESTORE:
      DesignerProtocol::Restore(*this, *object, event);
      break;
    case D_GET_DERIVED_NAME:
      if (!derivedName.empty() && event.GetPayloadPointer() != nullptr)
        std::snprintf(static_cast<char*>(event.GetPayloadPointer()), kDerivedNameBuffer, "%s", derivedName.c_str());
      break;
    case D_SET_DERIVED_NAME:
      return SetDerivedName(*this, *object, static_cast<const char*>(event.GetPayloadPointer()));
    case D_MOVE_DOWN:
    case D_MOVE_UP:
    case D_MOVE_LEFT:
    case D_MOVE_RIGHT:
    case D_SIZE_TALLER:
    case D_SIZE_SHORTER:
    case D_SIZE_NARROWER:
    case D_SIZE_WIDER:
      DesignerProtocol::MoveSelection(event.type);
      break;
    case D_GET_PATH:
    case D_GET_PARENT_PATH:
      return DesignerProtocol::AnswerPath(*object, event);
    case D_GET_CHANGES:
      if (int32_t* count = CarriedInteger(event)) *count = changeCount;
      break;
    case D_SET_CHANGES:
      if (const int32_t* count = CarriedInteger(event)) changeCount = *count;
      break;
    case D_QUERY_CHANGED:
      return changeCount != 0 ? 0 : event.type;
    case D_ADD_CHANGE:
    case D_REMOVE_CHANGE:
      CountChange(*this, *object, event.type);
      break;
    case D_IS_DESIGNER_OBJECT:
      return 0;
    case D_DESELECT:
      object->SetEditMode(0);
      break;
    case D_DELETE:
      QueueDelete(event);
      break;
    case D_STORE:
      DesignerProtocol::Store(*this, *object);
      break;
    case D_REVERT:
      DesignerProtocol::Revert(*this, *object);
      break;
    case D_PLACE_OBJECT:
    case kSecondaryPressed:
      PlaceOrSwap(event);
      break;
    case kPrimaryPressed:
      PrimaryPressed(*object, event);
      break;
    case D_EDIT:
      Edit(*this, *object);
      break;
    case S_POINTER_ENTERED:
    case S_POINTER_LEFT:
      PointerMoved(event.type);
      break;
    case S_SET_REGION:
    case S_MOVED:
    case S_SIZED:
      RegionChanged(*object);
      break;
    case S_QUERY_CLOSE:
      return DesignerProtocol::QueryClose(*object);
    default:
      break;
  }
  return event.type;
}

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

bool DesignerObject::IsFunctionName(const char* text) {
  if (text == nullptr || *text == '\0' || std::strcmp(text, "<none>") == 0) return true;
  if (!IsIdentifierStart(*text)) return false;
  size_t length = 1;
  for (const char* c = text + 1; *c != '\0'; ++c, ++length)
    if (!IsIdentifierPart(*c) || length >= kNameLength) return false;
  return true;
}

bool DesignerObject::AcceptFunctionName(const char* text) {
  if (IsFunctionName(text)) return true;
  SoundBeep();
  return false;
}
