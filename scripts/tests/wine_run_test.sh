#!/usr/bin/env bash
# The prefixes wine-run.sh makes hold Wine's own fonts from the fonts-wine
# package in their windows\Fonts: a new prefix once it is made, a prefix made
# without them on its next use. A font file the prefix has already is kept.
# Wine is a stand-in on PATH that makes a prefix without those fonts.
set -u
# shellcheck source=check.sh
. "$(dirname "$0")/check.sh"
wine_fonts=/usr/share/wine/fonts

shopt -s nullglob
fonts=("$wine_fonts"/*.ttf "$wine_fonts"/*.fon)
[ -f "$wine_fonts/marlett.ttf" ] || { echo "FAIL: no $wine_fonts/marlett.ttf (fonts-wine is not installed)"; exit 1; }

# shellcheck disable=SC2016
stand_in wineboot 'echo wineboot >>"$(dirname "$0")/../called"
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
: >"$WINEPREFIX/system.reg"'
stand_in wineserver "exit 0"

# unlinked PREFIX: the fonts-wine files the prefix's Fonts lacks, or holds
# as anything but a link to the package's file.
unlinked() {
  local font
  for font in "${fonts[@]}"; do
    [ "$(readlink "$1/drive_c/windows/Fonts/${font##*/}")" = "$font" ] || printf '%s ' "${font##*/}"
  done
}

# ---- a new prefix ---------------------------------------------------------
prefix=$work/new/wineprefix
PATH="$work/bin:$PATH" bash "$scripts/wine-run.sh" "$prefix" --prepare
rc=$?
[ "$rc" -eq 0 ] && check "new prefix: made" ok || check "new prefix: made" bad "exit code $rc"
[ "$(cat "$work/called" 2>/dev/null)" = wineboot ] && check "new prefix: wineboot once" ok ||
  check "new prefix: wineboot once" bad "$(cat "$work/called" 2>/dev/null)"
missing=$(unlinked "$prefix")
[ -z "$missing" ] && check "new prefix: every font linked" ok || check "new prefix: every font linked" bad "$missing"

# ---- a prefix made before: no fonts, one font of its own, a broken link ----
prefix=$work/old/wineprefix
mkdir -p "$prefix/drive_c/windows/Fonts"
: >"$prefix/system.reg"
echo "its own" >"$prefix/drive_c/windows/Fonts/tahoma.ttf"
ln -s "$work/gone.ttf" "$prefix/drive_c/windows/Fonts/marlett.ttf"
rm -f "$work/called"
PATH="$work/bin:$PATH" bash "$scripts/wine-run.sh" "$prefix" --prepare
rc=$?
[ "$rc" -eq 0 ] && check "old prefix: prepared" ok || check "old prefix: prepared" bad "exit code $rc"
[ ! -e "$work/called" ] && check "old prefix: not made again" ok || check "old prefix: not made again" bad
missing=$(unlinked "$prefix")
[ "$missing" = "tahoma.ttf " ] && check "old prefix: the missing fonts linked" ok ||
  check "old prefix: the missing fonts linked" bad "$missing"
grep -qx "its own" "$prefix/drive_c/windows/Fonts/tahoma.ttf" && check "old prefix: its own font kept" ok ||
  check "old prefix: its own font kept" bad

check_end
