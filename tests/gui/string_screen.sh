#!/usr/bin/env bash
# Shows five string fields in a framework window and checks them on a
# screenshot: each field's background, away from its text, has the colour it
# should (the system's window colour for a plain field, the colours given to
# the others) and its text is drawn in the text colour it should; the
# password field the framework draws, holding "secret", shows exactly what a
# plain field holding "******" shows.
# Usage: string_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=string_screen
result="$(dirname "$shot")/string_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
tr -d '\r' <"$result" >"$result.lines"

# The pixels in the field's left half near the text colour (the glyphs'
# edges are smoothed).
text_pixels() {  # LEFT TOP WIDTH HEIGHT RRGGBB
  convert "$shot" -crop "$(($3 / 2))x$(($4 - 4))+$1+$(($2 + 2))" +repage -fuzz 40% -fill white +opaque "#$5" \
    -colorspace gray -threshold 90% -format '%[fx:round(w*h*(1-mean))]' info:
}

while read -r field fleft ftop fwidth fheight background text; do
  left=$fleft top=$ftop
  echo "$name: $field at ($fleft, $ftop), $fwidth by $fheight; background $background, text $text"
  expect "$field background near its right end" $((fwidth - 6)) $((fheight / 2)) "$background"
  count=$(text_pixels "$fleft" "$ftop" "$fwidth" "$fheight" "$text")
  echo "$name: $field shows $count pixels of its text colour"
  [ "$count" -ge 10 ] || { echo "$name: $field draws no text in $text"; status=1; }
  eval "crop_$field=${fwidth}x${fheight}+${fleft}+${ftop}"
done <"$result.lines"

dir=$(dirname "$shot")
convert "$shot" -crop "$crop_password" +repage "$dir/string_password.png"
convert "$shot" -crop "$crop_stars" +repage "$dir/string_stars.png"
differing=$(compare -metric AE "$dir/string_password.png" "$dir/string_stars.png" null: 2>&1)
echo "$name: the password field and the field of stars differ in $differing pixels"
[ "$differing" = "0" ] || { echo "$name: the password field does not show one star a character"; status=1; }
[ "$status" -eq 0 ] && echo "$name: every field shows its colours, the password as stars"
exit "$status"
