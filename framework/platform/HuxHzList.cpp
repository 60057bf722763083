// The Windows half of the horizontal list: a multi-column "LISTBOX" control
// whose columns are the list's cells, on the code both list boxes share.
#include "objects/HuxHzList.hpp"
#include "platform/HuxListBoxNative.hpp"

HUX_LIST_BOX_NATIVE_HALF(HuxHzList, HuxListBoxNative::horizontalList)
