// The file dialog's portable part: its texts, the full path, the cut of a
// chosen path into directory and name, and the class's message table.
#include "objects/HuxFileDialog.hpp"

#include <cstring>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxRegionalSettings.hpp"
#include "foundation/HuxTextConversion.hpp"

HUX_DEFINE_CLASS(HuxFileDialog, HuxDialogWindow, 2007, "HuxFileDialog")

namespace {
// The table is handed on without a count; the row with a null text closes it.
const HuxLanguageStruct builtInMessages[] = {
    {"File New", 14, nullptr, 0, -1},
    {"File Open", 15, nullptr, 0, -1},
    {"File Save", 16, nullptr, 0, -1},
    {nullptr, 0, nullptr, 0, -1},
};
}  // namespace

HuxClassMessageTable HuxFileDialog::messages = {HuxFileDialog::className, builtInMessages, nullptr};

void HuxFileDialog::LoadFileDialogLanguage() {
  LoadClassMessages(messages, LoadFileDialogLanguage, ReleaseFileDialogLanguage);
}

void HuxFileDialog::ReleaseFileDialogLanguage(uint8_t flag) { ReleaseClassMessages(messages, flag); }

bool HuxCutDirectory(const char* path, size_t length, size_t offset, char* buffer, size_t size) {
  if (path == nullptr || buffer == nullptr || offset > length) return false;
  size_t kept = 0;
  // The character two before the name is the one ahead of the separator. In C:\work\file.vrn the
  // offset is 8 and path[6] is 'k', so 7 characters are kept; in C:\file.vrn the offset is 3 and
  // path[1] is ':', so all 3 are.
  if (offset >= 2) kept = path[offset - 2] == ':' ? offset : offset - 1;
  // Equality is refused too, since the terminator needs a byte: 255 characters fit a buffer of
  // 256, 256 do not.
  if (kept >= size) return false;
  std::memcpy(buffer, path, kept);
  buffer[kept] = 0;
  return true;
}

HuxFileDialog::HuxFileDialog(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxDialogWindow(left, top, width, height) {
  LoadFileDialogLanguage();
  SetModal(1);
}

HuxFileDialog::HuxFileDialog(const HuxFileDialog& source) : HuxDialogWindow(source) {
  LoadFileDialogLanguage();
  SetDirectory(source.directory);
  SetFileName(source.fileName);
  SetFilter(source.filter);
  SetModal(1);
}

void HuxFileDialog::SetDirectory(const char* text) { CopyLimitedText(text, directory, sizeof directory); }
void HuxFileDialog::SetFileName(const char* text) { CopyLimitedText(text, fileName, sizeof fileName); }
void HuxFileDialog::SetFilter(const char* text) { CopyLimitedText(text, filter, sizeof filter); }

char* HuxFileDialog::GetFullPath(char* buffer, size_t size) const {
  if (buffer == nullptr || size == 0) return nullptr;
  const size_t directoryLength = std::strlen(directory);
  const char separator = DirectorySeparatorChar();
  // The length test comes first, so an empty directory is never read at index -1 and gets no
  // separator.
  const bool joined = directoryLength > 0 && directory[directoryLength - 1] != separator;
  const size_t nameLength = std::strlen(fileName);
  const size_t length = directoryLength + (joined ? 1 : 0) + nameLength;
  if (length >= size) {
    buffer[0] = 0;
    return nullptr;
  }
  std::memcpy(buffer, directory, directoryLength);
  if (joined) buffer[directoryLength] = separator;
  // The name is placed by counting back from the end, which is right with or without a separator,
  // and its terminator is copied with it. C:\work and a.vrn give length 7 + 1 + 5 = 13, so the
  // name starts at 8 and the buffer needs 14 bytes.
  std::memcpy(buffer + length - nameLength, fileName, nameLength + 1);
  return buffer;
}

// Both parts are checked before either setter runs, with the directory cut into a local buffer, so
// a refusal cannot leave a new directory beside an old name. The buffer is as large as the member,
// so the setter has nothing to cut.
int32_t HuxFileDialog::TakeChoice(const char* path, size_t length, size_t offset, const char* title) {
  char chosen[HUX_FILE_DIALOG_TEXT_SIZE];
  if (title == nullptr || std::strlen(title) >= sizeof fileName) return S_DLG_CANCEL;
  if (!HuxCutDirectory(path, length, offset, chosen, sizeof chosen)) return S_DLG_CANCEL;
  SetDirectory(chosen);
  SetFileName(title);
  return S_DLG_OK;
}

HuxNativeHandle HuxFileDialog::GetOSHandle(int32_t) { return nullptr; }
HuxNativeHandle HuxFileDialog::CreateOSWindow() { return nullptr; }
int32_t HuxFileDialog::ApplyRegion() { return 0; }
