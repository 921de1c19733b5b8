#!/usr/bin/env bash
# Builds the benchmarks without sanitizers and runs them (or the ones named).
# scripts/bench.sh [NAME ...] [-- benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ ! -f build-bench/CMakeCache.txt ]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF
fi
cmake --build build-bench -j"${KELVANE_JOBS:-$(nproc)}"
names=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do names+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
if [ ${#names[@]} -eq 0 ]; then
  mapfile -t names < <(find build-bench/bench -maxdepth 1 -type f -name 'bench_*' -perm -u+x -printf '%f\n' | sed 's/^bench_//' | sort)
fi
for name in "${names[@]}"; do
  QT_QPA_PLATFORM=offscreen QT_MEDIA_BACKEND="${QT_MEDIA_BACKEND:-ffmpeg}" "build-bench/bench/bench_$name" "$@"
done
