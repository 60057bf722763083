// The native half of the horizontal list: for now every native operation
// answers as the plain window does.
#include "objects/HuxHzList.hpp"
#include "platform/HuxListNativeDefaults.hpp"

HUX_LIST_BOX_NATIVE_DEFAULTS(HuxHzList)
