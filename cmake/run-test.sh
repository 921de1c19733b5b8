#!/usr/bin/env bash
# Runs one test binary with a throw-away home so settings, application data and the
# documents folder all land in a folder that is removed afterwards.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/Documents" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$@"
