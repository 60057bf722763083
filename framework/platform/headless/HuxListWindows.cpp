// The headless native halves of the lists and the combo box: no native list
// to fill, every operation answers as the plain window does.
#include "objects/HuxComboBox.hpp"
#include "objects/HuxHzList.hpp"
#include "objects/HuxVtList.hpp"
#include "platform/HuxListNativeDefaults.hpp"

HUX_LIST_BOX_NATIVE_DEFAULTS(HuxVtList)
HUX_LIST_BOX_NATIVE_DEFAULTS(HuxHzList)
HUX_COMBO_BOX_NATIVE_DEFAULTS()
