#!/usr/bin/env bash
# The layer check on small trees: it passes a tree whose portable code
# includes only from its own layer and below (native halves and tests may
# include anything), and fails one with offenders of both kinds, naming each
# of them under its rule and nothing else, alone and all together.
# Usage: check_portable_include_test.sh CHECK_SCRIPT
set -uo pipefail
check=$1
# shellcheck source=include_check_support.sh
. "$(dirname "$0")/include_check_support.sh"

clean=(
  'framework/foundation/HuxRegion.cpp|#include "foundation/HuxScreenDevice.hpp"'
  'framework/foundation/HuxRegion.hpp|// Its native half, platform/HuxRegion.cpp, draws nothing itself.'
  'framework/objects/HuxButton.cpp|#include "objects/HuxButton.hpp"'
  'framework/objects/HuxButton.hpp|#include "foundation/HuxFile.hpp"'
  'framework/platform/HuxButton.cpp|#include "platform/HuxWindows.hpp"'
  'framework/platform/headless/HuxButton.cpp|#include "platform/headless/HuxHeadless.hpp"'
  'designer/core/DesignerProtocol.cpp|#include "objects/HuxButton.hpp"'
  'tests/windows/button_windows_test.cpp|#include "platform/HuxWindows.hpp"'
  'tests/foundation/region_test.cpp|#include "objects/HuxButton.hpp"'
)
for row in "${clean[@]}"; do put "${row%%|*}" "${row#*|}"; done
expect 0 "a clean tree"

# FILE|LINE|RULE: the heading the offender is listed under.
offenders=(
  'framework/foundation/HuxEvent.cpp|#include "platform/HuxNativeList.hpp"|framework/platform/'
  'framework/objects/HuxWindow.hpp|  #  include <platform/HuxWindows.hpp>|framework/platform/'
  'designer/core/DesignerLog.cpp|#include "../../framework/platform/HuxWindows.hpp"|framework/platform/'
  'designer/editors/DesignerButtons.hpp|#include "platform/headless/HuxHeadless.hpp"|framework/platform/'
  'framework/foundation/HuxEventManager.cpp|#include "objects/HuxDisplayTables.hpp"|framework/objects/'
  'framework/foundation/HuxImageData.hpp|#include "../objects/HuxCache.hpp"|framework/objects/'
)
# Each offender alone in the clean tree, then all of them together.
for row in "${offenders[@]}" all; do
  rm -rf "${tree:?}"/*
  for kept in "${clean[@]}"; do put "${kept%%|*}" "${kept#*|}"; done
  for offender in "${offenders[@]}"; do
    [ "$row" = all ] || [ "$offender" = "$row" ] || continue
    IFS='|' read -r file line _ <<<"$offender"
    put "$file" "$line"
  done
  expect 1 "offenders: ${row%%|*}"
  for offender in "${offenders[@]}"; do
    IFS='|' read -r file _ rule <<<"$offender"
    if [ "$row" != all ] && [ "$offender" != "$row" ]; then
      grep -q "^$file:" <<<"$CHECK_OUTPUT" && { echo "FAIL: $file listed without being there"; failures=$((failures + 1)); }
      continue
    fi
    grep -q "^$file:" <<<"$CHECK_OUTPUT" || { echo "FAIL: $file not listed"; failures=$((failures + 1)); continue; }
    # The heading nearest above the offender's line names its rule.
    heading=$(sed -n "1,/^${file//\//\\/}:/p" <<<"$CHECK_OUTPUT" | grep -v '^[a-z]' | tail -n 1)
    [[ $heading == *"from $rule"* ]] || { echo "FAIL: $file listed under \"$heading\""; failures=$((failures + 1)); }
  done
  for kept in "${clean[@]}"; do
    file=${kept%%|*}
    grep -q "^$file:" <<<"$CHECK_OUTPUT" && { echo "FAIL: $file listed"; failures=$((failures + 1)); }
  done
done

rm -rf "${tree:?}"/*
expect 2 "a tree without sources"

[ "$failures" -eq 0 ] && echo "check-portable-include: all cases answered as expected"
[ "$failures" -eq 0 ]
