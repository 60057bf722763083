#!/usr/bin/env bash
# Runs a framework program that shows a main window and then a file dialog
# in mode 0: the system's open dialog titled "New" appears, the screenshot
# shows it, owned by the main window's frame, which takes no input while it
# shows; a file name typed with real keys and Return gives S_DLG_OK with
# that name and the directory the dialog started in; the second run is
# ended with Escape and gives S_DLG_CANCEL with both left as they were.
# Usage: file_dialog_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=file_dialog_screen
result="$(dirname "$shot")/file_dialog_window.txt"
typed=chosen.vrn
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
directory=$(sed -n 's/^ready //p' "$result" | tr -d '\r')
echo "$name: the dialog starts in $directory"

dialog_window() {  # waits up to 60 s for the system's dialog: Wine may be slow to show it
  local window
  for _ in $(seq 1 600); do
    window=$(xdotool search --onlyvisible --name '^New$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    kill -0 "$screen_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
run_line() {  # RUN: waits up to 30 s for the program's line of the run
  for _ in $(seq 1 300); do
    grep -q "^$1 " "$result" && { sed -n "s/^$1 //p" "$result" | tr -d '\r'; return 0; }
    sleep 0.1
  done
  return 1
}
press_in() {  # WINDOW KEYS...: the keys go to the X window that has the focus
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.5
  "$@"
}

window=$(dialog_window) || { echo "$name: the dialog titled New did not appear"; exit 1; }
sleep 1
import -window root "$shot" || { echo "$name: screenshot failed"; exit 1; }
# A painted dialog shows its fields, buttons and texts: many colours where
# an unpainted window is one flat area.
eval "$(xdotool getwindowgeometry --shell "$window")"
colours=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -format %k info:)
echo "$name: the dialog, $WIDTH by $HEIGHT pixels at ($X, $Y), shows $colours colours"
[ "$colours" -ge 8 ] || { echo "$name: the dialog was not painted"; status=1; }
owner=$(run_line owner) || { echo "$name: the program did not see its dialog"; exit 1; }
echo "$name: the dialog's owner: $owner"
[ "$owner" = "main disabled" ] || { echo "$name: the dialog should be owned by the disabled main frame"; status=1; }
press_in "$window" xdotool type --delay 50 "$typed"
sleep 0.3
xdotool key Return
first=$(run_line first) || { echo "$name: the first run did not end"; exit 1; }
echo "$name: first run: $first"
expected="-2999|$directory|$typed"
[ "$first" = "$expected" ] || { echo "$name: the typed name gave $first, not $expected"; status=1; }

window=$(dialog_window) || { echo "$name: the second dialog did not appear"; exit 1; }
press_in "$window" xdotool key Escape
second=$(run_line second) || { echo "$name: the second run did not end"; exit 1; }
echo "$name: second run: $second"
expected="-2993|${first#*|}"
[ "$second" = "$expected" ] || { echo "$name: Escape gave $second, not $expected"; status=1; }

screen_end || exit 1
[ "$code" -eq 0 ] || { echo "$name: program answered $code, not 0"; status=1; }
exit "$status"
