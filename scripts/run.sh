#!/usr/bin/env bash
# Builds and starts Kelvane; under a virtual display when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ ! -f build-run/CMakeCache.txt ]; then
  cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_TESTS=OFF -DKELVANE_BENCH=OFF
fi
cmake --build build-run -j"$(nproc)" --target kelvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build-run/src/app/kelvane "$@"
fi
exec build-run/src/app/kelvane "$@"
