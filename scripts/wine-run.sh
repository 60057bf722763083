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

if [ ! -f "$prefix/system.reg" ] || [ -n "$(missing_fonts)" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/system.reg" ]; then
      wineboot -i >/dev/null 2>&1
      wineserver -w
    fi
    mkdir -p "$fonts"
    missing_fonts | while read -r font; do ln -sfn "$font" "$fonts/${font##*/}"; done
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
