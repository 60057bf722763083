#!/usr/bin/env bash
# The README shows the example program whole: its one C++ block is
# examples/hello/hello.cpp, line for line.
# Usage: readme_example_test.sh SOURCE_TREE
set -uo pipefail
tree=$1
if ! diff <(sed -n '/^```cpp$/,/^```$/p' "$tree/README.md" | sed '1d;$d') "$tree/examples/hello/hello.cpp"; then
  echo "readme_example: the README's program is not examples/hello/hello.cpp (above: README <, file >)"
  exit 1
fi
