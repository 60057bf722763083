// A new help context of the open document: its record is written at once,
// it is shown in the browser and edited on the property sheet.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/documents/DesignerHelpData.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/sheet/HuxPropertySheet.hpp"

int32_t DesignerControl::NewHelpContext(HuxEventStruct& event) {
  if (documentStorage == nullptr) return event.type;
  auto* context = new DesignerHelpData();
  TryChangeDirectory(*documentStorage, std::string(GetDataPath(context, false)).c_str());
  context->WriteRecord();
  if (browser != nullptr) browser->AddDataItem(context, 1);
  HuxEventStruct edit(D_EDIT, 0);
  context->HandleEvent(edit);
  HuxEventStruct change(D_ADD_CHANGE, 0);
  context->HandleEvent(change);
  // The record is a change of the document, so that closing it asks to
  // save the new context.
  SendSelf(D_ADD_CHANGE);
  // Without a sheet to edit it nothing holds the object.
  if (currentData != context && (propertySheet == nullptr || propertySheet->editedData != context)) delete context;
  return event.type;
}
