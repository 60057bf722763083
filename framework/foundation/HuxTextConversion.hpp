// Conversion of names between the framework's ISO 8859-1 and the system's
// local code set (through the current code set), and the directory
// separator. Until a code set is loaded both directions are the identity.
#pragma once

#include <cstddef>

// Convert the text into a buffer of size bytes; false (and the buffer left
// empty) when the text is null or the result does not fit whole.
bool IsoToLocalName(const char* text, char* buffer, size_t size);
bool LocalToIsoName(const char* text, char* buffer, size_t size);

// The separator of directory names as the system writes it ("\" on Windows,
// "/" in the headless build), and the same character as the framework sees it
// (converted through the current code set).
const char* LocalDirectorySeparator();
char DirectorySeparatorChar();
