// The rule for a name that stands for one entry of a storage: a path built
// from such names reaches exactly the entries it names, never a parent, the
// root or an entry of another directory.
#pragma once

// Not null, not empty, neither "." nor "..", and without "~".
bool IsSingleEntryName(const char* name);
