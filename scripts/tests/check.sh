# shellcheck shell=bash
# Sourced by the tests of the scripts: scripts is the scripts' folder, work a
# folder of the test's own (removed when it ends); check NAME ok|bad [DETAIL]
# counts a result and says what failed; stand_in NAME SCRIPT puts a command
# of that name on PATH in $work/bin; check_end prints the counts and answers
# whether all passed.
# shellcheck disable=SC2034  # read by the tests that source this
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() {
  if [ "$2" = ok ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1${3:+: $3}"
  fi
}

mkdir -p "$work/bin"
stand_in() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}

check_end() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
