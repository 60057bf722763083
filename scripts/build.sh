#!/usr/bin/env bash
# Configures and builds one build, or all three: native (tests under the
# sanitizers), windows (the shipped programs, cross-compiled) and fuzz (clang,
# libFuzzer). Usage: build.sh [native|windows|fuzz|all]   (default all)
# The build directories lie under VORN_BUILD_DIR (default: build/ in the tree).
set -euo pipefail
# shellcheck source=builds.sh
. "$(dirname "$0")/builds.sh"
if [ $# -gt 1 ] || ! vorn_select_builds "${1:-all}"; then
  echo "usage: build.sh [native|windows|fuzz|all]  (build directory: VORN_BUILD_DIR)" >&2
  exit 2
fi
jobs=$(nproc)

for build in "${vorn_builds[@]}"; do
  case $build in
    native) cmake -S "$vorn_root" -B "$vorn_build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null ;;
    windows)
      cmake -S "$vorn_root" -B "$vorn_build/windows" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$vorn_root/cmake/mingw-i686.cmake" >/dev/null
      ;;
    fuzz)
      CC=clang CXX=clang++ cmake -S "$vorn_root" -B "$vorn_build/fuzz" -DVORN_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=Debug >/dev/null
      ;;
  esac
  cmake --build "$vorn_build/$build" -j "$jobs"
done
