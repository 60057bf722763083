// Whether two paths name the same existing file, so that a file is never
// truncated while it is still to be read.
#pragma once

bool IsSameFile(const char* path, const char* otherPath);
