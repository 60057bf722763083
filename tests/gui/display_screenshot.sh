#!/usr/bin/env bash
# Shows the display's window, takes a screenshot of the whole screen and
# checks its pixels at places computed from the cell size the program
# reports.
# Usage: display_screenshot.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=display_screenshot
result="$(dirname "$shot")/display_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
read -r w h left top <"$result"
echo "$name: cells of $w by $h pixels, window at ($left, $top)"

expect "filled rectangle" $((3 * w)) $((2 * h)) FF0000
expect "its last column and row" $((5 * w - 1)) $((3 * h - 1)) FF0000
expect "right of the rectangle" $((5 * w)) $((2 * h)) FFFFFF
expect "line start" "$w" $((5 * h)) 0000FF
expect "line end point" $((10 * w - 1)) $((5 * h)) 0000FF
expect "past the line" $((10 * w)) $((5 * h)) FFFFFF
expect "ellipse centre" $((13 * w)) $((3 * h)) 008000
expect "background" $((19 * w)) $((7 * h)) FFFFFF
[ "$status" -eq 0 ] && echo "display_screenshot: the primitives are where the cells put them ($shot)"
exit "$status"
