// The data objects' part of the protocol: their change counts (an apply
// counts one, its undo takes it back, on the object and on the document)
// and their selection.
#include "core/protocol/DesignerDataObject.hpp"

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"

DesignerDataObject::DesignerDataObject() = default;
DesignerDataObject::DesignerDataObject(const DesignerDataObject& source)
    : derivedName(source.derivedName), changeCount(source.changeCount) {}
DesignerDataObject::~DesignerDataObject() = default;

int32_t DesignerDataObject::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case P_RESTORE:
    case P_APPLIED: {
      const int32_t code = event.type == P_APPLIED ? D_ADD_CHANGE : D_REMOVE_CHANGE;
      HuxEventStruct change(code, 0);
      HandleEvent(change);
      if (designerControl != nullptr) designerControl->SendSelf(code);
      break;
    }
    case D_GET_CHANGES:
      if (auto* count = static_cast<int32_t*>(event.GetPayloadPointer())) *count = changeCount;
      break;
    case D_SET_CHANGES:
      if (const auto* count = static_cast<const int32_t*>(event.GetPayloadPointer())) changeCount = *count;
      break;
    case D_QUERY_CHANGED:
      return changeCount != 0 ? 0 : event.type;
    case D_ADD_CHANGE:
      ++changeCount;
      break;
    case D_REMOVE_CHANGE:
      --changeCount;
      break;
    case D_IS_DESIGNER_OBJECT:
      return 0;
    case D_EDIT:
      EditProperties();
      break;
    default:
      break;
  }
  return event.type;
}
