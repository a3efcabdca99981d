#!/usr/bin/env bash
# Installs the Debian packages Tamborix needs that are missing, then configures and builds it.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
# TBX_BUILD_TARGET=<target> builds only that target instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins
  libgl-dev fontconfig
  # Stand-ins for the fonts the windows name (see ui/platform/fontsubstitutes.cpp).
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra
  libbenchmark-dev poppler-utils xclip xvfb xauth
  librsvg2-bin dpkg-dev desktop-file-utils appstream xdotool
)
bash scripts/install-packages.sh "${packages[@]}"

build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)" ${TBX_BUILD_TARGET:+--target "$TBX_BUILD_TARGET"}
