#!/usr/bin/env bash
# Lists the includes that cross the framework's layers the wrong way, and
# exits 1 when there is any (2 when it cannot look):
# - framework/foundation/, framework/objects/ and designer/ are portable and
#   never include from framework/platform/ (the native halves and the
#   Windows-only headers); the seam headers lie beside their portable halves;
# - framework/foundation/ never includes from framework/objects/.
# An include counts in any form that reaches those directories:
# "platform/...", <platform/...>, "../platform/...", "framework/platform/...".
# Usage: check-portable-include.sh [ROOT]   (default: this checkout)
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# find_includes DIRECTORY-OF-FRAMEWORK ...: the include lines of the sources
# under the given directories that name that directory of the framework.
find_includes() {
  local layer=$1
  shift
  local dirs=()
  for dir in "$@"; do
    [ -d "$dir" ] && dirs+=("$dir")
  done
  [ "${#dirs[@]}" -gt 0 ] || return 0
  grep -rnE \
    --include='*.c' --include='*.cc' --include='*.cpp' --include='*.cxx' \
    --include='*.h' --include='*.hh' --include='*.hpp' --include='*.hxx' --include='*.inl' \
    --include='*.rc' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\./|\.\./)*(framework/)?$layer/" "${dirs[@]}"
  [ $? -le 1 ]
}

[ -d framework/foundation ] || [ -d framework/objects ] || [ -d designer ] ||
  { echo "check-portable-include: no portable sources under $root" >&2; exit 2; }

platform=$(find_includes platform framework/foundation framework/objects designer) || exit 2
objects=$(find_includes objects framework/foundation) || exit 2

code=0
if [ -n "$platform" ]; then
  echo "Portable code includes from framework/platform/ (only native halves and Windows-only headers lie there):"
  printf '%s\n' "$platform"
  code=1
fi
if [ -n "$objects" ]; then
  echo "The foundation includes from framework/objects/ (it lies below the window objects):"
  printf '%s\n' "$objects"
  code=1
fi
[ "$code" -eq 0 ] && echo "check-portable-include: the portable layers include nothing from above them"
exit "$code"
