#!/usr/bin/env bash
# Builds the program (only the program: scripts/test.sh builds the tests and benchmarks) and
# starts it with its data in ~/.local/share/tamborix (or in $TAMBORIX_DATA).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
stamp="$build/.run-setup-done"
# The first start installs what is missing and configures. Later starts only let Ninja bring the
# program up to date, which configures again by itself when a CMakeLists.txt changed; a changed
# package list in setup.sh sends the next start through the set-up once more.
if [ -f "$build/build.ninja" ] && [ "$stamp" -nt "$root/scripts/setup.sh" ]; then
  cmake --build "$build" --target tamborix
else
  TBX_BUILD_TARGET=tamborix bash "$root/scripts/setup.sh" "$build"
  touch "$stamp"
fi
exec "$build/tamborix" --data-dir "${TAMBORIX_DATA:-$HOME/.local/share/tamborix}"
