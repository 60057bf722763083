/*
 * Implements a file on a C stream. The constructor turns the mode bits into an fopen-style text,
 * opens the name and, for plain reading, tries the search path as well; failure is left in error
 * rather than thrown. Reads and writes both pass through Prepare, which repositions the stream
 * when the direction changes, while Seek and GetLength reset that memory because they have just
 * positioned it.
 */
#include "foundation/HuxDiskFile.hpp"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/HuxFileName.hpp"
#include "foundation/HuxPath.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "foundation/HuxTextConversion.hpp"

namespace {
// Any one of these bits makes the stream writable and so rules out the search path.
constexpr uint16_t writingModes = HUX_FILE_READ_WRITE | HUX_FILE_CREATE | HUX_FILE_APPEND;

void ChooseModeText(uint16_t mode, char* text) {
  // The strongest bit decides: append wins over create, and create over read-write, so a mode with
  // both 8 and 4 gives "a+" and does not truncate the file.
  const char* base = (mode & HUX_FILE_APPEND) != 0       ? "a+"
                     : (mode & HUX_FILE_CREATE) != 0     ? "w+"
                     : (mode & HUX_FILE_READ_WRITE) != 0 ? "r+"
                                                         : "r";
  std::strcpy(text, base);
  if ((mode & HUX_FILE_BINARY) != 0)
    std::strcat(text, "b");
  else if ((mode & HUX_FILE_TEXT) != 0)
    std::strcat(text, "t");
}

bool IsBareName(const char* name) {
  return std::strchr(name, ':') == nullptr && std::strchr(name, DirectorySeparatorChar()) == nullptr;
}
}  // namespace

HuxDiskFile::HuxDiskFile(const char* name, uint16_t mode) : HuxFile(mode) {
  pathName = DuplicateString(name);
  if (name != nullptr) {
    // The file part cannot be longer than the whole name, so this size always suffices.
    std::vector<char> file(std::strlen(name) + 1);
    if (SplitPath(name, nullptr, 0, file.data(), file.size(), nullptr, 0, nullptr, 0))
      SetStringID(file.data());
  }
  // The stream stays null and no error is set here, even without a name.
  if ((mode & HUX_FILE_NO_OPEN) != 0) return;
  if (name == nullptr) {
    error = HUX_FILE_ERROR_NOT_FOUND;
    return;
  }
  // Room for the longest text, such as "a+b", and its terminator.
  char modeText[4];
  ChooseModeText(mode, modeText);
  stream = OpenStdioFile(name, modeText);
  // Only a read may find its file elsewhere: a write must not change a file
  // that happens to lie in a search directory.
  if (stream == nullptr && (mode & writingModes) == 0 && IsBareName(name))
    OpenFromSearchPath(name, modeText);
  if (stream == nullptr) error = HUX_FILE_ERROR_OPEN;
}

void HuxDiskFile::OpenFromSearchPath(const char* name, const char* modeText) {
  if (searchPath == nullptr) return;
  for (HuxElement* e = searchPath->first; e != nullptr; e = e->next) {
    auto* element = static_cast<HuxPathElement*>(e);
    char path[HUX_SYSTEM_NAME_SIZE];
    // A directory whose joined path does not fit is passed over and the search goes on.
    if (!JoinPath(path, sizeof path, element->directory, name, nullptr)) continue;
    stream = OpenStdioFile(path, modeText);
    if (stream != nullptr) {
      // From here pathName tells where the file was really found, while the stringID still comes
      // from the name that was asked for.
      char* found = DuplicateString(path);
      std::free(pathName);
      pathName = found;
      return;
    }
  }
}

HuxDiskFile::~HuxDiskFile() {
  // A stream present on an object made with HUX_FILE_NO_OPEN is not closed here.
  if ((mode & HUX_FILE_NO_OPEN) == 0 && stream != nullptr) std::fclose(stream);
  std::free(pathName);
}

int32_t HuxDiskFile::GetLength() {
  if (stream == nullptr) return -1;
  // The length is measured by going to the end, so the position is remembered first and restored
  // afterwards.
  long position = std::ftell(stream);
  if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(stream);
  std::fseek(stream, position, SEEK_SET);
  lastTransfer = Transfer::none;
  return static_cast<int32_t>(length);
}

int32_t HuxDiskFile::Seek(int32_t offset, int32_t origin) {
  if (stream == nullptr) {
    error = HUX_FILE_ERROR_SEEK;
    return -1;
  }
  int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
  // Other origins were mapped to SEEK_SET above, so they must be refused here or they would count
  // from the start.
  if ((origin < 0 || origin > 2) || std::fseek(stream, offset, whence) != 0) {
    error = HUX_FILE_ERROR_SEEK;
    return -1;
  }
  lastTransfer = Transfer::none;
  return 0;
}

int32_t HuxDiskFile::Tell() {
  if (stream == nullptr) return -1;
  return static_cast<int32_t>(std::ftell(stream));
}

void HuxDiskFile::Prepare(Transfer next) {
  // A seek by 0 from the current place meets the C rule for changing direction without moving the
  // position; repeated transfers in one direction skip it.
  if (lastTransfer != Transfer::none && lastTransfer != next) std::fseek(stream, 0, SEEK_CUR);
  lastTransfer = next;
}

int32_t HuxDiskFile::ReadData(void* buffer, int32_t size) {
  if (stream == nullptr || buffer == nullptr || size <= 0) return 0;
  Prepare(Transfer::read);
  size_t moved = std::fread(buffer, 1, static_cast<size_t>(size), stream);
  // A short count at the end of the file is not an error; the caller sees it in the result.
  if (std::ferror(stream)) error = HUX_FILE_ERROR_READ;
  return static_cast<int32_t>(moved);
}

int32_t HuxDiskFile::WriteData(const void* buffer, int32_t size) {
  // Tested first, so that writing nothing succeeds even without a stream or buffer.
  if (size == 0) return 0;
  if (stream == nullptr || buffer == nullptr || size < 0) {
    error = HUX_FILE_ERROR_WRITE;
    return 0;
  }
  Prepare(Transfer::write);
  // An injected failure counts as 0 bytes moved and so takes the same error path as a real short
  // write.
  size_t moved = HuxInjectedFailure() ? 0 : std::fwrite(buffer, 1, static_cast<size_t>(size), stream);
  if (moved < static_cast<size_t>(size)) error = HUX_FILE_ERROR_WRITE;
  return static_cast<int32_t>(moved);
}
