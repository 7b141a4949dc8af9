#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# only those that are missing, so a second run costs a dpkg query and nothing more.
# Usage: scripts/deps.sh [run|package|test|windows]   (default: test, which is a superset of
# run and package; windows is what scripts/build-windows.sh and scripts/test-windows.sh need)
set -euo pipefail

purpose=${1:-test}

run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  fonts-liberation fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-xserver-utils x11-utils imagemagick
  clang-14 libclang-rt-14-dev
)
# Building the Debian package, checking it and its icon.
package_packages=(
  dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin imagemagick
)
# The Windows build: the mingw-w64 cross compiler, Debian's GoogleTest sources
# (built with that compiler), and Wine on a private Xvfb to run the tests.
windows_packages=(
  cmake make googletest
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64
  xvfb
)

wanted=("${run_packages[@]}")
[[ $purpose == test || $purpose == package ]] && wanted+=("${package_packages[@]}")
[[ $purpose == test ]] && wanted+=("${test_packages[@]}")
[[ $purpose == windows ]] && wanted=("${windows_packages[@]}")

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
