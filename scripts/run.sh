#!/usr/bin/env bash
# Installs what is missing, builds both builds and starts the designer under
# Wine in a virtual desktop. Until the designer program exists it lists what
# was built instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}

bash "$root/scripts/setup.sh"
VORN_BUILD_DIR=$build bash "$root/scripts/build.sh"

designer=$(find "$build/windows" -name vorned32.exe -print -quit 2>/dev/null || true)
if [ -z "$designer" ]; then
  echo "Built (the designer program is not part of the build yet):"
  find "$build/windows" "$build/native" -maxdepth 4 -type f \
    \( -name '*.exe' -o -name 'vdecrypt' -o -name '*_tests' \) -not -path '*/CMakeFiles/*' -not -path '*/wineprefix*' \
    | sed "s|^$root/||" | sort
  exit 0
fi

if [ -z "${DISPLAY:-}" ]; then
  echo "run: no X display (DISPLAY is not set); start the designer from a desktop session" >&2
  exit 1
fi
cd "$(dirname "$designer")"
exec "$root/scripts/wine-run.sh" "$build/wineprefix-run" explorer /desktop=vorn,1024x768 "$(basename "$designer")" "$@"
