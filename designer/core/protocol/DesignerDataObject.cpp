// Stand-in bodies until the protocol lands.
#include "core/protocol/DesignerDataObject.hpp"

DesignerDataObject::DesignerDataObject() = default;
DesignerDataObject::DesignerDataObject(const DesignerDataObject& source)
    : derivedName(source.derivedName), changeCount(source.changeCount) {}
DesignerDataObject::~DesignerDataObject() = default;
int32_t DesignerDataObject::HandleEvent(HuxEventStruct& event) { return event.type; }
