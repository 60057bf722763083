#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs all their tests:
# native tests directly, the fuzz targets for a fixed count of inputs,
# Windows tests under Wine inside a private Xvfb.
# Exits non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
jobs=$(nproc)

bash "$root/scripts/setup.sh" || exit 1
bash "$root/scripts/build.sh" "$build" || exit 1

status=0
echo "== native tests"
(cd "$build/native" && ctest --output-on-failure -j "$jobs") || status=1

echo "== fuzz targets (short fixed runs)"
(cd "$build/fuzz" && ctest --output-on-failure -j "$jobs") || status=1

echo "== windows tests (Wine)"
# shellcheck source=xvfb.sh
. "$root/scripts/xvfb.sh"
start_xvfb
trap stop_xvfb EXIT
# Make the Wine prefix once, before the tests start side by side.
"$root/scripts/wine-run.sh" "$build/windows/wineprefix" --prepare || status=1
(cd "$build/windows" && ctest --output-on-failure -j "$jobs") || status=1
WINEPREFIX="$build/windows/wineprefix" wineserver -k 2>/dev/null || true
stop_xvfb

[ "$status" -eq 0 ] && echo "== all tests passed" || echo "== some tests FAILED"
exit "$status"
