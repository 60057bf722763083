#include "foundation/HuxTextConversion.hpp"

#include "foundation/HuxStrings.hpp"

namespace {
// The conversions map byte for byte, so a converted name has the length of
// the original; the identity is a checked copy.
bool ConvertName(const char* text, char* buffer, size_t size) {
  if (text == nullptr) {
    CopyStringChecked(buffer, size, "");
    return false;
  }
  return CopyStringChecked(buffer, size, text);
}
}  // namespace

bool IsoToLocalName(const char* text, char* buffer, size_t size) {
  return ConvertName(text, buffer, size);
}

bool LocalToIsoName(const char* text, char* buffer, size_t size) {
  return ConvertName(text, buffer, size);
}
