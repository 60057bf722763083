#!/usr/bin/env bash
# The designer itself in Wine's virtual desktop, driven with real input. Its
# test log (VORN_DESIGNER_LOG) gives the places it shows; after "ready" the
# main window is found by its title; a click on File opens its menu, where
# Save, Save As and Close are grey (no document is open) and an entry that
# needs no document is black; the pointer over the cut button draws its
# raised edge, which goes when the pointer leaves; Alt+F4 ends the program
# with 0. Then a copy of the program alone in an empty directory, with an
# empty HUX_PATH, finds no vdesign.vrn: its error message shows, and Return
# ends it with 0. Screenshots: designer.png (as it opened),
# designer_file_menu.png, designer_cut_over.png, designer_cut_away.png and
# designer_missing.png.
# Usage: designer_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT PROBE
# PROBE is window_probe.exe, which reads the texts of the error message.
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4 probe=$5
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
# The designer and the probe share one virtual desktop.
for exe in "$program" "$probe"; do program=$exe screen_desktop vorndesigner; done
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
brightness() {  # RRGGBB: the sum of its three parts
  echo $((16#${1:0:2} + 16#${1:2:2} + 16#${1:4:2}))
}
# Per row of a region of a screenshot (the desktop's places): the row and how
# many of its pixels are darker than 60 % grey.
dark_rows() {  # FILE LEFT TOP WIDTH HEIGHT
  convert "$1" -crop "$4x$5+$((dx + $2))+$((dy + $3))" +repage -colorspace gray -threshold 60% -negate \
    -scale "1x$5!" -depth 16 txt:- | sed -n 's/^0,\([0-9]*\): (\([0-9]*\).*/\1 \2/p' |
    awk -v top="$3" -v width="$4" '{ printf "%d %d\n", top + $1, $2 / 65535 * width + 0.5 }'
}
# A menu entry's text is a band of rows holding dark pixels (with a gap of
# up to 3 rows inside it); a separator is a line across most of the width.
text_bands() {  # WIDTH, the rows of dark_rows on the input: TOP BOTTOM of each band
  awk -v width="$1" 'BEGIN { start = -1 }
    $2 >= 1 && $2 < width * 0.7 {
      if (start >= 0 && $1 - last > 4) { print start, last; start = -1 }
      if (start < 0) start = $1
      last = $1
    }
    END { if (start >= 0) print start, last }'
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
  xdotool mousemove --window "$desktop" $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
  shoot "$menu_shot"
  bar_bottom=$bottom
  # What changed below the menu bar is the menu that opened.
  changed=$(convert "$shot" "$menu_shot" -compose difference -composite \
    -crop "${WIDTH}x$((HEIGHT - bar_bottom))+$dx+$((dy + bar_bottom))" +repage -colorspace gray -threshold 0 \
    -format '%@' info:)
  if [[ $changed =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -gt 20 ]; then
    menu_left=${BASH_REMATCH[3]} menu_top=$((bar_bottom + BASH_REMATCH[4]))
    menu_width=${BASH_REMATCH[1]} menu_height=${BASH_REMATCH[2]}
    echo "$name: the File menu at ($menu_left, $menu_top), $menu_width x $menu_height"
    inner=$((menu_width - 6))
    bands=$(dark_rows "$menu_shot" $((menu_left + 3)) $((menu_top + 3)) "$inner" $((menu_height - 6)) |
      text_bands "$inner")
    # Black text: an entry that can be chosen; grey without black: disabled.
    shade() {  # TOP BOTTOM: black or grey
      local black
      black=$(convert "$menu_shot" -crop "${inner}x$(($2 - $1 + 1))+$((dx + menu_left + 3))+$((dy + $1))" +repage \
        -depth 8 txt:- | grep -c '#000000' || true)
      [ "$black" -gt 0 ] && echo black || echo grey
    }
    shades=()
    while read -r band_top band_bottom; do
      [ -n "${band_top:-}" ] && shades+=("$(shade "$band_top" "$band_bottom")")
    done <<<"$bands"
    echo "$name: the File menu's entries from the top: ${shades[*]}"
    # The first entries as the resource's File menu orders them
    # (designer/resource/DesignerControlWindow.cpp), each one text band.
    entries=(New Open Save "Save As" Close)
    for i in "${!entries[@]}"; do
      case ${entries[i]} in Save | "Save As" | Close) want=grey ;; *) want=black ;; esac
      [ "${shades[i]:-none}" = "$want" ] ||
        { echo "$name: the File menu's ${entries[i]} is ${shades[i]:-not found}, not $want"; status=1; }
    done
  else
    echo "$name: no menu opened below File (changed: ${changed:-nothing})"
    status=1
  fi
  xdotool key Escape
  sleep 0.3
  xdotool key Escape
fi

# --- The cut button: a raised edge while the pointer is over it. ---
edges() {  # FILE: sets top_edge left_edge bottom_edge right_edge (colours at the middle of each side) and outside
  top_edge=$(pixel "$1" $(((left + right) / 2)) "$top")
  left_edge=$(pixel "$1" "$left" $(((top + bottom) / 2)))
  bottom_edge=$(pixel "$1" $(((left + right) / 2)) $((bottom - 1)))
  right_edge=$(pixel "$1" $((right - 1)) $(((top + bottom) / 2)))
  outside=$(pixel "$1" $((left - 1)) $(((top + bottom) / 2)))
}
if box CUT_OBJECT_BUTTON; then
  xdotool mousemove --window "$desktop" $(((left + right) / 2)) $(((top + bottom) / 2))
  sleep 0.2
  xdotool mousemove --window "$desktop" $(((left + right) / 2 + 1)) $(((top + bottom) / 2))
  shoot "$base"_cut_over.png
  edges "$base"_cut_over.png
  echo "$name: pointer over the cut button: top $top_edge left $left_edge bottom $bottom_edge right $right_edge"
  for light in "$top_edge" "$left_edge"; do
    for dark in "$bottom_edge" "$right_edge"; do
      [ "$(brightness "$light")" -gt $(($(brightness "$dark") + 60)) ] ||
        { echo "$name: no raised edge on the cut button ($light is not lighter than $dark)"; status=1; }
    done
  done
  rest
  shoot "$base"_cut_away.png
  edges "$base"_cut_away.png
  echo "$name: pointer away: top $top_edge left $left_edge bottom $bottom_edge right $right_edge, outside $outside"
  for side in "$top_edge" "$left_edge" "$bottom_edge" "$right_edge"; do
    [ "$side" = "$outside" ] || { echo "$name: the cut button keeps an edge ($side, not $outside)"; status=1; }
  done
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
missing=$shots/designer_missing
rm -rf "$missing" && mkdir -p "$missing" && cp "$program" "$missing/" || exit 1
cd "$missing" || exit 1
HUX_PATH='' VORN_DESIGNER_LOG='' "$wine_run" "$prefix" "$missing/$(basename "$program")" &
screen_pid=$!
trap 'kill "$screen_pid" 2>/dev/null' EXIT
lines=
for _ in $(seq 1 200); do  # up to a minute
  lines=$("$wine_run" "$prefix" "$probe" Error 2>/dev/null | tr -d '\r') && [ -n "$lines" ] && break
  kill -0 "$screen_pid" 2>/dev/null || break
  sleep 0.3
done
if [ -z "$lines" ]; then
  echo "$name: without vdesign.vrn no message titled Error showed"
  status=1
else
  if ! grep -q 'Could not open the required file vdesign\.vrn\.$' <<<"$lines" ||
    ! grep -q '^Please make sure this file is in the HUX_PATH or path\.$' <<<"$lines"; then
    echo "$name: the error message reads otherwise:"$'\n'"$lines"
    status=1
  fi
  read -r _ m_left m_top _ _ < <(grep '^window ' <<<"$lines")
  rest
  shoot "$base"_missing.png
  # A click on its caption gives the message the keys; Return answers it.
  xdotool mousemove --window "$desktop" $((m_left + 40)) $((m_top + 8)) click 1
  sleep 0.3
  xdotool key Return
fi
screen_end || exit 1
[ "$code" -eq 0 ] || { echo "$name: without vdesign.vrn the designer ended with $code, not 0"; status=1; }
exit "$status"
