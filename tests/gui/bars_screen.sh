#!/usr/bin/env bash
# Runs a framework window with a status bar and tool bars docked at the top
# and the left in Wine's virtual desktop, where frames show, and checks on
# screenshots: the buttons where the top bar's wrap put them (rows from
# (2, 2), touching, a new row 2 pixels lower), the etched edges of both tool
# bars, the status bar's line and its grip. It then sizes the frame with a
# real drag of its corner (xdotool): the top bar takes a third row, its edge
# is drawn at its new bottom and is gone from where it lay, the grip is
# drawn at the status bar's new corner. A real click on the first button
# changes the status bar's part, which is drawn again at once.
# Usage: bars_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=bars_screen
result="$(dirname "$shot")/bars_window.txt"
sized_shot="${shot%.png}_sized.png"
pressed_shot="${shot%.png}_pressed.png"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_desktop vornbars
screen_start || exit 1
screen_wait_line ready || exit 1
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
read -r _ face shadow highlight < <(grep '^colours ' "$result" | tr -d '\r')

# The places of the last block written (the first after "ready", the last
# after "sized"): NAME -> "left top right bottom" on Wine's screen.
place() {  # NAME
  tr -d '\r' <"$result" | grep "^$1 " | tail -n 1 | cut -d' ' -f"$(($(wc -w <<<"$1") + 1))"-
}

# The colour of a pixel of Wine's screen on a shot, as RRGGBB.
pixel() {  # SHOT X Y
  convert "$1" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

expect_pixel() {  # WHAT SHOT X Y RRGGBB
  local got
  got=$(pixel "$2" "$3" "$4")
  if [ "$got" != "$5" ]; then
    echo "$name: $1 at ($3, $4) is $got, not $5"
    status=1
  fi
}

# Pixels of a colour in a rectangle of Wine's screen (right, bottom outside).
count_of() {  # SHOT LEFT TOP RIGHT BOTTOM RRGGBB
  convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$((X + $2))+$((Y + $3))" +repage -depth 8 \
    -format %c histogram:info:- | grep -i "#$6 " | awk '{s += $1} END {print s + 0}'
}

colours_in() {  # SHOT LEFT TOP RIGHT BOTTOM
  convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$((X + $2))+$((Y + $3))" +repage -format %k info:
}

# The top bar's buttons where its wrap puts them, each drawn; the rest of a
# row beside its last button is the bar's face.
check_buttons() {  # SHOT
  local tl tt tr tb bx by x=2 y=2 n l t r b gap
  read -r tl tt tr tb < <(place top)
  for n in 1 2 3 4 5 6 7; do
    if [ $((x + 56)) -gt $((tr - tl - 2)) ]; then
      if [ "$n" -gt 1 ]; then
        gap=$(colours_in "$1" $((tl + x)) $((tt + y + 2)) $((tr - 2)) $((tt + y + 22)))
        [ "$gap" -eq 1 ] || { echo "$name: $gap colours beside the row that ends before button $n"; status=1; }
      fi
      x=2 y=$((y + 26))
    fi
    read -r l t r b < <(place "button $n")
    bx=$((l - tl)) by=$((t - tt))
    [ "$bx $by $((r - l)) $((b - t))" = "$x $y 56 24" ] ||
      { echo "$name: button $n lies at ($bx, $by) $((r - l))x$((b - t)), not ($x, $y) 56x24"; status=1; }
    [ "$(colours_in "$1" "$l" "$t" "$r" "$b")" -ge 3 ] || { echo "$name: button $n is not drawn"; status=1; }
    x=$((x + 56))
  done
  rows=$((y / 26 + 1))
  [ $((tb - tt)) -eq $((y + 24 + 4)) ] || { echo "$name: the top bar is $((tb - tt)) high for $rows rows"; status=1; }
}

# A tool bar's edge along its bottom (top bar) or right (left bar): a shadow
# line inside a highlight line; the status bar's line along its top: shadow
# above highlight; the grip's grey stripes in the status bar's corner.
check_edges() {  # SHOT
  local l t r b
  read -r l t r b < <(place top)
  for x in $(((l + r) / 2)) $((r - 3)); do
    expect_pixel "the top bar's outer edge line" "$1" "$x" $((b - 1)) "$highlight"
    expect_pixel "the top bar's inner edge line" "$1" "$x" $((b - 2)) "$shadow"
  done
  read -r l t r b < <(place left)
  expect_pixel "the left bar's outer edge line" "$1" $((r - 1)) $((b - 3)) "$highlight"
  expect_pixel "the left bar's inner edge line" "$1" $((r - 2)) $((b - 3)) "$shadow"
  read -r l t r b < <(place status)
  expect_pixel "the status bar's upper line" "$1" $(((l + r) / 2)) "$t" "$shadow"
  expect_pixel "the status bar's lower line" "$1" $(((l + r) / 2)) $((t + 1)) "$highlight"
  grip=$(count_of "$1" $((r - 14)) $((b - 14)) "$r" "$b" 808080)
  [ "$grip" -ge 20 ] || { echo "$name: the grip shows $grip grey pixels at the corner"; status=1; }
}

check_buttons "$shot"
check_edges "$shot"
read -r _ _ _ old_top_bottom < <(place top)
read -r _ old_top _ _ < <(place top)
old_thickness=$((old_top_bottom - old_top))
echo "$name: first view checked: $rows rows of buttons, the top bar $old_thickness pixels high"

# The frame's bottom right corner dragged 160 pixels in and 40 down: the top
# bar has room for three buttons a row.
read -r fl ft fr fb < <(place frame)
xdotool mousemove --window "$desktop" $((fr - 3)) $((fb - 3))
sleep 0.3
xdotool mousedown 1
sleep 0.3
for step in $(seq 1 10); do
  xdotool mousemove --window "$desktop" $((fr - 3 - 16 * step)) $((fb - 3 + 4 * step))
  sleep 0.08
done
sleep 0.3
xdotool mouseup 1
screen_wait_line sized || exit 1
sleep 0.5
import -window root "$sized_shot" || { echo "$name: screenshot failed"; exit 1; }
read -r nl nt nr nb < <(place frame)
echo "$name: the frame went from ${fl},${ft} to ${fr},${fb} to ${nl},${nt} to ${nr},${nb}"
[ $((nr - nl)) -lt $((fr - fl)) ] || { echo "$name: the drag did not narrow the frame"; status=1; }
check_buttons "$sized_shot"
check_edges "$sized_shot"
[ "$rows" -eq 3 ] || { echo "$name: $rows rows after the drag, not 3"; status=1; }
read -r l t r b < <(place top)
for x in $(((l + r) / 2)) $((r - 3)); do
  expect_pixel "where the top bar's edge lay" "$sized_shot" "$x" $((t + old_thickness - 1)) "$face"
  expect_pixel "where the top bar's edge lay" "$sized_shot" "$x" $((t + old_thickness - 2)) "$face"
done

# A real click on the first button: the part shows its new text.
read -r l t r b < <(place "button 1")
xdotool mousemove --window "$desktop" $(((l + r) / 2)) $(((t + b) / 2))
sleep 0.3
xdotool click 1
screen_wait_line "pressed B1" || exit 1
sleep 0.5
import -window root "$pressed_shot" || { echo "$name: screenshot failed"; exit 1; }
read -r l t r b < <(place part)
crop="$((r - l))x$((b - t))+$((X + l))+$((Y + t))"
convert "$sized_shot" -crop "$crop" +repage "$result.part-before.png"
convert "$pressed_shot" -crop "$crop" +repage "$result.part-after.png"
changed=$(compare -metric AE "$result.part-before.png" "$result.part-after.png" null: 2>&1)
echo "$name: the part's text changed $changed pixels"
[ "${changed%% *}" -gt 20 ] 2>/dev/null || { echo "$name: the part's new text was not drawn"; status=1; }
[ "$status" -eq 0 ] && echo "$name: bars laid out, edged and gripped before and after a real resize"
exit "$status"
