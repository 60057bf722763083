#!/usr/bin/env bash
# Menus with real input in Wine's virtual desktop (see menu_window.cpp for
# what the program writes). A click on File and the arrow keys go down to
# Recent's submenu, skipping the separator; the focus events come in order; a
# click on Two reaches Two, not Recent; a click on the separator chooses
# nothing. Then Edit is disabled and shows grey at once, About added to the
# empty Help submenu is chosen with the keys, and Extra, which opens a
# submenu, is removed. Last, a free-standing pop-up menu is chosen by a click
# and another dismissed with Escape, S_CLOSE_TEMPORARY (-18) queued after each.
# Usage: menu_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=menu_screen
result="$(dirname "$shot")/menu_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_desktop vornmenus
screen_start || exit 1
screen_find_desktop || exit 1

centre() {  # L T R B -> "X Y"
  echo $((($1 + $3) / 2)) $((($2 + $4) / 2))
}
click_at() {  # X Y
  xdotool mousemove --window "$desktop" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep 0.5
}
rect_of() {  # NAME: the last rectangle written for it
  sed -n "s/^rect $1 //p" "$result" | tail -n 1
}
read -r _ fl ft fr fb _ _ _ _ hl ht hr hb <"$result"
read -r file_x file_y < <(centre "$fl" "$ft" "$fr" "$fb")
read -r help_x help_y < <(centre "$hl" "$ht" "$hr" "$hb")

# Down to Recent's submenu with the keys, then a click on Two.
click_at "$file_x" "$file_y"
xdotool key Down
sleep 0.3
xdotool key Down
sleep 0.3
xdotool key Right
screen_wait_line "rect two .*"
# Wine gives the entries of a cascaded submenu as if the submenu lay where its
# parent menu lies; it opens beside Recent, its first entry level with it.
read -r _ rt rr _ < <(rect_of recent)
read -r ol ot _ _ < <(rect_of one)
read -r tl tt tr tb < <(rect_of two)
click_at $(((tl + tr) / 2 - ol + rr + 1)) $(((tt + tb) / 2 - ot + rt))
screen_wait_line "chosen two"
grep -qx "chosen recent" "$result" && { echo "$name: the click on Two reached Recent"; status=1; }
focus=$(grep -E '^(entered|leaving) ' "$result" | head -n 8 | tr '\n' ',')
want="entered bar,entered file,entered fileMenu,entered open,leaving open,entered recent,entered recentMenu,entered one,"
[ "$focus" = "$want" ] || { echo "$name: focus events $focus, not $want"; status=1; }
grep -qx "entered separator" "$result" && { echo "$name: the arrow keys stopped on the separator"; status=1; }

# A click on the separator chooses nothing and leaves the menu open.
click_at "$file_x" "$file_y"
xdotool key Down
screen_wait_line "rect separator .*" || true
# shellcheck disable=SC2046
click_at $(centre $(rect_of separator))
xdotool key Escape
sleep 0.3
xdotool key Escape
sleep 0.5
grep -qx "chosen separator" "$result" && { echo "$name: the separator was chosen"; status=1; }

touch "$result.stage2"
screen_wait_line "stage2 done"
read -r _ _ black _ grey < <(grep '^edit black ' "$result")
[ "${black:-1}" -eq 0 ] && [ "${grey:-0}" -gt 0 ] ||
  { echo "$name: the disabled Edit shows $black black and $grey grey pixels"; status=1; }
grep -qx "help entries 1" "$result" || { echo "$name: the Help submenu has no entry after the first item"; status=1; }
read -r _ _ by_command _ before after < <(grep '^removed ' "$result")
[ "$after" -eq $((before - 1)) ] || { echo "$name: Edit's menu has $after entries, not $((before - 1))"; status=1; }
echo "$name: the entry opening a submenu is found by the submenu's handle: $by_command"

click_at "$help_x" "$help_y"
xdotool key Down
sleep 0.3
xdotool key Return
screen_wait_line "chosen about"

touch "$result.stage3"
screen_wait_line "first 300 300"
sleep 1
click_at 320 308
screen_wait_line "chosen firstAlpha"
screen_wait_line "second 300 300"
sleep 1
xdotool key Escape
screen_wait_line "done"
queued=$(grep -E '^(queued|chosen first|first|second)' "$result" | tr '\n' ',')
want="first 300 300,chosen firstAlpha,queued -18,second 300 300,queued -18,"
[ "$queued" = "$want" ] || { echo "$name: pop-up sequence $queued, not $want"; status=1; }
import -window root "$shot" 2>/dev/null
touch "$result.stop"
screen_end || exit 1
[ "$code" -eq 0 ] || { echo "$name: the program answered $code"; status=1; }
[ "$status" -eq 0 ] || cat "$result"
exit "$status"
