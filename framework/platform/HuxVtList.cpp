// The native half of the vertical list: for now every native operation
// answers as the plain window does.
#include "objects/HuxVtList.hpp"
#include "platform/HuxListNativeDefaults.hpp"

HUX_LIST_BOX_NATIVE_DEFAULTS(HuxVtList)
