/*
 * Builds the search order: the constructor measures each candidate text and appends those that fit
 * at the list's end, so the order of its steps is the order of the search. A text that is too long
 * only sets the error, and the remaining candidates are still taken.
 */
#include "foundation/HuxPath.hpp"

#include <cstring>
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "foundation/HuxTextConversion.hpp"

HuxPath* searchPath = nullptr;

bool HuxPathElement::Fits(const char* text, int32_t length) {
  if (text == nullptr) return length <= 0;
  // The strict comparison leaves room for the closing zero: 255 characters fit, 256 do not.
  if (length == -1) return std::strlen(text) < HUX_PATH_DIRECTORY_SIZE;
  return length >= 0 && static_cast<size_t>(length) < HUX_PATH_DIRECTORY_SIZE;
}

HuxPathElement::HuxPathElement(const char* text, int32_t length) {
  directory[0] = 0;
  // Fits accepts a null text with length 0 or -1, so null needs its own test before strlen and
  // memcpy.
  if (text == nullptr || !Fits(text, length)) return;
  size_t count = length == -1 ? std::strlen(text) : static_cast<size_t>(length);
  std::memcpy(directory, text, count);
  directory[count] = 0;
}

HuxPath::HuxPath(const char* programPath, bool includeCurrentDirectory) {
  if (includeCurrentDirectory) {
    char current[HUX_PATH_DIRECTORY_SIZE];
    if (QueryCurrentDirectory(current, sizeof current) != nullptr) AddDirectory(current, -1, "cwd");
  }
  if (programPath != nullptr) {
    const char* separator = std::strrchr(programPath, DirectorySeparatorChar());
    int32_t length = separator != nullptr ? static_cast<int32_t>(separator - programPath) : -1;
    AddDirectory(programPath, length, "pwd");
  }
  std::string value;
  if (HuxReadWholeEnvironment("HUX_PATH", value)) {
    // Each ";" ends a piece; the text after the last one is a piece unless empty.
    const char* piece = value.c_str();
    // "a;;b" gives a, an empty piece and b; "a;" gives only a, because the step past the last ";"
    // lands on the closing zero.
    while (*piece != 0) {
      const char* end = std::strchr(piece, ';');
      if (end == nullptr) end = piece + std::strlen(piece);
      AddDirectory(piece, static_cast<int32_t>(end - piece), "HUX_PATH");
      piece = *end == ';' ? end + 1 : end;
    }
  }
}

HuxPath::~HuxPath() { DeleteAll(); }

HuxElement* HuxPath::Add(HuxElement* element, HuxElement* position) {
  return HuxList::Add(element, position);
}

HuxElement* HuxPath::Remove(HuxElement* element) { return HuxList::Remove(element); }

void HuxPath::AddDirectory(const char* text, int32_t length, const char* origin) {
  if (!HuxPathElement::Fits(text, length)) {
    error = HUX_FILE_ERROR_READ;
    return;
  }
  HuxPathElement* element = new HuxPathElement(text, length);
  element->SetStringID(origin);
  Add(element, nullptr);
}
