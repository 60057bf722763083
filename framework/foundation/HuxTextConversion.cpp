#include "foundation/HuxTextConversion.hpp"

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxStrings.hpp"

namespace {
// The code sets map byte for byte, so a converted name has the length of the
// original and fits where the original fits. Before a code set is loaded the
// conversion is a checked copy.
bool ConvertName(const char* text, char* buffer, size_t size, bool toLocal) {
  if (text == nullptr || buffer == nullptr || size == 0) {
    CopyStringChecked(buffer, size, "");
    return false;
  }
  if (currentCodeSet == nullptr) return CopyStringChecked(buffer, size, text);
  char* converted = toLocal ? currentCodeSet->IsoToLocal(text, buffer, size, 0)
                            : currentCodeSet->LocalToIso(text, buffer, size, 0);
  return converted != nullptr;
}
}  // namespace

bool IsoToLocalName(const char* text, char* buffer, size_t size) {
  return ConvertName(text, buffer, size, true);
}

bool LocalToIsoName(const char* text, char* buffer, size_t size) {
  return ConvertName(text, buffer, size, false);
}

char DirectorySeparatorChar() {
  if (currentCodeSet != nullptr && currentCodeSet->directorySeparator[0] != 0)
    return currentCodeSet->directorySeparator[0];
  return LocalDirectorySeparator()[0];
}
