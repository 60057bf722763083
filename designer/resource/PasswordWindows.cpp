// The password dialogs. Not built yet: nothing is written.
#include "ResourceWindows.hpp"

namespace vresource {

HuxWindow* BuildVerifyPassword() { return nullptr; }

HuxWindow* BuildChangePassword() { return nullptr; }

}  // namespace vresource
