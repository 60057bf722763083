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

# Wine's own fonts (Marlett, whose glyphs the caption buttons are drawn with,
# Tahoma, the System and MS Sans Serif bitmap fonts), from the fonts-wine
# package. Debian's Wine 8 looks for them under a name its own file layer
# refuses, and wineboot puts none of them into the prefix, so a new prefix
# has none. They are linked into the prefix's windows\Fonts, where Wine loads
# every font file as an installed font; a prefix made before that gets them
# on its next use.
wine_fonts=/usr/share/wine/fonts
fonts=$prefix/drive_c/windows/Fonts
missing_fonts() {
  local font
  for font in "$wine_fonts"/*.ttf "$wine_fonts"/*.fon; do
    if [ -f "$font" ] && [ ! -e "$fonts/${font##*/}" ]; then echo "$font"; fi
  done
}

# missing, old (stamped by an older Wine's wineboot) or current; a copy that
# never updates itself is current.
prefix_state() {
  local inf=/usr/share/wine/wine.inf stamp
  [ -f "$prefix/system.reg" ] || { echo missing; return; }
  stamp=$(tr -d '\r\n' 2>/dev/null <"$prefix/.update-timestamp") || stamp=
  if [ -f "$inf" ] && [ -n "$stamp" ] && [ "$stamp" != disable ] && [ "$stamp" != "$(stat -c %Y "$inf")" ]; then
    echo old
  else
    echo current
  fi
}

# Whether the prefix is ready for programs to run in it.
prefix_ready() {
  [ "$(prefix_state)" = current ] && [ -z "$(missing_fonts)" ]
}

# Makes the prefix ready: Wine's own set-up of it, then what the tests need
# of it. An old prefix is brought up to date before anything runs in it: Wine
# would otherwise do it at the first program, rewriting the system files in
# place while the test slots' copies of the prefix share them
# (scripts/slots.sh).
prepare_prefix() {
  case $(prefix_state) in
    missing) { wineboot -i >/dev/null 2>&1 && wineserver -w; } || return 1 ;;
    old) { wineboot -u >/dev/null 2>&1 && wineserver -w; } || return 1 ;;
  esac
  mkdir -p "$fonts"
  missing_fonts | while read -r font; do ln -sfn "$font" "$fonts/${font##*/}"; done
}

if ! prefix_ready; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    prefix_ready || prepare_prefix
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
