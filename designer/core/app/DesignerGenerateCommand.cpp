// D_GENERATE_CODE: the sources of the open document's application, written
// by a persistence of its own over the document, and the outcome shown.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "objects/HuxMessageWindow.hpp"

int32_t DesignerControl::GenerateCode(HuxEventStruct& event) {
  if (documentStorage == nullptr) return event.type;
  std::string message;
  int32_t answer;
  {
    HuxDesignerPersistence persistence(documentStorage);
    answer = persistence.GenerateCode(&message);
  }
  if (answer == HuxDesignerPersistence::generateDone) {
    HuxMessageWindow done("Code Generation", 1, HUX_BUTTON_OK, 1, "%s", "Code generation was successful!");
    done.RunModal(0);
  } else if (errorSystem != nullptr) {
    errorSystem->ReportError(nullptr, "Error", HUX_BUTTON_OK, "%s", message.c_str());
  }
  return event.type;
}
