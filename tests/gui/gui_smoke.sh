#!/usr/bin/env bash
# Usage: gui_smoke.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
title="Vorn smoke window"
[ -n "${DISPLAY:-}" ] || { echo "gui_smoke: no DISPLAY"; exit 1; }
mkdir -p "$(dirname "$shot")"

"$wine_run" "$prefix" "$program" &
pid=$!
cleanup() { kill "$pid" 2>/dev/null; }
trap cleanup EXIT

window=
for _ in $(seq 1 1200); do  # up to 2 minutes: Wine may still be starting
  window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "gui_smoke: program ended before its window showed"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "gui_smoke: window did not appear"; exit 1; }
sleep 1  # let it paint

import -window root "$shot" || { echo "gui_smoke: screenshot failed"; exit 1; }
# The window is at (100, 100) and 320 by 200; a blank screen has one colour.
colours=$(convert "$shot" -crop 320x200+100+100 +repage -format %k info:)
echo "gui_smoke: $colours colours in the window area ($shot)"
[ "$colours" -ge 3 ] || { echo "gui_smoke: the window area is blank"; exit 1; }

# A real key press through the X server (XTEST), not a synthetic event.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.3
xdotool key Escape

for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "gui_smoke: Escape did not close the window"; exit 1; fi
wait "$pid"
code=$?
trap - EXIT
[ "$code" -eq 0 ] || { echo "gui_smoke: program answered $code, not 0"; exit 1; }
echo "gui_smoke: window shown, captured and closed by a key press"
