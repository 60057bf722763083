#!/usr/bin/env bash
# Shows a framework window with a horizontal slider over 0 to 100,000, drags
# its thumb with the real pointer (xdotool) past the slider's right end and
# checks that every value heard on the way is even (one native step is two
# values), that the last is 100,000, and on screenshots before and after
# that the thumb is drawn where it stopped and no longer where it started.
# Usage: slider_screenshot.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=slider_screenshot
result="$(dirname "$shot")/slider_window.txt"
after="${shot%.png}_dragged.png"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
read -r _ sleft stop sright sbottom tleft ttop tright tbottom < <(grep '^ready' "$result")
echo "$name: slider ($sleft, $stop) to ($sright, $sbottom), thumb ($tleft, $ttop) to ($tright, $tbottom)"

# How many colours a rectangle (left top right bottom, right and bottom
# outside it) of a screenshot shows.
colours_in() {  # SHOT LEFT TOP RIGHT BOTTOM
  convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -format %k info:
}
before=$(colours_in "$shot" "$tleft" "$ttop" "$tright" "$tbottom")
[ "$before" -ge 3 ] || { echo "$name: the thumb shows $before colours before the drag"; status=1; }

x=$(((tleft + tright) / 2)) y=$(((ttop + tbottom) / 2))
xdotool mousemove "$x" "$y"
sleep 0.3
xdotool mousedown 1
sleep 0.3
for step in $(seq 1 12); do
  xdotool mousemove $((x + (sright + 12 - x) * step / 12)) "$y"
  sleep 0.08
done
sleep 0.3
xdotool mouseup 1
screen_wait_line 'value 100000 .*' || exit 1
sleep 0.5
import -window root "$after" || { echo "$name: screenshot failed"; exit 1; }

values=$(grep -c '^value' "$result")
odd=$(awk '/^value/ && $2 % 2 != 0' "$result" | wc -l)
echo "$name: $values values heard, $odd of them odd"
[ "$values" -ge 3 ] || { echo "$name: the drag was not heard as it went"; status=1; }
[ "$odd" -eq 0 ] || { echo "$name: a value off the native steps was heard"; status=1; }
read -r _ _ nleft ntop nright nbottom < <(grep '^value' "$result" | tail -n 1)
echo "$name: the thumb stopped at ($nleft, $ntop) to ($nright, $nbottom)"
[ "$nleft" -gt "$tright" ] || { echo "$name: the thumb did not move to the end"; status=1; }
there=$(colours_in "$after" "$nleft" "$ntop" "$nright" "$nbottom")
left_behind=$(colours_in "$after" "$tleft" "$ttop" "$tright" "$tbottom")
echo "$name: after the drag the thumb shows $there colours, its old place $left_behind (it showed $before)"
[ "$there" -ge 3 ] || { echo "$name: the thumb is not drawn where it stopped"; status=1; }
[ "$left_behind" -lt "$before" ] || { echo "$name: the thumb is still drawn where it started"; status=1; }
exit "$status"
