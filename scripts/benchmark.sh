#!/usr/bin/env bash
# Builds the storage benchmark natively in Release without sanitizers and runs
# it in the build directory. Usage: benchmark.sh [BENCHMARK ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build/bench" -DVORN_BENCHMARK=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench" -j "$(nproc)" --target storage_benchmark
cd "$build/bench"
exec ./benchmarks/storage_benchmark "$@"
