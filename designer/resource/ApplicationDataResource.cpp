// The resource file's application data: the signature stamp, the text
// every document the designer saves starts with, and the code templates
// the designer generates an application's sources from.
#include <string>

#include "CodeTemplates.hpp"
#include "ResourceWindows.hpp"
#include "foundation/HuxStorage.hpp"

namespace vresource {
namespace {

// One string object at the path; 0 or the storage's error.
int32_t WriteText(HuxStorage& storage, const std::string& path, const char* text) {
  HuxFile* file = storage.OpenObject(path.c_str(), HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  if (file == nullptr) return storage.error != 0 ? storage.error : HUX_FILE_ERROR_OPEN;
  file->Write(text);
  const int32_t written = file->error;
  if (storage.CloseObject(file) != 0) return HUX_FILE_ERROR_WRITE;
  return written;
}

int32_t MakeDirectory(HuxStorage& storage, const char* path) {
  if (storage.MakeDirectory(path, nullptr, 0) != 0 && storage.error != 0) return storage.error;
  return 0;
}

}  // namespace

int32_t WriteSignatureStamp(HuxStorage& storage) {
  if (const int32_t failed = MakeDirectory(storage, "~ApplicationData")) return failed;
  return WriteText(storage, "~ApplicationData~SignatureStamp", "Vorn Designer 32-bit Data File");
}

int32_t WriteCodeTemplates(HuxStorage& storage) {
  if (const int32_t failed = MakeDirectory(storage, "~ApplicationData")) return failed;
  if (const int32_t failed = MakeDirectory(storage, "~ApplicationData~SourceCode")) return failed;
  for (const CodeTemplate& stored : codeTemplates)
    if (const int32_t failed = WriteText(storage, std::string("~ApplicationData~SourceCode~") + stored.name, stored.text))
      return failed;
  return 0;
}

}  // namespace vresource
