# shellcheck shell=bash
# Sourced by the screenshot tests. screen_start starts the program with the
# result file it writes once it has painted, waits for that file and takes
# the screenshot; the program is asked to stop when the script ends. The
# caller sets name, wine_run, prefix, program, shot and result first.
# screen_start_plain LOG [ARGS...] starts the program with those arguments
# (argument 1 stays the program's) and waits instead for the log file it
# writes (named to it by the caller, say through its environment) to hold a
# line "ready"; the log becomes the result that the other helpers read.
# screen_end waits for the program to end by itself and sets code to its
# exit code.
# screen_desktop NAME gives the program a virtual desktop of that name, by
# the prefix's settings (so that frames show and its exit code still comes
# back through wine); screen_find_desktop, after screen_start, sets desktop
# to its X window and gives it the keyboard.
# expect checks a pixel of the window's client area (left and top, read by
# the caller from the result file) in $shot and clears status on a mismatch.

screen_start() {
  mkdir -p "$(dirname "$shot")"
  rm -f "$result" "$result".*
  "$wine_run" "$prefix" "$program" "$(winepath -w "$result" 2>/dev/null || echo "$result")" &
  screen_pid=$!
  trap 'touch "$result.stop"; sleep 0.5; kill "$screen_pid" 2>/dev/null' EXIT
  screen_shoot_once "the first paint" test -s "$result"
}

screen_start_plain() {  # LOG [ARGS...]
  result=$1
  shift
  mkdir -p "$(dirname "$shot")"
  rm -f "$result"
  "$wine_run" "$prefix" "$program" "$@" &
  screen_pid=$!
  trap 'kill "$screen_pid" 2>/dev/null' EXIT
  screen_shoot_once "the log's ready" grep -q '^ready'$'\r''\?$' "$result"
}

# Waits up to 2 minutes (Wine may still be starting) for the command to
# succeed while the program runs, then takes the screenshot.
screen_shoot_once() {  # WHAT COMMAND...
  local what=$1
  shift
  for _ in $(seq 1 1200); do
    "$@" 2>/dev/null && break
    kill -0 "$screen_pid" 2>/dev/null || { echo "$name: program ended before $what"; return 1; }
    sleep 0.1
  done
  "$@" 2>/dev/null || { echo "$name: $what did not come within 2 minutes"; return 1; }
  sleep 0.5
  import -window root "$shot" || { echo "$name: screenshot failed"; return 1; }
  status=0
}

screen_wait_line() {  # PATTERN: waits up to 10 s for a whole line of the result
  for _ in $(seq 1 100); do
    grep -qx "$1" "$result" && return 0
    sleep 0.1
  done
  echo "$name: no line '$1'"
  status=1
  return 1
}

screen_desktop() {  # NAME
  local key='HKCU\Software\Wine\AppDefaults\'"$(basename "$program")"'\Explorer'
  "$wine_run" "$prefix" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$1" /d 1024x768 /f >/dev/null 2>&1
  "$wine_run" "$prefix" reg add "$key" /v Desktop /d "$1" /f >/dev/null 2>&1
  desktop_name=$1
}

# screen_desktop_window only sets desktop, leaving the keyboard where it is:
# Wine gives the X focus to the X window of the window it activates; keys
# sent while the focus is on the desktop's own X window (explorer's) were
# seen not to reach the active message window of another program.
screen_desktop_window() {
  desktop=$(xdotool search --name "$desktop_name" 2>/dev/null | head -n 1)
  [ -n "$desktop" ] || { echo "$name: the virtual desktop was not found"; return 1; }
}

screen_find_desktop() {
  screen_desktop_window || return 1
  # Without a window manager the keys go to the X window that has the focus.
  xdotool windowfocus --sync "$desktop" 2>/dev/null || xdotool windowfocus "$desktop"
}

screen_end() {
  for _ in $(seq 1 300); do  # up to 30 s
    kill -0 "$screen_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$screen_pid" 2>/dev/null && { echo "$name: the program did not end"; return 1; }
  wait "$screen_pid"
  code=$?
}

# The colour at a pixel of the window's client area, as RRGGBB.
colour() {
  convert "$shot" -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

expect() {  # NAME X Y RRGGBB
  local got
  got=$(colour "$2" "$3")
  if [ "$got" != "$4" ]; then
    echo "$name: $1 at ($2, $3) is $got, not $4"
    status=1
  fi
}
