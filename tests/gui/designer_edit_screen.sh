#!/usr/bin/env bash
# The designer's editing in Wine's virtual desktop, driven with real input
# at the places its test log (VORN_DESIGNER_LOG) gives ("place", "row",
# "item", "window" lines) and at windows found by their titles:
#   1. File, New, a name typed into the file dialog: the title names the new
#      document and the property sheet shows, titled "Property Sheet".
#   2. Window, New Window: the window "Edit Window" opens, the sheet edits
#      it ("HuxWindow<digits> - <HuxWindow>").
#   3. The palette's Button and a click in the window place a button: the
#      sheet's title reads "HuxButton<digits> - <HuxButton>".
#   4. The sheet's General tab, the Text row (524) typed "Press me", Apply:
#      the button's pixels change (screenshot); Undo: they are as before;
#      "Press me" typed again, Apply: as after the first apply (the same:
#      at most a few pixels differ; another text changes a hundred and more).
#   5. File, Save, File, Close, the recent entry, the window opened from the
#      browser's row: a click selects its button, which shows the applied
#      button's pixels (screenshot).
#   6. Test, Test Mode: only the window's copy and "Test Mode" show, the
#      places of the designer's windows are empty (screenshot); the copy's
#      button held down is drawn sunken and raised again once let go; End
#      Test brings the designer's windows back with the sheet on the button.
#   7. Alt+F4 on the main window ends the designer with 0 (the document was
#      saved and nothing changed since).
# Screenshots: designer_edit.png (the new document), designer_edit_applied.png,
# designer_edit_reopened.png, designer_edit_test_mode.png,
# designer_edit_held.png.
# Usage: designer_edit_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=designer_edit_screen
shots=$(dirname "$shot")
base=${shot%.png}
log=$shots/designer_edit_log.txt
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
# shellcheck source=designer_log.sh
. "$(dirname "$0")/designer_log.sh"
mkdir -p "$shots"
status=0

# The designer writes backup.vrn and vdesign.cfg (the recent list) into its
# current directory: one of the test's own, made anew, which the File New
# dialog starts in too.
run=$shots/designer_edit_run
designer_run_in "$run" || exit 1
screen_desktop vornedit

fail() {  # MESSAGE: the check failed; the test goes on
  echo "$name: $1"
  status=1
}
# Clicks the middle of the box designer_box or window_box set.
click_middle() {
  xdotool mousemove --window "$desktop" $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
  sleep 0.4
}
window_box() {  # TITLE: the log's last window line of that title sets left top right bottom
  read -r left top right bottom < <(tr -d '\r' <"$log" | grep -E "^window $1( -?[0-9]+){4}\$" | tail -n 1 |
    awk '{print $(NF - 3), $(NF - 2), $(NF - 1), $NF}')
  [ -n "${left:-}" ] || { fail "the log places no window $1"; return 1; }
}
sheet_title() {  # PATTERN: waits for the sheet's title; echoes it
  local window
  window=$(designer_titled "$1") || { fail "the sheet's title never matched $1"; return 1; }
  xdotool getwindowname "$window"
}
# The log's places are the desktop's; screenshots are of the X screen.
crop() {  # SHOT OUT: the box (left top right bottom) cut out of the screenshot
  convert "$1" -crop "$((right - left))x$((bottom - top))+$((dx + left))+$((dy + top))" +repage "$2"
}
differing() {  # A B: how many pixels of two crops differ
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
# Two crops of the button show the same when at most a few pixels differ;
# another text changes a hundred and more. A count that is no number (the
# crops could not be compared) is neither.
same() {  # COUNT (of differing pixels)
  [[ ${1:-} =~ ^[0-9]+$ ]] && [ "$1" -le 10 ]
}
other() {  # COUNT
  [[ ${1:-} =~ ^[0-9]+$ ]] && [ "$1" -gt 10 ]
}
colours() {  # CROP: how many colours it holds
  convert "$1" -unique-colors -format '%w' info:
}
pixel() {  # SHOT X Y (the box's): the colour there, as RRGGBB
  convert "$1" -crop "1x1+$((dx + left + $2))+$((dy + top + $3))" -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}
type_text_row() {  # TEXT: the Text row's editor, which opens with its text selected, takes it
  designer_box row 524 || return 1
  click_middle
  xdotool type --delay 40 "$1"
  sleep 0.3
}
sheet_button() {  # APPLY_BUTTON or UNDO_BUTTON
  designer_box place "HuxPropertySheet~$1" && click_middle
  sleep 0.8
}
button_crop() {  # OUT: the designed button, as the log places it now
  designer_box place "$window_name~$button_name" || return 1
  designer_shoot "$shots/designer_edit_now.png"
  crop "$shots/designer_edit_now.png" "$1"
}

# --- 1. A new document: its title, and the property sheet. ---
screen_start_plain "$log" || { cat "$log" 2>/dev/null; exit 1; }
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
dx=$X dy=$Y
designer_menu FILE_NEW_OPTION -4531 || exit 1
dialog=$(designer_titled '^New$') || { echo "$name: the File New dialog did not appear"; exit 1; }
designer_type "$dialog" edit.vrn
xdotool key Return
designer_titled '^Vorn Designer - .*edit.vrn$' >/dev/null || fail "the title never named edit.vrn"
# The title can change a moment before the file is on the disk.
for _ in $(seq 1 50); do
  [ -s "$run/edit.vrn" ] && break
  sleep 0.1
done
[ -s "$run/edit.vrn" ] || fail "the new document was not written"
designer_titled '^Property Sheet$' >/dev/null || fail "no window titled Property Sheet"
designer_shoot "$shot"

# --- 2. A new designed window, edited on the sheet. ---
designer_menu_of WINDOW_OPTION NEW_WINDOW_OPTION -4560 || exit 1
designer_titled '^Edit Window$' >/dev/null || { echo "$name: no window Edit Window opened"; exit 1; }
title=$(sheet_title '^HuxWindow[0-9_]+ - <HuxWindow>$') || exit 1
window_name=${title%% - *}
echo "$name: the new window's sheet reads \"$title\""

# --- 3. A button placed from the palette. ---
designer_mark
designer_click_box place HuxButton || exit 1
designer_wait_line '^command -4510$' || exit 1
window_box 'Edit Window' || exit 1
click_middle
title=$(sheet_title '^HuxButton[0-9_]+ - <HuxButton>$') || exit 1
button_name=${title%% - *}
echo "$name: the placed button's sheet reads \"$title\""
designer_wait_line "^place $window_name~$button_name " || exit 1

# --- 4. The Text row: Apply, Undo, Apply. ---
button_crop "$shots/designer_edit_before.png" || exit 1
designer_mark
designer_box place "HuxPropertySheet~.*~General" || exit 1
click_middle
designer_wait_line '^row 524 ' || exit 1
type_text_row "Press me" || exit 1
sheet_button APPLY_BUTTON
button_crop "$shots/designer_edit_applied_button.png" || exit 1
cp "$shots/designer_edit_now.png" "$base"_applied.png
changed=$(differing "$shots/designer_edit_before.png" "$shots/designer_edit_applied_button.png")
echo "$name: Apply changed $changed pixels of the button"
other "$changed" || fail "Apply did not change the button's text"
sheet_button UNDO_BUTTON
title=$(sheet_title "^$button_name - <HuxButton>\$") || exit 1
button_crop "$shots/designer_edit_undone.png" || exit 1
left_over=$(differing "$shots/designer_edit_before.png" "$shots/designer_edit_undone.png")
echo "$name: after Undo $left_over pixels of the button differ from before"
same "$left_over" || fail "Undo did not bring the old text back"
type_text_row "Press me" || exit 1
sheet_button APPLY_BUTTON
button_crop "$shots/designer_edit_again.png" || exit 1
again=$(differing "$shots/designer_edit_applied_button.png" "$shots/designer_edit_again.png")
same "$again" || fail "the second Apply does not show what the first showed ($again pixels differ)"

# --- 5. Saved, closed, reopened from the recent entry and the browser. ---
designer_menu FILE_SAVE_OPTION -4533 || exit 1
designer_menu FILE_CLOSE_OPTION -4532 || exit 1
[ -z "$(xdotool search --onlyvisible --name '^Edit Window$' 2>/dev/null)" ] || fail "File Close left the window open"
designer_recent 1 || exit 1
designer_wait_line '^item HuxWindow ' || exit 1
designer_expand HuxWindow || exit 1
designer_wait_line "^item HuxWindow~$window_name " || exit 1
designer_mark
designer_click_box item "HuxWindow~$window_name" double || exit 1
designer_wait_line "^place $window_name~$button_name " || exit 1
designer_box place "$window_name~$button_name" && click_middle
sheet_title "^$button_name - <HuxButton>\$" >/dev/null || exit 1
button_crop "$shots/designer_edit_reopened_button.png" || exit 1
cp "$shots/designer_edit_now.png" "$base"_reopened.png
reopened=$(differing "$shots/designer_edit_applied_button.png" "$shots/designer_edit_reopened_button.png")
echo "$name: the reopened button differs from the applied one in $reopened pixels"
same "$reopened" || fail "the reopened window's button does not show \"Press me\" as applied"

# --- 6. Test mode. ---
designer_mark
designer_click_box place TEST_OPT || exit 1
designer_wait_line '^place .*TEST_OPT~TEST_RESOURCE_OPTION ' || exit 1
designer_click_box place TEST_OPT~TEST_RESOURCE_OPTION || exit 1
designer_wait_line '^command -4600$' || exit 1
designer_wait_line '^place EndTestModeWindow~EndTestButton ' || exit 1
designer_shoot "$base"_test_mode.png
shown=$(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | grep -v ' - Wine desktop$' | sort -u |
  tr '\n' '|')
echo "$name: in test mode the screen shows $shown"
[ "$shown" = "Edit Window|Test Mode|" ] || fail "test mode shows $shown, not the copy and Test Mode alone"
# Where the main window and the sheet stood, nothing is drawn now (the main
# window's box above the copy's frame).
window_box 'Edit Window' && copy_top=$top
for title in 'Vorn Designer - .*' "$button_name - <HuxButton>"; do
  window_box "$title" || continue
  [ "$bottom" -gt "${copy_top:-$bottom}" ] && [ "$top" -lt "${copy_top:-0}" ] && bottom=$copy_top
  crop "$base"_test_mode.png "$shots/designer_edit_gone.png"
  [ "$(colours "$shots/designer_edit_gone.png")" -eq 1 ] || fail "the place of $title is not empty in test mode"
done
designer_box place "$window_name~$button_name" || exit 1
width=$((right - left)) height=$((bottom - top))
designer_shoot "$shots/designer_edit_up.png"
xdotool mousemove --window "$desktop" $(((left + right) / 2)) $(((top + bottom) / 2)) mousedown 1
designer_shoot "$base"_held.png
xdotool mouseup 1
designer_shoot "$shots/designer_edit_released.png"
# Raised, the top left corner is lit and the bottom right one shaded;
# sunken, the top left takes the shade.
lit=$(pixel "$shots/designer_edit_up.png" 1 1) shade=$(pixel "$shots/designer_edit_up.png" $((width - 2)) $((height - 2)))
held=$(pixel "$base"_held.png 1 1) released=$(pixel "$shots/designer_edit_released.png" 1 1)
echo "$name: the copy's button's top left corner: $lit raised, $held held, $released let go (its shade $shade)"
[ "$lit" != "$shade" ] || fail "the copy's button shows no raised edge"
[ "$held" = "$shade" ] || fail "the copy's button held down is not drawn sunken"
[ "$released" != "$shade" ] || fail "the copy's button let go is not raised again"
designer_mark
designer_click_box place EndTestModeWindow~EndTestButton || exit 1
for title in '^Vorn Designer - .*edit.vrn$' '^Object Browser$' "^$button_name - <HuxButton>\$" '^Edit Window$'; do
  designer_titled "$title" >/dev/null || fail "after End Test no window $title"
done
[ -z "$(xdotool search --onlyvisible --name '^Test Mode$' 2>/dev/null)" ] || fail "Test Mode stays after End Test"

# --- 7. The end. ---
# Right after test mode the press can come before the main window has the
# keyboard again (Wine gives it the focus a moment after the click): while
# the program runs, the main window is clicked and pressed again.
for _ in 1 2 3; do
  designer_click_caption "Vorn Designer - .*"
  xdotool key alt+F4
  for _ in $(seq 1 50); do
    kill -0 "$screen_pid" 2>/dev/null || break 2
    sleep 0.1
  done
  echo "$name: Alt+F4 left the designer running; pressed again"
done
screen_end || exit 1
[ "$code" -eq 0 ] || fail "the designer ended with $code, not 0"
rm -f "$shots"/designer_edit_{now,before,applied_button,undone,again,reopened_button,gone,up,released}.png
[ "$status" -eq 0 ] || tr -d '\r' <"$log" | grep -v '^place HuxPropertySheet~FIELD_'
exit "$status"
