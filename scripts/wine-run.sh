#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own (made on first use),
# so that a test run never depends on the user's own Wine setup.
# Usage: wine-run.sh PREFIX PROGRAM.exe [ARGS...]
#        wine-run.sh PREFIX --prepare   (only make the prefix)
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
export LANG=${VORN_WINE_LANG:-C}
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/system.reg" ]; then
      wineboot -i >/dev/null 2>&1
      wineserver -w
    fi
  ) 9>"$prefix.lock"
fi
[ "${1:-}" = --prepare ] && exit 0
exec wine "$@"
