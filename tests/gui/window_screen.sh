#!/usr/bin/env bash
# Shows a framework window with three fields and a trackbar, checks on a
# screenshot that the trackbar painted itself, then presses a real Tab and a
# real Shift+Tab in it: the focus wraps from the last field to the first
# and back.
# Usage: window_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
title="Vorn window screen"
[ -n "${DISPLAY:-}" ] || { echo "window_screen: no DISPLAY"; exit 1; }
mkdir -p "$(dirname "$shot")"
result="$(dirname "$shot")/window_screen.txt"
rm -f "$result"

"$wine_run" "$prefix" "$program" "$(winepath -w "$result" 2>/dev/null || echo "$result")" &
pid=$!
cleanup() { kill "$pid" 2>/dev/null; }
trap cleanup EXIT

for _ in $(seq 1 1200); do  # up to 2 minutes: Wine may still be starting
  grep -q '^ready' "$result" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || { echo "window_screen: program ended before it painted"; exit 1; }
  sleep 0.1
done
grep -q '^ready' "$result" 2>/dev/null || { echo "window_screen: the window was not painted"; exit 1; }
read -r _ left top right bottom own <"$result"
sleep 0.5
import -window root "$shot" || { echo "window_screen: screenshot failed"; exit 1; }
colours=$(convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -format %k info:)
echo "window_screen: the trackbar at ($left, $top) shows $colours colours ($own in its own pixels)"
status=0
# An unpainted trackbar is one flat area; its slider, channel and ticks
# bring light and dark edges.
[ "$colours" -ge 3 ] || { echo "window_screen: the trackbar did not paint its slider"; status=1; }
[ "$own" -ge 3 ] || { echo "window_screen: the trackbar's pixels show no slider"; status=1; }

window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "window_screen: window not found"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.5
xdotool key Tab
sleep 0.5
xdotool key shift+Tab

for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "window_screen: the program did not end"; exit 1; fi
wait "$pid"
code=$?
trap - EXIT
tabs=$(grep '^tab' "$result")
echo "window_screen: focus after the keys: ${tabs#tab}"
[ "$code" -eq 0 ] || { echo "window_screen: program answered $code, not 0"; exit 1; }
[ "$tabs" = "tab a c" ] || { echo "window_screen: Tab should wrap to a and Shift+Tab back to c"; status=1; }
exit "$status"
