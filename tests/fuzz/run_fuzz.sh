#!/usr/bin/env bash
# Runs a libFuzzer target with a fresh, empty first corpus directory, so that
# what it finds is written there and the seed corpus stays as committed.
# Usage: run_fuzz.sh NEW_CORPUS_DIR FUZZER [OPTIONS...] SEED_CORPUS_DIR
set -euo pipefail
fresh=$1
fuzzer=$2
shift 2
rm -rf "$fresh"
mkdir -p "$fresh"
exec "$fuzzer" "${@:1:$#-1}" "$fresh" "${@: -1}"
