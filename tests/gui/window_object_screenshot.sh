#!/usr/bin/env bash
# Shows window objects the framework draws, checks their 3-D edges on a
# screenshot at places computed from the cell size the program reports,
# then sizes the object in edit mode with a real drag (xdotool) and checks
# its new region, snapped to whole cells, and that the screen shows it.
# Usage: window_object_screenshot.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=window_object_screenshot
result="$(dirname "$shot")/window_object_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
read -r w h left top shadow highlight darkShadow light face <"$result"
echo "$name: cells of $w by $h pixels, window at ($left, $top)"

# An object at cell (c, l) of 8 by 2 cells lies at c*w, l*h + 2 and is 8*w
# wide and 2*h - 4 high (a line keeps 2 pixels above and below).
ow=$((8 * w)) oh=$((2 * h - 4))
edges() {  # NAME COLUMN LINE OUTER-TOP-LEFT INNER-TOP-LEFT OUTER-BOTTOM-RIGHT INNER-BOTTOM-RIGHT INSIDE
  local x=$(($2 * w)) y=$(($3 * h + 2))
  local mx=$((x + ow / 2)) my=$((y + oh / 2))
  expect "$1 top" "$mx" "$y" "$4"
  expect "$1 left" "$x" "$my" "$4"
  expect "$1 second top" "$mx" $((y + 1)) "$5"
  expect "$1 second left" $((x + 1)) "$my" "$5"
  expect "$1 bottom" "$mx" $((y + oh - 1)) "$6"
  expect "$1 right" $((x + ow - 1)) "$my" "$6"
  expect "$1 second bottom" "$mx" $((y + oh - 2)) "$7"
  expect "$1 second right" $((x + ow - 2)) "$my" "$7"
  expect "$1 inside" "$mx" "$my" "$8"
}
# Own colours: light red on yellow, dark blue on green, background cyan.
edges "sunken edge" 1 1 0000FF 008000 FF0000 FFFF00 00FFFF
edges "raised edge" 11 1 FFFF00 FF0000 008000 0000FF 00FFFF
edges "system sunken edge" 1 4 "$shadow" "$darkShadow" "$highlight" "$light" "$face"
expect "between the objects" $((10 * w)) $((2 * h)) FFFFFF
# The object in edit mode draws through a context its parent clips.
expect "object in edit mode" $((w + ow / 2)) $((8 * h + 2 + oh / 2)) "$face"
expect "where the drag will reach" $((11 * w - 3)) $((8 * h + 2 + oh / 2)) FFFFFF

# The object in edit mode at cell (1, 8): a press 2 pixels inside its right
# edge sizes it; 2.25 cells to the right become 2 (moves snap to the
# nearest whole cell).
x=$((left + w + ow - 2)) y=$((top + 8 * h + 2 + oh / 2)) dx=$((2 * w + w / 4))
xdotool mousemove "$x" "$y"
sleep 0.3
xdotool mousedown 1
sleep 0.2
for step in 1 2 3 4 5; do
  xdotool mousemove $((x + dx * step / 5)) "$y"
  sleep 0.1
done
xdotool mouseup 1
for _ in $(seq 1 100); do
  [ -s "$result.dragged" ] && break
  sleep 0.1
done
if [ ! -s "$result.dragged" ]; then
  echo "$name: the drag did not reach the object"
  exit 1
fi
read -r type l t r b <"$result.dragged"
want="2 $w $((8 * h + 2)) $((11 * w - 1)) $((10 * h - 1 - 2))"
if [ "$type $l $t $r $b" != "$want" ]; then
  echo "$name: after the drag the region is ($type $l $t $r $b), not ($want)"
  status=1
fi
sleep 0.5
shot="${shot%.png}-dragged.png"
import -window root "$shot" || { echo "$name: screenshot failed"; exit 1; }
expect "the object's new part" $((11 * w - 3)) $((8 * h + 2 + oh / 2)) "$face"
expect "past the object" $((11 * w + 1)) $((8 * h + 2 + oh / 2)) FFFFFF

[ "$status" -eq 0 ] && echo "$name: edges in their colours, and a drag sized the object by whole cells"
exit "$status"
