#!/usr/bin/env bash
# Shows one 10 x 10 BMP of four coloured quarters (red and blue above, green
# and black below) drawn plain, scaled over 40 x 40 and tiled over 25 x 25,
# and checks on a screenshot that each shows the file's pixels where they
# belong: the plain copy at its corner, the scaled one four times as large,
# the tiled one repeated every 10 pixels and cut at the region's edge; and
# as the window's wallpaper, centred in its client area with the window's
# background around it.
# Usage: image_screenshot.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=image_screenshot
result="$(dirname "$shot")/image_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
read -r plainLeft plainTop scaledLeft scaledTop tiledLeft tiledTop clientLeft clientTop clientWidth \
  clientHeight <"$result"
red=FF0000 blue=0000FF green=00FF00 black=000000

check() {  # KIND X Y RRGGBB
  expect "$kind $1" "$2" "$3" "$4"
}

kind=plain left=$plainLeft top=$plainTop
check "top left" 0 0 $red
check "top right" 9 0 $blue
check "bottom left" 0 9 $green
check "bottom right" 9 9 $black
check "last red pixel" 4 4 $red

kind=scaled left=$scaledLeft top=$scaledTop
check "top left" 0 0 $red
check "last red pixel" 19 19 $red
check "first black pixel" 20 20 $black
check "top right" 39 0 $blue
check "bottom left" 0 39 $green
check "bottom right" 39 39 $black

kind=tiled left=$tiledLeft top=$tiledTop
check "first copy" 0 0 $red
check "first copy's blue" 5 0 $blue
check "second copy" 10 0 $red
check "third copy, cut" 20 0 $red
check "right edge" 24 0 $red
check "second row" 0 10 $red
check "second row's green" 0 15 $green
check "bottom edge" 24 24 $red
check "black inside" 15 15 $black

kind=wallpaper left=$((clientLeft + (clientWidth - 10 + 1) / 2)) top=$((clientTop + (clientHeight - 10 + 1) / 2))
background=$(colour -4 0)
check "top left" 0 0 $red
check "top right" 9 0 $blue
check "bottom left" 0 9 $green
check "bottom right" 9 9 $black
check "background beside it" 10 9 "$background"
check "background below it" 0 10 "$background"
[ "$background" != $red ] && [ "$background" != $black ] ||
  { echo "$name: the wallpaper's surroundings are $background"; status=1; }

[ "$status" -eq 0 ] && echo "$name: plain, scaled, tiled and wallpaper images show the bitmap's pixels where expected"
exit "$status"
