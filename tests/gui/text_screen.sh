#!/usr/bin/env bash
# Shows two texts in a framework window and checks them on a screenshot:
# the text the system draws shows its lines one below the other on the
# system's window colour, with a vertical scroll bar right of them; the text
# the framework draws breaks its sentence into lines at words, on the same
# colour.
# Usage: text_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=text_screen
result="$(dirname "$shot")/text_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
tr -d '\r' <"$result" >"$result.lines"

# The pixels near the text colour in a band of rows of the text's left half
# (the glyphs' edges are smoothed).
text_pixels() {  # LEFT TOP WIDTH FROM_ROW ROWS RRGGBB
  convert "$shot" -crop "$(($3 / 2))x$5+$1+$(($2 + $4))" +repage -fuzz 40% -fill white +opaque "#$6" \
    -colorspace gray -threshold 90% -format '%[fx:round(w*h*(1-mean))]' info:
}

while read -r text tleft ttop twidth theight background colour bar; do
  left=$tleft top=$ttop
  echo "$name: $text at ($tleft, $ttop), $twidth by $theight; background $background, text $colour, bar $bar"
  expect "$text background at its right end" $((twidth - 6)) $((theight - 6)) "$background"
  for band in 0 1; do
    count=$(text_pixels "$tleft" "$ttop" "$twidth" $((band * 18 + 2)) 16 "$colour")
    echo "$name: $text line $((band + 1)) shows $count pixels of its text colour"
    [ "$count" -ge 10 ] || { echo "$name: $text shows no line $((band + 1))"; status=1; }
  done
  if [ "$text" = scrolled ]; then
    [ "$bar" -gt 0 ] || { echo "$name: the scrolled text has no vertical scroll bar"; status=1; }
    # The arrows of the bar's two buttons, dark in the middle of the strip
    # right of the client area, where a text without a bar shows its
    # parent's background.
    for arrow_top in $((bar / 2 - 3)) $((theight - bar / 2 - 3)); do
      arrow=$(convert "$shot" -crop "7x7+$((tleft + twidth + bar / 2 - 3))+$((ttop + arrow_top))" +repage -fuzz 40% \
        -fill white +opaque "#$colour" -colorspace gray -threshold 90% -format '%[fx:round(w*h*(1-mean))]' info:)
      echo "$name: the scroll-bar arrow at row $arrow_top of $text shows $arrow dark pixels"
      [ "$arrow" -ge 3 ] || { echo "$name: no scroll-bar arrow is drawn right of $text"; status=1; }
    done
  fi
done <"$result.lines"
[ "$status" -eq 0 ] && echo "$name: both texts show their lines, the scrolled one with its bar"
exit "$status"
