// A designed object opened for editing by itself, without its top-level
// window: the container is a plain framed top-level window whose one child
// is the hosted object. It stands in for the object's real ancestors: paths
// and searches below it answer as in the real window, a store writes the
// object back at its place in the document, and a revert puts its backup
// copy back there.
#pragma once

#include <string>

#include "core/protocol/DesignerObject.hpp"
#include "objects/HuxWindow.hpp"

class ObjectContainer : public HuxWindow, public DesignerObject {
 public:
  HuxWindowObject* hostedObject;  // a child of the container
  HuxRegionStruct savedRegion;    // the hosted object's region in its real parent
  std::string classDirectory;     // the class directory of the real top-level window
  std::string innerPath;          // the parent path below the top-level window; empty: none

  // A framed window of that region (cells) for the object; the parent path
  // is the hosted object's without its leading "~" ("HuxDialogWindow~Dialog"
  // or "HuxDialogWindow~Dialog~GROUP1"). The caller adds the object as the
  // container's child afterwards.
  ObjectContainer(int32_t left, int32_t top, int32_t width, int32_t height, HuxWindowObject* hosted,
                  const char* parentPath);
  ObjectContainer(const ObjectContainer&) = delete;
  ObjectContainer& operator=(const ObjectContainer&) = delete;
  ~ObjectContainer() override;

  const char* GetClassName() const override;  // "ObjectContainer"
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* FindByStringID(const char* path) override;
  // designerKeyMap only; the event's own code when no row matches.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);
  void EditProperties() override;  // nothing
};
