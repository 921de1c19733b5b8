#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan in build/ and runs the tests; then builds the tests
# marked TSAN with ThreadSanitizer in build-tsan/ and runs those again there.
# Extra arguments go to both ctest runs: scripts/test.sh -R '^model\.'
# KELVANE_JOBS sets the build and test parallelism (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The folders under src/ keep their layers: no cycle, each links only folders below it.
python3 scripts/layers.py
jobs=${KELVANE_JOBS:-$(nproc)}
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON
fi
cmake --build build -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/cmake/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir build --output-on-failure -j"$jobs" "$@"

if [ "${KELVANE_SKIP_TSAN:-0}" = 1 ]; then
  exit 0
fi
if [ ! -f build-tsan/CMakeCache.txt ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_TSAN=ON -DKELVANE_BENCH=OFF
fi
cmake --build build-tsan -j"$jobs" --target tsan_tests
if ctest --test-dir build-tsan -N -L tsan "$@" | grep -q 'Total Tests: [1-9]'; then
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/cmake/tsan.supp}"
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L tsan "$@"
fi
