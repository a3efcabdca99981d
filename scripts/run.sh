#!/usr/bin/env bash
# Installs what is missing, builds Tamborix and starts it in its own working directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" "$root/build"
# The program keeps its word lists in its working directory.
workdir="${TAMBORIX_DATA:-$HOME/.local/share/tamborix}"
mkdir -p "$workdir"
cd "$workdir"
exec "$root/build/tamborix"
