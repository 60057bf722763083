// The resource file's application data: the signature stamp, the text
// every document the designer saves starts with.
#include "ResourceWindows.hpp"
#include "foundation/HuxStorage.hpp"

namespace vresource {

int32_t WriteSignatureStamp(HuxStorage& storage) {
  if (storage.MakeDirectory("~ApplicationData", nullptr, 0) != 0 && storage.error != 0) return storage.error;
  HuxFile* stamp =
      storage.OpenObject("~ApplicationData~SignatureStamp", HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  if (stamp == nullptr) return storage.error != 0 ? storage.error : HUX_FILE_ERROR_OPEN;
  stamp->Write("Vorn Designer 32-bit Data File");
  const int32_t written = stamp->error;
  if (storage.CloseObject(stamp) != 0) return HUX_FILE_ERROR_WRITE;
  return written;
}

}  // namespace vresource
