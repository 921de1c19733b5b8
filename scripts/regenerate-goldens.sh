#!/usr/bin/env bash
# Rewrites the golden JSON files of the built-in looks (tests/looks/data/), the golden
# pictures of the slide renderer (tests/render/data/), the default screen setup of a new
# library (tests/engine/data/) and the stage layout presets (tests/editors/data/) from the
# code as it is now. Every changed file is a changed built-in look, picture or default:
# review the diff (look at each changed PNG) before committing it. Usage: scripts/regenerate-goldens.sh [build-dir]
# (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
fi
cmake --build "$build" --target tst_looks_presets tst_looks_looks tst_render_goldens tst_render_overlays tst_render_scene tst_engine_screens tst_editors_stagelayout
# Start from empty folders so that files of looks that no longer exist go away.
rm -rf tests/looks/data/presets tests/looks/data/looks tests/editors/data/stagelayouts
KELVANE_REGENERATE_GOLDENS=1 ctest --test-dir "$build" -R '^looks\.(presets|looks)$' --output-on-failure
KELVANE_REGENERATE_GOLDENS=1 ctest --test-dir "$build" -R '^render\.(goldens|overlays|scene)$' --output-on-failure
KELVANE_REGENERATE_GOLDENS=1 ctest --test-dir "$build" -R '^engine\.screens$' --output-on-failure
KELVANE_REGENERATE_GOLDENS=1 ctest --test-dir "$build" -R '^editors\.stagelayout$' --output-on-failure
# Then compare, so a file that could not be written shows up as a failure.
ctest --test-dir "$build" -R '^(looks\.(presets|looks)|render\.(goldens|overlays|scene)|engine\.screens|editors\.stagelayout)$' --output-on-failure
git status --short -- tests/looks/data tests/render/data tests/engine/data tests/editors/data
