/*
 * Wraps the raw platform calls so that callers deal only in ISO names: a name is converted to the
 * local code set on the way in, and text from the system is converted back on the way out. A name
 * that cannot be converted fails before the raw call is made. Calls that open, close, change or
 * flush files also ask HuxInjectedFailure, which shares one countdown among them, so their order
 * decides which one fails.
 */
#include "foundation/HuxSystemCalls.hpp"

#include <vector>

#include "foundation/HuxRawDiskFileSystem.hpp"
#include "foundation/HuxRawSystemCalls.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxTextConversion.hpp"

HuxLocalName::HuxLocalName(const char* name) : ok(IsoToLocalName(name, text, sizeof text)) {}

namespace {
int callsBeforeFailure = 0;  // 0: no failure is injected
bool injectedFailureMade = false;

// Converts both names for a raw call that takes two; 0 or -1.
int WithTwoNames(const char* first, const char* second, bool (*call)(const char*, const char*)) {
  // Asked once for the pair, so an operation on two names counts as one call.
  if (HuxInjectedFailure()) return -1;
  HuxLocalName one(first);
  HuxLocalName two(second);
  return one.ok && two.ok && call(one.text, two.text) ? 0 : -1;
}

// Converts a text the system handed back into the caller's buffer.
char* ToIso(const char* local, char* buffer, size_t size) {
  return LocalToIsoName(local, buffer, size) ? buffer : nullptr;
}
}  // namespace

// Arms the countdown and forgets an earlier failure; 0 or a negative number disarms it.
void HuxFailCall(int n) {
  callsBeforeFailure = n > 0 ? n : 0;
  injectedFailureMade = false;
}

bool HuxCallFailed() { return injectedFailureMade; }

bool HuxInjectedFailure() {
  // Armed with 3, the count goes 2, 1, 0 and the third call fails. It then stays at 0, so later
  // calls succeed until it is armed again.
  if (callsBeforeFailure == 0 || --callsBeforeFailure != 0) return false;
  injectedFailureMade = true;
  return true;
}

std::FILE* OpenStdioFile(const char* name, const char* mode) {
  if (HuxInjectedFailure()) return nullptr;
  HuxLocalName local(name);
  if (!local.ok || mode == nullptr) return nullptr;
  return HuxRawOpenStream(local.text, mode);
}

int HuxCloseStdioFile(std::FILE* stream) {
  if (stream == nullptr) return -1;
  // The failure is only noted here, because the stream must still be closed or it would leak.
  bool failing = HuxInjectedFailure();
  return std::fclose(stream) == 0 && !failing ? 0 : -1;
}

int ChangeCurrentDirectory(const char* path) {
  HuxLocalName local(path);
  return local.ok && HuxRawChangeDirectory(local.text) ? 0 : -1;
}

int RenameFile(const char* oldName, const char* newName) {
  return WithTwoNames(oldName, newName, HuxRawRename);
}

int HuxReplaceFile(const char* oldName, const char* newName) {
  return WithTwoNames(oldName, newName, HuxRawReplace);
}

int RemoveFile(const char* name) {
  if (HuxInjectedFailure()) return -1;
  HuxLocalName local(name);
  return local.ok && HuxRawRemoveFile(local.text) ? 0 : -1;
}

int LinkFile(const char* existing, const char* newName) {
  return WithTwoNames(existing, newName, HuxRawLinkFile);
}

int FlushFileToDisk(std::FILE* stream) {
  // The stream's own buffer has to reach the system first; syncing before the flush would miss
  // those bytes.
  if (stream == nullptr || HuxInjectedFailure() || std::fflush(stream) != 0) return -1;
  return HuxRawSyncFile(stream) ? 0 : -1;
}

int CreateNewFile(const char* name) {
  if (HuxInjectedFailure()) return -1;
  HuxLocalName local(name);
  return local.ok ? HuxRawCreateNewFile(local.text) : -1;
}

bool HuxNameExists(const char* name) {
  HuxLocalName local(name);
  // A name that cannot be converted counts as missing.
  return local.ok && HuxRawKindOf(local.text) != HuxRawEntryKind::missing;
}

char* QueryCurrentDirectory(char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return nullptr;
  char local[HUX_SYSTEM_NAME_SIZE];
  if (!HuxRawCurrentDirectory(local, sizeof local)) {
    buffer[0] = 0;
    return nullptr;
  }
  return ToIso(local, buffer, size);
}

char* MakeSystemTempName(char* buffer, size_t size) {
  // Used when the caller gives no buffer; the next such call overwrites the name.
  static char shared[HUX_SYSTEM_NAME_SIZE];
  if (buffer == nullptr) {
    buffer = shared;
    size = sizeof shared;
  }
  if (size == 0) return nullptr;
  char local[HUX_SYSTEM_NAME_SIZE];
  if (!HuxRawTempName(local, sizeof local)) {
    buffer[0] = 0;
    return nullptr;
  }
  char* answer = ToIso(local, buffer, size);
  if (answer == nullptr) HuxRawRemoveFile(local);  // reserved for a name we cannot hand out
  return answer;
}

const char* ReadEnvironment(const char* name) {
  static char value[HUX_SYSTEM_NAME_SIZE];
  std::string whole;
  if (!HuxReadWholeEnvironment(name, whole)) return nullptr;
  // The answer points to static storage that the next successful call overwrites. A value too long
  // for it gives null instead of a cut text.
  return CopyStringChecked(value, sizeof value, whole.c_str()) ? value : nullptr;
}

bool HuxReadWholeEnvironment(const char* name, std::string& value) {
  value.clear();
  HuxLocalName local(name);
  if (!local.ok) return false;
  std::vector<char> raw(HUX_SYSTEM_NAME_SIZE);
  // The value may change between two looks; a few are enough.
  for (int look = 0; look < 4; ++look) {
    long length = HuxRawEnvironment(local.text, raw.data(), raw.size());
    if (length < 0) return false;
    // A length below the array's size means the value arrived whole with its terminator. Otherwise
    // the array is resized to the reported length plus 1 and the value is read again, and value
    // stays empty if four looks do not suffice.
    if (static_cast<size_t>(length) < raw.size()) {
      // The code sets map byte for byte: the converted value has the same length.
      std::vector<char> iso(raw.size());
      if (!LocalToIsoName(raw.data(), iso.data(), iso.size())) return false;
      value = iso.data();
      return true;
    }
    raw.resize(static_cast<size_t>(length) + 1);
  }
  return false;
}
