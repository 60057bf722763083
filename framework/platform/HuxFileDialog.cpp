// The Windows half of the file dialog: the system's common open and save
// dialogs in place of a framework window.
#include <cstddef>
#include <cstring>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxFileDialog.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The structure of the older systems, which every system takes. The
// headers' OPENFILENAMEA is larger here (it adds the newer fields at the
// end), so its size is given as the old one's and the rest stays zero.
constexpr DWORD kOldStructureSize = 76;
// Its last field, the template name, ends the older layout.
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == kOldStructureSize,
              "the older structure is 76 bytes");

// Larger than the texts can hold, so that a choice too long for them still
// comes back whole and is refused rather than arriving cut.
constexpr size_t kChoiceSize = 4 * MAX_PATH;

HWND OwnerWindow() {
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (manager == nullptr || manager->first == nullptr) return nullptr;
  return static_cast<HWND>(static_cast<HuxWindowObject*>(manager->first)->GetOSHandle(2));
}

}  // namespace

int32_t HuxFileDialog::RunModal(int32_t mode) {
  // The one filter offered shows its pattern as its description too.
  char filters[2 * sizeof filter + 1] = {};
  const size_t filterLength = std::strlen(filter);
  std::memcpy(filters, filter, filterLength);
  std::memcpy(filters + filterLength + 1, filter, filterLength);
  char path[kChoiceSize] = {};
  char title[kChoiceSize] = {};
  std::memcpy(path, fileName, std::strlen(fileName));
  std::memcpy(title, fileName, std::strlen(fileName));

  OPENFILENAMEA request = {};
  request.lStructSize = kOldStructureSize;
  request.hwndOwner = OwnerWindow();
  request.lpstrFilter = filters;
  request.lpstrFile = path;
  request.nMaxFile = sizeof path;
  request.lpstrFileTitle = title;
  request.nMaxFileTitle = sizeof title;
  request.lpstrInitialDir = directory[0] != 0 ? directory : nullptr;
  request.lpstrTitle = mode == 0 ? "New" : nullptr;
  request.Flags = OFN_HIDEREADONLY;
  const BOOL chosen = mode == 0 || mode == 1 ? GetOpenFileNameA(&request) : GetSaveFileNameA(&request);
  if (!chosen) return S_DLG_CANCEL;
  // Both buffers end with a terminator whatever the system wrote.
  path[sizeof path - 1] = 0;
  title[sizeof title - 1] = 0;
  return TakeChoice(path, std::strlen(path), request.nFileOffset, title);
}
