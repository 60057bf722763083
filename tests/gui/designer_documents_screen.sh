#!/usr/bin/env bash
# The designer's documents in Wine's virtual desktop, driven with real input
# at the places its test log (VORN_DESIGNER_LOG) gives: the menu bar's and
# each opened menu's entries ("place"), the browser's shown rows ("item"),
# the commands handled ("command").
#   1. File, New, a name typed into the file dialog: the title shows the new
#      document's path, the browser its root ("Empty"), and the file exists.
#   2. The fixture (the window "MAIN", written by designer_fixtures) opened
#      from the command line: its class folder's row expanded, a double click
#      on the window's row opens it; Right and Left, closing it asks whether
#      to store it, Yes, File, Save: the region stored where it stands.
#      Reopened from the File menu's first recent entry and opened again
#      (screenshot), three Right keys move it; closing it asks, Yes; File,
#      Save: vrn_lister shows the window's region moved right from the one
#      stored before, its size kept. File, Close; reopened
#      from the File menu's first recent entry, the window opened again
#      stands where it was moved to.
#   3. File, Change Password with the same text typed twice (only "*" shown,
#      screenshot), File, Save, File, Close; reopened from the recent entry:
#      three wrong passwords keep it closed, the right one opens it.
# Screenshots: designer_documents.png (the new document),
# designer_documents_window.png, designer_documents_password.png,
# designer_documents_reopened.png.
# Usage: designer_documents_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT FIXTURE LISTER PROBE
# FIXTURE is the fixture document (copied, never changed); LISTER the native
# vrn_lister; PROBE window_probe.exe, which reads a dialog's fields.
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4 fixture=$5 lister=$6 probe=$7
name=designer_documents_screen
shots=$(dirname "$shot")
base=${shot%.png}
log=$shots/designer_documents_log.txt
password=Vorn-2027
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
run=$shots/designer_documents_run
designer_run_in "$run" || exit 1
cp "$fixture" "$run/fixture.vrn" || exit 1
for exe in "$program" "$probe"; do program=$exe screen_desktop vorndocuments; done

start_designer() {  # [DOCUMENT]: the designer started on a fresh log; ready, its desktop found
  screen_start_plain "$log" "$@" || { cat "$log" 2>/dev/null; exit 1; }
  screen_find_desktop || exit 1
}
end_designer() {  # Alt+F4 on the main window's caption ends it with 0
  designer_click_caption "Vorn Designer - .*"
  xdotool key alt+F4
  screen_end || exit 1
  [ "$code" -eq 0 ] || { echo "$name: the designer ended with $code, not 0"; status=1; }
}
listed() {  # PATH: the lister's line of the object in fixture.vrn
  "$lister" "$run/fixture.vrn" | grep "^$1"$'\t'
}
region() {  # LINE: the region's four numbers
  cut -f3 <<<"$1" | cut -d' ' -f2-
}
# The window "MAIN" opened from its browser row; sets main to its X window.
open_main() {
  designer_wait_line '^item HuxWindow ' || return 1
  designer_expand HuxWindow || return 1
  designer_wait_line '^item HuxWindow~MAIN ' || return 1
  designer_click_box item HuxWindow~MAIN double
  main=$(designer_titled '^Main$') || { echo "$name: the window Main did not open"; status=1; return 1; }
}
press_keys() {  # KEY...: real keys to the window Main
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}
# Closing the changed window Main asks; Return answers Yes, its default;
# then File, Save.
close_store_save() {
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  xdotool key alt+F4
  question=$(designer_titled '^Close$') || { echo "$name: closing the moved window asked nothing"; status=1; }
  [ -n "$question" ] && xdotool key Return
  designer_menu FILE_SAVE_OPTION -4533 || return 1
  sleep 1
}
title_path() {  # the path the main window's title shows; empty for none
  xdotool getwindowname "$(designer_titled '^Vorn Designer - ' || echo 0)" 2>/dev/null | sed -n 's/^Vorn Designer - //p'
}

# --- 1. A new document. ---
start_designer
designer_menu FILE_NEW_OPTION -4531 || exit 1
dialog=$(designer_titled '^New$') || { echo "$name: the File New dialog did not appear"; exit 1; }
designer_type "$dialog" first.vrn
xdotool key Return
new_path=$(designer_windows_path "$run/first.vrn")
designer_titled "^Vorn Designer - .*first.vrn\$" >/dev/null || { echo "$name: the title never named first.vrn"; status=1; }
echo "$name: the new document's title shows $(title_path)"
[ "$(title_path)" = "$new_path" ] || { echo "$name: the title shows $(title_path), not $new_path"; status=1; }
designer_wait_line '^item Empty ' || { echo "$name: the browser shows no root of the new document"; status=1; }
[ -s "$run/first.vrn" ] || { echo "$name: the new document was not written"; status=1; }
designer_shoot "$shot"
end_designer

# --- 2. The fixture: opened, moved by keys, stored, saved, reopened. ---
# The fixture's region is the window's client area: the frame that the
# designer shows round it is larger by its border and caption, and a stored
# window keeps its frame. So the region to compare with is the one stored
# for the window opened and stored where it stands (Right, then Left).
fixture_main=$(listed "~HuxWindow~MAIN") || { echo "$name: the fixture lists no MAIN"; exit 1; }
start_designer "$(designer_windows_path "$run/fixture.vrn")"
open_main || exit 1
press_keys Right Left
close_store_save || exit 1
before=$(listed "~HuxWindow~MAIN")
echo "$name: the lister's region of MAIN: $(region "$fixture_main") written, $(region "$before") stored where it stands"
read -r l0 t0 _ <<<"$(region "$fixture_main")"
[ "$(region "${before:-x}" | cut -d' ' -f1-2)" = "$l0 $t0" ] ||
  { echo "$name: Right and Left did not store the window where it stood"; status=1; }
designer_menu FILE_CLOSE_OPTION -4532 || exit 1
designer_recent 1 || exit 1
open_main || exit 1
designer_shoot "$base"_window.png
eval "$(xdotool getwindowgeometry --shell "$main")"
opened_at="$X $Y"
press_keys Right Right Right
eval "$(xdotool getwindowgeometry --shell "$main")"
moved_at="$X $Y"
echo "$name: Main opened at $opened_at and stands at $moved_at after three Right keys"
read -r opened_x opened_y <<<"$opened_at"
[ "$X" -gt "$opened_x" ] && [ "$Y" = "$opened_y" ] || { echo "$name: Right did not move Main right"; status=1; }
close_store_save || exit 1
after=$(listed "~HuxWindow~MAIN")
echo "$name: the lister's region of MAIN: $(region "$before") before, $(region "$after") after"
read -r l0 t0 r0 b0 <<<"$(region "$before")"
read -r l1 t1 r1 b1 <<<"$(region "${after:-x}")"
[ "${l1:-0}" -gt "$l0" ] && [ "$((r1 - l1))" = "$((r0 - l0))" ] && [ "$t1 $b1" = "$t0 $b0" ] ||
  { echo "$name: the saved region did not move right with its size kept"; status=1; }
designer_menu FILE_CLOSE_OPTION -4532 || exit 1
designer_recent 1 || exit 1
open_main || exit 1
eval "$(xdotool getwindowgeometry --shell "$main")"
echo "$name: reopened, Main stands at $X $Y"
[ "$X $Y" = "$moved_at" ] || { echo "$name: reopened, Main stands at $X $Y, not $moved_at"; status=1; }
designer_shoot "$base"_reopened.png
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key alt+F4  # unchanged: closes without a question

# --- 3. A password: set, saved, then asked for on opening. ---
designer_menu PASSWORD_OPTION -4537 || exit 1
dialog=$(designer_titled '^Change Password$') || { echo "$name: the Change Password dialog did not appear"; exit 1; }
designer_type "$dialog" "$password"
xdotool key Tab
xdotool type --delay 40 "$password"
sleep 0.3
designer_shoot "$base"_password.png
# Both fields hold what was typed and show it as stars only.
fields=$("$wine_run" "$prefix" "$probe" "Change Password" 2>/dev/null | tr -d '\r')
echo "$name: the Change Password dialog: $(grep -c "^child Edit .* $password\$" <<<"$fields") fields hold the text," \
  "$(grep -c '^masked \*$' <<<"$fields") show stars"
[ "$(grep -A1 "^child Edit .* $password\$" <<<"$fields" | grep -c '^masked \*$')" = 2 ] ||
  { echo "$name: the two password fields do not both hold the text behind stars"; status=1; }
xdotool key Return
designer_menu FILE_SAVE_OPTION -4533 || exit 1
designer_menu FILE_CLOSE_OPTION -4532 || exit 1
for word in wrong1 wrong2 wrong3 "$password"; do
  [ "$word" = wrong1 ] || [ "$word" = "$password" ] && { designer_recent 1 || exit 1; }
  dialog=$(designer_titled '^Password$') || { echo "$name: opening asked for no password"; status=1; break; }
  designer_type "$dialog" "$word"
  xdotool key Return
  sleep 0.5
  if [ "$word" = wrong3 ]; then
    [ "$(title_path)" = "<no file>" ] || { echo "$name: three wrong passwords opened the document"; status=1; }
  fi
done
designer_titled "^Vorn Designer - .*fixture.vrn\$" >/dev/null || { echo "$name: the right password did not open it"; status=1; }
end_designer
[ "$status" -eq 0 ] || cat "$log"
exit "$status"
