#!/usr/bin/env bash
# Runs each group of a program's version tests under the Windows version
# Wine reports for the program through its AppDefaults override, and takes
# the override away again. Each pair names a version and the test group run
# under it (the display's groups by default).
# Usage: display_version_windows_test.sh WINE_RUN PREFIX PROGRAM [VERSION:GROUP...]
set -uo pipefail
wine_run=$1 prefix=$2 program=$3
shift 3
pairs=("$@")
[ ${#pairs[@]} -gt 0 ] || pairs=(win95:Windows95 nt351:WindowsNT351)
key="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$program")"
export WINEPREFIX=$prefix WINEDEBUG=-all

cleanup() { "$wine_run" "$prefix" reg delete "$key" /f >/dev/null 2>&1; }
trap cleanup EXIT

status=0
for pair in "${pairs[@]}"; do
  version=${pair%%:*} group=${pair#*:}
  "$wine_run" "$prefix" reg add "$key" /v Version /d "$version" /f >/dev/null 2>&1 ||
    { echo "display_version: the override $version could not be set"; exit 1; }
  echo "== as $version"
  "$wine_run" "$prefix" "$program" --gtest_filter="$group.*" || status=1
done
exit "$status"
