#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan in build/ and runs the tests; then builds the tests
# marked TSAN with ThreadSanitizer in build-tsan/ and runs those again there.
# Extra arguments go to both ctest runs: scripts/test.sh -R '^model\.'
# KELVANE_JOBS sets the build and test parallelism (default: all cores).
# KELVANE_STRESS=1 keeps every core busy (stress-ng, one process a core) beside both stages,
# so a test that only passes on an idle machine fails here first.
# The time of each stage is printed at the end, whether the run passed or not.
set -euo pipefail
cd "$(dirname "$0")/.."

stage_times=()
stress_pid=
finish() {
  local rc=$?
  if [ -n "$stress_pid" ]; then
    kill "$stress_pid" 2>/dev/null || true
    wait "$stress_pid" 2>/dev/null || true
  fi
  if [ "${#stage_times[@]}" -gt 0 ]; then
    echo "test.sh: stage times${stress_pid:+ (under stress)}:"
    printf '  %s\n' "${stage_times[@]}"
  fi
  exit "$rc"
}
trap finish EXIT
trap 'exit 130' INT TERM

# timed NAME COMMAND...: runs the command and keeps its time for the summary.
timed() {
  local name=$1 start=$SECONDS rc=0
  shift
  "$@" || rc=$?
  local took=$((SECONDS - start))
  stage_times+=("$(printf '%-16s %3dm%02ds%s' "$name" $((took / 60)) $((took % 60)) "$([ "$rc" = 0 ] || echo "  (failed)")")")
  return "$rc"
}

timed install scripts/setup.sh
# The folders under src/ keep their layers: no cycle, each links only folders below it.
python3 scripts/layers.py
jobs=${KELVANE_JOBS:-$(nproc)}

if [ "${KELVANE_STRESS:-0}" = 1 ]; then
  command -v stress-ng >/dev/null || { echo "test.sh: KELVANE_STRESS=1 needs stress-ng (scripts/setup.sh)" >&2; exit 1; }
  stress-ng --cpu "$(nproc)" --quiet &
  stress_pid=$!
  echo "test.sh: $(nproc) busy processes beside the build and the tests (stress-ng, pid $stress_pid)"
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON
fi
timed "sanitizer build" cmake --build build -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/cmake/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
timed tests ctest --test-dir build --output-on-failure -j"$jobs" "$@"

if [ "${KELVANE_SKIP_TSAN:-0}" = 1 ]; then
  exit 0
fi
if [ ! -f build-tsan/CMakeCache.txt ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_TSAN=ON -DKELVANE_BENCH=OFF
fi
timed "tsan build" cmake --build build-tsan -j"$jobs" --target tsan_tests
if ctest --test-dir build-tsan -N -L tsan "$@" | grep -q 'Total Tests: [1-9]'; then
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/cmake/tsan.supp}"
  timed "tsan tests" ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L tsan "$@"
fi
