#!/usr/bin/env bash
# The slots of the Windows tests (scripts/slots.sh, scripts/slot-run.sh): how
# many for the cores, a prefix's copy that shares nothing that is written,
# the displays started and their names kept, a test run in the slot ctest
# gives it, and no two tests in one slot at once under ctest itself.
set -u
scripts=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
stand_ins=()
trap 'for pid in "${stand_ins[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT
passed=0
failed=0
# shellcheck source=../slots.sh
. "$scripts/slots.sh"

check() {  # NAME GOT WANTED
  if [ "$2" = "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1: got '$2', wanted '$3'"
  fi
}

# ---- the count of slots -------------------------------------------------
# cores|slots
for entry in 1\|2 2\|2 5\|2 6\|3 8\|4 11\|5 12\|6 15\|6 64\|6; do
  check "slots for ${entry%|*} cores" "$(vorn_slot_count "${entry%|*}")" "${entry#*|}"
done

# ---- the slot in ctest's allocation --------------------------------------
# allocation|id, or - when there is none
for entry in "id:3,slots:1|3" "id:12,slots:1|12" "|-" "id:3,slots:2|-" "id:3|-"; do
  check "slot of '${entry%|*}'" "$(vorn_slot_id "${entry%|*}" || echo -)" "${entry#*|}"
done

# ---- a prefix's copy ---------------------------------------------------
source=$work/prefix
mkdir -p "$source/dosdevices" "$source/drive_c/windows/system32" "$source/drive_c/users/me"
echo registry >"$source/system.reg"
echo 1676758571 >"$source/.update-timestamp"
echo "[Intl]" >"$source/drive_c/windows/win.ini"
echo code >"$source/drive_c/windows/system32/kernel32.dll"
echo code >"$source/drive_c/windows/system32/NOTEPAD.EXE"
echo mine >"$source/drive_c/users/me/notes.txt"
ln -s ../drive_c "$source/dosdevices/c:"
copy=$work/slots/0/wineprefix
mkdir -p "$copy/stale"
vorn_copy_prefix "$source" "$copy"
check "copy: answer" "$?" 0
check "copy: the last copy's files gone" "$([ -e "$copy/stale" ] && echo left || echo gone)" gone
same() { [ "$(stat -c %i "$source/$1")" = "$(stat -c %i "$copy/$1")" ] && echo linked || echo copied; }
# file|linked or copied
for entry in drive_c/windows/system32/kernel32.dll\|linked drive_c/windows/system32/NOTEPAD.EXE\|linked \
  system.reg\|copied drive_c/windows/win.ini\|copied drive_c/users/me/notes.txt\|copied; do
  check "copy: ${entry%|*}" "$(same "${entry%|*}")" "${entry#*|}"
  check "copy: ${entry%|*} holds" "$(cat "$copy/${entry%|*}")" "$(cat "$source/${entry%|*}")"
done
echo "sDecimal=," >>"$copy/drive_c/windows/win.ini"
echo changed >"$copy/system.reg"
check "copy: the source's settings after the copy's changed" "$(cat "$source/drive_c/windows/win.ini" "$source/system.reg")" \
  $'[Intl]\nregistry'
check "copy: drive C: is the copy's own" "$(readlink -f "$copy/dosdevices/c:")" "$copy/drive_c"
check "copy: never updated" "$(cat "$copy/.update-timestamp")" disable
check "copy: the source still updated" "$(cat "$source/.update-timestamp")" 1676758571

# ---- the shared prefix, current before it is copied ---------------------
# Wine writes the time of its wine.inf, ended by CR LF; a prefix of an older
# Wine is updated by wineboot -u before anything runs in it (Wine would do it
# at the first program, rewriting the files the copies share in place).
inf=/usr/share/wine/wine.inf
mkdir -p "$work/winebin"
for tool in wine wineboot wineserver; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/winebin/$tool"
  chmod +x "$work/winebin/$tool"
done
# state|stamp|the calls
cases=("missing||wineboot -i,wineserver -w,wine p.exe" "copy|disable|wine p.exe")
if [ -f "$inf" ]; then
  made=$(stat -c %Y "$inf")
  cases+=("current|$made|wine p.exe" "old|$((made - 1))|wineboot -u,wineserver -w,wine p.exe")
fi
for entry in "${cases[@]}"; do
  IFS='|' read -r state stamp calls <<<"$entry"
  dir=$work/state/$state
  mkdir -p "$dir"
  [ "$state" = missing ] || { echo registry >"$dir/system.reg"; printf '%s\r\n' "$stamp" >"$dir/.update-timestamp"; }
  rm -f "$work/calls"
  PATH="$work/winebin:$PATH" bash "$scripts/wine-run.sh" "$dir" p.exe
  check "$state prefix" "$(paste -sd, "$work/calls")" "$calls"
done

# ---- the displays ------------------------------------------------------
mkdir -p "$work/bin"
# An X server that names display 70 + the servers started before it.
cat >"$work/bin/Xvfb" <<EOF
#!/usr/bin/env bash
echo \$((70 + \$(ls "$work/bin" | grep -c '^started'))) >&3
touch "$work/bin/started\$\$"
exec sleep 60
EOF
chmod +x "$work/bin/Xvfb"
printf '#!/usr/bin/env bash\necho "$* $WINEPREFIX" >>"%s/ended"\n' "$work" >"$work/bin/wineserver"
chmod +x "$work/bin/wineserver"
result=$(
  PATH="$work/bin:$PATH"
  # shellcheck source=../xvfb.sh
  . "$scripts/xvfb.sh"
  export DISPLAY=:shared
  VORN_XVFB_PID=shared
  start_slot_displays "$work/prefix" 3 || echo failed
  echo "$DISPLAY $VORN_XVFB_PID"
  for id in 0 1 2; do cat "$work/slots/$id/display"; done
  echo "${vorn_slot_xvfb_pids[*]}" >"$work/pids"
  grep -c '"id"' "$work/slots/resources.json"
  [ "$(vorn_slot_resources "$work/prefix")" = "$work/slots/resources.json" ] && echo resources
  stop_slots "$work/prefix"
  for pid in $(cat "$work/pids"); do kill -0 "$pid" 2>/dev/null && echo "$pid runs"; done
  echo "${#vorn_slot_xvfb_pids[@]} left"
)
read -ra stand_ins <"$work/pids"
check "displays" "$result" $':shared shared\n:70\n:71\n:72\n3\nresources\n0 left'
check "displays: the earlier slots removed" "$([ -e "$copy" ] && echo left || echo gone)" gone
check "displays: the earlier slot's server ended" "$(cat "$work/ended")" "-k $copy"
# The third server never comes up: the answer says so, and the two that did
# are kept for stop_slots.
cat >"$work/bin/Xvfb" <<EOF
#!/usr/bin/env bash
[ "\$(ls "$work/bin" | grep -c '^failing')" -ge 2 ] && exit 1
touch "$work/bin/failing\$\$"
echo 9\$(ls "$work/bin" | grep -c '^failing') >&3
exec sleep 60
EOF
result=$(
  PATH="$work/bin:$PATH"
  # shellcheck source=../xvfb.sh
  . "$scripts/xvfb.sh"
  start_slot_displays "$work/prefix" 3 2>"$work/stderr"
  echo "$? ${#vorn_slot_xvfb_pids[@]}"
  stop_slots "$work/prefix"
)
check "a display that does not start" "$result" "1 2"
check "a display that does not start: says" "$(head -n 1 "$work/stderr")" "xvfb: the X server did not start"

# ---- a test in its slot ------------------------------------------------
shared=$work/build/wineprefix
mkdir -p "$work/build/slots/4/wineprefix"
echo registry >"$work/build/slots/4/wineprefix/system.reg"
echo :74 >"$work/build/slots/4/display"
cat >"$work/show.sh" <<'EOF'
#!/usr/bin/env bash
echo "${DISPLAY:-none} ${WINEPREFIX:-none}"
printf '%s\n' "$@"
EOF
chmod +x "$work/show.sh"
slot=$work/build/slots/4/wineprefix
result=$(CTEST_RESOURCE_GROUP_COUNT=1 CTEST_RESOURCE_GROUP_0=wine_slots CTEST_RESOURCE_GROUP_0_WINE_SLOTS=id:4,slots:1 \
  DISPLAY=:shared bash "$scripts/slot-run.sh" "$shared" "$work/show.sh" wine-run.sh "$shared" "$shared/x" "a b")
check "slot 4" "$result" ":74 $slot"$'\nwine-run.sh\n'"$slot"$'\n'"$shared/x"$'\na b'
result=$(CTEST_RESOURCE_GROUP_COUNT=1 CTEST_RESOURCE_GROUP_0=wine_slots CTEST_RESOURCE_GROUP_0_WINE_SLOTS=id:5,slots:1 \
  bash "$scripts/slot-run.sh" "$shared" "$work/show.sh" 2>&1)
check "slot 5, not made: answer" "$?" 1
check "slot 5, not made: says" "$result" "slot-run: slot 5 ($work/build/slots/5) was not made"

# Without slots: the shared prefix and display, one test at a time.
result=$(DISPLAY=:shared WINEPREFIX='' bash "$scripts/slot-run.sh" "$shared" "$work/show.sh" "$shared")
check "no slot" "$result" $':shared none\n'"$shared"
cat >"$work/alone.sh" <<EOF
#!/usr/bin/env bash
mkdir "$work/running" || exit 1
sleep 0.3
rmdir "$work/running"
EOF
chmod +x "$work/alone.sh"
bash "$scripts/slot-run.sh" "$shared" "$work/alone.sh" &
first=$!
bash "$scripts/slot-run.sh" "$shared" "$work/alone.sh"
second=$?
wait "$first"
check "no slot: one at a time" "$? $second" "0 0"

# ---- slots handed out by ctest ------------------------------------------
# Four tests registered as the build does, two slots, four jobs: each test
# runs in a slot, never two in one slot at once, and both slots serve.
if command -v cmake >/dev/null && command -v ctest >/dev/null; then
  project=$work/project
  mkdir -p "$project" "$work/busy"
  cat >"$project/probe.sh" <<EOF
#!/usr/bin/env bash
mkdir "$work/busy/\$DISPLAY" || { echo "\$DISPLAY in use"; exit 1; }
[ "\$1" = "\$WINEPREFIX" ] || { echo "prefix \$1, not \$WINEPREFIX"; exit 1; }
echo "\$DISPLAY" >>"$work/seen"
sleep 1
rmdir "$work/busy/\$DISPLAY"
EOF
  cat >"$project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.16)
project(slots NONE)
enable_testing()
include($scripts/../cmake/wine_slots.cmake)
foreach(n 1 2 3 4)
  vorn_slot_test(probe\${n} bash $project/probe.sh \${CMAKE_BINARY_DIR}/wineprefix)
endforeach()
EOF
  cmake -S "$project" -B "$project/build" >/dev/null
  for id in 0 1; do
    mkdir -p "$project/build/slots/$id/wineprefix"
    echo registry >"$project/build/slots/$id/wineprefix/system.reg"
    echo ":8$id" >"$project/build/slots/$id/display"
  done
  vorn_slot_offer 2 >"$work/resources.json"
  (cd "$project/build" && ctest --output-on-failure -j 4 --resource-spec-file "$work/resources.json" >"$work/ctest.out" 2>&1) ||
    cat "$work/ctest.out"
  check "ctest: runs in slots" "$(sort -u "$work/seen" | tr '\n' ' ')$(wc -l <"$work/seen")" ":80 :81 4"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
