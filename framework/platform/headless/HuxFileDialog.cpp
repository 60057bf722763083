// Headless there is no system dialog to ask: a run takes the next scripted
// answer (HuxHeadless.hpp). S_DLG_OK chooses its path as the system's dialog
// would hand it over; anything else, and a run with none queued, is a
// cancel that leaves the texts as they were.
#include <string>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxTextConversion.hpp"
#include "objects/HuxFileDialog.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {
// The titles the system's dialogs show for the three modes.
const char* ModeTitle(int32_t mode) { return mode == 0 ? "New" : mode == 1 ? "Open" : "Save As"; }
}  // namespace

int32_t HuxFileDialog::RunModal(int32_t mode) {
  HuxHeadlessModalAnswer entry;
  if (!HuxHeadlessAskModal(ModeTitle(mode), className, entry) || entry.answer != S_DLG_OK) return S_DLG_CANCEL;
  const std::string& path = entry.path;
  const size_t separator = path.rfind(DirectorySeparatorChar());
  const size_t offset = separator == std::string::npos ? 0 : separator + 1;
  return TakeChoice(path.c_str(), path.size(), offset, path.c_str() + offset);
}
