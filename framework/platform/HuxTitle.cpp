// The Windows half of the title: its text goes into the frame's caption.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxTitle.hpp"
#include "platform/HuxWindows.hpp"

int32_t HuxTitle::UpdateListItem() {
  if (osHandle != nullptr && stringData != nullptr)
    SendMessageA(static_cast<HWND>(osHandle), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(stringData->text));
  return 0;
}
