// MS-Windows hooks of the mouse-pointer description: they change nothing;
// the display clears the cursor handle when it destroys the cursor.
#include "foundation/HuxMouseData.hpp"

int32_t HuxMouseStruct::ResetOSHandles() { return 0; }

int32_t HuxMouseStruct::CopyOSHandles(const HuxMouseStruct&) { return 0; }
