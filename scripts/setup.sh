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
  # Stand-ins for the fonts the windows name (see ui/kit/platform/fontsubstitutes.cpp).
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra
  # The children's worksheets: a font made for beginning readers; it and a font drawn for
  # readers with dyslexia are offered for the exercises too.
  fonts-sil-andika fonts-opendyslexic
  libbenchmark-dev poppler-utils xclip xvfb xauth
  # Measuring what --speak writes (durations, pauses, peaks).
  sox
  # The benchmark that sends real keys through the X server (XTest).
  libxcb-xtest0-dev
  # The fast hash of the change check on shared folders (compiled in, header only).
  libxxhash-dev
  librsvg2-bin dpkg-dev desktop-file-utils appstream xdotool
  # The test that no command reaches the network traces their connects in a namespace.
  strace util-linux coreutils
  # The records of the exercises (SQLite) and the charts of the progress window.
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  # German hyphenation patterns and their reader, for the syllable suggestions.
  hyphen-de libhyphen-dev
  # The stems whose seams split compounds (compiled in at build time).
  hunspell-de-de
  # Speech: the German voice in process and the sound output.
  libespeak-ng-dev espeak-ng-data qt6-multimedia-dev
  # The accessibility check: the desktop's accessibility bus and its Python client, on a session
  # bus of its own.
  at-spi2-core python3-pyatspi dbus-x11
)
bash scripts/install-packages.sh "${packages[@]}"

build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)" ${TBX_BUILD_TARGET:+--target "$TBX_BUILD_TARGET"}
