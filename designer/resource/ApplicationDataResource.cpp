// The resource file's application data. Not built yet: nothing is written.
#include "ResourceWindows.hpp"

namespace vresource {

int32_t WriteSignatureStamp(HuxStorage&) { return 0; }

}  // namespace vresource
