#!/usr/bin/env bash
# Configures and builds both builds: native (tests under the sanitizers) and
# windows (the shipped programs, cross-compiled), and the fuzz targets (clang,
# libFuzzer). Usage: build.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${VORN_BUILD_DIR:-$root/build}}
jobs=$(nproc)

cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build/native" -j "$jobs"
cmake -S "$root" -B "$build/windows" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/windows" -j "$jobs"
CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -DVORN_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build/fuzz" -j "$jobs"
