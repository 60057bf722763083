#!/usr/bin/env bash
# The include check on small trees: it passes a tree whose only direct
# include of the Windows headers is platform/HuxWindows.hpp, and fails one
# with offenders, naming each of them and nothing else.
# Usage: check_windows_include_test.sh CHECK_SCRIPT
set -uo pipefail
check=$1
# shellcheck source=include_check_support.sh
. "$(dirname "$0")/include_check_support.sh"

put framework/platform/HuxWindows.hpp '#include <windows.h>'
put framework/platform/HuxWindows.hpp '#include <commctrl.h>'
put framework/platform/HuxClean.cpp '#include "platform/HuxWindows.hpp"'
put framework/foundation/HuxNote.hpp '// Windows sources never include <windows.h> here.'
put tools/vdecrypt/find_win32.cpp '#include <windows.h>'
expect 0 "a clean tree"

offenders=(
  'tests/windows/plain_test.cpp|#include <windows.h>'
  'framework/platform/HuxSpaced.cpp|  #  include "Windows.h"'
  'designer/core/DesignerDialogs.hpp|#include <commdlg.h>'
  'tests/gui/controls.rc|#include <CommCtrl.h>'
)
for row in "${offenders[@]}"; do put "${row%%|*}" "${row#*|}"; done
expect 1 "a tree with offenders"
for row in "${offenders[@]}"; do
  grep -q "^${row%%|*}:" <<<"$CHECK_OUTPUT" || { echo "FAIL: ${row%%|*} not listed"; failures=$((failures + 1)); }
done
for clean in framework/platform/HuxWindows.hpp framework/platform/HuxClean.cpp \
             framework/foundation/HuxNote.hpp tools/vdecrypt/find_win32.cpp; do
  grep -q "^$clean:" <<<"$CHECK_OUTPUT" && { echo "FAIL: $clean listed"; failures=$((failures + 1)); }
done

rm -rf "${tree:?}"/*
expect 2 "a tree without sources"

[ "$failures" -eq 0 ] && echo "check-windows-include: all cases answered as expected"
[ "$failures" -eq 0 ]
