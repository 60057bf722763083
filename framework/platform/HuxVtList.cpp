// The Windows half of the vertical list: a "LISTBOX" control, on the code
// both list boxes share. Inside a combo box it has no control of its own:
// the combo box shows its items.
#include "objects/HuxVtList.hpp"
#include "platform/HuxListBoxNative.hpp"

HUX_LIST_BOX_NATIVE_HALF(HuxVtList, HuxListBoxNative::verticalList)
