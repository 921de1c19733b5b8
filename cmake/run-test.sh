#!/usr/bin/env bash
# Runs one test binary with a throw-away home so settings, application data and the
# documents folder all land in a folder that is removed afterwards, inside a private
# network namespace of its own: only loopback exists, so no test reaches the real network
# and tests on fixed ports do not collide when ctest runs them in parallel.
set -u
if [ -z "${KELVANE_TEST_NETNS:-}" ]; then
  if ! unshare --net true 2>/dev/null; then
    echo "run-test.sh: cannot create a private network namespace (unshare --net needs root or CAP_SYS_ADMIN); tests must not run on the real network" >&2
    exit 1
  fi
  export KELVANE_TEST_NETNS=1
  exec unshare --net -- "$0" "$@"
fi
# Only a fresh namespace holds loopback alone; the real one is never reconfigured.
if [ "$(ip -o link show | wc -l)" -ne 1 ]; then
  echo "run-test.sh: not inside a private network namespace" >&2
  exit 1
fi
if ! { ip link set lo up && ip link set lo multicast on && ip route add 224.0.0.0/4 dev lo; }; then
  echo "run-test.sh: cannot set up loopback and multicast in the test's network namespace" >&2
  exit 1
fi
home=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/Documents" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$@"
