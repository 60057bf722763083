#!/usr/bin/env bash
# Shows a disabled prompt and a group, both drawn by the framework, and
# checks them on a screenshot: the prompt's text is engraved (the shadow
# colour, and the highlight one pixel further right and down, no text in
# the plain text colour), and the group's top line leaves a gap for its
# title from one cell width to the gap's end, with the title inside it.
# Usage: label_screenshot.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=label_screenshot
result="$(dirname "$shot")/label_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_start || exit 1
{
  read -r pleft ptop pwidth pheight shadow highlight behind
  read -r gleft gtop gwidth gheight cellw cellh gapend dark
} <"$result"
echo "$name: prompt $pwidth by $pheight at ($pleft, $ptop), shadow $shadow, highlight $highlight on $behind"
echo "$name: group $gwidth by $gheight at ($gleft, $gtop), cell $cellw by $cellh, gap to $gapend, frame $dark"

# The pixels of a colour in the prompt as "x y" lines.
pixels_of() {
  convert "$shot" -crop "${pwidth}x${pheight}+${pleft}+${ptop}" -depth 8 txt:- |
    awk -v c="#$1" 'toupper($3) == c { split($1, p, "[,:]"); print p[1], p[2] }'
}
pixels_of "$shadow" >"$shot.shadow"
pixels_of "$highlight" >"$shot.highlight"
nshadow=$(wc -l <"$shot.shadow")
nhighlight=$(wc -l <"$shot.highlight")
[ "$nshadow" -gt 20 ] || { echo "$name: only $nshadow pixels of the shadow colour"; status=1; }
[ "$nhighlight" -gt 20 ] || { echo "$name: only $nhighlight pixels of the highlight colour"; status=1; }
# The highlight lies one pixel right and down of the shadow.
extent() { awk -v k="$2" 'NR == 1 || $k > m { m = $k } END { print m }' "$1"; }
[ "$(extent "$shot.highlight" 1)" -eq $(($(extent "$shot.shadow" 1) + 1)) ] ||
  { echo "$name: the highlight's right edge is not one pixel right of the shadow's"; status=1; }
[ "$(extent "$shot.highlight" 2)" -eq $(($(extent "$shot.shadow" 2) + 1)) ] ||
  { echo "$name: the highlight's bottom is not one pixel below the shadow's"; status=1; }
black=$(convert "$shot" -crop "${pwidth}x${pheight}+${pleft}+${ptop}" -depth 8 txt:- | grep -c -i "#000000")
[ "$black" -eq 0 ] || { echo "$name: $black pixels in the plain text colour"; status=1; }
rm -f "$shot.shadow" "$shot.highlight"

# The frame's top line, c/2 below the group's top.
left=$gleft top=$gtop
line=$((cellh / 2))
expect "top line at the left edge" 0 "$line" "$dark"
expect "top line before the gap" $((cellw - 1)) "$line" "$dark"
expect "top line after the gap" "$gapend" "$line" "$dark"
expect "top line at the right edge" $((gwidth - 2)) "$line" "$dark"
for x in "$cellw" $((cellw + 4)) $(((cellw + gapend) / 2)) $((gapend - 1)); do
  got=$(colour "$x" "$line")
  [ "$got" != "$dark" ] || { echo "$name: the gap's pixel ($x, $line) is the frame's colour"; status=1; }
done
# The title lies inside the gap: dark text pixels between its ends.
title=$(convert "$shot" -crop "$((gapend - cellw - 2))x${cellh}+$((gleft + cellw + 1))+$((gtop + cellh / 4))" \
  -depth 8 txt:- | grep -c -i -E "#(000000|$dark)")
[ "$title" -gt 10 ] || { echo "$name: no title in the gap ($title pixels)"; status=1; }
[ "$status" -eq 0 ] && echo "$name: the prompt is engraved and the frame leaves its title's gap"
exit "$status"
