// The internationalisation name that the environment variable HUX_LANG
// imposes over the system's.
#pragma once

#include <cstddef>

// The name limit: HUX_LANG is read up to this many characters.
constexpr size_t HUX_LANG_NAME_LENGTH = 15;

// Copies the first HUX_LANG_NAME_LENGTH characters of HUX_LANG into the buffer
// (which must hold HUX_LANG_NAME_LENGTH + 1 bytes); false when HUX_LANG is not
// set, is empty or cannot be read.
bool ReadLanguageOverride(char* buffer, size_t size);
