// Storing a designed top-level object into the open document, putting its
// backup copy back there, and the question asked when it is closed.
#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/protocol/DesignerObject.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "objects/HuxMessageWindow.hpp"

// Sub-objects deleted since the last store disappear with the old entry. A
// store that wrote nothing keeps the changes counted.
void DesignerProtocol::Store(DesignerObject& mixin, HuxWindowObject& object) {
  if (!HaveDocument() || !StoreEntry(object)) return;
  if (!mixin.storedPath.empty()) mixin.storedPath = AskedPath(object, true);
  mixin.changeCount = 0;
  designerControl->SendSelf(D_ADD_CHANGE);
}

// The document's entry goes back to the backup copy at the stored path;
// the object itself stays as it is (it is about to be closed). An object
// never prepared has no stored path, and nothing of the document is its.
void DesignerProtocol::Revert(DesignerObject& mixin, HuxWindowObject& object) {
  if (mixin.storedPath.empty() || !HaveDocument() || designerControl->backupStorage == nullptr) return;
  const size_t cut = mixin.storedPath.rfind('~');
  if (cut == std::string::npos || cut == 0) return;
  RevertEntry(mixin.storedPath.substr(0, cut), object, designerControl->ReadBackup(mixin.storedPath.c_str()),
              nullptr);
}

// 0 lets the close go on; a changed object is stored (Yes) or reverted (No).
int32_t DesignerProtocol::QueryClose(HuxWindowObject& object) {
  const bool changed = object.SendSelf(D_QUERY_CHANGED) == 0;
  int32_t answer = S_DLG_YES;
  if (changed) {
    HuxMessageWindow question("Close", 4, HUX_BUTTON_YES | HUX_BUTTON_NO | HUX_BUTTON_CANCEL, 2, "%s",
                              "Would you like to save the object before closing?");
    answer = question.RunModal(0);
  }
  if (answer == S_DLG_CANCEL) return -1;
  if (answer != S_DLG_YES && answer != S_DLG_NO) return S_QUERY_CLOSE;
  if (designerControl != nullptr) {
    designerControl->RemoveWindowListEntry(&object);
    HuxPropertySheet* sheet = designerControl->propertySheet;
    if (sheet != nullptr && sheet->editedObject != nullptr && sheet->editedObject->GetRootWindow() == &object) {
      sheet->Reset();
      designerControl->SelectObject(nullptr);
    }
  }
  if (!changed) return 0;
  if (answer == S_DLG_YES)
    object.SendSelf(D_STORE);
  else if (designerControl != nullptr && designerControl->documentStorage != nullptr)
    object.SendSelf(D_REVERT);
  return 0;
}
