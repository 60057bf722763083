// The open document's entries of designed objects and the browser's items
// of them, as the protocol and the container store, revert and rename them.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {

using DesignerProtocol::SameText;

// Objects are written as children are, in a directory of their own in the
// current directory; a top-level object's own level shares it.
constexpr int32_t kEntryLevelType = 2;

HuxDesignerStorage* Document() { return designerControl != nullptr ? designerControl->documentStorage : nullptr; }

// Written whole through the document's persistence.
bool WriteHere(HuxWindowObject& object) {
  HuxDesignerPersistence* persistence = designerControl->documentPersistence;
  persistence->error = 0;
  HuxPersistenceLevel level(persistence, object.GetClassName(), object.GetClassID(), kEntryLevelType);
  const int32_t written = object.Write(persistence);
  return level.Leave() == 0 && written == 0;
}

void RemoveItem(HuxBrowseItem* item) {
  if (item == nullptr) return;
  if (auto* parent = dynamic_cast<HuxWindow*>(item->parent)) parent->Subtract(item);
  delete item;
}

// An open level is read again, so that it shows what was put back.
void ReadAgain(HuxBrowseItem* item, const std::string& path) {
  if (item == nullptr || !item->expanded) return;
  item->SetExpanded(0);
  item->SetExpanded(1);
  if (designerControl->browser != nullptr) designerControl->browser->SelectItem(path.c_str());
}

}  // namespace

bool DesignerProtocol::HaveDocument() {
  if (designerControl == nullptr) return false;
  if (designerControl->documentStorage == nullptr) designerControl->OpenFile(nullptr, 0);
  return designerControl->documentStorage != nullptr && designerControl->documentPersistence != nullptr;
}

bool DesignerProtocol::EnterDirectory(const std::string& path, bool makeMissing) {
  HuxDesignerStorage* document = Document();
  if (document == nullptr || path.empty()) return false;
  if (TryChangeDirectory(*document, path.c_str())) return true;
  return makeMissing && document->MakePath(path.c_str()) && TryChangeDirectory(*document, path.c_str());
}

// A top-level object's parent is its class directory, made with its first
// object; any other object's parent must be there already.
bool DesignerProtocol::StoreEntry(HuxWindowObject& object) { return StoreEntryAt(AskedPath(object, false), object); }

bool DesignerProtocol::StoreEntryAt(const std::string& parent, HuxWindowObject& object) {
  if (!IsStorageName(object.stringID)) return false;
  const bool topLevel = parent.find('~', 1) == std::string::npos;
  if (!EnterDirectory(parent, topLevel)) return false;
  Document()->ClearDirectory(object.stringID);
  return WriteHere(object);
}

void DesignerProtocol::RevertEntry(const std::string& directory, HuxWindowObject& object, HuxWindowObject* backup,
                                   const HuxRegionStruct* region) {
  if (!EnterDirectory(directory, false) || object.stringID == nullptr) {
    delete backup;
    return;
  }
  HuxDesignerStorage* document = Document();
  HuxBrowseItem* item = FindItem(directory + "~" + object.stringID);
  if (backup == nullptr) {
    document->RemoveDirectory(object.stringID, true);
    RemoveItem(item);
    return;
  }
  const char* className = backup->GetClassName();
  if (!SameText(backup->stringID, object.stringID) || !SameText(className, object.GetClassName())) {
    // The copy's name may be another entry's by now: that entry stays.
    if (!IsStorageName(backup->stringID) ||
        document->RenameObject(object.stringID, backup->stringID, className, backup->GetClassID()) != 0) {
      delete backup;
      return;
    }
    ShowItemAs(item, backup->stringID, className);
  }
  document->ClearDirectory(backup->stringID);
  if (region != nullptr) backup->SetRegion(*region);
  WriteHere(*backup);
  const std::string path = directory + "~" + backup->stringID;
  delete backup;
  ReadAgain(item, path);
}

HuxBrowseItem* DesignerProtocol::FindItem(const std::string& path) {
  if (designerControl == nullptr || designerControl->browser == nullptr) return nullptr;
  return designerControl->browser->FindItem(path.c_str());
}

void DesignerProtocol::ShowItemAs(HuxBrowseItem* item, const char* name, const char* className) {
  if (item == nullptr) return;
  if (name != nullptr) {
    item->SetText(name);
    item->SetStringID(name);
  }
  if (className != nullptr) item->SetClassName(className);
}
