// The one shape of every design-time twin: the framework class first, the
// designer's mix-in second. The twin is the framework object wherever the
// framework holds it (it draws, sizes, contains and writes itself as the
// framework object does) and routes the developer's editing to the
// designer: designer events, presses, the apply protocol and the pointer go
// to the mix-in by a qualified, non-virtual call, DesignerObject::HandleEvent,
// with a copy of the event whose target window is the twin itself.
//
// A twin states its class row and its own events only:
//
//   struct DesignerFooRow {
//     using Framework = HuxFoo;
//     using Twin = DesignerFoo;
//     static constexpr const int16_t* allowedChildren = ...;  // ended by -1; null: a leaf
//     static constexpr bool plainInTestMode = ...;  // Read and Duplicate give HuxFoo in test mode
//     static constexpr bool keepsCompareName = ...; // reads and writes "compareFunction"
//     static constexpr bool dropsKeyboard = ...;    // unmapped keys answered -2, not passed on
//     static constexpr const PropertyDescriptor* const* tables = ...;  // merged in order, null-ended; null: none
//     static constexpr const PropertyRoute* routes = ...;  // the property handlers by ID range; null: none
//     static auto Defaults() { return std::make_tuple(left, top, width, height, ...); }  // Read without a name
//   };
//   class DesignerFoo : public DesignerSkeleton<HuxFoo, DesignerFooRow> { ... };
//
// The twin may hide Route (the routing of one event after its mapping) with
// its own, handling its own codes and passing the rest to the skeleton's.
// Its property rows reach their handlers through the row's routes
// (PropertyRoute.hpp); the user-function and user-object rows are the
// skeleton's own.
//
// Without a main window (designerControl null: tools, tests) the designer
// is not in test mode, new objects are named by the class name and a time
// stamp all the same, and EditProperties only sets the edit mode.
//
// A read twin finds its derived class name and its user names in the level
// its reader pushed for the entry (a window reading its objects, the backup
// store reading a copy): the entry's class tag is the derived name.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/DesignerKeyMap.hpp"
#include "core/protocol/DesignerObject.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/PropertyRoute.hpp"
#include "editors/DesignerWindowProperties.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxWindow.hpp"

// Picks the skeleton's new-object constructor: the framework's constructor
// with the arguments, then the name.
struct DesignerNewObject {};

// Shared answers of every twin.
namespace DesignerTwin {
// The class identifier of an object under a derived class name.
constexpr int16_t kDerivedClassID = 3500;
// An object that refuses a child or a removal.
constexpr int32_t kRefused = -1;
// The answer of a keyboard event no map took.
constexpr int32_t kNotTaken = -2;
// The range of the designer's events and that of the common property IDs.
constexpr int32_t kFirstDesignerEvent = -4999;
constexpr int32_t kLastDesignerEvent = -4500;
constexpr int16_t kFirstCommonProperty = 500;
constexpr int16_t kLastCommonProperty = 569;
constexpr int16_t kUserFunctionProperty = 558;
constexpr int16_t kUserObjectProperty = 562;
// The mapped presses of the primary and the secondary button.
constexpr int32_t kPrimaryPressed = 1003;
constexpr int32_t kSecondaryPressed = 1006;

// True while the main window runs test mode.
inline bool InTestMode() { return designerControl != nullptr && designerControl->testMode != 0; }
// Whether the identifier is in the list ended by -1 (a null list holds none).
inline bool ListHolds(const int16_t* list, int16_t classID) {
  for (; list != nullptr && *list != -1; ++list)
    if (*list == classID) return true;
  return false;
}
// The event as the mix-in gets it: the mapped code, the object as target.
inline HuxEventStruct Forwarded(const HuxEventStruct& event, int32_t code, HuxWindowObject* object) {
  HuxEventStruct copy = event;
  copy.type = code;
  // The target field holds any object, as the framework's key routing does.
  copy.targetWindow = reinterpret_cast<HuxWindow*>(object);
  return copy;
}
// The request a property event carries; null when it carries no value.
inline PropertyRequest* RequestOf(const HuxEventStruct& event) { return PropertyRequestOf(event); }
}  // namespace DesignerTwin

template <class FrameworkClass, class Row>
class DesignerSkeleton : public FrameworkClass, public DesignerObject {
 public:
  using Framework = FrameworkClass;
  using Twin = typename Row::Twin;
  static_assert(std::is_base_of_v<HuxWindowObject, Framework>, "a twin is a window object");
  static_assert(!Row::keepsCompareName || std::is_base_of_v<HuxWindow, Framework>,
                "only windows keep a compare-function name");

  // The mix-in part goes first, then the framework part.
  ~DesignerSkeleton() override = default;
  DesignerSkeleton& operator=(const DesignerSkeleton&) = delete;

  // The class's read function: with a name the reading constructor, else a
  // new object of the row's defaults; the plain framework object in test
  // mode when the row says so.
  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence) {
    const bool plain = Row::plainInTestMode && DesignerTwin::InTestMode();
    if (name != nullptr) {
      if (plain) return new Framework(name, persistence);
      return new Twin(name, persistence);
    }
    return std::apply(
        [&](auto&&... arguments) -> HuxElement* {
          if (plain) return new Framework(arguments...);
          return new Twin(arguments...);
        },
        Row::Defaults());
  }
  HuxObjectReadFunction GetReadFunction() const override { return Read; }

  int16_t GetClassID() const override {
    return derivedName.empty() ? Framework::classID : DesignerTwin::kDerivedClassID;
  }
  const char* GetClassName() const override {
    return derivedName.empty() ? Framework::className : derivedName.c_str();
  }

  HuxWindowObject* Duplicate() const override {
    if (Row::plainInTestMode && DesignerTwin::InTestMode()) return new Framework(*this);
    return new Twin(static_cast<const Twin&>(*this));
  }

  // Filed under the derived class name with the identifier 3500 when one is
  // set: the framework's own level inside Write shares the one entered here.
  int32_t Write(HuxObjectPersistence* persistence) override {
    if (derivedName.empty() || persistence == nullptr) return Framework::Write(persistence);
    constexpr int32_t kObjectLevelType = 2;
    HuxPersistenceLevel level(persistence, derivedName.c_str(), DesignerTwin::kDerivedClassID, kObjectLevelType);
    level.PassErrorTo(this->error);
    Framework::Write(persistence);
    return level.Leave();
  }

  HuxWindowObject* GetRootWindow() override { return DesignerObject::FindRootWindow(this); }

  // The stored names; the framework's arguments mean nothing here.
  using DesignerObject::GetUserFunctionName;
  using DesignerObject::GetUserObjectName;
  using DesignerObject::GetCompareFunctionName;
  const char* GetUserFunctionName(HuxUserFunction, HuxObjectPersistence*) override { return userFunctionName; }
  const char* GetUserObjectName(void*, HuxObjectPersistence*) override { return userObjectName; }
#if defined(__clang__)
#pragma clang diagnostic push
  // It overrides the window's only when the framework class is a window, so
  // it cannot say override for every twin.
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  const char* GetCompareFunctionName(HuxCompareFunction function, HuxObjectPersistence* persistence) {
    if constexpr (Row::keepsCompareName)
      return compareFunctionName;
    else
      return Framework::GetCompareFunctionName(function, persistence);
  }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif


  // The designer's key map, then the framework class's chain.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
    const int32_t code = object->SearchEventMap(designerKeyMap, event);
    return code != 9999 ? code : Framework::MapClassEvent(object, event);
  }

  // One body for both bases: mapped, then routed by the twin.
  int32_t HandleEvent(HuxEventStruct& event) override {
    return static_cast<Twin*>(this)->Route(event, MapClassEvent(this, event));
  }

  // Outside a container the selected object is drawn and moved in edit
  // mode. The sheet builds the class's pages and fetches their rows once,
  // for an object it does not show already; then the object is selected.
  void EditProperties() override {
    if (!Row::plainInTestMode && DesignerTwin::InTestMode()) return;
    HuxWindowObject* root = GetRootWindow();
    if (root == nullptr || std::strcmp(root->GetClassName(), "ObjectContainer") != 0) this->editMode = 1;
    HuxPropertySheet* sheet = designerControl != nullptr ? designerControl->propertySheet : nullptr;
    if (sheet == nullptr || sheet->editedObject == this) return;
    HuxPropertyList list;
    for (const PropertyDescriptor* const* table = Row::tables; table != nullptr && *table != nullptr; ++table)
      list.Merge(*table);
    sheet->BuildPages(&list);
    sheet->SetWindowObject(this);
    designerControl->SelectObject(this);
  }

  // The routing of every twin (E the event, code its mapping).
  int32_t Route(HuxEventStruct& event, int32_t code) {
    using namespace DesignerTwin;
    if (code >= kFirstDesignerEvent && code <= kLastDesignerEvent) {
      const int32_t answer = Forward(event, code);
      if (answer == D_DESELECT) this->editMode = 0;
      return answer;
    }
    switch (code) {
      case kPrimaryPressed:
      case kSecondaryPressed:
        // In edit mode the framework's own handling of the press asks for
        // the selection and the placing: passing the press on as well would
        // select the pressed object again after a placement and swap the
        // palette back after a secondary press.
        if (this->editMode)
          Framework::HandleEvent(event);
        else
          Forward(event, code);
        return code;
      case P_SNAPSHOT:
      case P_APPLIED:
      case P_RESTORE:
      case S_POINTER_ENTERED:
      case S_POINTER_LEFT:
        Forward(event, code);
        return code;
      case P_GET:
      case P_SET:
      case P_PREPARE_EDITOR:
      case P_CHANGED:
      case P_BUTTON: {
        HuxEventStruct copy = event;
        copy.type = code;
        Property(copy);
        return code;
      }
      case S_ADD_CHILD:
        return AddChild(event);
      case S_REMOVE_CHILD:
        return Row::allowedChildren != nullptr ? Framework::HandleEvent(event) : kRefused;
      case S_SET_REGION:
        return FrameworkThenForward(event, code);
      case S_ATTACH_NATIVE_WINDOW: {
        // Made as the selection is (never disabled), then back to what it
        // was: a selected object stays editable after an apply.
        const uint8_t previous = this->editMode;
        this->editMode = 1;
        Framework::HandleEvent(event);
        this->editMode = previous;
        return code;
      }
      default:
        if (Row::dropsKeyboard && ClassifyEvent(event, code) == HUX_KEYBOARD_DEVICE) return kNotTaken;
        return Framework::HandleEvent(event);
    }
  }

  // The user-function and user-object rows (a name that is no identifier
  // beeps and keeps the old one), then the row's routes.
  void Property(HuxEventStruct& event) {
    PropertyRequest* request = PropertyRequestOf(event);
    if (request == nullptr) return;
    PropertyValue& value = *request->value;
    switch (request->propertyID) {
      case DesignerTwin::kUserFunctionProperty:
        if (event.type == P_SET && AcceptFunctionName(value.text)) SetUserFunctionName(value.text);
        if (event.type == P_GET) DesignerObject::GetUserFunctionName(value);
        return;
      case DesignerTwin::kUserObjectProperty:
        if (event.type == P_SET && AcceptFunctionName(value.text)) SetUserObjectName(value.text);
        if (event.type == P_GET) DesignerObject::GetUserObjectName(value);
        return;
      default:
        break;
    }
    if (PropertyHandler handler = FindPropertyHandler(Row::routes, request->propertyID))
      handler(static_cast<HuxWindowObject&>(*this), event);
  }

 protected:
  // A new object named by its class name and a time stamp ("HuxButton"
  // followed by six numbers).
  template <class... Arguments>
  explicit DesignerSkeleton(DesignerNewObject, Arguments&&... arguments)
      : Framework(std::forward<Arguments>(arguments)...) {
    char name[DesignerObject::kNameLength + 1];
    std::snprintf(name, sizeof name, "%s%s", GetClassName(), DesignerControl::MakeTimeStamp());
    this->SetStringID(name);
  }

  // The names and the path are copied, the snapshot is not.
  DesignerSkeleton(const DesignerSkeleton& source) : Framework(source), DesignerObject(source) {}

  // The framework object read, then what the designer keeps beside it.
  DesignerSkeleton(const char* name, HuxObjectPersistence* persistence) : Framework(name, persistence) {
    if (persistence == nullptr) return;
    // A class name that resolves to another is a derived name.
    const char* current = persistence->GetCurrentClassName();
    auto* designer = dynamic_cast<HuxDesignerPersistence*>(persistence);
    if (current != nullptr && designer != nullptr && std::strcmp(designer->ResolveClassName(current), current) != 0)
      derivedName = current;
    SetUserObjectName(HuxReadNameEntry(*persistence, "userObject").c_str());
    SetUserFunctionName(HuxReadNameEntry(*persistence, "userFunction").c_str());
    if constexpr (Row::keepsCompareName)
      SetCompareFunctionName(HuxReadNameEntry(*persistence, "compareFunction").c_str());
  }

  int32_t Forward(const HuxEventStruct& event, int32_t code) {
    HuxEventStruct copy = DesignerTwin::Forwarded(event, code, this);
    return DesignerObject::HandleEvent(copy);
  }
  int32_t FrameworkThenForward(HuxEventStruct& event, int32_t code) {
    Framework::HandleEvent(event);
    Forward(event, code);
    return code;
  }

  // A leaf refuses every child. A container answers -400 for its own
  // child, refuses a class outside its list (a derived name's 3500 is in
  // none) and a second decoration of a kind, puts a decoration at its
  // place, and lets the framework add anything else.
  int32_t AddChild(HuxEventStruct& event) {
    auto* object = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
    if (Row::allowedChildren == nullptr || object == nullptr) return DesignerTwin::kRefused;
    if (object->parent == this) return S_ADD_CHILD;
    const int16_t classID = object->GetClassID();
    if (!DesignerTwin::ListHolds(Row::allowedChildren, classID)) return DesignerTwin::kRefused;
    if constexpr (std::is_base_of_v<HuxWindow, Framework>) {
      if (IsDecoration(classID)) return PlaceDecoration(*this, object) ? S_ADD_CHILD : DesignerTwin::kRefused;
    }
    return Framework::HandleEvent(event);
  }
};
