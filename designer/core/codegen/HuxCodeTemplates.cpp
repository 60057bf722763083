/*
 * Fetches a text by name from the resource storage, walking from its root through two directories.
 */
#include "core/codegen/HuxCodeTemplates.hpp"

#include "core/app/DesignerGlobals.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"

namespace HuxCodeTemplates {

char* Read(const char* name) {
  if (resourceStorage == nullptr) return nullptr;
  HuxStorage& storage = *resourceStorage;
  const int32_t error = storage.error;
  char* text = nullptr;
  // The first directory change that fails stops the chain, so the name is not looked up in a wrong
  // directory.
  if (storage.ChangeDirectory("~", nullptr, 0) == 0 && storage.ChangeDirectory("ApplicationData", nullptr, 0) == 0 &&
      storage.ChangeDirectory(DesignerApplicationData::kStringID, nullptr, 0) == 0) {
    if (HuxFile* file = storage.OpenObject(name, HUX_FILE_READ, nullptr, 0)) {
      if (file->error == 0) file->Read(&text);
      storage.CloseObject(file);
    }
  }
  storage.ChangeDirectory("~", nullptr, 0);
  // Restored last, since the directory changes may set it too.
  storage.error = error;
  return text;
}

}  // namespace HuxCodeTemplates
