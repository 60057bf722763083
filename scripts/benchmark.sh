#!/usr/bin/env bash
# Builds a benchmark and runs it in its build directory: storage (the
# default), names (the persistence's name tables), macro (the template
# language), list (the lists' items), table (a virtual table's scrolling) or
# tree (a tree list's rows) natively in Release without sanitizers; window
# (showing a window), pump (the event pump), listwine (the lists' items and
# their controls), tablewine (the table's scrolling, then on a shown table)
# and treewine (the tree's phases, then on a shown list, each step painted)
# in the Windows build, under Wine in a private Xvfb and a Wine prefix of its
# own.
# Usage: benchmark.sh [storage|names|macro|list|table|tree|listwine|tablewine|treewine|window|pump] [BENCHMARK ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
name=storage
case ${1:-} in
  storage | names | macro | list | table | tree | listwine | tablewine | treewine | window | pump) name=$1; shift ;;
esac

bash "$root/scripts/setup.sh"
target=${name}_benchmark
case $name in
  window) target=window_show_benchmark ;;
  pump) target=event_pump_benchmark ;;
  listwine) target=list_benchmark ;;
  tablewine) target=table_benchmark ;;
  treewine) target=tree_benchmark ;;
esac
if [ "$name" != window ] && [ "$name" != pump ] && [ "$name" != listwine ] && [ "$name" != tablewine ] &&
  [ "$name" != treewine ]; then
  cmake -S "$root" -B "$build/bench" -DVORN_BENCHMARK=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build/bench" -j "$(nproc)" --target "$target"
  cd "$build/bench"
  exec "./benchmarks/$target" "$@"
fi

cmake -S "$root" -B "$build/windows" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/windows" -j "$(nproc)" --target "$target"
# Not the tests' prefix: a test run ends that prefix's server.
prefix=$build/windows/benchprefix
# shellcheck source=xvfb.sh
. "$root/scripts/xvfb.sh"
start_xvfb || exit 1
finish() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null
  stop_xvfb
}
trap finish EXIT
"$root/scripts/wine-run.sh" "$prefix" --start
cd "$build/windows"
"$root/scripts/wine-run.sh" "$prefix" "./benchmarks/$target.exe" "$@"
