// The mix-in of the designer's data objects (application data, images, help
// contexts): their derived class name, their unsaved changes and their part
// of the designer's protocol. A data class derives from HuxData first and
// from this mix-in second; it handles its paths, its deselection and its
// properties itself.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/HuxEvent.hpp"

class HuxData;

class DesignerDataObject {
 public:
  std::string derivedName;
  int32_t changeCount = 0;

  DesignerDataObject();
  DesignerDataObject(const DesignerDataObject& source);
  DesignerDataObject& operator=(const DesignerDataObject&) = delete;
  virtual ~DesignerDataObject();

  virtual void EditProperties() = 0;
  // The change counts, D_IS_DESIGNER_OBJECT, D_EDIT and the apply's change;
  // the event's payload is not read: the mix-in acts on its own object.
  virtual int32_t HandleEvent(HuxEventStruct& event);
};
