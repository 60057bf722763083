// The resource file as a whole: every window written through an object
// persistence over a new storage, then the help topics, then the save. The
// file is made anew on every run, so that the same sources give the same
// bytes.
#include <cstdio>
#include <memory>

#include "ResourceWindows.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxWindow.hpp"

namespace vresource {

int32_t WriteResourceFile(const std::string& path) {
  std::remove(path.c_str());  // nothing of an earlier run is kept
  HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  if (storage.error != 0) return 1;
  HuxObjectPersistence persistence(&storage);
  HuxWindow* (*const windows[])() = {BuildDesignerControl, BuildBrowserWindow, BuildHierarchyEditor,
                                     BuildPropertySheetWindow, BuildCodeViewWindow,
                                     BuildVerifyPassword, BuildChangePassword};
  for (auto build : windows) {
    std::unique_ptr<HuxWindow> window(build());
    if (window != nullptr && window->Write(&persistence) != 0) return 2;
  }
  if (WriteBrowserPictures(persistence) != 0) return 2;
  if (WriteSignatureStamp(storage) != 0) return 2;
  if (WriteCodeTemplates(storage) != 0) return 2;
  if (WriteHelpTopics(storage, DesignerControlTopics()) != 0) return 3;
  if (WriteHelpTopics(storage, PropertyHelpTopics()) != 0) return 3;
  return storage.Save(0) == 0 ? 0 : 4;
}

}  // namespace vresource
