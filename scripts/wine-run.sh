#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own (made on first use),
# so that a test run never depends on the user's own Wine setup.
# Usage: wine-run.sh PREFIX PROGRAM.exe [ARGS...]
#        wine-run.sh PREFIX --prepare   (only make the prefix)
#        wine-run.sh PREFIX --start     (make it and keep its server running,
#                                        until WINEPREFIX=PREFIX wineserver -k)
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
case ${1:-} in
  --prepare) exit 0 ;;
  --start)
    # The prefix's own processes (services, the desktop) are started by the
    # first program and keep its output open: start them here, detached, so
    # that no test's output stays open until the server ends. A server that
    # runs already is kept.
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wine cmd /c exit </dev/null >/dev/null 2>&1
    exit 0
    ;;
esac
exec wine "$@"
