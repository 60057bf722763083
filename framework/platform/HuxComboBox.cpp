// The native half of the combo box: for now every native operation answers
// as the plain window does, on the items of the embedded list.
#include "objects/HuxComboBox.hpp"
#include "objects/HuxVtList.hpp"
#include "platform/HuxListNativeDefaults.hpp"

HUX_COMBO_BOX_NATIVE_DEFAULTS()
