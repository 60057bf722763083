/*
 * Copies the HUX_LANG environment value into the caller's buffer, cut to the name limit.
 */
#include "foundation/HuxLanguageOverride.hpp"

#include <cstring>

#include "foundation/HuxSystemCalls.hpp"

bool ReadLanguageOverride(char* buffer, size_t size) {
  if (buffer == nullptr || size < HUX_LANG_NAME_LENGTH + 1) return false;
  const char* value = ReadEnvironment("HUX_LANG");
  if (value == nullptr || value[0] == 0) return false;
  std::strncpy(buffer, value, HUX_LANG_NAME_LENGTH);
  // strncpy adds no terminator to a value of 15 or more characters.
  buffer[HUX_LANG_NAME_LENGTH] = 0;
  return true;
}
