#!/usr/bin/env bash
# Installs what is missing, builds one build or all three and runs their
# tests: native tests directly, the fuzz targets for a fixed count of inputs,
# Windows tests under Wine inside a private Xvfb. Further arguments go to each
# ctest run, e.g. test.sh native -R Storage.
# Usage: test.sh [native|windows|fuzz|all] [CTEST ARGS...]   (default all)
# Exits non-zero when anything fails.
set -uo pipefail
# shellcheck source=builds.sh
. "$(dirname "$0")/builds.sh"
name=all
if vorn_select_builds "${1:-}"; then
  name=$1
  shift
elif [ $# -gt 0 ] && [[ $1 != -* ]]; then
  echo "usage: test.sh [native|windows|fuzz|all] [CTEST ARGS...]" >&2
  exit 2
fi
vorn_select_builds "$name"
jobs=$(nproc)
prefix=$vorn_build/windows/wineprefix

bash "$vorn_root/scripts/setup.sh" || exit 1

wine_run=$vorn_root/scripts/wine-run.sh

preparing=
finish() {
  # A prefix left half made would pass for a whole one next time.
  [ -n "$preparing" ] && wait "$preparing"
  if vorn_selected windows; then
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null
    stop_slots "$prefix"
    stop_xvfb
  fi
}
if vorn_selected windows; then
  # shellcheck source=xvfb.sh
  . "$vorn_root/scripts/xvfb.sh"
  # shellcheck source=slots.sh
  . "$vorn_root/scripts/slots.sh"
  start_xvfb || exit 1
  trap finish EXIT
  # The tests with real input or screenshots run side by side in slots of
  # their own, one for every two cores the command may use.
  start_slot_displays "$prefix" "$(vorn_slot_count "$jobs")" || exit 1
  # Making the Wine prefix takes half a minute: it is made while the builds
  # run, once, and copied into the slots, before the tests start.
  ("$wine_run" "$prefix" --prepare && make_slot_prefixes) &
  preparing=$!
fi

bash "$vorn_root/scripts/build.sh" "$name" || exit 1

status=0
for build in "${vorn_builds[@]}"; do
  case $build in
    native) echo "== native tests" ;;
    fuzz) echo "== fuzz targets (short fixed runs)" ;;
    windows)
      echo "== windows tests (Wine)"
      wait "$preparing"
      made=$?
      preparing=
      if [ "$made" -ne 0 ]; then
        echo "test: the Wine prefix $prefix could not be made" >&2
        status=1
        continue
      fi
      "$wine_run" "$prefix" --start
      start_slot_servers "$wine_run"
      ;;
  esac
  resources=()
  [ "$build" = windows ] && resources=(--resource-spec-file "$(vorn_slot_resources "$prefix")")
  (cd "$vorn_build/$build" && ctest --output-on-failure -j "$jobs" "${resources[@]}" "$@") || status=1
done

[ "$status" -eq 0 ] && echo "== all tests passed" || echo "== some tests FAILED"
exit "$status"
