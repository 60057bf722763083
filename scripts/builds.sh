# shellcheck shell=bash
# Sourced by build.sh and test.sh: the names of the builds and where they lie.
#   native   g++ -m32 under the sanitizers: the fast unit tests
#   windows  the MinGW cross build of the shipped programs; tests under Wine
#   fuzz     clang with libFuzzer: the fuzz targets
#   all      the three
# Each build has its directory under VORN_BUILD_DIR (default: build/ in the tree).
vorn_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck disable=SC2034  # used by the scripts that source this one
vorn_build=${VORN_BUILD_DIR:-$vorn_root/build}

# vorn_select_builds NAME: sets vorn_builds to the builds NAME stands for, in
# the order their tests run; answers 1 for any other name.
vorn_select_builds() {
  case ${1:-} in
    native | windows | fuzz) vorn_builds=("$1") ;;
    all) vorn_builds=(native fuzz windows) ;;
    *) return 1 ;;
  esac
}

# vorn_selected NAME: whether the build NAME is among the selected ones.
vorn_selected() {
  local build
  for build in "${vorn_builds[@]}"; do [ "$build" = "$1" ] && return 0; done
  return 1
}
