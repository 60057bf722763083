#!/usr/bin/env bash
# Builds a benchmark and runs it in its build directory: storage (the
# default), names (the persistence's name tables), macro (the template
# language), list (the lists' items), table (a virtual table's scrolling) or
# tree (a tree list's rows) natively in Release without sanitizers; window
# (showing a window), pump (the event pump), listwine (the lists' items and
# their controls), tablewine (the table's scrolling, then on a shown table)
# and treewine (the tree's phases, then on a shown list, each step painted)
# in the Windows build, under Wine in a private Xvfb and a Wine prefix of its
# own; designer (the designer's start-up against a plain Win32 program, cold
# and warm) the same way.
# Usage: benchmark.sh [storage|names|macro|list|table|tree|listwine|tablewine|treewine|window|pump] [BENCHMARK ARGS...]
#        benchmark.sh designer [RUNS] [both|framework|plain]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
name=storage
case ${1:-} in
  storage | names | macro | list | table | tree | listwine | tablewine | treewine | window | pump | designer)
    name=$1
    shift
    ;;
esac

bash "$root/scripts/setup.sh"
target=${name}_benchmark
case $name in
  window) target=window_show_benchmark ;;
  pump) target=event_pump_benchmark ;;
  listwine) target=list_benchmark ;;
  tablewine) target=table_benchmark ;;
  treewine) target=tree_benchmark ;;
  designer) target=designer_start_benchmark ;;
esac
if [ "$name" != window ] && [ "$name" != pump ] && [ "$name" != listwine ] && [ "$name" != tablewine ] &&
  [ "$name" != treewine ] && [ "$name" != designer ]; then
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
if [ "$name" != designer ]; then
  "$root/scripts/wine-run.sh" "$prefix" "./benchmarks/$target.exe" "$@"
  exit
fi

# The designer's start-up: the plain side copies the designer's window (one
# start, not counted); then cold starts, each side's first after the Wine
# server was ended, alternating; then the warm runs, which print both.
runs=${1:-21} side=${2:-both}
case $side in both | framework | plain) ;; *)
  echo "usage: benchmark.sh designer [RUNS] [both|framework|plain]" >&2
  exit 2
  ;;
esac
bench=./benchmarks/designer_start_benchmark.exe
designer=()
if [ ! -f designer/vorned32.exe ]; then
  echo "benchmark: this build holds no designer/vorned32.exe yet: the plain program stands in for it"
  designer=(--designer benchmarks/designer_start_plain.exe)
fi
facts=benchmarks/designer_start_facts.txt cold=benchmarks/designer_start_cold.txt
"$root/scripts/wine-run.sh" "$prefix" "$bench" 1 framework count --facts "$facts" "${designer[@]}" | tr -d '\r'
: >"$cold"
sides=(framework plain)
[ "$side" = both ] || sides=("$side")
cold_runs=$((runs < 5 ? runs : 5))
for _ in $(seq 1 "$cold_runs"); do
  for one in "${sides[@]}"; do
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null
    WINEPREFIX="$prefix" wineserver -w 2>/dev/null
    "$root/scripts/wine-run.sh" "$prefix" --start
    "$root/scripts/wine-run.sh" "$prefix" "$bench" 1 "$one" cold --facts "$facts" "${designer[@]}" |
      tr -d '\r' >>"$cold"
  done
done
"$root/scripts/wine-run.sh" "$prefix" "$bench" "$runs" "$side" warm --facts "$facts" --cold "$cold" "${designer[@]}"
