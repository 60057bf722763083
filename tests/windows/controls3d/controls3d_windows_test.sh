#!/usr/bin/env bash
# Runs the 3-D library tests with each stand-in library beside a copy of the
# program, in a directory of its own, loaded natively in place of Wine's.
# Usage: controls3d_windows_test.sh WINE_RUN PREFIX PROGRAM WHOLE_DLL LACKING_DLL
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 whole=$4 lacking=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEDLLOVERRIDES=ctl3d32=n VORN_CTL3D_LOG=calls.txt

status=0
for pair in "$whole:Library3D" "$lacking:LibraryLacking"; do
  library=${pair%%:*} group=${pair#*:}
  dir=$work/$group
  mkdir -p "$dir"
  cp "$program" "$dir/"
  cp "$library" "$dir/ctl3d32.dll"
  echo "== $group"
  (cd "$dir" && "$wine_run" "$prefix" "./$(basename "$program")" --gtest_filter="$group.*") || status=1
done
exit "$status"
