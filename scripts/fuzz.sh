#!/usr/bin/env bash
# Builds one libFuzzer target with clang, ASan and UBSan and runs it.
# scripts/fuzz.sh TARGET SECONDS   (TARGET without the fuzz_ prefix, e.g. records)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
scripts/setup.sh
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVANE_FUZZ=ON -DKELVANE_TESTS=OFF -DKELVANE_BENCH=OFF
fi
cmake --build build-fuzz -j"${KELVANE_JOBS:-$(nproc)}" --target "fuzz_$target"
corpus=build-fuzz/corpus/$target
mkdir -p "$corpus"
seeds=fuzz/corpus/$target
[ -d "$seeds" ] || seeds=
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/cmake/lsan.supp:print_suppressions=0}"
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "$@" "$corpus" $seeds
