#!/usr/bin/env bash
# Builds a benchmark and runs it in its build directory: storage (the
# default) or macro (the template language) natively in Release without
# sanitizers; window (showing a window) in the Windows build, under Wine in a
# private Xvfb and a Wine prefix of its own.
# Usage: benchmark.sh [storage|macro|window] [BENCHMARK ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
name=storage
case ${1:-} in
  storage | macro | window) name=$1; shift ;;
esac

bash "$root/scripts/setup.sh"
if [ "$name" != window ]; then
  cmake -S "$root" -B "$build/bench" -DVORN_BENCHMARK=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build/bench" -j "$(nproc)" --target "${name}_benchmark"
  cd "$build/bench"
  exec "./benchmarks/${name}_benchmark" "$@"
fi

cmake -S "$root" -B "$build/windows" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/windows" -j "$(nproc)" --target window_show_benchmark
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
"$root/scripts/wine-run.sh" "$prefix" ./benchmarks/window_show_benchmark.exe "$@"
