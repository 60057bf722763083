// The object browser's window and pictures. Not built yet: nothing is
// written.
#include "ResourceWindows.hpp"

namespace vresource {

HuxWindow* BuildBrowserWindow() { return nullptr; }

int32_t WriteBrowserPictures(HuxObjectPersistence&) { return 0; }

}  // namespace vresource
