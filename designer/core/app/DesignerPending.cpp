/*
 * Keeps noted calls in one program-wide list.
 */
#include "core/app/DesignerPending.hpp"

namespace {
std::vector<std::string>& Noted() {
  // Built at the first call, whatever the initialisation order.
  static std::vector<std::string> calls;
  return calls;
}
}  // namespace

void DesignerPending::Record(const std::string& call) { Noted().push_back(call); }
// The live list, so Clear empties a held reference too.
const std::vector<std::string>& DesignerPending::Calls() { return Noted(); }
void DesignerPending::Clear() { Noted().clear(); }
