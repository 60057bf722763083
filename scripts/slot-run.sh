#!/usr/bin/env bash
# Runs a Windows test in the slot ctest gave it (scripts/slots.sh): on the
# slot's X display, with every argument that names the shared Wine prefix
# naming the slot's copy instead (WINEPREFIX too, for the Wine tools a test
# calls itself).
# Without a slot (ctest run without the test command's resource file) the
# tests that need one take turns in the shared prefix and display.
# Usage: slot-run.sh PREFIX COMMAND [ARGS...]
set -euo pipefail
# shellcheck source=slots.sh
. "$(dirname "$0")/slots.sh"
prefix=$1
shift
if [ -z "${CTEST_RESOURCE_GROUP_COUNT:-}" ]; then
  exec flock "$prefix.slot" "$@"
fi
id=$(vorn_slot_id "${CTEST_RESOURCE_GROUP_0_WINE_SLOTS:-}") ||
  { echo "slot-run: no slot in '${CTEST_RESOURCE_GROUP_0_WINE_SLOTS:-}'" >&2; exit 1; }
dir=$(vorn_slot_dir "$prefix" "$id")
if [ ! -s "$dir/display" ] || [ ! -f "$dir/wineprefix/system.reg" ]; then
  echo "slot-run: slot $id ($dir) was not made" >&2
  exit 1
fi
DISPLAY=$(cat "$dir/display")
export DISPLAY WINEPREFIX=$dir/wineprefix
command=()
for argument in "$@"; do
  [ "$argument" = "$prefix" ] && argument=$WINEPREFIX
  command+=("$argument")
done
exec "${command[@]}"
