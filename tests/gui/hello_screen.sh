#!/usr/bin/env bash
# The example program (examples/hello) as its README starts it, in Wine's
# virtual desktop: it shows its window read from hello.vrn; a name typed into
# its field with real keys reaches the field, and a real click on Greet
# shows the greeting, which has exactly the pixels of the framework's message
# window showing "Hello, NAME!" (the reference program, on the same
# desktop); a real Return answers it, and Alt+F4 closes the window, which
# ends the program with 0. The window probe reads each window's place and
# texts. Screenshots: hello.png (the name typed), hello_greeting.png and
# hello_reference.png (each message window on the desktop, and cut out in
# *_window.png).
# Usage: hello_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# The probe and the reference lie beside the program. Needs DISPLAY (the test
# command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=hello_screen
probe=$(dirname "$program")/window_probe.exe
reference=$(dirname "$program")/message_reference.exe
typed="Ada Lovelace"
greeting="Hello, $typed!"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
mkdir -p "$(dirname "$shot")"
status=0

# The three programs share one virtual desktop.
for exe in "$program" "$probe" "$reference"; do program=$exe screen_desktop vornhello; done

shown() {  # TITLE: the probe's lines for the window, or nothing
  "$wine_run" "$prefix" "$probe" "$1" 2>/dev/null | tr -d '\r'
}
wait_shown() {  # TITLE: waits up to a minute (Wine may still be starting)
  for _ in $(seq 1 200); do
    lines=$(shown "$1") && [ -n "$lines" ] && return 0
    sleep 0.3
  done
  echo "$name: no window \"$1\""
  return 1
}
wait_gone() {  # TITLE
  for _ in $(seq 1 50); do
    shown "$1" >/dev/null || return 0
    sleep 0.2
  done
  echo "$name: the window \"$1\" stayed"
  return 1
}
child() {  # CLASS TEXT: the middle of that child in $lines, as "X Y"
  awk -v class="$1" -v text="$2" '$1 == "child" && tolower($2) == tolower(class) {
      t = $0; for (i = 0; i < 6; i++) sub(/^[^ ]* /, "", t)
      if (t == text) { print int(($3 + $5) / 2), int(($4 + $6) / 2); exit }
    }' <<<"$lines"
}
# Keeps the message window's pixels, where the probe found it, in FILE.
keep_message() {  # FILE
  read -r _ m_left m_top m_right m_bottom < <(grep '^window ' <<<"$lines")
  message_place="$m_left $m_top $m_right $m_bottom"
  # Nothing of the pointer on the window.
  xdotool mousemove --window "$desktop" 1010 750
  sleep 0.5
  import -window root "$1" || { echo "$name: screenshot failed"; return 1; }
  convert "$1" -crop "$((m_right - m_left))x$((m_bottom - m_top))+$((X + m_left))+$((Y + m_top))" \
    +repage "${1%.png}_window.png"
}
# The message window shown is the active one, its OK button focused: a real
# Return alone answers it.
answer_message() {
  xdotool key Return
}

"$wine_run" "$prefix" "$program" &
screen_pid=$!
trap 'kill "$screen_pid" 2>/dev/null' EXIT
wait_shown Hello || exit 1
echo "$name: the window shows"$'\n'"$lines"
field=$(child edit World)
button=$(child button Greet)
[ -n "$field" ] && [ -n "$button" ] || { echo "$name: no field holding World or no button Greet"; exit 1; }
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
read -r field_x field_y <<<"$field"
xdotool mousemove --window "$desktop" "$field_x" "$field_y" click 1
sleep 0.3
xdotool key End shift+Home
xdotool type --delay 60 "$typed"
for _ in $(seq 1 20); do
  lines=$(shown Hello)
  [ -n "$(child edit "$typed")" ] && break
  sleep 0.2
done
[ -n "$(child edit "$typed")" ] || { echo "$name: the field does not hold \"$typed\""; status=1; }
import -window root "$shot"

read -r button_x button_y <<<"$button"
xdotool mousemove --window "$desktop" "$button_x" "$button_y" click 1
wait_shown Greeting || exit 1
keep_message "${shot%.png}_greeting.png" || exit 1
hello_place=$message_place
answer_message
wait_gone Greeting || status=1
shown Hello >/dev/null || { echo "$name: the window went with the greeting"; status=1; }
xdotool key alt+F4
screen_end || exit 1
[ "$code" -eq 0 ] || { echo "$name: the program ended with $code, not 0, once its window closed"; status=1; }

# The reference: the framework's message window with the greeting's text.
"$wine_run" "$prefix" "$reference" Greeting "$greeting" &
screen_pid=$!
wait_shown Greeting || exit 1
screen_desktop_window || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
keep_message "${shot%.png}_reference.png" || exit 1
[ "$message_place" = "$hello_place" ] ||
  { echo "$name: the greeting lies at $hello_place, the reference at $message_place"; status=1; }
differing=$(compare -metric AE "${shot%.png}_greeting_window.png" "${shot%.png}_reference_window.png" null: 2>&1)
echo "$name: the greeting and the reference \"$greeting\" differ in $differing pixels"
[ "$differing" = 0 ] || status=1
answer_message
screen_end || exit 1
[ "$code" -eq 0 ] || { echo "$name: the reference ended with $code, not OK's 0"; status=1; }
exit "$status"
