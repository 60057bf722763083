#!/usr/bin/env bash
# The designer's editing in Wine's virtual desktop, driven with real input
# at the places its test log (VORN_DESIGNER_LOG) gives and at the windows
# found by their titles:
#   1. File, New, a name typed into the file dialog: the title names the new
#      document and the property sheet shows, titled "Property Sheet".
#   2. Window, New Window: the command is handled.
# Screenshots: designer_edit.png (the new document).
# Usage: designer_edit_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=designer_edit_screen
shots=$(dirname "$shot")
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

# --- 1. A new document: its title, and the property sheet. ---
screen_start_plain "$log" || { cat "$log" 2>/dev/null; exit 1; }
screen_find_desktop || exit 1
designer_menu FILE_NEW_OPTION -4531 || exit 1
dialog=$(designer_titled '^New$') || { echo "$name: the File New dialog did not appear"; exit 1; }
designer_type "$dialog" edit.vrn
xdotool key Return
designer_titled '^Vorn Designer - .*edit.vrn$' >/dev/null || { echo "$name: the title never named edit.vrn"; status=1; }
[ -s "$run/edit.vrn" ] || { echo "$name: the new document was not written"; status=1; }
designer_titled '^Property Sheet$' >/dev/null || { echo "$name: no window titled Property Sheet"; status=1; }
designer_shoot "$shot"

# --- 2. A new designed window. ---
designer_menu_of WINDOW_OPTION NEW_WINDOW_OPTION -4560 || status=1

# Alt+F4 on the main window's caption ends the designer with 0.
designer_click_caption "Vorn Designer - .*"
xdotool key alt+F4
screen_end || exit 1
[ "$code" -eq 0 ] || { echo "$name: the designer ended with $code, not 0"; status=1; }
[ "$status" -eq 0 ] || cat "$log"
exit "$status"
