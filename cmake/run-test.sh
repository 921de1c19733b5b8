#!/usr/bin/env bash
# Runs one test binary with a throw-away home so settings, application data and the
# documents folder all land in a folder that is removed afterwards, inside a private
# network namespace of its own: only loopback exists, so no test reaches the real network
# and tests on fixed ports do not collide when ctest runs them in parallel.
# With KELVANE_TEST_PULSE=1 (kelvane_add_test ... PULSE) the test also gets a private
# PulseAudio server in its own runtime folder, up before the binary starts and stopped
# after it; its one sink "default_out" is the system default output.
# With KELVANE_TEST_KEYRING=unlocked or absent (kelvane_add_test ... KEYRING <mode>) the test
# runs on a private session bus of its own, with or without an unlocked secret service
# (cmake/keyring-session.sh). No test reaches the session bus it was started from, so none
# can read or write the real user's keychain.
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
pulse_pid=
cleanup() {
  if [ -n "$pulse_pid" ]; then
    kill "$pulse_pid" 2>/dev/null
    wait "$pulse_pid" 2>/dev/null
  fi
  rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/Documents" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
unset DBUS_SESSION_BUS_ADDRESS

if [ "${KELVANE_TEST_PULSE:-0}" = 1 ]; then
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null \
    || { echo "run-test: pulseaudio and pactl are needed (scripts/setup.sh)" >&2; exit 1; }
  # Never let a client start a server of its own: only this one is used.
  printf 'autospawn = no\n' > "$home/pulse-client.conf"
  export PULSE_CLIENTCONFIG="$home/pulse-client.conf" PULSE_SERVER="unix:$home/run/pulse/native"
  export QT_MEDIA_BACKEND="${QT_MEDIA_BACKEND:-ffmpeg}"
  # No suspend-on-idle module: null sinks keep running while nothing plays.
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --log-level=error -L module-native-protocol-unix \
    -L "module-null-sink sink_name=default_out" 2>"$home/pulse.log" &
  pulse_pid=$!
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! pactl info >/dev/null 2>&1; then
    echo "run-test: the private PulseAudio server did not start:" >&2
    cat "$home/pulse.log" >&2
    exit 1
  fi
  pactl set-default-sink default_out
fi

if [ -n "${KELVANE_TEST_KEYRING:-}" ]; then
  command -v dbus-run-session >/dev/null && command -v dbus-send >/dev/null \
    || { echo "run-test: dbus-run-session and dbus-send are needed (scripts/setup.sh)" >&2; exit 1; }
  # A session bus that activates nothing: what runs on it is started here.
  cat > "$home/session-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$home/run</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-run-session --config-file="$home/session-bus.conf" -- \
    "$(dirname "$0")/keyring-session.sh" "$KELVANE_TEST_KEYRING" "$@"
  exit $?
fi
"$@"
