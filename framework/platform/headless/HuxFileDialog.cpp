// Headless there is no system dialog to ask: every run is a cancel, and the
// texts stay as they were.
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxFileDialog.hpp"

int32_t HuxFileDialog::RunModal(int32_t) { return S_DLG_CANCEL; }
