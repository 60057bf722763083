#!/usr/bin/env bash
# The private X server of the test command: start_xvfb answers whether the
# server came up and says why not, and test.sh stops before anything that
# needs the display when it did not. Servers that fail are stand-ins on PATH.
set -u
# shellcheck source=check.sh
. "$(dirname "$0")/check.sh"

# ---- start_xvfb over servers that never come up -------------------------
# name|server|a line the server printed, which start_xvfb passes on
servers=(
  "exits at once|echo 'Fatal server error: no screens found' >&2; exit 1|xvfb: Fatal server error: no screens found"
  "ends without naming a display|exit 0|"
)
for entry in "${servers[@]}"; do
  IFS='|' read -r name server passed_on <<<"$entry"
  stand_in Xvfb "$server"
  result=$(
    PATH="$work/bin:$PATH"
    DISPLAY=:untouched
    # shellcheck source=../xvfb.sh
    . "$scripts/xvfb.sh"
    start_xvfb 2>"$work/stderr"
    echo "$? $DISPLAY ${VORN_XVFB_PID:-none}"
  )
  [ "$result" = "1 :untouched none" ] && check "$name: answer" ok || check "$name: answer" bad "$result"
  for line in "xvfb: the X server did not start" ${passed_on:+"$passed_on"}; do
    grep -qxF "$line" "$work/stderr" && check "$name: says $line" ok \
      || check "$name: says $line" bad "$(cat "$work/stderr")"
  done
done

# ---- a real server ------------------------------------------------------
if command -v Xvfb >/dev/null; then
  result=$(
    # shellcheck source=../xvfb.sh
    . "$scripts/xvfb.sh"
    start_xvfb || exit 1
    pid=$VORN_XVFB_PID
    kill -0 "$pid" && [[ $DISPLAY =~ ^:[0-9]+$ ]] && echo up
    stop_xvfb
    kill -0 "$pid" 2>/dev/null || echo stopped
  )
  [ "$result" = $'up\nstopped' ] && check "real server" ok || check "real server" bad "$result"
fi

# ---- test.sh gives up before building or starting Wine ------------------
stand_in Xvfb "exit 1"
for tool in cmake wine wineboot wineserver; do stand_in "$tool" "echo $tool >>'$work/called'; exit 1"; done
PATH="$work/bin:$PATH" VORN_BUILD_DIR="$work/build" timeout 120 bash "$scripts/test.sh" windows \
  >"$work/stdout" 2>"$work/stderr"
rc=$?
[ "$rc" -eq 1 ] && check "test.sh: exit code" ok || check "test.sh: exit code" bad "$rc"
grep -q '^xvfb: the X server did not start$' "$work/stderr" && check "test.sh: message" ok \
  || check "test.sh: message" bad "$(cat "$work/stderr")"
[ ! -e "$work/called" ] && check "test.sh: nothing run" ok || check "test.sh: nothing run" bad "$(cat "$work/called")"

check_end
