#!/usr/bin/env bash
# Runs a framework window with its decorations in Wine's virtual desktop,
# where frames show. The title was given its text before the window
# existed: the frame's caption shows that text once the window is made, the
# screenshot shows a caption band above the client area with the text drawn
# on it and the caption's boxes at its right end, and the window is found by
# its title. Its system button's own type puts exactly its two items into
# the system menu.
# Usage: decorations_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=decorations_screen
title="Vorn decorations"
result="$(dirname "$shot")/decorations_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_desktop vorndeco
screen_start || exit 1
tr -d '\r' <"$result" >"$result.lines"
read -r _ frame_left frame_top frame_right _ < <(grep '^frame ' "$result.lines")
read -r _ _ client_top < <(grep '^client ' "$result.lines")
caption=$(sed -n 's/^caption //p' "$result.lines")
echo "$name: frame from ($frame_left, $frame_top) to column $frame_right, client from row $client_top; caption \"$caption\""
[ "$caption" = "$title" ] || { echo "$name: the caption is \"$caption\", not \"$title\""; status=1; }

screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
# The caption band: between the frame's top edge and the client area, clear
# of the frame's sides.
band_left=$((X + frame_left + 8)) band_top=$((Y + frame_top + 4))
band_width=$((frame_right - frame_left - 16)) band_height=$((client_top - frame_top - 8))
[ "$band_height" -ge 8 ] || { echo "$name: no room for a caption ($band_height rows)"; exit 1; }
colours=$(convert "$shot" -crop "${band_width}x${band_height}+${band_left}+${band_top}" +repage -format %k info:)
echo "$name: the caption band, $band_width by $band_height pixels, shows $colours colours"
[ "$colours" -ge 3 ] || { echo "$name: no caption text drawn"; status=1; }
left=$X top=$Y
band=$(colour $((frame_left + 8)) $((frame_top + 4)))
inside=$(colour $((frame_left + 40)) $((client_top + 20)))
[ "$band" != "$inside" ] || { echo "$name: the caption band ($band) looks like the client area"; status=1; }
# The boxes (minimize, maximize, close) at the band's right end: a face of
# another colour than the band's.
boxes=$(convert "$shot" -crop "40x${band_height}+$((X + frame_right - 48))+${band_top}" +repage -format %k info:)
box=$(colour $((frame_right - 14)) $((frame_top + 4 + band_height / 2)))
echo "$name: the band's right end shows $boxes colours, $box in the last box against $band"
[ "$boxes" -ge 3 ] && [ "$box" != "$band" ] || { echo "$name: no caption boxes"; status=1; }

menu=$(sed -n 's/^menu //p' "$result.lines")
[ "$menu" = "Open|About" ] || { echo "$name: the system menu holds \"$menu\", not Open and About"; status=1; }

found=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
if [ -n "$found" ]; then
  echo "$name: found by its title as X window $found"
else
  echo "$name: no X window titled \"$title\""
  status=1
fi

# A click on the caption makes the frame the active window, which the keys reach.
xdotool mousemove --window "$desktop" $((frame_left + 150)) $((frame_top + 10))
sleep 0.3
xdotool click 1
sleep 0.5
xdotool key alt+space
if screen_wait_line "menu open"; then
  sleep 0.5
  chosen=$(grep '^chosen ' "$result")
  [ -z "$chosen" ] || { echo "$name: opening the system menu chose \"$chosen\""; status=1; }
  xdotool key Down
  sleep 0.3
  xdotool key Return
  screen_wait_line "chosen About" &&
    echo "$name: Alt+Space opened the system menu; Down and Return chose About"
  chosen=$(grep -c '^chosen ' "$result")
  [ "$chosen" -eq 1 ] || { echo "$name: $chosen items chosen, not only About"; status=1; }
else
  echo "$name: the system menu did not stay open; chosen: $(grep '^chosen ' "$result" | tr '\n' ' ')"
fi
[ "$status" -eq 0 ] && echo "$name: the caption shows \"$title\", set before the window existed"
exit "$status"
