// The operations whose work comes with later parts of the designer answer
// as they will and note each call here, in order, as its name and
// arguments ("OpenFile path 1"), so that tests can see what the commands
// asked of them.
#pragma once

#include <string>
#include <vector>

namespace DesignerPending {
void Record(const std::string& call);
// Every call noted so far; cleared by Clear.
const std::vector<std::string>& Calls();
void Clear();
}  // namespace DesignerPending
