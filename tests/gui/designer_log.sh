# shellcheck shell=bash
# Sourced by the designer's screen tests: real input at the places the
# designer's test log gives. The caller sets name, log (the log file),
# desktop (screen_find_desktop) and status first.
# The log's places are the desktop's, as xdotool's moves relative to the
# desktop's window take them. designer_mark remembers how long the
# log is; designer_wait_line PATTERN waits for a line after the mark.
# designer_box KIND NAME sets left top right bottom from the last line of
# the kind ("place": NAME is the path's end; "item": NAME the whole path;
# "row": NAME the property ID);
# designer_click_box KIND NAME [double] clicks its middle. designer_menu
# ENTRY CODE chooses File's entry with real clicks and waits for the
# command, designer_menu_of MENU ENTRY CODE another menu's; designer_recent
# N opens File and presses the recent entry's number.
# designer_click_caption TITLE clicks a window's caption (the log's window
# line), designer_shoot FILE takes a screenshot. designer_titled PATTERN
# waits for a window of that title and echoes its X window; designer_type
# WINDOW TEXT types into it with real keys. designer_run_in DIRECTORY makes
# the directory anew and enters it (the designer writes backup.vrn and
# vdesign.cfg into its current directory) and names the log to the
# designer; designer_windows_path FILE echoes the file's Windows name.
# designer_expand PATH clicks the glyph of the browser's row of that path.

designer_windows_path() {  # FILE
  winepath -w "$1" 2>/dev/null || echo "$1"
}

designer_run_in() {  # DIRECTORY
  rm -rf "$1" && mkdir -p "$1" && cd "$1" || return 1
  VORN_DESIGNER_LOG=$(designer_windows_path "$log")
  export VORN_DESIGNER_LOG
}

designer_mark() {
  mark=$(wc -l <"$log")
}

designer_wait_line() {  # PATTERN: up to 20 s for a line after the mark
  for _ in $(seq 1 200); do
    tail -n +"$((${mark:-0} + 1))" "$log" | tr -d '\r' | grep -q "$1" && return 0
    sleep 0.1
  done
  echo "$name: the log shows no line $1"
  status=1
  return 1
}

designer_box() {  # KIND NAME
  local pattern="^$1 $2( -?[0-9]+){4}\$"
  [ "$1" = place ] && pattern="^place (.*~)?$2( -?[0-9]+){4}\$"
  read -r left top right bottom < <(tr -d '\r' <"$log" | grep -E "$pattern" | tail -n 1 |
    awk '{print $(NF - 3), $(NF - 2), $(NF - 1), $NF}')
  [ -n "${left:-}" ] || { echo "$name: the log gives no $1 $2"; status=1; return 1; }
}

# The tree list draws a row's glyph 5 pixels into the row's indent (18
# pixels a level), 13 pixels square.
designer_expand() {  # PATH
  designer_box item "$1" || return 1
  local depth=${1//[^~]/}
  designer_mark
  xdotool mousemove --window "$desktop" $((left + 18 * ${#depth} + 11)) $(((top + bottom) / 2)) click 1
}

designer_click_box() {  # KIND NAME [double]
  designer_box "$1" "$2" || return 1
  local clicks=1
  [ "${3:-}" = double ] && clicks=2
  xdotool mousemove --window "$desktop" $(((left + right) / 2)) $(((top + bottom) / 2)) click --repeat "$clicks" 1
  sleep 0.3
}

designer_menu() {  # ENTRY CODE
  designer_menu_of FILE_OPT "$@"
}

designer_menu_of() {  # MENU ENTRY CODE
  designer_mark
  designer_click_box place "$1" || return 1
  designer_wait_line "^place .*$1~$2 " || return 1
  designer_click_box place "$1~$2" || return 1
  designer_wait_line "^command $3\$"
}

designer_recent() {  # N
  designer_mark
  designer_click_box place FILE_OPT || return 1
  designer_wait_line "^place .*FILE_OPT~FILE_CLOSE_OPTION " || return 1
  xdotool key "$1"
  designer_wait_line "^command -4536\$"
}

designer_click_caption() {  # TITLE (a pattern)
  local w_left w_top w_right
  read -r w_left w_top w_right _ < <(tr -d '\r' <"$log" | grep -E "^window $1( -?[0-9]+){4}\$" | tail -n 1 |
    awk '{print $(NF - 3), $(NF - 2), $(NF - 1), $NF}')
  [ -n "${w_left:-}" ] || { echo "$name: the log places no window $1"; status=1; return 1; }
  xdotool mousemove --window "$desktop" $(((w_left + w_right) / 2)) $((w_top + 10)) click 1
  sleep 0.3
}

designer_shoot() {  # FILE
  sleep 0.7
  import -window root "$1" || { echo "$name: screenshot $1 failed"; status=1; }
}

designer_titled() {  # TITLE (an anchored pattern): waits up to 20 s for a window of that title; echoes its X window
  local window
  for _ in $(seq 1 200); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

designer_type() {  # WINDOW TEXT: the text typed with real keys into the window's focused field
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
  xdotool type --delay 40 "$2"
}
