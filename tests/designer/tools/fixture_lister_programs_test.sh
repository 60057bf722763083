#!/usr/bin/env bash
# The two programs as the screen tests run them: designer_fixtures writes
# the window "MAIN" and a benchmark document, vrn_lister lists them; the
# listing names every object with its class, region and text, and both
# programs refuse wrong arguments with 2.
# Usage: fixture_lister_programs_test.sh DESIGNER_FIXTURES VRN_LISTER
set -uo pipefail
fixtures=$1 lister=$2
name=FixtureListerPrograms
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
status=0
fail() { echo "$name: $*"; status=1; }

"$fixtures" "$dir/main.vrn" || fail "designer_fixtures ended with $?"
listing=$("$lister" "$dir/main.vrn") || fail "vrn_lister ended with $?"
expected=$(printf '%s\t%s\t%s\t%s\n' \
  "~HuxWindow~MAIN" HuxWindow "cell 44 9 79 17" Main \
  "~HuxWindow~MAIN~NAME_PROMPT" HuxPrompt "cell 2 1 9 1" "Name:" \
  "~HuxWindow~MAIN~NAME" HuxString "cell 11 1 30 1" Vorn \
  "~HuxWindow~MAIN~OK" HuxButton "cell 6 4 15 4" OK \
  "~HuxWindow~MAIN~CANCEL" HuxButton "cell 19 4 28 4" Cancel)
[ "$listing" = "$expected" ] || fail "the listing of main.vrn is"$'\n'"$listing"$'\n'"not"$'\n'"$expected"

"$fixtures" --windows 25 "$dir/windows.vrn" || fail "designer_fixtures --windows 25 ended with $?"
listing=$("$lister" "$dir/windows.vrn") || fail "vrn_lister ended with $?"
windows=$(grep -c $'^~HuxWindow~W[0-9]*\tHuxWindow\t' <<<"$listing")
children=$(grep -c $'^~HuxWindow~W[0-9]*~C[0-9]\t' <<<"$listing")
[ "$windows" = 25 ] && [ "$children" = 250 ] || fail "windows.vrn lists $windows windows and $children children"
grep -q $'^~HuxWindow~W00024~C9\tHuxPrompt\tcell 1 9 15 9\tW00024 C9$' <<<"$listing" ||
  fail "windows.vrn lists no last prompt of the last window"

for arguments in "" "--windows" "--windows 5" "--windows 0 $dir/x.vrn" "--windows many $dir/x.vrn" "a b"; do
  # shellcheck disable=SC2086
  "$fixtures" $arguments 2>/dev/null
  code=$?
  [ "$code" = 2 ] || fail "designer_fixtures $arguments ended with $code, not 2"
done
[ -z "$(ls "$dir" | grep -v -x -e main.vrn -e windows.vrn)" ] || fail "refused arguments wrote files: $(ls "$dir")"
"$lister" 2>/dev/null
[ $? = 2 ] || fail "vrn_lister without a file did not end with 2"
"$lister" "$dir/missing.vrn" 2>/dev/null
[ $? = 1 ] || fail "vrn_lister of a missing file did not end with 1"
exit "$status"
