#!/usr/bin/env bash
# The designer itself in Wine's virtual desktop, driven with real input. Its
# test log (VORN_DESIGNER_LOG) gives the places it shows; after "ready" the
# main window is found by its title; a click on File opens its menu, whose
# entries' places the log gives as it opens: Save, Save As and Close are
# grey there (no document is open), New and Open black; the palette's button for buttons, flat at first, shows its raised
# edge with the pointer over it and none once the pointer left; the cut
# button, disabled without a document, stays flat with the pointer over it
# and away, its picture greyed; Alt+F4 ends the program with 0. Then a copy of
# the program alone in an empty directory, with an empty HUX_PATH, finds no
# vdesign.vrn: its error message shows the pixels of the framework's error
# report of the same text, and Return ends it with 0. Screenshots:
# designer.png (as it opened), designer_file_menu.png,
# designer_palette_over.png, designer_palette_away.png, designer_cut_over.png,
# designer_cut_away.png, designer_missing.png and
# designer_missing_reference.png.
# Usage: designer_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT PROBE REFERENCE
# PROBE is window_probe.exe, which finds the error message's place;
# REFERENCE message_reference.exe, which shows the framework's error report.
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4 probe=$5 reference=$6
name=designer_screen
title="Vorn Designer - <no file>"
shots=$(dirname "$shot")
base=${shot%.png}
log=$shots/designer_log.txt
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
mkdir -p "$shots"
status=0

# The designer writes backup.vrn and vdesign.cfg into its current directory:
# one of the test's own, made anew.
run=$shots/designer_run
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
VORN_DESIGNER_LOG=$(winepath -w "$log" 2>/dev/null || echo "$log")
export VORN_DESIGNER_LOG
# The designer, the probe and the reference share one virtual desktop.
for exe in "$program" "$probe" "$reference"; do program=$exe screen_desktop vorndesigner; done
screen_start_plain "$log" || { cat "$log" 2>/dev/null; exit 1; }
screen_find_desktop || exit 1
# The log's places are the desktop's; the screenshots are of the X screen.
eval "$(xdotool getwindowgeometry --shell "$desktop")"
dx=$X dy=$Y

[ -n "$(xdotool search --name "^$title\$" 2>/dev/null)" ] || { echo "$name: no window titled \"$title\""; status=1; }
grep -q "^window $title -\?[0-9]" "$log" || { echo "$name: the log holds no window line for \"$title\""; status=1; }

box() {  # NAME: sets left top right bottom from the last place line of the object of that name
  read -r left top right bottom < <(sed -n "s/^place \(.*~\)\?$1 \(-\?[0-9]* -\?[0-9]* -\?[0-9]* -\?[0-9]*\)\r\?$/\2/p" \
    "$log" | tail -n 1)
  [ -n "${left:-}" ] || { echo "$name: the log places no $1"; status=1; return 1; }
}
pixel() {  # FILE X Y (the desktop's): the colour there, as RRGGBB
  convert "$1" -crop "1x1+$((dx + $2))+$((dy + $3))" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' |
    tr a-f A-F
}
# How many pixels of a box differ between two screenshots.
differing() {  # FILE_A FILE_B LEFT TOP RIGHT BOTTOM (the desktop's, right and bottom exclusive)
  local geometry="$(($5 - $3))x$(($6 - $4))+$((dx + $3))+$((dy + $4))"
  convert "$1" -crop "$geometry" +repage "$base-a.png" && convert "$2" -crop "$geometry" +repage "$base-b.png" &&
    compare -metric AE "$base-a.png" "$base-b.png" null: 2>&1 | cut -d' ' -f1
  rm -f "$base-a.png" "$base-b.png"
}
shoot() {  # FILE
  sleep 0.7
  import -window root "$1" || { echo "$name: screenshot $1 failed"; exit 1; }
}
# Out of the way of every object: the desktop's bottom left corner, where
# the main window (at a third of the desktop's width) never lies.
rest() {
  xdotool mousemove --window "$desktop" 5 $((HEIGHT - 5))
}

# --- The File menu: its entries that need a document are grey. ---
rest
shoot "$shot"
menu_shot=$base"_file_menu.png"
if box FILE_OPT; then
  bar_bottom=$bottom
  xdotool mousemove --window "$desktop" $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
  # The designer logs the menu's entries as it opens.
  for _ in $(seq 1 30); do
    grep -q "^place .*~FILE_OPT~FILE_CLOSE_OPTION " "$log" && break
    sleep 0.2
  done
  shoot "$menu_shot"
  # Black text: an entry that can be chosen; grey without black: disabled.
  shade() {  # the entry's box: black, grey or blank
    local pixels
    pixels=$(convert "$menu_shot" -crop "$((right - left))x$((bottom - top))+$((dx + left))+$((dy + top))" +repage \
      -depth 8 txt:-)
    if grep -q '#000000' <<<"$pixels"; then echo black
    elif grep -q '#808080' <<<"$pixels"; then echo grey
    else echo blank; fi
  }
  # The first entries as the resource's File menu orders them
  # (designer/resource/DesignerControlWindow.cpp).
  entries=(FILE_NEW_OPTION:New:black FILE_OPEN_OPTION:Open:black FILE_SAVE_OPTION:Save:grey
    "FILE_SAVEAS_OPTION:Save As:grey" FILE_CLOSE_OPTION:Close:grey)
  previous_bottom=$bar_bottom
  for entry in "${entries[@]}"; do
    IFS=: read -r entry_name entry_text want <<<"$entry"
    box "FILE_OPT~$entry_name" || continue
    got=$(shade)
    echo "$name: the File menu's $entry_text at $left $top $right $bottom: $got"
    [ "$got" = "$want" ] || { echo "$name: the File menu's $entry_text is $got, not $want"; status=1; }
    [ "$top" -ge "$previous_bottom" ] || { echo "$name: the File menu's $entry_text lies over the one above it"; status=1; }
    changed=$(differing "$shot" "$menu_shot" "$left" "$top" "$right" "$bottom")
    [ "$changed" -gt 0 ] || { echo "$name: nothing shows at the File menu's $entry_text"; status=1; }
    previous_bottom=$bottom
  done
  xdotool key Escape
  sleep 0.3
  xdotool key Escape
fi

# --- The tool buttons: flat until the pointer is over an enabled one. ---
edges() {  # FILE: the colours at the middle of the top, left, bottom and right edge, then just outside
  echo "$(pixel "$1" $(((left + right) / 2)) "$top") $(pixel "$1" "$left" $(((top + bottom) / 2)))" \
    "$(pixel "$1" $(((left + right) / 2)) $((bottom - 1))) $(pixel "$1" $((right - 1)) $(((top + bottom) / 2)))" \
    "$(pixel "$1" $((left - 1)) $(((top + bottom) / 2)))"
}
flat() {  # WHO WHEN FILE: the four edges are the colour outside the box
  local colours
  read -r -a colours < <(edges "$3")
  echo "$name: $1, the pointer $2: edges ${colours[*]:0:4}, outside ${colours[4]}"
  for colour in "${colours[@]:0:4}"; do
    [ "$colour" = "${colours[4]}" ] || { echo "$name: $1 shows an edge with the pointer $2"; status=1; }
  done
}
brightness() {  # RRGGBB: the sum of its three components
  echo $((16#${1:0:2} + 16#${1:2:2} + 16#${1:4:2}))
}
raised() {  # WHO FILE: the top and left edges lighter than the background, the bottom and right darker
  local colours outside
  read -r -a colours < <(edges "$2")
  echo "$name: $1, the pointer over it: edges ${colours[*]:0:4}, outside ${colours[4]}"
  outside=$(brightness "${colours[4]}")
  [ "$(brightness "${colours[0]}")" -gt "$outside" ] && [ "$(brightness "${colours[1]}")" -gt "$outside" ] &&
    [ "$(brightness "${colours[2]}")" -lt "$outside" ] && [ "$(brightness "${colours[3]}")" -lt "$outside" ] ||
    { echo "$name: $1 shows no raised edge with the pointer over it"; status=1; }
}
over() {  # the pointer to the middle of the box, moved once inside it
  xdotool mousemove --window "$desktop" $(((left + right) / 2)) $(((top + bottom) / 2))
  sleep 0.2
  xdotool mousemove --window "$desktop" $(((left + right) / 2 + 1)) $(((top + bottom) / 2))
}

# The palette's button for buttons is enabled without a document: the
# pointer over it raises its edge, and the edge goes when the pointer leaves.
if box HuxButton; then
  rest
  shoot "$base"_palette_before.png
  flat "the palette's button" "away at first" "$base"_palette_before.png
  over
  shoot "$base"_palette_over.png
  raised "the palette's button" "$base"_palette_over.png
  rest
  shoot "$base"_palette_away.png
  flat "the palette's button" "moved away" "$base"_palette_away.png
  rm -f "$base"_palette_before.png
fi

# With no document open the cut button is disabled, as are copy, paste and
# undo: the system gives a disabled window no pointer input, so the pointer
# over it raises no edge, and its outline stays the background's either way.
if box CUT_OBJECT_BUTTON; then
  over
  shoot "$base"_cut_over.png
  flat "the cut button" over "$base"_cut_over.png
  rest
  shoot "$base"_cut_away.png
  flat "the cut button" away "$base"_cut_away.png
  changed=$(differing "$base"_cut_over.png "$base"_cut_away.png "$left" "$top" "$right" "$bottom")
  [ "$changed" = 0 ] || { echo "$name: the cut button changed under the pointer ($changed pixels)"; status=1; }
  # Its picture is greyed: dark grey, none of its black or navy.
  count() {  # FILE COLOUR: how many pixels of the box have that colour
    convert "$1" -crop "$((right - left))x$((bottom - top))+$((dx + left))+$((dy + top))" +repage -depth 8 txt:- |
      grep -c "#$2" || true
  }
  read -r black navy grey < <(echo "$(count "$base"_cut_away.png 000000) $(count "$base"_cut_away.png 000080)" \
    "$(count "$base"_cut_away.png 808080)")
  echo "$name: the disabled cut button's picture: $black black, $navy navy, $grey dark grey pixels"
  [ "$black" -eq 0 ] && [ "$navy" -eq 0 ] && [ "$grey" -gt 0 ] ||
    { echo "$name: the disabled cut button's picture is not greyed"; status=1; }
fi

# --- Alt+F4 ends the program with 0. ---
# A click on its caption gives the main window the keys.
read -r w_left w_top w_right _ < <(sed -n "s/^window $title \(.*\)\r\?$/\1/p" "$log" | tail -n 1)
screen_find_desktop || exit 1
xdotool mousemove --window "$desktop" $(((w_left + w_right) / 2)) $((w_top + 10)) click 1
sleep 0.3
xdotool key alt+F4
screen_end || exit 1
[ "$code" -eq 0 ] || { echo "$name: the designer ended with $code, not 0"; status=1; }
[ "$status" -eq 0 ] || cat "$log"

# --- Alone in an empty directory: no vdesign.vrn. ---
# Its error message must show the very pixels of the framework's error
# report with the same text, shown by the reference on the same desktop.
message="Could not open the required file vdesign.vrn."$'\n'"Please make sure this file is in the HUX_PATH or path."
wait_message() {  # waits up to a minute for the window titled Error; sets m_left m_top m_right m_bottom
  local lines=
  for _ in $(seq 1 200); do
    lines=$("$wine_run" "$prefix" "$probe" Error 2>/dev/null | tr -d '\r') && [ -n "$lines" ] && break
    kill -0 "$screen_pid" 2>/dev/null || break
    sleep 0.3
  done
  read -r _ m_left m_top m_right m_bottom < <(grep '^window ' <<<"$lines")
  [ -n "${m_left:-}" ] || { echo "$name: $1 showed no window titled Error"; status=1; return 1; }
}
answer_message() {  # WHO: the message shown is active, OK focused: Return alone answers it
  xdotool key Return
  screen_end || exit 1
  [ "$code" -eq 0 ] || { echo "$name: $1 ended with $code, not 0"; status=1; }
}
missing=$shots/designer_missing
rm -rf "$missing" && mkdir -p "$missing" && cp "$program" "$missing/" || exit 1
cd "$missing" || exit 1
HUX_PATH='' VORN_DESIGNER_LOG='' "$wine_run" "$prefix" "$missing/$(basename "$program")" &
screen_pid=$!
trap 'kill "$screen_pid" 2>/dev/null' EXIT
wait_message "the designer without vdesign.vrn" || exit 1
rest
shoot "$base"_missing.png
missing_place="$m_left $m_top $m_right $m_bottom"
answer_message "the designer without vdesign.vrn"

"$wine_run" "$prefix" "$reference" Error "$message" report &
screen_pid=$!
wait_message "the reference" || exit 1
rest
shoot "$base"_missing_reference.png
[ "$m_left $m_top $m_right $m_bottom" = "$missing_place" ] ||
  { echo "$name: the error lies at $missing_place, the reference at $m_left $m_top $m_right $m_bottom"; status=1; }
changed=$(differing "$base"_missing.png "$base"_missing_reference.png "$m_left" "$m_top" "$m_right" "$m_bottom")
echo "$name: the error message and the reference differ in $changed pixels"
[ "$changed" = 0 ] || status=1
answer_message "the reference"
exit "$status"
