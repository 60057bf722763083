#!/usr/bin/env bash
# Code generation end to end in Wine's virtual desktop, driven with real
# input at the places the designer's test log (VORN_DESIGNER_LOG) gives and
# at windows found by their titles:
#   1. The sample document (codegen_sample.vrn, written at build time) in a
#      directory of the test's own, the designer started on it there: its
#      DIRECTORY has no value, so the sources are written there.
#   2. File, Generate Code: the message window "Code Generation" shows the
#      very pixels of the framework's message window with the text "Code
#      generation was successful!" (the reference); Return closes it.
#   3. Edit, Application Data: the code view opens; a click on its
#      Generated button of the .cpp page shows the generated text: its
#      first line is the written CodegenSample.cpp's and its pixels change.
#      Alt+F4 ends the designer with 0 (nothing was changed).
#   4. The written CodegenSample.hpp, .inc and .cpp are the build's own,
#      line ends aside.
#   5. They compile with the build's compiler and warnings as errors, with
#      the sample's own sources, into a program linked as the build links
#      the framework's programs.
#   6. The program, started beside the document, shows its window "Codegen
#      Sample"; a real click on its button HelloButton, where its stored
#      region lies in the window's client area, makes its user function
#      append "SampleHello" to codegen_sample.log; Alt+F4 ends it with 0.
# Screenshots: codegen.png (the designer on the document),
# codegen_message.png, codegen_reference.png, codegen_view.png,
# codegen_program.png.
# Usage: codegen_screen.sh WINE_RUN PREFIX PROGRAM SCREENSHOT SAMPLE_BUILD SAMPLE_SOURCE
#          COMPILER INCLUDES FRAMEWORK LIBRARIES LISTER PROBE REFERENCE
# SAMPLE_BUILD holds the build's codegen_sample.vrn and generated sources;
# SAMPLE_SOURCE the sample's own sources; INCLUDES the framework's include
# directories and LIBRARIES the system libraries it links, each joined by
# ":"; FRAMEWORK its library; LISTER the native vrn_lister; PROBE
# window_probe.exe; REFERENCE message_reference.exe.
# Needs DISPLAY (the test command starts its own Xvfb).
set -uo pipefail
wine_run=$1 prefix=$2 program=$3 shot=$4 sample_build=$5 sample_source=$6 compiler=$7 framework=$9
lister=${11} probe=${12} reference=${13}
IFS=: read -r -a include_dirs <<<"$8"
IFS=: read -r -a libraries <<<"${10}"
name=codegen_screen
shots=$(dirname "$shot")
base=${shot%.png}
log=$shots/codegen_log.txt
document=codegen_sample.vrn
sources=(CodegenSample.hpp CodegenSample.inc CodegenSample.cpp)
[ -n "${DISPLAY:-}" ] || { echo "$name: no DISPLAY"; exit 1; }
# shellcheck source=screen_check.sh
. "$(dirname "$0")/screen_check.sh"
# shellcheck source=designer_log.sh
. "$(dirname "$0")/designer_log.sh"
mkdir -p "$shots"
status=0

fail() {  # STEP MESSAGE: the check failed; the test goes on
  echo "$name: step $1: $2"
  status=1
}
stop() {  # STEP MESSAGE: the test cannot go on
  echo "$name: step $1: $2"
  [ -s "$log" ] && tr -d '\r' <"$log" | grep -v '^place \|^row \|^item '
  exit 1
}
shown() {  # TITLE: the probe's lines for the window, or nothing
  "$wine_run" "$prefix" "$probe" "$1" 2>/dev/null | tr -d '\r'
}
wait_shown() {  # TITLE: up to 20 s for the window; sets lines
  for _ in $(seq 1 60); do
    lines=$(shown "$1") && [ -n "$lines" ] && return 0
    sleep 0.3
  done
  return 1
}
wait_gone() {  # TITLE: up to 10 s for the window to go
  for _ in $(seq 1 50); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  return 1
}
probed() {  # KIND: the four numbers of the probe's first line of that kind in lines
  grep -m 1 "^$1 " <<<"$lines" | cut -d' ' -f2-5
}
# Nothing of the pointer on the windows: the desktop's bottom right corner.
rest() {
  xdotool mousemove --window "$desktop" $((WIDTH - 5)) $((HEIGHT - 5))
  sleep 0.3
}
crop() {  # SHOT OUT LEFT TOP RIGHT BOTTOM (the desktop's, right and bottom exclusive)
  convert "$1" -crop "$(($5 - $3))x$(($6 - $4))+$((dx + $3))+$((dy + $4))" +repage "$2"
}
differing() {  # A B: how many pixels of two crops differ
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
click_caption() {  # the caption of the window the probe found last (lines): activates it
  local w_left w_top w_right client_top
  read -r w_left w_top w_right _ <<<"$(probed window)"
  read -r _ client_top _ _ <<<"$(probed client)"
  xdotool mousemove --window "$desktop" $(((w_left + w_right) / 2)) $(((w_top + client_top) / 2)) click 1
  sleep 0.3
}
ended() {  # STEP WHO: waits for the program to end by itself; it must answer 0
  screen_end || stop "$1" "$2 did not end"
  [ "$code" -eq 0 ] || fail "$1" "$2 ended with $code, not 0"
}

# --- 1. The designer on the sample document, in a directory of its own. ---
[ -s "$sample_build/$document" ] || stop 1 "the build wrote no $sample_build/$document"
run=$shots/codegen_run
designer_run_in "$run" || stop 1 "no directory $run"
cp "$sample_build/$document" "$run/" || stop 1 "$document cannot be copied"
sample_program=$run/codegen_sample.exe
for exe in "$program" "$probe" "$reference" "$sample_program"; do program=$exe screen_desktop vorncodegen; done
screen_start_plain "$log" "$(designer_windows_path "$run/$document")" || stop 1 "the designer did not start"
designer_pid=$screen_pid
trap 'kill "$designer_pid" "$screen_pid" 2>/dev/null' EXIT
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
dx=$X dy=$Y
designer_titled "^Vorn Designer - .*$document\$" >/dev/null || stop 1 "the title never named $document"
designer_shoot "$shot"

# --- 2. Generate Code: the message, as the framework shows it. ---
designer_menu CODE_GENERATION_OPTION -4591 || stop 2 "File, Generate Code was not chosen"
wait_shown "Code Generation" || stop 2 "no window titled Code Generation"
read -r m_left m_top m_right m_bottom <<<"$(probed window)"
rest
import -window root "$base"_message.png || stop 2 "screenshot failed"
crop "$base"_message.png "$shots/codegen_message_window.png" "$m_left" "$m_top" "$m_right" "$m_bottom"
xdotool key Return
wait_gone "Code Generation" || fail 2 "Return left the message open"
for file in "${sources[@]}"; do
  [ -s "$run/$file" ] || fail 2 "the designer wrote no $file into its directory"
done
# The reference, on the same desktop beside the designer.
"$wine_run" "$prefix" "$reference" "Code Generation" "Code generation was successful!" &
screen_pid=$!
if wait_shown "Code Generation"; then
  read -r r_left r_top r_right r_bottom <<<"$(probed window)"
  rest
  import -window root "$shots/codegen_reference.png" || stop 2 "screenshot failed"
  crop "$shots/codegen_reference.png" "$shots/codegen_reference_window.png" "$r_left" "$r_top" "$r_right" "$r_bottom"
  echo "$name: the message lies at $m_left $m_top $m_right $m_bottom, the reference at $r_left $r_top $r_right $r_bottom"
  [ "$((m_right - m_left)) $((m_bottom - m_top))" = "$((r_right - r_left)) $((r_bottom - r_top))" ] ||
    fail 2 "the message and the reference differ in size"
  changed=$(differing "$shots/codegen_message_window.png" "$shots/codegen_reference_window.png")
  echo "$name: the message and the reference differ in $changed pixels"
  [ "$changed" = 0 ] || fail 2 "the message does not show \"Code generation was successful!\" as the framework does"
  xdotool key Return
  ended 2 "the reference"
else
  fail 2 "the reference showed no message"
fi
screen_pid=$designer_pid

# --- 3. The code view: the generated text of the .cpp page. ---
designer_menu_of EDIT_OPT APPLICATION_DATA_OPTION -4590 || stop 3 "Edit, Application Data was not chosen"
designer_titled '^Code View$' >/dev/null || stop 3 "no window titled Code View"
designer_wait_line '^place .*CPP_Page~CPP_Generated ' || stop 3 "the log places no Generated button"
designer_box place CPP_Page~CPP_Text || stop 3 "the log places no text of the .cpp page"
text_box="$left $top $right $bottom"
rest
designer_shoot "$shots/codegen_template.png"
# shellcheck disable=SC2086
crop "$shots/codegen_template.png" "$shots/codegen_template_text.png" $text_box
designer_click_box place CPP_Page~CPP_Generated || stop 3 "the Generated button cannot be clicked"
rest
designer_shoot "$base"_view.png
# shellcheck disable=SC2086
crop "$base"_view.png "$shots/codegen_generated_text.png" $text_box
changed=$(differing "$shots/codegen_template_text.png" "$shots/codegen_generated_text.png")
echo "$name: the Generated button changed $changed pixels of the text"
[[ $changed =~ ^[0-9]+$ ]] && [ "$changed" -gt 0 ] || fail 3 "the Generated button did not change the text shown"
# The text the view shows, asked of the page's own text field.
wait_shown "Code View" || stop 3 "the probe finds no Code View"
shown_line=$(awk -v box="$text_box" '$1 == "child" && $2 == "Edit" && $3 " " $4 " " $5 " " $6 == box {
    for (i = 0; i < 6; i++) sub(/^[^ ]* /, ""); print; exit }' <<<"$lines")
written_line=$(head -n 1 "$sample_build/CodegenSample.cpp" | tr -d '\r')
echo "$name: the view's text begins \"$shown_line\""
[ -n "$written_line" ] && [ "$shown_line" = "$written_line" ] ||
  fail 3 "the view's text does not begin as CodegenSample.cpp does (\"$written_line\")"
designer_click_caption "Vorn Designer - .*"
xdotool key alt+F4
ended 3 "the designer"

# --- 4. The written sources are the build's. ---
for file in "${sources[@]}"; do
  if diff <(tr -d '\r' <"$sample_build/$file") <(tr -d '\r' <"$run/$file") >"$shots/codegen_$file.diff"; then
    rm -f "$shots/codegen_$file.diff"
  else
    fail 4 "$file differs from the build's (codegen_$file.diff)"
  fi
done

# --- 5. The written sources compile into the program. ---
compiling=(-std=c++17 -Wall -Wextra -Werror)
for dir in "${include_dirs[@]}" "$sample_source" "$run"; do compiling+=(-I "$dir"); done
linking=(-static -static-libgcc -static-libstdc++ -mwindows '-Wl,-u,_WinMain@16')
for library in "${libraries[@]}"; do
  [[ $library =~ ^[A-Za-z0-9_]+$ ]] || stop 5 "the framework links \"$library\", which is no system library"
  linking+=("-l$library")
done
started=$SECONDS
if ! "$compiler" "${compiling[@]}" "$run/CodegenSample.cpp" "$sample_source/sample_functions.cpp" "$framework" \
  "${linking[@]}" -o "$sample_program" >"$shots/codegen_compile.txt" 2>&1; then
  cat "$shots/codegen_compile.txt"
  stop 5 "the written sources do not compile"
fi
echo "$name: the written sources compiled in $((SECONDS - started)) s"

# --- 6. The program: its window, its button's user function, its end. ---
rm -f "$run/codegen_sample.log"
"$wine_run" "$prefix" "$sample_program" &
screen_pid=$!
wait_shown "Codegen Sample" || stop 6 "the program shows no window titled Codegen Sample"
# The desktop ended with the designer: the program's is another X window.
screen_find_desktop || exit 1
eval "$(xdotool getwindowgeometry --shell "$desktop")"
dx=$X dy=$Y
# The stored regions are in the window's unit: the window's region is its
# client area, which gives the unit's size in pixels.
listing=$("$lister" "$run/$document") || stop 6 "the lister cannot read $document"
stored() {  # PATH: the unit and four numbers of the object's stored region
  awk -F '\t' -v path="$1" '$1 == path { print $3; exit }' <<<"$listing"
}
read -r w_unit w_left w_top w_right w_bottom <<<"$(stored '~HuxWindow~SampleMain')"
read -r b_unit b_left b_top b_right b_bottom <<<"$(stored '~HuxWindow~SampleMain~HelloButton')"
[ -n "${b_unit:-}" ] && [ "$b_unit" = "${w_unit:-}" ] || stop 6 "the lister gives no region of HelloButton in the window's unit"
read -r c_left c_top c_right c_bottom <<<"$(probed client)"
unit_x=$(((c_right - c_left) / (w_right - w_left + 1))) unit_y=$(((c_bottom - c_top) / (w_bottom - w_top + 1)))
[ "$w_unit" = pixel ] && unit_x=1 unit_y=1
click_x=$((c_left + (b_left + b_right + 1) * unit_x / 2)) click_y=$((c_top + (b_top + b_bottom + 1) * unit_y / 2))
echo "$name: HelloButton stored at $b_unit $b_left $b_top $b_right $b_bottom; a $w_unit is $unit_x by $unit_y" \
  "pixels in the client area at $c_left $c_top: clicked at $click_x $click_y"
# The button the system shows there: the probe's, by its text.
read -r h_left h_top h_right h_bottom < <(awk '$1 == "child" && $7 == "Hello" { print $3, $4, $5, $6; exit }' <<<"$lines")
[ -n "${h_left:-}" ] && [ "$click_x" -ge "$h_left" ] && [ "$click_x" -lt "$h_right" ] && [ "$click_y" -ge "$h_top" ] &&
  [ "$click_y" -lt "$h_bottom" ] || fail 6 "the button Hello stands at ${h_left:-nowhere} ${h_top:-} ${h_right:-} ${h_bottom:-}, not under the click"
rest
import -window root "$base"_program.png || stop 6 "screenshot failed"
click_caption
xdotool mousemove --window "$desktop" "$click_x" "$click_y" click 1
# The program writes it as a text file: a carriage return ends the line too.
hello_logged() {
  tr -d '\r' <"$run/codegen_sample.log" 2>/dev/null | grep -qx SampleHello
}
for _ in $(seq 1 50); do
  hello_logged && break
  sleep 0.1
done
hello_logged || fail 6 "the click on Hello wrote no SampleHello into codegen_sample.log"
xdotool key alt+F4
ended 6 "the program"
rm -f "$shots"/codegen_{message_window,reference_window,template,template_text,generated_text}.png
[ "$status" -eq 0 ] || tr -d '\r' <"$log" | grep -v '^place \|^row \|^item '
exit "$status"
