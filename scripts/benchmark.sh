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
# and warm) the same way; document (the designer's File Open and File Save on
# documents of 1,000 and 10,000 designed windows, which designer_fixtures
# writes first) natively, and documentwine the same under Wine; sheet (the
# property sheet rebuilt by selecting a designed button and its window in
# turn, against a plain Win32 tab control) under Wine; codegen (the
# designer's code generation on documents of 1,000 and 10,000 designed
# buttons, against walking the same storage and writing the same bytes)
# natively.
# Usage: benchmark.sh [storage|names|macro|list|table|tree|listwine|tablewine|treewine|window|pump] [BENCHMARK ARGS...]
#        benchmark.sh designer [RUNS] [both|framework|plain]
#        benchmark.sh document|documentwine|sheet|codegen [RUNS] [both|framework|plain]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
name=storage
case ${1:-} in
  storage | names | macro | list | table | tree | listwine | tablewine | treewine | window | pump | designer | \
    document | documentwine | sheet | codegen)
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
  documentwine) target=document_benchmark ;;
esac

# The documents of the document benchmark, written anew in a directory of
# their own (the designer's backup store and configuration file go there
# too): document_write FIXTURES_TOOL DIRECTORY.
document_sizes=(1000 10000)
document_write() {
  rm -rf "$2" && mkdir -p "$2" || exit 1
  for windows in "${document_sizes[@]}"; do
    "$1" --windows "$windows" "$2/document_$windows.vrn" || exit 1
  done
}

if [ "$name" != window ] && [ "$name" != pump ] && [ "$name" != listwine ] && [ "$name" != tablewine ] &&
  [ "$name" != treewine ] && [ "$name" != designer ] && [ "$name" != documentwine ] && [ "$name" != sheet ]; then
  cmake -S "$root" -B "$build/bench" -DVORN_BENCHMARK=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build/bench" -j "$(nproc)" --target "$target"
  cd "$build/bench"
  if [ "$name" = document ]; then
    run=$build/bench/benchmarks/document_run
    document_write "$build/bench/tests/designer/tools/designer_fixtures" "$run"
    cd "$run"
    files=()
    for windows in "${document_sizes[@]}"; do files+=("$run/document_$windows.vrn"); done
    exec ../document_benchmark "$@" --resource "$build/bench/designer/vdesign.vrn" "${files[@]}"
  fi
  # The codegen benchmark writes its documents and their sources in a
  # directory of its own.
  if [ "$name" = codegen ]; then
    run=$build/bench/benchmarks/codegen_run
    rm -rf "$run" && mkdir -p "$run" && cd "$run"
    exec ../codegen_benchmark "$@" --resource "$build/bench/designer/vdesign.vrn"
  fi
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
# In a virtual desktop, as a user's desktop has one: without a window
# manager Wine waits 2 s for every top-level window it hides (the progress
# window of each open and save) to be withdrawn. bench_desktop PROGRAM.
bench_desktop() {
  "$root/scripts/wine-run.sh" "$prefix" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v vornbench /d 1024x768 \
    /f >/dev/null 2>&1
  "$root/scripts/wine-run.sh" "$prefix" reg add "HKCU\\Software\\Wine\\AppDefaults\\$1\\Explorer" \
    /v Desktop /d vornbench /f >/dev/null 2>&1
}
designer_resource() {
  WINEPREFIX="$prefix" winepath -w "$build/windows/designer/vdesign.vrn"
}
if [ "$name" = documentwine ]; then
  run=$build/windows/benchmarks/document_run
  document_write "$build/windows/host_tools/build/bin/designer_fixtures" "$run"
  cd "$run"
  files=()
  for windows in "${document_sizes[@]}"; do
    files+=("$(WINEPREFIX="$prefix" winepath -w "$run/document_$windows.vrn")")
  done
  bench_desktop document_benchmark.exe
  "$root/scripts/wine-run.sh" "$prefix" ../document_benchmark.exe "$@" --resource "$(designer_resource)" "${files[@]}"
  exit
fi
# The sheet: a new document in a directory of its own, where the designer
# writes its backup store and configuration file too.
if [ "$name" = sheet ]; then
  run=$build/windows/benchmarks/sheet_run
  rm -rf "$run" && mkdir -p "$run" && cd "$run"
  bench_desktop sheet_benchmark.exe
  "$root/scripts/wine-run.sh" "$prefix" ../sheet_benchmark.exe "$@" --resource "$(designer_resource)" \
    "$(WINEPREFIX="$prefix" winepath -w "$run/sheet.vrn")"
  exit
fi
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
