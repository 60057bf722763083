#!/usr/bin/env bash
# Builds a benchmark natively in Release without sanitizers and runs it in the
# build directory: storage (the default) or macro (the template language).
# Usage: benchmark.sh [storage|macro] [BENCHMARK ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
name=storage
case ${1:-} in
  storage | macro) name=$1; shift ;;
esac

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build/bench" -DVORN_BENCHMARK=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench" -j "$(nproc)" --target "${name}_benchmark"
cd "$build/bench"
exec "./benchmarks/${name}_benchmark" "$@"
