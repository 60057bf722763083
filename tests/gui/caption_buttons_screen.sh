#!/usr/bin/env bash
# Runs a framework window with all its decorations in Wine's virtual desktop,
# where frames show, and reads its caption buttons off the screenshot. The
# system draws their glyphs with its symbol font, Marlett, which the program
# finds in the system's font list: the close button shows a cross, where
# another font drawn in Marlett's place shows the letter "r".
# Usage: caption_buttons_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4
name=caption_buttons_screen
result="$(dirname "$shot")/caption_buttons_window.txt"
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
screen_desktop vorncaption
screen_start || exit 1
tr -d '\r' <"$result" >"$result.lines"
grep -qx 'marlett yes' "$result.lines" ||
  { echo "$name: Marlett is not in the system's font list"; status=1; }
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"

# The dark pixels of the close button's face (the face is light, its glyph
# black) inside the box they fill, as rows of "#" and "."; then "cross" when
# they are the cross: both diagonals, reaching the box's four corners and
# crossing at its centre, the same mirrored left to right and top to bottom
# (a letter "r" is neither), the middles of the box's top and left edges
# clear. Else "none" or "other".
glyph() {  # LEFT TOP WIDTH HEIGHT (on the screenshot)
  convert "$shot" -crop "${3}x${4}+${1}+${2}" +repage -colorspace gray -threshold 50% -compress none pbm:- |
    awk '
      NR == 1 { next }
      NR == 2 { w = $1; next }
      { for (i = 1; i <= NF; ++i) { dark[n % w, int(n / w)] = $i; ++n } }
      END {
        x0 = w; y0 = n; x1 = -1; y1 = -1
        for (k in dark) {
          if (!dark[k]) continue
          split(k, at, SUBSEP)
          if (at[1] < x0) x0 = at[1]; if (at[1] > x1) x1 = at[1]
          if (at[2] < y0) y0 = at[2]; if (at[2] > y1) y1 = at[2]
        }
        if (x1 < 0) { print "none"; exit }
        gw = x1 - x0 + 1; gh = y1 - y0 + 1
        for (y = 0; y < gh; ++y) {
          row = ""
          for (x = 0; x < gw; ++x) {
            d[x, y] = dark[x0 + x, y0 + y] + 0
            row = row (d[x, y] ? "#" : ".")
          }
          print row
        }
        count = 0; mirrored = 0
        for (y = 0; y < gh; ++y)
          for (x = 0; x < gw; ++x) {
            count += d[x, y]
            if (d[x, y] && d[gw - 1 - x, y] && d[x, gh - 1 - y]) ++mirrored
          }
        cx = int((gw - 1) / 2); cy = int((gh - 1) / 2)
        cross = gw >= 5 && gh >= 5 && mirrored >= 0.9 * count &&
          d[0, 0] && d[gw - 1, 0] && d[0, gh - 1] && d[gw - 1, gh - 1] &&
          (d[cx, cy] || d[gw - 1 - cx, gh - 1 - cy]) && !d[cx, 0] && !d[0, cy]
        print cross ? "cross" : "other"
      }'
}

read -r _ left top width height < <(grep '^close ' "$result.lines")
[ -n "${height:-}" ] || { echo "$name: no place for the close button"; exit 1; }
drawn=$(glyph $((X + left)) $((Y + top)) "$width" "$height")
seen=$(tail -n 1 <<<"$drawn")
echo "$name: the close button's face ($width by $height at $left, $top) shows:"
sed '$d; s/^/    /' <<<"$drawn"
[ "$seen" = cross ] || { echo "$name: the close button shows no cross (\"$seen\")"; status=1; }
[ "$status" -eq 0 ] && echo "$name: the close button shows the cross, drawn with Marlett"
exit "$status"
