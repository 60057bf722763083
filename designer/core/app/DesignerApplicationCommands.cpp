// The application data command: the document's application data read and
// put on the property sheet beside its code view, which owns it from then.
#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/documents/DesignerCodeView.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"

int32_t DesignerControl::EditApplicationData(HuxEventStruct& event) {
  if (currentData != nullptr && std::strcmp(currentData->GetClassName(), DesignerApplicationData::className) == 0)
    return event.type;
  if (documentPersistence == nullptr) return event.type;
  auto* data = new DesignerApplicationData(DesignerApplicationData::kStringID, documentPersistence);
  HuxEventStruct edit(D_EDIT, 0);
  data->HandleEvent(edit);
  // Without a code view nothing owns it.
  if (data->codeView == nullptr) {
    if (currentData == data) SelectData(nullptr);
    delete data;
  }
  return event.type;
}
