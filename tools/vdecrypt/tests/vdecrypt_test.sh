#!/usr/bin/env bash
# Runs the real vdecrypt program on small fixture files and checks its
# messages, exit codes and the bytes it writes.
# Usage: vdecrypt_test.sh [--runner "COMMAND PREFIX"] VDECRYPT
# With a runner (e.g. Wine) the program is started as RUNNER... VDECRYPT ARGS;
# it always runs inside the fixture directory and gets relative names only.
set -u

runner=()
if [ "${1:-}" = --runner ]; then
  read -r -a runner <<<"$2"
  shift 2
fi
if [ $# -ne 1 ]; then
  echo "usage: $0 [--runner PREFIX] VDECRYPT" >&2
  exit 2
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case $program in
  *.exe) windows=1 ;;
  *) windows=0 ;;
esac

work=$(mktemp -d)
trap 'cd / && rm -rf "$work"' EXIT
passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() {
  failed=$((failed + 1))
  echo "FAIL: $1${2:+: $2}"
}

# ---- bytes -------------------------------------------------------------

marker_hex="546869732066696c652069732076656e637279707465642e1a"

# write_hex FILE HEX: writes the bytes given as a string of hex digits.
write_hex() {
  local hex=$2 format=""
  local i
  for ((i = 0; i < ${#hex}; i += 2)); do format+="\\x${hex:i:2}"; done
  printf "$format" >"$1"
}

# hex_of FILE: the file's bytes as one string of hex digits.
hex_of() { od -An -v -tx1 "$1" | tr -d ' \n'; }

# random_bytes FILE COUNT SEED: deterministic pseudo-random bytes.
random_bytes() {
  local x=$3 i hex="" byte
  for ((i = 0; i < $2; i++)); do
    x=$(((x * 1103515245 + 12345) % 2147483648))
    printf -v byte '%02x' $(((x >> 16) & 255))
    hex+=$byte
  done
  write_hex "$1" "$hex"
}

# scrambled_hex FILE: the scrambled form of the file, worked out here from
# the format (marker, size modulo 256, running exclusive-or).
scrambled_hex() {
  local size chain hex c byte
  size=$(wc -c <"$1")
  chain=$((size % 256))
  printf -v hex '%s%02x' "$marker_hex" $chain
  for c in $(od -An -v -tu1 "$1"); do
    chain=$((chain ^ c))
    printf -v byte '%02x' $chain
    hex+=$byte
  done
  printf '%s' "$hex"
}

# ---- fixtures ----------------------------------------------------------

long_ok=$(printf 'a%.0s' {1..118}).txt   # long/ + 122 characters: 127, fits
long_over=$(printf 'b%.0s' {1..119}).txt # long/ + 123 characters: 128, too long

make_fixture() {
  local dir=$1
  mkdir -p "$dir/sub/d.txt" "$dir/long"
  printf 'ABC' >"$dir/abc.txt"
  : >"$dir/empty.txt"
  printf 'This file is vencrypted.' >"$dir/short.txt"
  write_hex "$dir/abc.dat" "${marker_hex}03420043"
  write_hex "$dir/markonly.dat" "$marker_hex"
  write_hex "$dir/markseed.dat" "${marker_hex}07"
  printf 'keep me' >"$dir/keep.dat"
  random_bytes "$dir/m300.bin" 300 7
  random_bytes "$dir/big.bin" 10000 11
  ln "$dir/abc.txt" "$dir/link.txt"
  printf 'alpha' >"$dir/sub/a.txt"
  printf 'bravo!' >"$dir/sub/B.Txt"
  printf 'charlie' >"$dir/sub/c.dat"
  printf 'readme text' >"$dir/sub/readme"
  printf 'fits' >"$dir/long/$long_ok"
  printf 'over' >"$dir/long/$long_over"
}

make_fixture "$work/pristine"

# fresh: a new copy of the fixture as the current directory.
fresh() {
  cd "$work" && rm -rf f && cp -a pristine f && cd f || exit 2
}

# ---- running -----------------------------------------------------------

# run ARGS...: runs the program; sets rc, stdout in $work/stdout.
run() {
  "${runner[@]}" "$program" "$@" >"$work/stdout" 2>"$work/stderr"
  rc=$?
}

# expect NAME RC TEXT: the last run ended with RC and printed exactly TEXT
# (with the system's line ends), and nothing on the error stream natively.
expect() {
  local name=$1 want=$3
  [ $windows = 1 ] && want=${want//$'\n'/$'\r\n'}
  printf '%s' "$want" >"$work/want"
  if [ "$rc" != "$2" ]; then
    fail "$name" "exit code $rc, wanted $2; output: $(cat -v "$work/stdout")"
  elif ! cmp -s "$work/want" "$work/stdout"; then
    fail "$name" "output '$(cat -v "$work/stdout")', wanted '$(cat -v "$work/want")'"
  elif [ $windows = 0 ] && [ -s "$work/stderr" ]; then
    fail "$name" "error stream: $(cat "$work/stderr")"
  else
    pass
  fi
}

# expect_hex NAME FILE HEX: the file holds exactly these bytes.
expect_hex() {
  if [ ! -f "$2" ]; then
    fail "$1" "$2 not written"
  elif [ "$(hex_of "$2")" != "$3" ]; then
    fail "$1" "$2 holds $(hex_of "$2" | head -c 120), wanted $(printf '%s' "$3" | head -c 120)"
  else
    pass
  fi
}

# expect_same NAME FILE OTHER: both files exist and are equal.
expect_same() {
  if [ -f "$2" ] && [ -f "$3" ] && cmp -s "$2" "$3"; then pass; else fail "$1" "$2 differs from $3"; fi
}

# expect_untouched NAME: no fixture file changed and none was added.
expect_untouched() {
  local changes
  changes=$(diff -r "$work/pristine" "$work/f" 2>&1)
  if [ -z "$changes" ]; then pass; else fail "$1" "files changed: $changes"; fi
}

# ---- refusals: message, exit code, and no file touched ----------------

usage='Usage: vdecrypt [-option] <source file> <dest file>\noptions: -e = encrypt\n'
refusals=(
  "usage|0|$usage|"
  "options without source|1|Error: No files specified.\n|-e"
  "ignored options without source|1|Error: No files specified.\n|-x -y"
  "no match|0||-e nomatch*.zzz out.dat"
  "no match decrypting|0||nomatch?.dat out.txt"
  "scrambling a scrambled file|1|Encrypting abc.dat:\nError: file already encrypted.\n|-e abc.dat keep.dat"
  "unscrambling a plain file|1|Decrypting abc.txt:\nError: not an encrypted file.\n|abc.txt keep.dat"
  "unscrambling a short file|1|Decrypting short.txt:\nError: not an encrypted file.\n|short.txt keep.dat"
  "unscrambling an empty file|1|Decrypting empty.txt:\nError: not an encrypted file.\n|empty.txt keep.dat"
  "destination cannot be opened|1|Encrypting abc.txt:\nError opening file: nodir/out.dat. \n\n|-e abc.txt nodir/out.dat"
  "no destination|1|Encrypting abc.txt:\nError opening file: . \n\n|-e abc.txt"
  "destination is the source|1|Encrypting abc.txt:\nError: destination is the source file: abc.txt.\n|-e abc.txt abc.txt"
  "destination is the source, unscrambling|1|Decrypting abc.dat:\nError: destination is the source file: abc.dat.\n|abc.dat abc.dat"
  "destination is the source by another path|1|Encrypting abc.txt:\nError: destination is the source file: ./abc.txt.\n|-e abc.txt ./abc.txt"
  "destination is the source through a pattern|1|Encrypting abc.txt:\nError: destination is the source file: abc.txt.\n|-e ab?.t*t abc.txt"
  "destination is a hard link of the source|1|Encrypting abc.txt:\nError: destination is the source file: link.txt.\n|-e abc.txt link.txt"
  "joined path too long|1|Encrypting $long_over:\nError: file name too long: long/$long_over.\n|-e long/b* out.dat"
)
long128=$(printf 'x%.0s' {1..128})
refusals+=(
  "source argument too long|1|Error: file name too long: $long128.\n|-e $long128 out.dat"
  "destination argument too long|1|Error: file name too long: $long128.\n|-e abc.txt $long128"
  "source argument at the limit|0||-e ${long128:1} out.dat"
)
if [ $windows = 1 ]; then
  refusals+=(
    "destination is the source in other case|1|Encrypting abc.txt:\nError: destination is the source file: ABC.TXT.\n|-e abc.txt ABC.TXT"
    "joined path too long, backslash|1|Encrypting $long_over:\nError: file name too long: long\\\\$long_over.\n|-e long\\b* out.dat"
  )
fi

for entry in "${refusals[@]}"; do
  IFS='|' read -r name want_rc want_text argline <<<"$entry"
  read -r -a args <<<"$argline"
  fresh
  run "${args[@]}"
  want_text=$(printf '%b_' "$want_text")
  expect "$name" "$want_rc" "${want_text%_}"
  expect_untouched "$name: files untouched"
done

# ---- scrambling and unscrambling: the bytes ---------------------------

# Worked out by hand: "ABC" has size 3, so 03^41=42, 42^42=00, 00^43=43.
fresh
run -e abc.txt out.dat
expect "scramble ABC" 0 $'Encrypting abc.txt:\n'
expect_hex "scramble ABC: marker, seed 3, chain" out.dat "${marker_hex}03420043"

fresh
run -x -e abc.txt b.dat
expect "-x -e a.txt b.dat" 0 $'Encrypting abc.txt:\n'
expect_hex "-x -e a.txt b.dat: bytes" b.dat "${marker_hex}03420043"

fresh
run abc.dat out.txt
expect "unscramble ABC" 0 $'Decrypting abc.dat:\n'
expect_hex "unscramble ABC: bytes" out.txt 414243

fresh
run -e empty.txt e.dat
expect "scramble an empty file" 0 $'Encrypting empty.txt:\n'
expect_hex "scramble an empty file: marker and seed 0" e.dat "${marker_hex}00"
run e.dat e.txt
expect "unscramble the empty file's form" 0 $'Decrypting e.dat:\n'
expect_hex "unscramble the empty file's form: empty" e.txt ""

# A file that ends after the marker or after the seed: an empty destination,
# also over a file that had contents.
for source in markonly.dat markseed.dat; do
  fresh
  run "$source" keep.dat
  expect "unscramble $source" 0 "Decrypting $source:"$'\n'
  expect_hex "unscramble $source: emptied destination" keep.dat ""
done

fresh
run -e m300.bin m.dat
expect "scramble 300 bytes" 0 $'Encrypting m300.bin:\n'
if [ "$(wc -c <m.dat)" -eq 326 ] && [ "$(hex_of m.dat | cut -c51-52)" = 2c ]; then
  pass
else
  fail "scramble 300 bytes: 326 bytes, seed 44" "$(wc -c <m.dat) bytes, seed $(hex_of m.dat | cut -c51-52)"
fi

# Whole chain and round trip: every byte value, zero runs and more than one
# stdio buffer (big.bin), and a source that is nearly the marker.
for source in m300.bin big.bin short.txt; do
  fresh
  run -e "$source" s.dat
  expect "scramble $source" 0 "Encrypting $source:"$'\n'
  expect_hex "scramble $source: bytes" s.dat "$(scrambled_hex "$source")"
  run s.dat back.bin
  expect "unscramble $source" 0 $'Decrypting s.dat:\n'
  expect_same "round trip $source" back.bin "$source"
done

# Names right at the limit are taken.
fresh
run -e abc.txt "${long128:1}"
expect "destination at the limit" 0 $'Encrypting abc.txt:\n'
expect_hex "destination at the limit: bytes" "${long128:1}" "${marker_hex}03420043"
fresh
run -e 'long/a*' out.dat
expect "joined path at the limit" 0 "Encrypting $long_ok:"$'\n'
expect_hex "joined path at the limit: bytes" out.dat "$(scrambled_hex "long/$long_ok")"

# ---- source patterns ---------------------------------------------------

# pattern|the bare names it finds (sorted): normal files only, case ignored.
searches=(
  "sub/*.TXT|B.Txt a.txt"
  "sub/?.DAT|c.dat"
  "sub/*.*|B.Txt a.txt c.dat readme"
  "sub/README.*|readme"
  "sub/A.TXT|a.txt"
)
[ $windows = 1 ] && searches+=("sub\\*.TXT|B.Txt a.txt")

for entry in "${searches[@]}"; do
  IFS='|' read -r pattern names <<<"$entry"
  fresh
  run -e "$pattern" out.dat
  tr -d '\r' <"$work/stdout" >"$work/lines"
  found=$(sed -n 's/^Encrypting \(.*\):$/\1/p' "$work/lines" | LC_ALL=C sort | tr '\n' ' ')
  found=${found% }
  if [ "$rc" = 0 ] && [ "$found" = "$names" ] && [ "$(wc -l <"$work/lines")" -eq "$(wc -w <<<"$names")" ]; then
    pass
  else
    fail "pattern $pattern" "exit code $rc, output '$(cat "$work/lines")', wanted $names"
  fi
  # Every match goes to the one destination: it holds the last one.
  last=$(tail -n 1 "$work/lines" | sed 's/^Encrypting \(.*\):$/\1/')
  expect_hex "pattern $pattern: destination holds the last match" out.dat "$(scrambled_hex "sub/$last")"
done

# ---- write errors --------------------------------------------------------

if [ $windows = 0 ] && [ -w /dev/full ]; then
  full_disk=(
    "-e abc.txt|Encrypting abc.txt:"
    "-e big.bin|Encrypting big.bin:"
    "abc.dat|Decrypting abc.dat:"
  )
  for entry in "${full_disk[@]}"; do
    IFS='|' read -r argline first <<<"$entry"
    read -r -a args <<<"$argline"
    fresh
    run "${args[@]}" /dev/full
    expect "full disk: ${args[*]}" 1 "$first"$'\nError writing file: /dev/full. \n\n'
  done
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
