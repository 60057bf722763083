// The mix-in of every designed window object: what the designer keeps about
// it (its derived class name, where it is stored, its unsaved changes, its
// undo snapshot, the names of its user function, user object and compare
// function) and the designer's event protocol, written once for every
// design-time class.
//
// A design-time class derives from its framework class first and from this
// mix-in second. Its one HandleEvent overrides both bases' (one body reached
// through both); it hands the designer's events on to the protocol by a
// qualified call, DesignerObject::HandleEvent (copy), with a copy of the
// event whose target window is the object itself. An event the protocol
// sends to "itself" goes through the object's HandleEvent, so it passes
// through the class first.
#pragma once

#include <cstdint>
#include <string>

#include "core/sheet/PropertyTypes.hpp"
#include "foundation/HuxEvent.hpp"

class HuxWindowObject;

class DesignerObject {
 public:
  // A derived class name is at most this long; a longer one is refused
  // when it is set.
  static constexpr size_t kNameLength = 63;

  std::string derivedName;  // empty: none
  std::string storedPath;   // the top-level object's full path when prepared; empty: not yet
  int32_t changeCount = 0;
  uint8_t detached = 0;  // out of its parent between P_SNAPSHOT and P_APPLIED
  HuxWindowObject* insertBefore = nullptr;
  HuxWindowObject* snapshotParent = nullptr;  // null for a top-level object
  std::string snapshotStringID;
  std::string snapshotPath;
  std::string snapshotClassName;
  bool hasSnapshotTitle = false;  // a top-level object's title was taken
  std::string snapshotTitle;
  char* userFunctionName = nullptr;     // owned; null: none
  char* userObjectName = nullptr;       // owned; null: none
  char* compareFunctionName = nullptr;  // owned; null: none

  DesignerObject();
  // The names and the path are copied; the snapshot is not.
  DesignerObject(const DesignerObject& source);
  DesignerObject& operator=(const DesignerObject&) = delete;
  virtual ~DesignerObject();

  // Fills the property sheet with the object's pages and makes it the
  // selection; each design-time class supplies it.
  virtual void EditProperties() = 0;
  // The protocol; the event's target window is the object.
  virtual int32_t HandleEvent(HuxEventStruct& event);

  // From the object, while it has a parent, its parent's root window: the
  // outermost window, through sub-windows and containers.
  static HuxWindowObject* FindRootWindow(HuxWindowObject* object);

  // The name, or "<none>", as a new copy in the value (its old text freed).
  void GetUserFunctionName(PropertyValue& value) const;
  void GetUserObjectName(PropertyValue& value) const;
  void GetCompareFunctionName(PropertyValue& value) const;
  // A copy of the text; an empty text or "<none>" clears the name.
  void SetUserFunctionName(const char* text);
  void SetUserObjectName(const char* text);
  void SetCompareFunctionName(const char* text);

  // What may name a user function, a user object or a compare function,
  // which become names in the generated code: an identifier (a letter or
  // "_", then letters, digits and "_") of at most kNameLength characters;
  // "<none>", an empty text and null (which clear the name) pass too.
  static bool IsFunctionName(const char* text);
  // The check of a name row's P_SET: true when the text may be set; else a
  // beep and false, and the caller keeps the old name.
  static bool AcceptFunctionName(const char* text);
};
