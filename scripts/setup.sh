#!/usr/bin/env bash
# Installs every Debian package the two builds and their tests need.
# Idempotent: prints nothing and installs nothing when all is present.
set -euo pipefail

packages=(
  cmake make g++ g++-multilib
  clang libclang-rt-14-dev
  g++-mingw-w64-i686-posix
  googletest
  libssl-dev:i386
  wine wine32:i386 wine64 fonts-wine
  xvfb xauth xdotool imagemagick
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "setup: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
