#!/usr/bin/env bash
# Runs a whole framework program in Wine's virtual desktop. It opens a window
# from a data file; the screenshot shows its progress bar with a quarter of
# the inner width filled; a real Tab moves the focus on, which the next
# field's user function sees as S_OBJECT_ENTERED, as the last field's does
# when a real click lands on it; Alt+F4 closes the window through the
# closing protocol: the exit query is asked once and the program ends with
# the main loop's answer.
# Usage: application_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=application_screen
title="Vorn application"
result="$(dirname "$shot")/application_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_desktop vornend
screen_start || exit 1
read -r _ left top width height filled empty <"$result"
read -r _ _ field_x field_y < <(grep '^field c ' "$result")
# The desktop window lies at the screen's origin: the program's screen
# places are the desktop's.
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
left=$((left + X)) top=$((top + Y))
echo "$name: bar inside of $width by $height pixels at ($left, $top); filled $filled, empty $empty"
quarter=$((width * 25 / 100))
row=2
expect "first filled column" 0 "$row" "$filled"
expect "last filled column" $((quarter - 1)) "$row" "$filled"
expect "first empty column" "$quarter" "$row" "$empty"
expect "last empty column" $((width - 1)) "$row" "$empty"

# Each key waits until the program saw what came before it.
entered() {  # NAME: waits up to 10 s for the field to be entered
  for _ in $(seq 1 100); do
    grep -qx "entered $1" "$result" && return 0
    sleep 0.1
  done
  return 1
}
# A click on the bar makes the desktop the X window the keys go to; the
# window opens with the focus on a, its first field.
xdotool mousemove --window "$desktop" $((left - X + 10)) $((top - Y + 10)) click 1
sleep 0.5
xdotool key Tab
entered b || { echo "$name: Tab did not move the focus from a to b"; status=1; }
# The places the program wrote are the desktop's.
xdotool mousemove --window "$desktop" "$field_x" "$field_y" click 1
entered c || { echo "$name: a click on c did not give it the focus"; status=1; }
xdotool key alt+F4

for _ in $(seq 1 300); do
  grep -q '^answer' "$result" && break
  sleep 0.1
done
grep -q '^answer' "$result" || { echo "$name: the main loop did not end"; exit 1; }
screen_end || exit 1
cat "$result"
queries=$(sed -n 's/^queries //p' "$result")
answer=$(sed -n 's/^answer //p' "$result")
[ "$queries" = 1 ] || { echo "$name: the exit query was asked $queries times, not once"; status=1; }
[ "$code" -eq $((answer & 255)) ] || { echo "$name: exit code $code, not the loop's answer $answer"; status=1; }
exit "$status"
