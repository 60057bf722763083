#!/usr/bin/env bash
# Shows the display's window, takes a screenshot of the whole screen and
# checks its pixels at places computed from the cell size the program
# reports.
# Usage: display_screenshot.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
[ -n "${DISPLAY:-}" ] || { echo "display_screenshot: no DISPLAY"; exit 1; }
mkdir -p "$(dirname "$shot")"
result="$(dirname "$shot")/display_window.txt"
rm -f "$result" "$result.stop"

"$wine_run" "$prefix" "$program" "$(winepath -w "$result" 2>/dev/null || echo "$result")" &
pid=$!
cleanup() { touch "$result.stop"; sleep 0.5; kill "$pid" 2>/dev/null; }
trap cleanup EXIT

for _ in $(seq 1 1200); do  # up to 2 minutes: Wine may still be starting
  [ -s "$result" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "display_screenshot: program ended before it painted"; exit 1; }
  sleep 0.1
done
[ -s "$result" ] || { echo "display_screenshot: the window was not painted"; exit 1; }
sleep 0.5
import -window root "$shot" || { echo "display_screenshot: screenshot failed"; exit 1; }
read -r w h left top <"$result"
echo "display_screenshot: cells of $w by $h pixels, window at ($left, $top)"

# The colour at a pixel of the window's client area, as RRGGBB.
colour() {
  convert "$shot" -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}
status=0
expect() {  # NAME X Y RRGGBB
  local got
  got=$(colour "$2" "$3")
  if [ "$got" != "$4" ]; then
    echo "display_screenshot: $1 at ($2, $3) is $got, not $4"
    status=1
  fi
}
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
