#!/usr/bin/env bash
# Shows a framework window with three fields and a trackbar, checks on a
# screenshot that the trackbar painted itself, then presses a real Tab and a
# real Shift+Tab in it: the focus wraps from the last field to the first
# and back.
# Usage: window_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=window_screen
title="Vorn window screen"
result="$(dirname "$shot")/window_screen.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
read -r _ left top right bottom own <"$result"
colours=$(convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -format %k info:)
echo "$name: the trackbar at ($left, $top) shows $colours colours ($own in its own pixels)"
# An unpainted trackbar is one flat area; its slider, channel and ticks
# bring light and dark edges.
[ "$colours" -ge 3 ] || { echo "$name: the trackbar did not paint its slider"; status=1; }
[ "$own" -ge 3 ] || { echo "$name: the trackbar's pixels show no slider"; status=1; }

window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "$name: window not found"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.5
xdotool key Tab
sleep 0.5
xdotool key shift+Tab

screen_end || exit 1
tabs=$(grep '^tab' "$result")
echo "$name: focus after the keys:${tabs#tab}"
[ "$code" -eq 0 ] || { echo "$name: program answered $code, not 0"; exit 1; }
[ "$tabs" = "tab a c" ] || { echo "$name: Tab should wrap to a and Shift+Tab back to c"; status=1; }
exit "$status"
