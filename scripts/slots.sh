# shellcheck shell=bash
# Sourced: the slots of the Windows tests. A slot is an X display and a Wine
# prefix of its own, copied from the one prefix the test command makes, so
# that a test with real input or screenshots in one slot never sees another's
# windows, pointer, keys, clipboard or settings. ctest hands each such test a
# free slot (the resource wine_slots, see the resource file below);
# scripts/slot-run.sh runs the test in it. Slot ID lives in
# <build>/windows/slots/ID: wineprefix/, and display (the X display's name).

# vorn_slot_count CORES: how many slots for the cores the command may use:
# one for every two (the tests beside them need the rest), 2 to 6.
vorn_slot_count() {
  local count=$(($1 / 2))
  [ "$count" -lt 2 ] && count=2
  [ "$count" -gt 6 ] && count=6
  echo "$count"
}

# vorn_slots_root PREFIX: the directory of the slots beside the shared prefix;
# vorn_slot_dir PREFIX ID: slot ID's in it; vorn_slot_resources PREFIX:
# ctest's resource file there.
vorn_slots_root() {
  echo "$(dirname "$1")/slots"
}
vorn_slot_dir() {
  echo "$(vorn_slots_root "$1")/$2"
}
vorn_slot_resources() {
  echo "$(vorn_slots_root "$1")/resources.json"
}

# vorn_slot_offer COUNT: ctest's resource file offering slots 0 to COUNT - 1.
vorn_slot_offer() {
  local id entries=
  for ((id = 0; id < $1; id++)); do
    entries+="${entries:+,}"$'\n'"      {\"id\": \"$id\"}"
  done
  printf '{\n  "version": {"major": 1, "minor": 0},\n  "local": [{\n    "wine_slots": [%s\n    ]\n  }]\n}\n' \
    "$entries"
}

# vorn_slot_id ALLOCATION: the slot ID in ctest's allocation of one group
# ("id:3,slots:1"); answers 1 when there is none.
vorn_slot_id() {
  [[ $1 =~ ^id:([a-z0-9_]+),slots:1$ ]] || return 1
  echo "${BASH_REMATCH[1]}"
}

# vorn_copy_prefix SOURCE DEST: DEST becomes a prefix of its own, the same as
# SOURCE (whole, its server ended); a prefix names no path of its own. The
# system's program files, over a gigabyte that nothing writes, are hard
# links; everything else (the registry, the INI files, the users' folders)
# is copied. The copy never updates itself: Wine's update would rewrite the
# linked files in place.
vorn_copy_prefix() {
  local source=$1 dest=$2
  rm -rf "$dest"
  mkdir -p "$(dirname "$dest")" && cp -al "$source" "$dest" || return 1
  (cd "$source" && find . -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' \
    -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.ax' -o -iname '*.tlb' -o -iname '*.nls' \
    -o -iname '*.vxd' -o -iname '*.ds' -o -iname '*.com' -o -iname '*.msstyles' \) \
    -exec cp -p --remove-destination --parents -t "$dest" {} +) || return 1
  echo disable >"$dest/.update-timestamp"
}

# The slots of this run, kept by the functions below.
vorn_slot_prefix=
vorn_slot_total=0
vorn_slot_xvfb_pids=()

# start_slot_displays PREFIX COUNT: an Xvfb for each slot (scripts/xvfb.sh),
# its name in the slot's display file; DISPLAY stays as it was. Removes the
# slots of an earlier run first. Answers 1 when a server did not start
# (start_xvfb has said why).
start_slot_displays() {
  local shared_display=${DISPLAY:-} shared_pid=${VORN_XVFB_PID:-} id dir
  stop_slots "$1"
  rm -rf "$(vorn_slots_root "$1")"
  vorn_slot_prefix=$1 vorn_slot_total=$2
  for ((id = 0; id < $2; id++)); do
    dir=$(vorn_slot_dir "$1" "$id")
    mkdir -p "$dir" || return 1
    start_xvfb || return 1
    vorn_slot_xvfb_pids+=("$VORN_XVFB_PID")
    echo "$DISPLAY" >"$dir/display"
  done
  export DISPLAY=$shared_display
  VORN_XVFB_PID=$shared_pid
  vorn_slot_offer "$2" >"$(vorn_slot_resources "$1")"
}

# make_slot_prefixes: each slot's prefix, copied from the shared one, which
# must be made and its server ended.
make_slot_prefixes() {
  local id dest
  for ((id = 0; id < vorn_slot_total; id++)); do
    dest=$(vorn_slot_dir "$vorn_slot_prefix" "$id")/wineprefix
    vorn_copy_prefix "$vorn_slot_prefix" "$dest" || { echo "slots: $vorn_slot_prefix could not be copied to $dest" >&2; return 1; }
  done
}

# start_slot_servers WINE_RUN: starts each slot's Wine server on its display,
# side by side (wine-run.sh --start).
start_slot_servers() {
  local id dir starting=()
  for ((id = 0; id < vorn_slot_total; id++)); do
    dir=$(vorn_slot_dir "$vorn_slot_prefix" "$id")
    DISPLAY=$(cat "$dir/display") "$1" "$dir/wineprefix" --start &
    starting+=($!)
  done
  wait "${starting[@]}"
}

# stop_slots PREFIX: ends the Wine server of each slot beside PREFIX (side by
# side: each takes most of a second) and this run's X servers.
stop_slots() {
  local dir pid ending=()
  for dir in "$(vorn_slots_root "$1")"/*/wineprefix; do
    [ -f "$dir/system.reg" ] || continue
    WINEPREFIX=$dir wineserver -k 2>/dev/null &
    ending+=($!)
  done
  [ ${#ending[@]} -eq 0 ] || wait "${ending[@]}"
  for pid in "${vorn_slot_xvfb_pids[@]}"; do
    VORN_XVFB_PID=$pid stop_xvfb
  done
  vorn_slot_xvfb_pids=()
  return 0
}
