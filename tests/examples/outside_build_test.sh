#!/usr/bin/env bash
# Builds the example program as the README tells a user to build a program
# of their own: its directory copied to a place outside the tree, configured
# with the project's MinGW toolchain file and the tree's path (VORN_DIR), and
# its program built. The program and the data file it reads lie side by side,
# and the program imports none of the MinGW runtime's DLLs (it is linked
# statically, so Wine needs nothing beside it).
# Usage: outside_build_test.sh SOURCE_TREE JOBS
set -uo pipefail
tree=$1 jobs=$2
name=hello_outside_build
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$tree/examples/hello" "$work/hello"
if ! cmake -S "$work/hello" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/mingw-i686.cmake" \
  -DVORN_DIR="$tree" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "$name: configuring failed"
  exit 1
fi
if ! cmake --build "$work/build" --target hello -j "$jobs" >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  echo "$name: building failed"
  exit 1
fi
status=0
for file in hello.exe hello.vrn; do
  [ -s "$work/build/$file" ] || { echo "$name: no $file in the build directory"; status=1; }
done
imports=$(i686-w64-mingw32-objdump -p "$work/build/hello.exe" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')
echo "$name: hello.exe imports $imports"
for runtime in libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll; do
  case " $imports" in *" $runtime "*) echo "$name: hello.exe needs $runtime"; status=1 ;; esac
done
exit "$status"
