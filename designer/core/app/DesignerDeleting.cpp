// Deleting a stored object by its full path, after asking. A record of the
// class map ("~HuxDerivedObject~NAME") goes from the document and the
// backup store, from their maps in memory (else the next write of a map
// would bring it back) and from the browser. Deleting objects and their
// open windows comes with the editing commands: those paths are noted.
#include <cstring>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerPending.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxMessageWindow.hpp"

namespace {
// The derived name of a record path; empty for any other path.
std::string DerivedRecordName(const std::string& path) {
  const std::string prefix = std::string("~") + HuxDesignerPersistence::mapDirectory + "~";
  if (path.compare(0, prefix.size(), prefix) != 0) return std::string();
  const std::string name = path.substr(prefix.size());
  return HuxDesignerPersistence::IsDerivedNameValid(name.c_str()) ? name : std::string();
}

bool AskToDelete(const std::string& name) {
  SoundBeep();
  HuxMessageWindow question("Delete", 4, HUX_BUTTON_YES | HUX_BUTTON_NO, HUX_BUTTON_YES,
                            "About to delete object %s and all of its subobjects, if any.\n"
                            "Are you sure you want to delete the object?",
                            name.c_str());
  return question.RunModal(0) == S_DLG_YES;
}

void RemoveRecord(HuxDesignerStorage* storage, HuxDesignerPersistence* persistence, const std::string& path,
                  const std::string& name) {
  if (storage != nullptr && storage->ChangeDirectory("~", nullptr, 0) == 0)
    storage->RemoveDirectory(path.c_str(), true);
  if (persistence != nullptr) persistence->RemoveDerivedName(name.c_str());
}
}  // namespace

void DesignerControl::DeleteObject(const char* path) {
  if (path == nullptr || *path == '\0') return;
  const std::string full = path;
  const std::string name = DerivedRecordName(full);
  if (name.empty()) {
    DesignerPending::Record("DeleteObject " + full);
    return;
  }
  if (documentStorage == nullptr || !AskToDelete(name)) return;
  RemoveRecord(documentStorage, documentPersistence, full, name);
  RemoveRecord(backupStorage, backupPersistence, full, name);
  HuxBrowseItem* item = browser != nullptr ? browser->FindItem(full.c_str()) : nullptr;
  if (auto* holder = item != nullptr ? dynamic_cast<HuxWindow*>(item->parent) : nullptr) delete holder->Subtract(item);
  SendSelf(D_ADD_CHANGE);
}
