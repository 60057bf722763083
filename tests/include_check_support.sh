# What the include checks' tests share, sourced after setting check (the
# script under test): a temporary tree, removed at the end; put FILE LINE
# adds a line to a file of the tree; expect CODE WHAT runs the check on the
# tree, counts a failure when it answers another code, and keeps its output
# in CHECK_OUTPUT.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

put() {  # put FILE LINE
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "$2" >>"$tree/$1"
}

expect() {  # expect CODE WHAT
  local output code
  output=$(bash "$check" "$tree" 2>&1)
  code=$?
  if [ "$code" -ne "$1" ]; then
    echo "FAIL: $2: answered $code, not $1"
    printf '%s\n' "$output"
    failures=$((failures + 1))
  fi
  CHECK_OUTPUT=$output
}
