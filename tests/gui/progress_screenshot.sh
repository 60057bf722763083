#!/usr/bin/env bash
# Shows a progress bar at 25 percent in a framework window and checks on a
# screenshot that a quarter of its inside is filled: along a row above the
# percentage text, the filled colour reaches exactly a quarter of the inner
# width and the empty colour the rest.
# Usage: progress_screenshot.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=progress_screenshot
result="$(dirname "$shot")/progress_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
read -r left top width height filled empty <"$result"
echo "$name: inside of $width by $height pixels at ($left, $top); filled $filled, empty $empty"
quarter=$((width * 25 / 100))
row=2
expect "first filled column" 0 "$row" "$filled"
expect "last filled column" $((quarter - 1)) "$row" "$filled"
expect "first empty column" "$quarter" "$row" "$empty"
expect "last empty column" $((width - 1)) "$row" "$empty"
expect "bottom of the filled part" $((quarter / 2)) $((height - 1)) "$filled"
count=$(convert "$shot" -crop "${width}x1+${left}+$((top + row))" -depth 8 txt:- |
  grep -c -i "#$filled")
[ "$count" -eq "$quarter" ] || { echo "$name: $count filled pixels in the row, not $quarter"; status=1; }
[ "$status" -eq 0 ] && echo "$name: a quarter of the inner width ($quarter of $width pixels) is filled"
exit "$status"
