#!/usr/bin/env bash
# The demonstration: a whole framework program shows the window of every
# kind and the MDI frame read from demo.vrn in Wine's virtual desktop. Real
# input from xdotool drives each kind, and the program's event log (what
# each object's user function heard) says that it answered; a message window
# and the help come and go. Screenshots: the windows as they opened (demo.png),
# the message window (demo_message.png) and the help (demo_help.png).
# Usage: demo_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
# shellcheck disable=SC2317  # the actions are called through check
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=demo_screen
result="$(dirname "$shot")/demo_events.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_desktop vorndemo
screen_start || exit 1
screen_wait_line ready || exit 1
screen_find_desktop || exit 1
if grep -q '^missing ' "$result"; then
  echo "$name: the windows were read without: $(sed -n 's/^missing //p' "$result" | tr '\n' ' ')"
  status=1
fi
# The desktop lies at the screen's origin: the program's screen places are
# the desktop's. The screenshot shows the windows as they opened.
import -window root "$shot" || { echo "$name: screenshot failed"; exit 1; }

box() {  # NAME or tabN: sets left top right bottom from the program's place line
  local line="\(place\|item\) $1"
  case $1 in tab[0-9]*) line="tab ${1#tab}" ;; esac
  read -r left top right bottom < <(sed -n "s/^$line //p" "$result" | head -n 1)
  [ -n "${left:-}" ] || { echo "$name: no place for $1"; status=1; return 1; }
}
at() {  # NAME PERCENT_X PERCENT_Y [CLICKS]: clicks inside the object's box
  box "$1" || return 1
  xdotool mousemove --window "$desktop" $((left + (right - left) * $2 / 100)) $((top + (bottom - top) * $3 / 100)) \
    click --repeat "${4:-1}" --delay 80 1
}
seen=0
mark() { seen=$(wc -l <"$result"); }  # what came before the next action
heard() {  # KIND LINE: waits up to 5 s for the line after the mark
  for _ in $(seq 1 50); do
    tail -n +$((seen + 1)) "$result" | grep -qx "$2" && return 0
    sleep 0.1
  done
  echo "$name: $1 did not answer: no '$2'"
  status=1
  return 1
}
key() { xdotool key --delay 80 "$@"; sleep 0.2; }

pixel() {  # X Y: the screenshot's colour there, as RRGGBB
  convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}
looks() {  # KIND NAME PERCENT_X PERCENT_Y RRGGBB: a pixel inside the object's box on the screenshot
  box "$2" || return 1
  local got
  got=$(pixel $((left + (right - left) * $3 / 100)) $((top + (bottom - top) * $4 / 100)))
  [ "$got" = "$5" ] || { echo "$name: $1 at $3%, $4% of $2 is $got, not $5"; status=1; }
}
ink() {  # NAME: how many pixels of the object's box are darker than mid grey
  box "$1" || return 1
  convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

# What the screenshot shows of the kinds that take no input. The image
# scales its bitmap of four quarters: red and blue above, green and black
# below.
looks image image 25 25 FF0000
looks image image 75 25 0000FF
looks image image 25 75 00FF00
looks image image 75 75 000000
# The progress bar at 40 of 100: filled to 40 percent of its inside, above
# its text.
box progressBar && {
  y=$((top + 5)) inside=$((right - left - 4))
  filled=$(pixel $((left + 2 + inside / 10)) "$y") empty=$(pixel $((left + 2 + inside * 9 / 10)) "$y")
  [ "$filled" != "$empty" ] || { echo "$name: the progress bar shows no filled part ($filled)"; status=1; }
  [ "$(pixel $((left + 2 + inside * 38 / 100)) "$y")" = "$filled" ] || { echo "$name: progress short of 40%"; status=1; }
  [ "$(pixel $((left + 2 + inside * 42 / 100)) "$y")" = "$empty" ] || { echo "$name: progress past 40%"; status=1; }
}
# The chart placeholder draws its frame and its name.
chart_ink=$(ink chart)
[ "${chart_ink:-0}" -gt 50 ] || { echo "$name: the chart placeholder is blank (${chart_ink:-no} dark pixels)"; status=1; }
# The status bar lies across the window's bottom, below everything else,
# and shows its parts' texts.
status_ink=$(ink statusBar)
[ "${status_ink:-0}" -gt 20 ] || { echo "$name: the status bar shows no text (${status_ink:-no} dark pixels)"; status=1; }
read -r client_left _ client_right _ < <(sed -n 's/^client //p' "$result")
box table && table_bottom=$bottom
if box statusBar && ! { [ "$left" = "$client_left" ] && [ "$right" = "$client_right" ] &&
  [ "$top" -ge "$table_bottom" ]; }; then
  echo "$name: the status bar at $left $top $right $bottom is not across the bottom"
  status=1
fi

# KIND ACTION... ; EXPECTED LINE: each action after a mark, then the line.
check() {
  local kind=$1 expected=$2
  shift 2
  mark
  "$@"
  heard "$kind" "$expected"
}

check "menu bar" "menu up" at fileMenu 50 50
check "menu bar's item" "heard openItem action" key Down Return
check "tool bar's button" "heard toolNew action" at toolNew 50 50
check "flat button" "heard toolFind action" at toolFind 50 50
# The string field has the focus when the window opens: it comes last.
for field in password formatted bignum integer real date time utime text comboBox string; do
  check "$field" "heard $field entered" at "$field" 30 50
done
for button in button checkBox radioButton button3D; do
  check "$button" "heard $button action" at "$button" 50 50
done
# A prompt's and a group's hot keys give the focus to the object after them.
check "prompt (its hot key)" "heard string entered" key alt+n
check "group (its hot key)" "heard group entered" key alt+o
check "message window" "message window up" at messageButton 50 50
import -window root "${shot%.png}_message.png"
check "message window's OK" "message answered -2999" key Return
check "pop-up menu" "menu up" at popUpButton 50 50
check "pop-up menu's item" "heard popUpCopy action" key Down Return
check "icon" "heard icon action" at icon 50 30
check "vertical list" "heard Banana action" at Banana 50 50
check "combo box's list" "heard \(Red\|Green\|Blue\) action" eval 'at comboBox 95 50; sleep 0.3; key Down Return'
check "horizontal list" "heard \(North\|South\|East\|West\) action" at hzList 30 20
check "scroll bar" "heard scrollBar action" at scrollBar 97 50
check "slider" "heard slider action" at slider 90 50
check "spin control" "heard spinControl action" at spinControl 96 20
check "table" "heard table entered" at table 50 50
check "table's cell" "heard cellName entered" at table 30 25
check "tree list" "heard treeList entered" at treeList 50 50
check "tree item" "heard Fruit action" at treeList 30 5
check "notebook" "heard pageGeneralField entered" at pageGeneralField 50 50
# A click on the second tab shows its page, whose field takes the focus.
check "notebook's tab" "heard pageMoreField entered" at tab1 50 50
check "scrolled window" "heard scrolledField entered" at scrolledField 50 50
check "MDI frame" "heard InvoiceField entered" at InvoiceField 50 50
# F1 in the string field shows the help topic its help context names.
check "string field" "heard string entered" at string 30 50
check "help" "help shown Demo fields" key F1
sleep 0.3
import -window root "${shot%.png}_help.png"
check "help's close" "help closed" key alt+F4

# The pointer goes out of the way, where the tests after this one expect
# it: a press there starts nothing.
xdotool mousemove 1200 1000
# The stop request ends the main loop; the program ends by itself.
touch "$result.stop"
screen_end || exit 1
grep -q '^answer ' "$result" || { echo "$name: the main loop did not end"; status=1; }
[ "$code" -eq 0 ] || { echo "$name: the program ended with $code"; status=1; }
[ "$status" -eq 0 ] || cat "$result"
exit "$status"
