// The classes of the windows a generated program opens: for each name of
// the WINDOWS value, the class tag of the window object of exactly that
// name in the first class directory holding one.
#pragma once

#include <string>

class HuxFileSystem;

namespace HuxWindowClasses {

// The classes joined by single blanks, "HuxWindow" for a name found
// nowhere; empty for no names.
std::string Compute(HuxFileSystem* document, const std::string& windows);

}  // namespace HuxWindowClasses
