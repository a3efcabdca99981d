#!/usr/bin/env bash
# Robustness checks for CI: the whole test suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails), a long random walk over all windows under the
# leak checker, then every fuzz target for a bounded number of runs over its seed corpus (built
# with clang, installed when missing).
# Usage: scripts/ci-robust.sh            TBX_FUZZ_RUNS (default 20000) sets the runs per target,
#                                         TBX_FUZZ_SECONDS (default 300) the most time one takes
#                                         (a target that opens a database runs some 20 inputs a
#                                         second under the sanitizers).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="$(nproc)"
fuzz_runs="${TBX_FUZZ_RUNS:-20000}"
fuzz_seconds="${TBX_FUZZ_SECONDS:-300}"

# The ordinary build's packages come first; the sanitizer runtimes ship with g++.
bash scripts/setup.sh build >/dev/null

# Any report ends the process with an error, leaks included; the suite runs without any leak
# suppression.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

echo "== Sanitizer build (build-asan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMBORIX_SANITIZE=ON \
  -DTAMBORIX_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

# Objects that long use leaves behind show up only after many actions; the sanitizer slows each
# action, so one may take longer than in the suite's short walk.
walk_actions="${TBX_WALK_LEAK_ACTIONS:-20000}"
echo "== Random walk of $walk_actions actions under the leak checker"
QT_QPA_PLATFORM=offscreen TBX_SOURCE_DIR="$root" TBX_WALK_LIMIT_MS=10000 \
  build-asan/tbx_randomwalk "$walk_actions" 777

echo "== Fuzz targets (build-fuzz), $fuzz_runs runs or $fuzz_seconds s each"
bash scripts/install-packages.sh clang libclang-rt-14-dev
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not available: fuzz targets skipped" >&2
  exit 1
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAMBORIX_FUZZ=ON -DTAMBORIX_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target fuzz

# Fuzzing adds inputs to its corpus; a scratch copy keeps the seeds in the tree as they are.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
targets=()
for src in tests/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  [ -d "tests/fuzz/$t" ] && cp -r "tests/fuzz/$t/." "$work/$t/"
  (cd "$work" && "$root/build-fuzz/$t" -runs="$fuzz_runs" -max_total_time="$fuzz_seconds" \
     -max_len=1024 -timeout=10 \
     -artifact_prefix="$work/$t-" "$work/$t" >"$work/$t.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -E '^Done' "$work/${targets[$i]}.log" || echo done)"
  else
    echo "${targets[$i]} FAILED:" >&2
    tail -n 60 "$work/${targets[$i]}.log" >&2
    failed=1
  fi
done
exit "$failed"
