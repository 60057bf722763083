#!/usr/bin/env bash
# The sample's document tool: with the designer's resource file it writes
# the document and the three generated sources and answers 0; every failure
# answers non-zero with its reason on stderr.
# Usage: codegen_document_test.sh TOOL RESOURCE.vrn
set -uo pipefail
tool=$1
resource=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect WHAT ANSWER MESSAGE ARGUMENTS...: the tool's answer and a part of
# what it printed on stderr (an empty MESSAGE: nothing printed).
expect() {
  local what=$1 answer=$2 message=$3
  shift 3
  "$tool" "$@" >"$work/out" 2>"$work/err"
  local got=$? said=1
  if [ -n "$message" ]; then grep -qF -- "$message" "$work/err" || said=0; else [ ! -s "$work/err" ] || said=0; fi
  if [ "$got" != "$answer" ] || [ $said = 0 ]; then
    echo "$what: answered $got (wanted $answer), stderr: $(cat "$work/err") (wanted: $message)"
    failures=$((failures + 1))
  fi
}

mkdir "$work/ok" "$work/bare"
expect "the designer's resource file" 0 "" "$resource" "$work/ok"
for file in codegen_sample.vrn CodegenSample.hpp CodegenSample.inc CodegenSample.cpp; do
  [ -s "$work/ok/$file" ] || { echo "no $file written"; failures=$((failures + 1)); }
done
expect "no arguments" 2 "usage: codegen_sample_document"
expect "an option in place of a path" 2 "usage: codegen_sample_document" -x "$work/ok"
expect "a directory that is not there" 1 "the directory $work/none cannot be entered" "$resource" "$work/none"
expect "a resource file that is not there" 1 "the resource file $work/none.vrn cannot be opened" \
  "$work/none.vrn" "$work/bare"
# A storage file without the code templates: the document just written.
expect "a resource file without templates" 1 \
  "code generation answered 5: The code templates are missing from the designer's resource file." \
  "$work/ok/codegen_sample.vrn" "$work/bare"
exit $((failures > 0))
