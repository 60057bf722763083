// File-name operations. They use the framework's directory separator, and
// every one that fills a buffer takes its size: a result that does not fit
// answers false and leaves the empty text, so a path is never cut.
#pragma once

#include <cstddef>

// Replaces the extension of the name in its buffer of size bytes; a null
// extension only removes the old one. An extension is the text after the
// last "." that follows the last separator.
bool ChangeExtension(char* name, size_t size, const char* extension);
// directory + separator (unless empty or ending in the separator or ":") +
// name, then the extension through ChangeExtension. The result may be the
// directory's own buffer. Null directory, name or extension are left out.
bool JoinPath(char* result, size_t size, const char* directory, const char* name,
              const char* extension);
// Splits a full name into its directory, its file part (up to the first "~"),
// the part from the first "~" up to the last "~" (middle) and the part from
// the last "~" (last). Null outputs are skipped. A directory that is the root
// ("/", "C:" with its separator) keeps its separator.
bool SplitPath(const char* fullName, char* directory, size_t directorySize, char* file,
               size_t fileSize, char* last, size_t lastSize, char* middle, size_t middleSize);
// The buffer holds a directory (empty for the current one); it receives the
// first free name VTMP<n>.$$$ in it, and that file is created empty so that
// the name stays ours. False when no such file could be made.
bool MakeTempFileName(char* buffer, size_t size);
// True when the file can be read; otherwise, with tryCreate, true when it can
// be written: a file that did not exist is created and removed again, an
// existing one is opened for appending and left as it was.
bool TestFileAccess(const char* name, bool tryCreate);
