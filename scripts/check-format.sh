#!/usr/bin/env bash
# Checks that the project's C++ files are formatted as .clang-format says (clang-format 14).
# Usage: scripts/check-format.sh          lists the files that differ and fails when there are any
#        scripts/check-format.sh --fix    formats them in place
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bin=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
    bin="$candidate"
    break
  fi
done
if [ -z "$bin" ]; then
  bash scripts/install-packages.sh clang-format-14
  bin=clang-format-14
fi

# The project's own C++ files: tracked and new ones, nothing from build folders.
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
  'app/*.cpp' 'app/*.h' 'data/*.cpp' 'data/*.h' 'ui/*.cpp' 'ui/*.h' \
  'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' | sort -u)
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done

if [ "${1:-}" = "--fix" ]; then
  "$bin" -i "${existing[@]}"
  echo "check-format: formatted ${#existing[@]} files"
  exit 0
fi

bad=()
for f in "${existing[@]}"; do
  "$bin" --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: ${#bad[@]} of ${#existing[@]} files are not formatted; run scripts/check-format.sh --fix" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#existing[@]} files formatted"
