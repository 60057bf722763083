#!/usr/bin/env bash
# The help tips of a whole framework program in Wine's virtual desktop, with
# the real pointer: resting on a button shows its quick tip after the delay,
# below the pointer in the system's tip colours; moving straight onto the
# adjacent button shows its tip at once; the panel under the tips repaints
# while a tip shows; once the pointer rests where no tip is, the screen is
# exactly what the window paints anew (no pixels of a tip, nor of the panel
# as it was, left behind); the help bar shows the first button's help-object
# tip while the pointer is on it and its own text again after; a press hides a tip for as long as the pointer
# stays on its button. Screenshots before, during and after a tip are
# kept beside SCREENSHOT.
# Usage: tips_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=tips_screen
result="$(dirname "$shot")/tips_window.txt"
base="${shot%.png}"
status=0
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_desktop vorntips
screen_start || exit 1
read -r _ save_x save_y open_x open_y away_x away_y panel_left panel_top panel_right panel_bottom \
  first _ tip_text tip_back <"$result"
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
# The program's places are the desktop's; the screenshot's are the X screen's.
left=$X top=$Y

shoot() {  # FILE
  import -window root "$1" || { echo "$name: screenshot $1 failed"; exit 1; }
}
wait_line() {  # PATTERN (extended): the last matching line of the result, waited for up to 10 s
  for _ in $(seq 1 100); do
    grep -Eq "$1" "$result" && { grep -E "$1" "$result" | tail -n 1; return 0; }
    sleep 0.1
  done
  echo "$name: no line like '$1'" >&2
  return 1
}
# The pixels that differ between two screenshots inside a region (left top
# right bottom, the desktop's places).
differing() {  # A B LEFT TOP RIGHT BOTTOM
  local geometry="$(($5 - $3 + 1))x$(($6 - $4 + 1))+$((left + $3))+$((top + $4))"
  convert "$1" -crop "$geometry" +repage "$base-a.png" && convert "$2" -crop "$geometry" +repage "$base-b.png" &&
    compare -metric AE "$base-a.png" "$base-b.png" null: 2>&1 | cut -d' ' -f1
  rm -f "$base-a.png" "$base-b.png"
}
# How many pixels of a colour a region holds.
count_colour() {  # FILE RRGGBB LEFT TOP RIGHT BOTTOM
  local geometry="$(($5 - $3 + 1))x$(($6 - $4 + 1))+$((left + $3))+$((top + $4))"
  convert "$1" -crop "$geometry" +repage -depth 8 txt:- | grep -ci "#$2" || true
}

move() {  # X Y (the desktop's)
  xdotool mousemove --window "$desktop" "$1" "$2"
}

# Before: the pointer rests where no tip is.
move "$away_x" "$away_y"
sleep 1
shoot "$base-before.png"

# Resting on the first button: its tip shows after the delay of 500 ms.
move "$save_x" "$save_y"
sleep 0.2
move $((save_x + 1)) "$save_y"
line=$(wait_line '^tip save ') || exit 1
read -r _ _ tl tt tr tb _ after <<<"$line"
echo "$name: the first tip at ($tl, $tt)-($tr, $tb), $after ms after the pointer came"
[ "$after" -ge 400 ] || { echo "$name: the first tip showed after $after ms, before the delay"; status=1; }
if [ "$tl" -ne $((save_x + 1)) ] || [ "$tt" -ne $((save_y + 16)) ]; then
  echo "$name: the first tip is not 16 pixels below the pointer"
  status=1
fi
sleep 0.3
shoot "$base-during.png"
cp "$base-during.png" "$shot"
frame=$(count_colour "$shot" "$tip_text" "$tl" "$tt" "$tr" "$tt")
back=$(count_colour "$shot" "$tip_back" "$((tl + 1))" "$((tt + 1))" "$((tr - 1))" "$((tb - 1))")
inner=$(( (tr - tl - 1) * (tb - tt - 1) ))
echo "$name: the tip's top edge holds $frame of $((tr - tl + 1)) frame pixels; its inside $back of $inner background"
[ "$frame" -eq $((tr - tl + 1)) ] || { echo "$name: the tip's frame is not drawn"; status=1; }
if [ "$back" -le $((inner / 2)) ] || [ "$back" -ge "$inner" ]; then
  echo "$name: the tip's inside is not its background with text on it"
  status=1
fi

# Something repaints underneath while the tip shows.
touch "$result.repaint"
wait_line '^repainted' >/dev/null || exit 1
sleep 0.3
shoot "$base-repainted.png"
frame=$(count_colour "$base-repainted.png" "$tip_text" "$tl" "$tb" "$tr" "$tb")
[ "$frame" -eq $((tr - tl + 1)) ] || { echo "$name: the panel's repaint drew over the tip"; status=1; }

wait_line '^bar Saves the document under its name$' >/dev/null ||
  { echo "$name: the help bar did not show the button's help-object tip"; status=1; }

# Straight onto the adjacent button: its tip at once; the help bar has its
# own text back.
move "$open_x" "$open_y"
line=$(wait_line '^tip open ') || exit 1
read -r _ _ ol ot or ob _ after <<<"$line"
echo "$name: the second tip at ($ol, $ot)-($or, $ob), $after ms after the pointer came"
[ "$after" -lt 300 ] || { echo "$name: the second tip waited $after ms"; status=1; }
for _ in $(seq 1 20); do
  [ "$(grep '^bar ' "$result" | tail -n 1)" = "bar Ready" ] && break
  sleep 0.1
done
[ "$(grep '^bar ' "$result" | tail -n 1)" = "bar Ready" ] ||
  { echo "$name: the help bar did not get its own text back"; status=1; }
sleep 0.3
shoot "$base-second.png"

# Away to where no tip is: the tip goes.
move "$away_x" "$away_y"
wait_line '^hidden' >/dev/null || exit 1
sleep 0.5
shoot "$base-after.png"
touch "$result.refresh"
wait_line '^refreshed' >/dev/null || exit 1
sleep 0.5
shoot "$base-clean.png"
for region in "$tl $tt $tr $tb" "$ol $ot $or $ob"; do
  # shellcheck disable=SC2086
  set -- $region
  diff=$(differing "$base-after.png" "$base-clean.png" "$@")
  echo "$name: after the tip at ($1, $2)-($3, $4): $diff pixels differ from the window painted anew"
  [ "$diff" = 0 ] || { echo "$name: the tip left pixels behind"; status=1; }
done

# A press hides a tip, and none comes back while the pointer rests on the
# same button.
move "$save_x" "$save_y"
sleep 0.2
move $((save_x + 1)) "$save_y"
for _ in $(seq 1 100); do
  [ "$(grep -c '^tip save ' "$result")" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -c '^tip save ' "$result")" -ge 2 ] || { echo "$name: the first button's tip did not show again"; exit 1; }
hidden_before=$(grep -c '^hidden' "$result")
xdotool click 1
for _ in $(seq 1 50); do
  [ "$(grep -c '^hidden' "$result")" -gt "$hidden_before" ] && break
  sleep 0.1
done
[ "$(grep -c '^hidden' "$result")" -gt "$hidden_before" ] || { echo "$name: a press did not hide the tip"; status=1; }
move $((save_x + 2)) "$save_y"
sleep 1.5
[ "$(grep -c '^tip save ' "$result")" -eq 2 ] || { echo "$name: a tip came back after the press"; status=1; }
panel_now=$(count_colour "$base-after.png" "$first" "$panel_left" "$panel_top" "$panel_right" "$panel_bottom")
[ "$panel_now" -eq 0 ] || { echo "$name: $panel_now pixels of the panel's old colour are left"; status=1; }
exit "$status"
