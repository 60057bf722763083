#!/usr/bin/env bash
# Lists the sources that include <windows.h>, <commctrl.h> or <commdlg.h>
# themselves rather than through framework/platform/HuxWindows.hpp, and exits
# 1 when there is any (2 when it cannot look). It reads framework/, designer/
# and tests/; tools/vdecrypt shares nothing with the framework and keeps its
# own includes.
# Usage: check-windows-include.sh [ROOT]   (default: this checkout)
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

dirs=()
for dir in framework designer tests; do
  [ -d "$dir" ] && dirs+=("$dir")
done
[ "${#dirs[@]}" -gt 0 ] || { echo "check-windows-include: no sources under $root" >&2; exit 2; }

found=$(grep -rniE \
  --include='*.c' --include='*.cc' --include='*.cpp' --include='*.cxx' \
  --include='*.h' --include='*.hh' --include='*.hpp' --include='*.hxx' --include='*.inl' \
  --include='*.rc' \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](windows|commctrl|commdlg)\.h[>"]' "${dirs[@]}")
[ $? -le 1 ] || exit 2
found=$(printf '%s\n' "$found" | grep -v '^framework/platform/HuxWindows\.hpp:' | grep -v '^$')

if [ -n "$found" ]; then
  echo "These include the Windows headers directly; include \"platform/HuxWindows.hpp\" instead:"
  printf '%s\n' "$found"
  exit 1
fi
echo "check-windows-include: only platform/HuxWindows.hpp includes the Windows headers"
